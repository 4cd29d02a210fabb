#pragma once
// What the drawn setting controls share: each draws its picture as it looks
// pointing up (the upright picture), turns it pixel for pixel to its
// Orientation and copies the result onto its canvas. Plain functions over the
// control's own fields: the DIP switch uses them directly, the jumpers through
// their common TJumperControl.
#include "SetupCtrls/setuptypes/SetupTypes.h"

struct TPictureSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TPictureSize&) const = default;
};

// Size of the upright picture of a control Width x Height pointing Orientation:
// the control's size for otUp/otDown, exchanged for otLeft/otRight.
TPictureSize UprightSize(TOrientationType Orientation, int Width, int Height);
// otUp/otDown form one axis, otLeft/otRight the other.
bool OnOtherAxis(TOrientationType From, TOrientationType To);
// Size of the picture once turned.
TPictureSize TurnedSize(TOrientationType Orientation, int UprightW, int UprightH);
// Where pixel (X, Y) of a W x H upright picture lands in the turned picture.
TPoint TurnedPoint(TOrientationType Orientation, int W, int H, int X, int Y);
// Where pixel (X, Y) of the turned picture of a W x H upright picture comes from.
TPoint UprightPoint(TOrientationType Orientation, int W, int H, int X, int Y);
// The part of a W x H upright picture that turns into ViewPart of the turned picture.
TRect UprightPart(TOrientationType Orientation, int W, int H, const TRect& ViewPart);
// Turns Part of a Whole upright picture (Upright holds that part only) into
// View, which takes ViewPart's size; no resampling.
void TurnPart(const TBitmap& Upright, const TRect& Part, TPictureSize Whole, TOrientationType Orientation,
              TBitmap& View, const TRect& ViewPart);
// Turns Upright into View, which takes the turned size; no resampling.
void TurnPicture(const TBitmap& Upright, TOrientationType Orientation, TBitmap& View);

// The part of the control that its canvas can show, in the control's
// coordinates: the whole control without a canvas. Pictures are drawn only
// there, so their buffers are bounded by the window, not by the control.
TRect VisiblePart(const TControl& Control);

// Background of a jumper: the colour of a parent whose class is exactly
// TRadioPanel, else the button face.
TColor SettingBackground(const TControl& Control);

// Sizes Upright to the part of the upright picture that the control's
// visible part shows and readies its canvas, whose coordinates stay those of
// the whole upright picture; returns the whole picture's size.
TPictureSize BeginUprightPicture(const TControl& Control, TOrientationType Orientation, TBitmap& Upright);
// The last steps of a paint: turn into View (the visible part); a pending
// size exchange is cleared and, when the control was painted before, carried
// out; View is copied onto the control's canvas where it belongs; Painted
// becomes true.
void FinishUprightPicture(TControl& Control, TOrientationType Orientation, const TBitmap& Upright, TBitmap& View,
                          bool& SwapSize, bool& Painted);
// The writers of the drawn controls: store Value and report whether it changed
// (the caller repaints only then).
template <class T> bool StoreIfChanged(T& Field, T Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}
// The Orientation writer's store: a change of axis also marks the size
// exchange for the next paint.
bool StoreOrientation(TOrientationType& Field, TOrientationType Value, bool& SwapSize);
