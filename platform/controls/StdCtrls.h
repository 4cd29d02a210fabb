#pragma once
// The standard controls the pages and windows use.
#include <memory>

#include "platform/graphics/TCanvas.h"
#include "platform/core/TStrings.h"
#include "platform/controls/TWinControl.h"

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
  void SetParent(TWinControl* AParent) override;
  // Static text named by the caption as shown (line breaks read as spaces).
  bool AccessibleInfo(TAccessibleInfo& Info) const override;

protected:
  void Paint() override;
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void FontChanged() override;

private:
  TTextAlign FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FTransparent = false;
};

class TButton : public TWinControl {
  T_CLASS(TButton, TWinControl)
  explicit TButton(TComponent* AOwner);
  void SetCaption(const std::string& Value) override;
  // Enter presses the form's Default button, Esc its Cancel button.
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }

protected:
  void FontChanged() override;

private:
  bool FDefault = false;
  bool FCancel = false;
};

// Checking a radio button from code unchecks its sibling radio buttons and
// fires OnClick; a user click on a checked one changes nothing.
class TRadioButton : public TWinControl {
  T_CLASS(TRadioButton, TWinControl)
  explicit TRadioButton(TComponent* AOwner);
  void SetCaption(const std::string& Value) override;
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);

protected:
  void FontChanged() override;

private:
  bool FChecked = false;
};

// A framed group of radio buttons; OnClick fires when ItemIndex changes,
// except while the page is loading.
class TRadioGroup : public TWinControl {
  T_CLASS(TRadioGroup, TWinControl)
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  void SetCaption(const std::string& Value) override;
  TStrings* Items() const { return FItems.get(); }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  int Columns() const { return FColumns; }
  void SetColumns(int Value);
  // The screen rectangle of button Index, for pointer-driven tests.
  TRect ButtonScreenRect(int Index) const;

protected:
  void FontChanged() override;
  void BoundsChanged() override;
  void Loaded() override;

private:
  void ItemsChanged(TObject* Sender);
  void Materialize();
  void RebuildButtons();
  void LayoutButtons();
  std::unique_ptr<TStrings> FItems;
  int FItemIndex = -1;
  int FColumns = 1;
  bool FMaterialized = false;  // title and buttons made (first shown or asked for)
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
inline constexpr auto ScrollStyleNames =
    std::to_array<std::string_view>({"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
static_assert(ScrollStyleNames.size() == ssBoth + 1);

// Multi-line text. Lines mirrors the text shown.
class TMemo : public TWinControl {
  T_CLASS(TMemo, TWinControl)
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(const TStrings& Value) { FLines->Assign(Value); }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  void SetColor(TColor Value) override;
  // The text as displayed (lines joined with LF), for tests.
  std::string DisplayedText() const;

protected:
  void FontChanged() override;
  std::unique_ptr<TStrings> FLines;

private:
  void LinesChanged(TObject* Sender);
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
};

// Rich text: Lines.LoadFromStream reads RTF (the subset of the help text:
// font and colour tables, \b, \fs, \cf, \par, \emdash, groups).
class TRichEdit : public TMemo {
  T_CLASS(TRichEdit, TMemo)
  explicit TRichEdit(TComponent* AOwner);
  // The rich text as HTML, as given to the toolkit (for tests).
  std::string Html() const;
  std::string PlainText() const;
};

class TStatusPanel {
public:
  int Width = 50;
  TBevelCut Bevel = bvLowered;
  std::string Text;
};

class TStatusBar : public TWinControl {
  T_CLASS(TStatusBar, TWinControl)
  explicit TStatusBar(TComponent* AOwner);
  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  TStatusPanel& Panels(int Index) { return FPanels.at(static_cast<size_t>(Index)); }
  TStatusPanel& AddPanel();

protected:
  void PaintWindow(TCanvas& Canvas) override;
  bool PaintsBackgroundOnly() const override { return false; }

private:
  std::vector<TStatusPanel> FPanels;
};
