#include "SetupCtrls/settingcontrols/ThreeJumper.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"

TThreeJumper::TThreeJumper(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(Left(), Top(), 43, 18);
  FUpBitmap = std::make_unique<TBitmap>();
  FViewBitmap = std::make_unique<TBitmap>();
  FSwapSize = false;
  FPainted = false;
  SetTabStop(true);
}

TThreeJumper::~TThreeJumper() {
  FViewBitmap.reset();
  FUpBitmap.reset();
}

void TThreeJumper::SetJumperState(TJumperState Value) {
  if (Value == FJumperState) return;
  if (Value == jsOpen && !FAllowOpen) return;  // keeps the cap on while open is not allowed
  FJumperState = Value;
  Invalidate();
  NotifyAccessibleChange();
}

void TThreeJumper::SetBaseColor(TColor Value) {
  if (StoreIfChanged(FBaseColor, Value)) Invalidate();
}

void TThreeJumper::SetPinColor(TColor Value) {
  if (StoreIfChanged(FPinColor, Value)) Invalidate();
}

void TThreeJumper::SetJumperColor(TColor Value) {
  if (StoreIfChanged(FJumperColor, Value)) Invalidate();
}

void TThreeJumper::SetOrientation(TOrientationType Value) {
  if (StoreOrientation(FOrientation, Value, FSwapSize)) Invalidate();
}

void TThreeJumper::SetBorderStyle(TBorderStyle Value) {
  if (StoreIfChanged(FBorderStyle, Value)) Invalidate();
}

void TThreeJumper::SetAllowOpen(bool Value) {
  if (Value == FAllowOpen) return;
  FAllowOpen = Value;
  if (!FAllowOpen && FJumperState == jsOpen) SetJumperState(jsLeft);
  Invalidate();
}

void TThreeJumper::Click() {
  switch (FJumperState) {
    case jsOpen: SetJumperState(jsLeft); break;
    case jsLeft: SetJumperState(jsRight); break;
    case jsRight: SetJumperState(FAllowOpen ? jsOpen : jsLeft); break;
  }
  TGraphicControl::Click();
}

void TThreeJumper::Paint() {
  const TPictureSize S = BeginUprightPicture(*this, FOrientation, *FUpBitmap);
  const int w = S.Width, h = S.Height;
  TCanvas& C = *FUpBitmap->Canvas();
  const TColor Background = SettingBackground(*this);
  C.Pen.Style = psSolid;
  C.Brush.Style = bsSolid;
  C.Pen.Color = Background;
  C.Brush.Color = Background;
  if (!IsEmpty(Rect(0, 0, w, h))) C.Rectangle(0, 0, w, h);

  const TThreePinLayout L = ThreePinLayout(w, h);
  C.Pen.Color = FBorderStyle == bsSingle ? clBlack : FBaseColor;
  C.Brush.Color = FBaseColor;
  if (!IsEmpty(L.Body)) C.RoundRect(L.Body.Left, L.Body.Top, L.Body.Right, L.Body.Bottom, L.Corner, L.Corner);

  if (FJumperState != jsOpen) {
    // The cap keeps its black outline whatever the border style.
    C.Pen.Color = clBlack;
    C.Brush.Color = FJumperColor;
    const TRect Cap = FJumperState == jsLeft ? L.LeftCap : L.RightCap;
    if (!IsEmpty(Cap)) C.Rectangle(Cap);
  }

  C.Pen.Style = psClear;
  C.Brush.Color = FPinColor;
  for (const TRect& Pin : L.Pins)
    if (!IsEmpty(Pin)) C.Ellipse(Pin);
  C.Pen.Style = psSolid;

  FinishUprightPicture(*this, FOrientation, *FUpBitmap, *FViewBitmap, FSwapSize, FPainted);
}

bool TThreeJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string label = PinLabelOf(this);
  const std::string state = ThreeJumperStateWords(FJumperState, FOrientation, label);
  Info.Role = TAccessibleRole::Button;
  Info.Name = JumperName(label, state);
  Info.Value = state;
  Info.Description = Enabled() ? "Three-pin jumper; each press moves the cap" : "Three-pin jumper, shown for reference";
  if (Enabled()) Info.DefaultAction = "Press";
  return true;
}

bool TThreeJumper::AccessibleAction() {
  if (!Enabled()) return false;
  Click();
  return true;
}

void TThreeJumper::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE) return;
  Message.Result = 1;  // a disabled jumper swallows Space too and stays as it is
  if (Enabled()) Click();
}
