#include "SetupCtrls/settingcontrols/TwoJumper.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"

TTwoJumper::TTwoJumper(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(Left(), Top(), 34, 18);
  FUpBitmap = std::make_unique<TBitmap>();
  FViewBitmap = std::make_unique<TBitmap>();
  FSwapSize = false;
  FPainted = false;
  SetTabStop(true);
}

TTwoJumper::~TTwoJumper() {
  FViewBitmap.reset();
  FUpBitmap.reset();
}

void TTwoJumper::SetClosed(bool Value) {
  if (Value == FClosed) return;
  FClosed = Value;
  Invalidate();
  NotifyAccessibleChange();
}

void TTwoJumper::SetBaseColor(TColor Value) {
  if (StoreIfChanged(FBaseColor, Value)) Invalidate();
}

void TTwoJumper::SetPinColor(TColor Value) {
  if (StoreIfChanged(FPinColor, Value)) Invalidate();
}

void TTwoJumper::SetJumperColor(TColor Value) {
  if (StoreIfChanged(FJumperColor, Value)) Invalidate();
}

void TTwoJumper::SetOrientation(TOrientationType Value) {
  if (StoreOrientation(FOrientation, Value, FSwapSize)) Invalidate();
}

void TTwoJumper::SetBorderStyle(TBorderStyle Value) {
  if (StoreIfChanged(FBorderStyle, Value)) Invalidate();
}

void TTwoJumper::Click() {
  FClosed = !FClosed;  // directly: the writer's change test must not swallow the group step
  Invalidate();
  NotifyAccessibleChange();
  if (auto* Group = dynamic_cast<TTwoJumperGroup*>(Parent())) Group->TwoJumperClicked(this);
  TGraphicControl::Click();
}

void TTwoJumper::Paint() {
  const TPictureSize S = BeginUprightPicture(*this, FOrientation, *FUpBitmap);
  const int w = S.Width, h = S.Height;
  TCanvas& C = *FUpBitmap->Canvas();
  const TColor Background = SettingBackground(*this);
  C.Pen.Style = psSolid;
  C.Brush.Style = bsSolid;
  C.Pen.Color = Background;
  C.Brush.Color = Background;
  if (!IsEmpty(Rect(0, 0, w, h))) C.Rectangle(0, 0, w, h);

  const TTwoPinLayout L = TwoPinLayout(w, h);
  if (FClosed) {
    C.Pen.Color = FBorderStyle == bsSingle ? clBlack : FJumperColor;
    C.Brush.Color = FJumperColor;
    if (!IsEmpty(L.Cap)) C.Rectangle(L.Cap);
  } else {
    C.Pen.Color = FBorderStyle == bsSingle ? clBlack : FBaseColor;
    C.Brush.Color = FBaseColor;
    if (!IsEmpty(L.Body)) C.RoundRect(L.Body.Left, L.Body.Top, L.Body.Right, L.Body.Bottom, L.Corner, L.Corner);
  }
  C.Pen.Style = psClear;
  C.Brush.Color = FPinColor;
  if (!IsEmpty(L.LeftPin)) C.Ellipse(L.LeftPin);
  if (!IsEmpty(L.RightPin)) C.Ellipse(L.RightPin);
  C.Pen.Style = psSolid;

  FinishUprightPicture(*this, FOrientation, *FUpBitmap, *FViewBitmap, FSwapSize, FPainted);
}

bool TTwoJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string state = FClosed ? "closed" : "open";
  Info.Role = TAccessibleRole::CheckBox;
  Info.Name = JumperName(PinLabelOf(this), state);
  Info.Value = state;
  Info.Description =
      Enabled() ? "Two-pin jumper; press to put the cap on or take it off" : "Two-pin jumper, shown for reference";
  Info.States = asCheckable | (FClosed ? asChecked : 0u);
  if (Enabled()) Info.DefaultAction = "Toggle";
  return true;
}

bool TTwoJumper::AccessibleAction() {
  if (!Enabled()) return false;
  Click();
  return true;
}

void TTwoJumper::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE) return;
  Message.Result = 1;  // a disabled jumper swallows Space too and stays as it is
  if (Enabled()) Click();
}
