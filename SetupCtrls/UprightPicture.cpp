#include "SetupCtrls/UprightPicture.h"

#include <algorithm>
#include <cstring>

TPictureSize UprightSize(TOrientationType Orientation, int Width, int Height) {
  if (Orientation == otLeft || Orientation == otRight) return {Height, Width};
  return {Width, Height};
}

static bool Vertical(TOrientationType O) { return O == otUp || O == otDown; }

bool OnOtherAxis(TOrientationType From, TOrientationType To) { return Vertical(From) != Vertical(To); }

TPictureSize TurnedSize(TOrientationType Orientation, int UprightW, int UprightH) {
  if (Vertical(Orientation)) return {UprightW, UprightH};
  return {UprightH, UprightW};
}

TPoint TurnedPoint(TOrientationType Orientation, int W, int H, int X, int Y) {
  switch (Orientation) {
    case otDown: return {W - 1 - X, H - 1 - Y};   // half turn
    case otLeft: return {Y, W - 1 - X};           // quarter turn anticlockwise
    case otRight: return {H - 1 - Y, X};          // quarter turn clockwise
    case otUp: break;
  }
  return {X, Y};
}

void TurnPicture(const TBitmap& Upright, TOrientationType Orientation, TBitmap& View) {
  const int W = Upright.Width();
  const int H = Upright.Height();
  const TPictureSize T = TurnedSize(Orientation, W, H);
  View.SetSize(T.Width, T.Height);
  if (W <= 0 || H <= 0) return;
  for (int y = 0; y < H; ++y) {
    const std::uint8_t* Src = Upright.ScanLine(y);
    if (Orientation == otUp) {
      std::memcpy(View.ScanLine(y), Src, static_cast<size_t>(Upright.BytesPerLine()));
      continue;
    }
    for (int x = 0; x < W; ++x) {
      const TPoint P = TurnedPoint(Orientation, W, H, x, y);
      std::memcpy(View.ScanLine(P.Y) + static_cast<size_t>(P.X) * 4, Src + static_cast<size_t>(x) * 4, 4);
    }
  }
}

TColor SettingBackground(const TControl& Control) {
  const TWinControl* Parent = Control.Parent();
  if (Parent && Parent->ClassNameIs("TRadioPanel")) return Parent->Color();
  return clBtnFace;
}

TPictureSize BeginUprightPicture(const TControl& Control, TOrientationType Orientation,
                                 TBitmap& Upright) {
  const TPictureSize S = UprightSize(Orientation, Control.Width(), Control.Height());
  Upright.SetSize(std::max(S.Width, 0), std::max(S.Height, 0));
  Upright.Canvas()->ResetClip();  // the canvas may still be clipped to the old size
  return S;
}

void FinishUprightPicture(TControl& Control, TOrientationType Orientation, const TBitmap& Upright,
                          TBitmap& View, bool& SwapSize, bool& Painted) {
  TurnPicture(Upright, Orientation, View);
  if (SwapSize) {
    SwapSize = false;
    // Page data already gives the size for its orientation: only a change
    // after the control was shown turns the size round.
    if (Painted) Control.SetBounds(Control.Left(), Control.Top(), Control.Height(), Control.Width());
  }
  if (TCanvas* Canvas = Control.Canvas()) {
    // A straight copy: right after a size exchange the picture and the
    // control differ in shape for one paint; the repaint that follows fits.
    const int W = std::min(Control.Width(), View.Width());
    const int H = std::min(Control.Height(), View.Height());
    if (W > 0 && H > 0) {
      View.Canvas()->ResetClip();
      Canvas->CopyRect(Rect(0, 0, W, H), *View.Canvas(), Rect(0, 0, W, H));
    }
  }
  Painted = true;
}

bool HasArea(const TRect& R) { return R.Right > R.Left && R.Bottom > R.Top; }

bool StoreOrientation(TOrientationType& Field, TOrientationType Value, bool& SwapSize) {
  if (Field == Value) return false;
  if (OnOtherAxis(Field, Value)) SwapSize = true;
  Field = Value;
  return true;
}
