/*
 * Keeps a switch row's number and text in step and paints them. The text and value setters and
 * SetNumSwitches meet in ApplyText, which derives the number from the text and does nothing when
 * that number is already stored. Paint draws an upright picture from FValue and leaves the turning
 * to the last step, while AccessibleInfo reads the text, so the two fields must agree whenever a
 * setter returns.
 */
#include "SetupCtrls/settingcontrols/DipSwitch.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"
#include "platform/core/Translate.h"

TDipSwitch::TDipSwitch(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(Left(), Top(), 53, 43);
  FOrientation = otUp;
  FValue = 0;
  // Text, count and value must match from the start: three characters, three switches, value 0.
  FBinaryValueStr = "000";
  FNumSwitches = 3;
  FSwitchColor = clWhite;
  FUpBitmap = std::make_unique<TBitmap>();
  FViewBitmap = std::make_unique<TBitmap>();
  FSwapSize = false;
  FPainted = false;
}

TDipSwitch::~TDipSwitch() {
  FViewBitmap.reset();
  FUpBitmap.reset();
}

void TDipSwitch::SetSwitchColor(TColor Value) {
  if (StoreIfChanged(FSwitchColor, Value)) Invalidate();
}

void TDipSwitch::SetOrientation(TOrientationType Value) {
  if (StoreOrientation(FOrientation, Value, FSwapSize)) Invalidate();
}

void TDipSwitch::ApplyText(const std::string& Text) {
  const std::uint32_t V = BinaryTextValue(Text, FNumSwitches);
  if (V == FValue) return;  // the stored text already reads V
  FValue = V;
  // Written back from the value: beyond 32 switches the leading characters
  // have no bit and read '0'; otherwise this is Text itself.
  FBinaryValueStr = ValueToBinaryText(V, FNumSwitches);
  Invalidate();
  NotifyAccessibleChange();
}

void TDipSwitch::SetBinaryValueStr(const std::string& Value) {
  const std::string Digits = FilterBinaryText(Value);
  if (Digits.empty()) return;  // nothing usable: the write is ignored
  ApplyText(FitBinaryText(Digits, FNumSwitches));
}

void TDipSwitch::SetValue(std::uint32_t Value) {
  if (Value == FValue) return;
  // Stored unmasked first, so that ApplyText notices surplus bits: with 3 switches, 13 (1101)
  // gives the text "101", which reads 5 and replaces 13.
  FValue = Value;
  FBinaryValueStr = ValueToBinaryText(Value, FNumSwitches);
  // Clears the bits the switches do not have (all of them with no switches).
  ApplyText(FBinaryValueStr);
  // Needed when the value fits: ApplyText then finds it already stored and returns without
  // repainting.
  Invalidate();
  NotifyAccessibleChange();
}

void TDipSwitch::SetNumSwitches(std::uint8_t Value) {
  if (Value == FNumSwitches) return;
  FNumSwitches = Value;
  // The text must be refitted before ApplyText reads it: "101" cut to 2 switches becomes "01", and
  // the value drops from 5 to 1.
  FBinaryValueStr = FitBinaryText(FBinaryValueStr, FNumSwitches);
  ApplyText(FBinaryValueStr);  // set bits that were cut off leave the value
  // Padding "101" to "0101" leaves the value at 5, so ApplyText returns early although the row
  // looks different.
  Invalidate();
  NotifyAccessibleChange();
}

void TDipSwitch::Paint() {
  const TPictureSize S = BeginUprightPicture(*this, FOrientation, *FUpBitmap);
  const int w = S.Width, h = S.Height;
  TCanvas& C = *FUpBitmap->Canvas();
  C.Pen.Style = psSolid;
  C.Brush.Style = bsSolid;
  C.Pen.Color = clBlack;
  C.Brush.Color = clBlack;
  // A control without area still passes through here, so empty rectangles are skipped.
  if (!IsEmpty(Rect(0, 0, w, h))) C.Rectangle(0, 0, w, h);

  // The ON mark: letters only, the body shows between them.
  C.Font.SetName("MS Sans Serif");
  C.Font.SetSize(8);
  C.Font.SetStyle(0);
  C.Font.SetColor(clWhite);
  C.Brush.Style = bsClear;
  C.TextOut(0, 0, "ON");
  // Without this the slots and levers below would be outlines without a fill.
  C.Brush.Style = bsSolid;

  const int N = FNumSwitches;
  const TDipLayout D = DipLayout(w, h, N);
  for (int i = 0; i < static_cast<int>(D.X.size()); ++i) {
    C.Pen.Color = clBlack;
    C.Brush.Color = clGray;
    const TRect Slot = D.Slot(i);
    if (!IsEmpty(Slot)) C.Rectangle(Slot);
    C.Brush.Color = FSwitchColor;
    // The leftmost switch is the highest bit: with N = 3, i = 0 tests bit 2, so value 4 turns on
    // only the first lever.
    const TRect Lever = DipBitSet(FValue, N - 1 - i) ? D.OnLever(i) : D.OffLever(i);
    if (!IsEmpty(Lever)) C.Rectangle(Lever);
  }

  FinishUprightPicture(*this, FOrientation, *FUpBitmap, *FViewBitmap, FSwapSize, FPainted);
}

bool TDipSwitch::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string positions = DipPositions(*this, FNumSwitches, FOrientation, FBinaryValueStr);
  Info.Role = TAccessibleRole::Graphic;
  // With no switches the positions are empty, and the name goes without its trailing comma.
  Info.Name = positions.empty() ? Translate("TDipSwitch", "DIP switch")
                                : WithValues(Translate("TDipSwitch", "DIP switch, %1"), {positions});
  Info.Value = positions;
  Info.Description = Translate("TDipSwitch", "DIP switch, a display of the switch positions");
  Info.States = asReadOnly;
  return true;
}
