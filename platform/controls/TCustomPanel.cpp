#include "platform/controls/TCustomPanel.h"

#include <algorithm>

#include "platform/graphics/TCanvas.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                  csReplicatable);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
  Value = std::clamp(Value, 0, MaxCoordinate);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  AlignControls();
  Invalidate();
}

namespace {
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = clGray;
constexpr TColor kEdgeDarkShadow = clBlack;
constexpr TColor kEdgeFlat = clBlack;

// Lines of the given width: top and left in TopLeft, bottom and right in BottomRight; shrinks R.
void Frame3D(TCanvas& Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width) {
  for (int i = 0; i < Width && !IsEmpty(R); ++i) {
    Canvas.Brush.Color = TopLeft;
    Canvas.FillRect(Rect(R.Left, R.Top, R.Right, R.Top + 1));
    Canvas.FillRect(Rect(R.Left, R.Top, R.Left + 1, R.Bottom));
    Canvas.Brush.Color = BottomRight;
    Canvas.FillRect(Rect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
    Canvas.FillRect(Rect(R.Right - 1, R.Top, R.Right, R.Bottom));
    R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
  }
}

void Bevel(TCanvas& Canvas, TRect& R, TBevelCut Cut, int Width) {
  if (Cut == bvNone) return;
  if (Cut == bvSpace) {
    R = Rect(R.Left + Width, R.Top + Width, R.Right - Width, R.Bottom - Width);
    return;
  }
  const bool raised = Cut == bvRaised;
  Frame3D(Canvas, R, raised ? kBevelLight : kBevelShadow, raised ? kBevelShadow : kBevelLight, Width);
}
}  // namespace

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (Value != bsSingle) Value = bsNone;  // a panel has no other border
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  AlignControls();
  Invalidate();
}

int TCustomPanel::EdgeWidth() const {
  if (FBorderStyle != bsSingle) return 0;
  return Ctl3D() ? 2 : 1;
}

void TCustomPanel::Ctl3DChanged() {
  // The edge's width follows Ctl3D.
  if (FBorderStyle == bsSingle) AlignControls();
  Invalidate();
}

void TCustomPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      // A sunken edge: shadow outside, dark shadow inside, light at the bottom right.
      Frame3D(canvas, r, kBevelShadow, kBevelLight, 1);
      Frame3D(canvas, r, kEdgeDarkShadow, clBtnFace, 1);
    } else {
      Frame3D(canvas, r, kEdgeFlat, kEdgeFlat, 1);
    }
  }
  Bevel(canvas, r, FBevelOuter, FBevelWidth);
  r = Rect(r.Left + BorderWidth(), r.Top + BorderWidth(), r.Right - BorderWidth(), r.Bottom - BorderWidth());
  Bevel(canvas, r, FBevelInner, FBevelWidth);
  // Inside the bevels the panel shows its colour, which the buffer already
  // holds (a windowed control's paint starts from its colour).
  if (!Caption().empty()) {
    canvas.Font.Assign(*Font());
    canvas.Brush.Style = bsClear;
    canvas.TextRect(ClientRect(), Caption(), taCenter, tlCenter, false);
  }
}
