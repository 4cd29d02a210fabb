/*
 * Lets a control draw itself upright and appear in any of four orientations. BeginUprightPicture
 * prepares a bitmap for the visible part, the control draws on it, and FinishUprightPicture turns
 * the pixels into a second bitmap and copies that to the control. StoreOrientation records a
 * change of axis in a flag that FinishUprightPicture later clears, exchanging width and height if
 * the control had been painted before. Both paint steps compute the visible part themselves, so
 * size and orientation must not change between them.
 */
#include "SetupCtrls/settingcontrols/UprightPicture.h"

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

// W and H are the upright size, before turning. For 43 by 18 and otRight, the upright corner (0,
// 0) lands at (17, 0), the top right of the turned picture.
TPoint TurnedPoint(TOrientationType Orientation, int W, int H, int X, int Y) {
  switch (Orientation) {
    case otDown: return {W - 1 - X, H - 1 - Y};  // half turn
    case otLeft: return {Y, W - 1 - X};          // quarter turn anticlockwise
    case otRight: return {H - 1 - Y, X};         // quarter turn clockwise
    case otUp: break;
  }
  return {X, Y};
}

// The inverse of TurnedPoint, with the same upright W and H: for 43 by 18 and otRight, (17, 0)
// goes back to (0, 0). A change to one needs the matching change in the other.
TPoint UprightPoint(TOrientationType Orientation, int W, int H, int X, int Y) {
  switch (Orientation) {
    case otDown: return {W - 1 - X, H - 1 - Y};
    case otLeft: return {W - 1 - Y, X};
    case otRight: return {Y, H - 1 - X};
    case otUp: break;
  }
  return {X, Y};
}

TRect UprightPart(TOrientationType Orientation, int W, int H, const TRect& ViewPart) {
  if (IsEmpty(ViewPart)) return {};
  // Right and Bottom lie just outside the rectangle, so the last pixel inside is mapped and 1
  // added again afterwards. A turn can swap the corners, hence min and max: for 43 by 18 and
  // otRight, view part (0, 0, 18, 10) comes from upright (0, 0, 10, 18).
  const TPoint a = UprightPoint(Orientation, W, H, ViewPart.Left, ViewPart.Top);
  const TPoint b = UprightPoint(Orientation, W, H, ViewPart.Right - 1, ViewPart.Bottom - 1);
  return Rect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1);
}

void TurnPart(const TBitmap& Upright, const TRect& Part, TPictureSize Whole, TOrientationType Orientation,
              TBitmap& View, const TRect& ViewPart) {
  View.SetSize(ViewPart.Width(), ViewPart.Height());
  // Part can be larger than the bitmap; the limit keeps the row reads inside it.
  const int w = std::min(Part.Width(), Upright.Width());
  const int h = std::min(Part.Height(), Upright.Height());
  if (View.Empty() || w <= 0 || h <= 0) return;
  // Taken after SetSize, which may replace the pixel memory. Target rows are reached by offset
  // from row 0, at 4 bytes per pixel.
  std::uint8_t* view = View.ScanLine(0);
  const int viewW = View.Width(), viewH = View.Height();
  const size_t line = static_cast<size_t>(View.BytesPerLine());
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* Src = Upright.ScanLine(y);
    // Along an upright row the turned point moves one pixel at a time in one direction.
    const TPoint first = TurnedPoint(Orientation, Whole.Width, Whole.Height, Part.Left, y + Part.Top);
    // Only the difference to the first point is used, so it does not matter if this one falls
    // outside the picture. The step is (0, 1) for otRight and (0, -1) for otLeft.
    const TPoint next = TurnedPoint(Orientation, Whole.Width, Whole.Height, Part.Left + 1, y + Part.Top);
    const int dx = next.X - first.X, dy = next.Y - first.Y;
    int vx = first.X - ViewPart.Left, vy = first.Y - ViewPart.Top;
    for (int x = 0; x < w; ++x, vx += dx, vy += dy) {
      if (vx < 0 || vy < 0 || vx >= viewW || vy >= viewH) continue;
      std::memcpy(view + static_cast<size_t>(vy) * line + static_cast<size_t>(vx) * 4, Src + static_cast<size_t>(x) * 4,
                  4);
    }
  }
}

