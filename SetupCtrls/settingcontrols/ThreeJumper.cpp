/*
 * Draws a three-pin header and steps its cap through the allowed positions. Click and SetAllowOpen
 * both change the state through SetJumperState, so the repaint and the accessibility notice happen
 * in one place. No route leaves the jumper open while FAllowOpen is False.
 */
#include "SetupCtrls/settingcontrols/ThreeJumper.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "platform/core/Translate.h"

TThreeJumper::TThreeJumper(TComponent* AOwner) : TJumperControl(AOwner, 43, 18) {}

void TThreeJumper::SetJumperState(TJumperState Value) {
  if (Value == FJumperState) return;
  if (Value == jsOpen && !FAllowOpen) return;  // keeps the cap on while open is not allowed
  FJumperState = Value;
  Invalidate();
  NotifyAccessibleChange();
}

void TThreeJumper::SetAllowOpen(bool Value) {
  if (Value == FAllowOpen) return;
  FAllowOpen = Value;
  // The new flag is already stored, and jsLeft is accepted whatever its value.
  if (!FAllowOpen && FJumperState == jsOpen) SetJumperState(jsLeft);
  Invalidate();
}

void TThreeJumper::Click() {
  switch (FJumperState) {
    case jsOpen: SetJumperState(jsLeft); break;
    case jsLeft: SetJumperState(jsRight); break;
    // SetJumperState would refuse jsOpen here without AllowOpen, and the cap would stay stuck on
    // the right pair.
    case jsRight: SetJumperState(FAllowOpen ? jsOpen : jsLeft); break;
  }
  // Comes last so that an OnClick handler sees the new state.
  TJumperControl::Click();
}

void TThreeJumper::PaintHeader(TCanvas& Canvas, int W, int H) {
  const TThreePinLayout layout = ThreePinLayout(W, H);
  const TRect& body = layout.Body;
  Canvas.Pen.Color = BorderStyle() == bsSingle ? clBlack : BaseColor();
  Canvas.Brush.Color = BaseColor();
  if (!IsEmpty(body)) Canvas.RoundRect(body.Left, body.Top, body.Right, body.Bottom, layout.Corner, layout.Corner);

  if (FJumperState != jsOpen) {
    // The cap keeps its black outline whatever the border style.
    Canvas.Pen.Color = clBlack;
    Canvas.Brush.Color = JumperColor();
    // Drawn after the body and before the pins, so the cap hides the body but the pins stay
    // visible on top of it.
    const TRect cap = FJumperState == jsLeft ? layout.LeftCap : layout.RightCap;
    if (!IsEmpty(cap)) Canvas.Rectangle(cap);
  }

  // Pins are filled without an outline; the solid pen is restored afterwards for later drawing.
  Canvas.Pen.Style = psClear;
  Canvas.Brush.Color = PinColor();
  for (const TRect& pin : layout.Pins)
    if (!IsEmpty(pin)) Canvas.Ellipse(pin);
  Canvas.Pen.Style = psSolid;
}

bool TThreeJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string label = PinLabelOf(this);
  const std::string state = ThreeJumperStateWords(FJumperState, Orientation(), label);
  Info.Role = TAccessibleRole::Button;
  Info.Name = JumperName(label, state);
  Info.Value = state;
  Info.Description = Enabled() ? Translate("TThreeJumper", "Three-pin jumper; each press moves the cap")
                               : Translate("TThreeJumper", "Three-pin jumper, shown for reference");
  if (Enabled()) Info.DefaultAction = "Press";
  return true;
}
