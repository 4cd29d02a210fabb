#pragma once
// The glow ring of a highlight circle, laid over a bitmap that already holds
// the background. Pure function of the bitmap's pixels: single-precision
// arithmetic throughout, rounding halves to even, so every platform gives the
// same bytes.
#include "platform/Vcl.h"

// Shades the ellipse inscribed in (0, 0, MaxX + 1, MaxY + 1): a light tint up
// to 0.77 of the half-axes and a ring strongest at 0.875 fading to nothing at
// 1. WhiteCore doubles the ring and whitens its middle band. The fourth byte of
// a pixel is kept (a whitened pixel's base has fourth byte 0). A bitmap
// narrower or lower than 2 pixels (MaxX < 1 or MaxY < 1) has no ring and is
// left unchanged: the background shows as it is.
void ShadeRing(TBitmap& Bitmap, int MaxX, int MaxY, float Strength, TColor Color, bool WhiteCore);
// The same for a bitmap that holds only part of the ellipse's box: its pixel
// (0, 0) is pixel Origin of the box (0, 0, MaxX + 1, MaxY + 1). Every pixel
// gets the bytes it gets when the whole box is shaded.
void ShadeRingPart(TBitmap& Bitmap, TPoint Origin, int MaxX, int MaxY, float Strength, TColor Color, bool WhiteCore);