void TurnPicture(const TBitmap& Upright, TOrientationType Orientation, TBitmap& View) {
  const TPictureSize W{Upright.Width(), Upright.Height()};
  const TPictureSize T = TurnedSize(Orientation, W.Width, W.Height);
  TurnPart(Upright, Rect(0, 0, W.Width, W.Height), W, Orientation, View, Rect(0, 0, T.Width, T.Height));
}

TColor SettingBackground(const TControl& Control) {
  const TWinControl* Parent = Control.Parent();
  // The exact class name is compared, so a panel derived from TRadioPanel gets clBtnFace.
  if (Parent && Parent->ClassNameIs("TRadioPanel")) return Parent->Color();
  return clBtnFace;
}

TRect VisiblePart(const TControl& Control) {
  const TRect Whole = Rect(0, 0, Control.Width(), Control.Height());
  const TCanvas* Canvas = Control.Canvas();
  if (!Canvas) return Whole;
  const TPoint O = Canvas->Origin();
  // The clip rectangle is in canvas coordinates; taking off the origin gives the control's own.
  return Intersect(Whole, Offset(Canvas->ClipRect(), {-O.X, -O.Y}));
}

TPictureSize BeginUprightPicture(const TControl& Control, TOrientationType Orientation, TBitmap& Upright) {
  const TPictureSize S = UprightSize(Orientation, Control.Width(), Control.Height());
  const TRect Part = UprightPart(Orientation, S.Width, S.Height, VisiblePart(Control));
  Upright.SetSize(Part.Width(), Part.Height());
  Upright.Canvas()->ResetClip();  // the canvas may still be clipped to the old size
  // Drawing at full upright coordinates then lands on the bitmap, whose first pixel stands for
  // Part's top left corner.
  Upright.Canvas()->SetOrigin({-Part.Left, -Part.Top});
  return S;
}

void FinishUprightPicture(TControl& Control, TOrientationType Orientation, const TBitmap& Upright, TBitmap& View,
                          bool& SwapSize, bool& Painted) {
  const TRect Shown = VisiblePart(Control);
  const TPictureSize S = UprightSize(Orientation, Control.Width(), Control.Height());
  // Must run before the size exchange below, while the control still has the size the picture was
  // drawn for.
  TurnPart(Upright, UprightPart(Orientation, S.Width, S.Height, Shown), S, Orientation, View, Shown);
  if (SwapSize) {
    SwapSize = false;
    // Page data already gives the size for its orientation: only a change
    // after the control was shown turns the size round.
    if (Painted) Control.SetBounds(Control.Left(), Control.Top(), Control.Height(), Control.Width());
  }
  if (TCanvas* Canvas = Control.Canvas()) {
    // A straight copy: right after a size exchange the picture and the
    // control differ in shape for one paint; the repaint that follows fits.
    const TRect D = Intersect(Shown, Rect(0, 0, Control.Width(), Control.Height()));
    if (!IsEmpty(D)) {
      View.Canvas()->ResetClip();
      // The source is moved by Shown's corner because the view bitmap starts there, not at the
      // control's corner.
      Canvas->CopyRect(D, *View.Canvas(), Offset(D, {-Shown.Left, -Shown.Top}));
    }
  }
  Painted = true;
}

bool StoreOrientation(TOrientationType& Field, TOrientationType Value, bool& SwapSize) {
  if (Field == Value) return false;
  // A half turn such as otUp to otDown keeps the axis and so the size, but still returns True for
  // a repaint.
  if (OnOtherAxis(Field, Value)) SwapSize = true;
  Field = Value;
  return true;
}
