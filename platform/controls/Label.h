#pragma once
#include <string>

#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"

// Text painted on the parent's surface (a graphic control).
class TLabel : public TGraphicControl {
  T_CLASS(TLabel, TGraphicControl)
  explicit TLabel(TComponent* AOwner);
  TTextAlign Alignment() const { return FAlignment; }
  void SetAlignment(TTextAlign Value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // AutoSize True (the default) sizes the label to its text.
  void SetAutoSize(bool Value) override;
  void SetCaption(const std::string& Value) override;
  // The caption as drawn: mnemonic marks taken out, line breaks kept.
  std::string ShownText() const;
  void SetParent(TWinControl* AParent) override;
  // Static text named by the caption as shown (line breaks read as spaces).
  bool AccessibleInfo(TAccessibleInfo& Info) const override;

protected:
  void Paint() override;
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void FontChanged() override;

private:
  // The shown caption measured in the label's font at Width (a blank for an
  // empty caption when Sizing): sizing and every paint share one measuring.
  const TMeasuredText& Measured(int Width, bool Sizing);
  TMeasuredText FMeasured;
  TTextAlign FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FTransparent = false;
};
