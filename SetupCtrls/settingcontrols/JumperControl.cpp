/*
 * Keeps what both pin headers share: colours, orientation and border style, whose writers ask for
 * a repaint only on a real change. Paint sizes the upright bitmap, fills it with the background,
 * lets the derived class draw through PaintHeader, then turns the result into the view bitmap and
 * copies it to the control. An orientation change only marks a pending size exchange in FSwapSize,
 * which the end of the next paint settles.
 */
#include "SetupCtrls/settingcontrols/JumperControl.h"

#include "SetupCtrls/settingcontrols/UprightPicture.h"

TJumperControl::TJumperControl(TComponent* AOwner, int Width, int Height) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(Left(), Top(), Width, Height);
  FUpBitmap = std::make_unique<TBitmap>();
  FViewBitmap = std::make_unique<TBitmap>();
  FSwapSize = false;
  FPainted = false;
  SetTabStop(true);
}

TJumperControl::~TJumperControl() {
  FViewBitmap.reset();
  FUpBitmap.reset();
}

void TJumperControl::SetBaseColor(TColor Value) {
  if (StoreIfChanged(FBaseColor, Value)) Invalidate();
}

void TJumperControl::SetPinColor(TColor Value) {
  if (StoreIfChanged(FPinColor, Value)) Invalidate();
}

void TJumperControl::SetJumperColor(TColor Value) {
  if (StoreIfChanged(FJumperColor, Value)) Invalidate();
}

void TJumperControl::SetOrientation(TOrientationType Value) {
  if (StoreOrientation(FOrientation, Value, FSwapSize)) Invalidate();
}

void TJumperControl::SetBorderStyle(TBorderStyle Value) {
  if (StoreIfChanged(FBorderStyle, Value)) Invalidate();
}

void TJumperControl::Paint() {
  // The bitmap may hold just the visible part, but its canvas origin is shifted to match, so w and
  // h stay the whole upright size and drawing needs no clipping logic.
  const TPictureSize size = BeginUprightPicture(*this, FOrientation, *FUpBitmap);
  const int w = size.Width, h = size.Height;
  TCanvas& canvas = *FUpBitmap->Canvas();
  const TColor background = SettingBackground(*this);
  canvas.Pen.Style = psSolid;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Color = background;
  canvas.Brush.Color = background;
  if (!IsEmpty(Rect(0, 0, w, h))) canvas.Rectangle(0, 0, w, h);
  PaintHeader(canvas, w, h);
  FinishUprightPicture(*this, FOrientation, *FUpBitmap, *FViewBitmap, FSwapSize, FPainted);
}

bool TJumperControl::AccessibleAction() {
  if (!Enabled()) return false;
  // Click is virtual, so the derived header changes its state here as for a mouse click.
  Click();
  return true;
}

void TJumperControl::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE) return;
  Message.Result = 1;  // a disabled jumper swallows Space too and stays as it is
  if (Enabled()) Click();
}
