#pragma once
// A row of DIP switches drawn as on the card. The positions are kept both as
// a number (Value, one bit per switch) and as text (BinaryValueStr, one '0' or
// '1' per switch, first character most significant); writing either keeps the
// other in step. A display only: clicks change nothing.
//
// Counts outside 1..32: with 0 switches the text is empty, Value is 0 and only
// the body and the ON mark are drawn; above 32 the text keeps NumSwitches
// characters but the leading ones (bits 32 and up, which a Cardinal lacks)
// are always '0'.
#include <cstdint>
#include <memory>
#include <string>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TDipSwitch : public TGraphicControl {
  T_CLASS(TDipSwitch, TGraphicControl)
  explicit TDipSwitch(TComponent* AOwner);
  ~TDipSwitch() override;

  // Published in this order; the page applies NumSwitches before the text and the value.
  TColor SwitchColor() const { return FSwitchColor; }
  void SetSwitchColor(TColor Value);
  TOrientationType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationType Value);
  std::uint8_t NumSwitches() const { return FNumSwitches; }
  // Lowering drops the leading (most significant) switches; raising adds off switches in front.
  void SetNumSwitches(std::uint8_t Value);
  const std::string& BinaryValueStr() const { return FBinaryValueStr; }
  // Characters other than '0'/'1' are dropped; a text with none left is
  // ignored; the rest is cut or padded in front to NumSwitches characters.
  void SetBinaryValueStr(const std::string& Value);
  std::uint32_t Value() const { return FValue; }
  // Bits at NumSwitches and above are cleared.
  void SetValue(std::uint32_t Value);

  // For assistive technology: each switch's position.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;

protected:
  void Paint() override;

private:
  // Takes a filtered, fitted text: stores it and its value when the value differs.
  void ApplyText(const std::string& Text);

  TColor FSwitchColor = clWhite;
  TOrientationType FOrientation = otUp;
  std::uint8_t FNumSwitches = 3;
  std::string FBinaryValueStr = "000";
  std::uint32_t FValue = 0;
  std::unique_ptr<TBitmap> FUpBitmap;
  std::unique_ptr<TBitmap> FViewBitmap;
  bool FSwapSize = false;
  bool FPainted = false;
};
