/*
 * Draws a two-pin header and toggles its cap on a click. Click flips the state, then lets a
 * grouping parent correct it, and only then runs the inherited click, so an OnClick handler sees
 * the final state. SetClosed is the quiet route, which the group itself uses on its jumpers.
 */
#include "SetupCtrls/settingcontrols/TwoJumper.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "platform/core/Translate.h"

TTwoJumper::TTwoJumper(TComponent* AOwner) : TJumperControl(AOwner, 34, 18) {}

void TTwoJumper::SetClosed(bool Value) {
  if (Value == FClosed) return;
  FClosed = Value;
  Invalidate();
  NotifyAccessibleChange();
}

void TTwoJumper::Click() {
  FClosed = !FClosed;  // directly: the writer's change test must not swallow the group step
  Invalidate();
  NotifyAccessibleChange();
  // The cast gives null for no parent or one that does not group, and the click is then a plain
  // toggle. The group may call SetClosed on this very jumper before returning.
  if (auto* group = dynamic_cast<TTwoJumperGroup*>(Parent())) group->TwoJumperClicked(this);
  TJumperControl::Click();
}

void TTwoJumper::PaintHeader(TCanvas& Canvas, int W, int H) {
  const TTwoPinLayout layout = TwoPinLayout(W, H);
  // The cap fills the whole picture, so the body is drawn only when open.
  if (FClosed) {
    Canvas.Pen.Color = BorderStyle() == bsSingle ? clBlack : JumperColor();
    Canvas.Brush.Color = JumperColor();
    if (!IsEmpty(layout.Cap)) Canvas.Rectangle(layout.Cap);
  } else {
    const TRect& body = layout.Body;
    Canvas.Pen.Color = BorderStyle() == bsSingle ? clBlack : BaseColor();
    Canvas.Brush.Color = BaseColor();
    if (!IsEmpty(body)) Canvas.RoundRect(body.Left, body.Top, body.Right, body.Bottom, layout.Corner, layout.Corner);
  }
  Canvas.Pen.Style = psClear;
  Canvas.Brush.Color = PinColor();
  if (!IsEmpty(layout.LeftPin)) Canvas.Ellipse(layout.LeftPin);
  if (!IsEmpty(layout.RightPin)) Canvas.Ellipse(layout.RightPin);
  Canvas.Pen.Style = psSolid;
}

bool TTwoJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string state = FClosed ? Translate("TTwoJumper", "closed") : Translate("TTwoJumper", "open");
  Info.Role = TAccessibleRole::CheckBox;
  Info.Name = JumperName(PinLabelOf(this), state);
  Info.Value = state;
  Info.Description = Enabled() ? Translate("TTwoJumper", "Two-pin jumper; press to put the cap on or take it off")
                               : Translate("TTwoJumper", "Two-pin jumper, shown for reference");
  // The checked flag follows FClosed, in step with the state words in Value.
  Info.States = asCheckable | (FClosed ? asChecked : 0u);
  if (Enabled()) Info.DefaultAction = "Toggle";
  return true;
}
