#pragma once
// Pixel-exact shape rows for the canvas: pure functions of the box size
// (platform-internal; no toolkit types).
#include <vector>

#include "platform/core/Graphics.h"

// The covered columns Left..Right-1 of one row of a shape.
struct TSpan {
  int Left = 0, Right = 0;
  bool operator==(const TSpan&) const = default;
};

// The rows of the ellipse inscribed in a W x H box, in box columns. Symmetric
// left-right and top-bottom; the middle row(s) span the full width and every
// row covers the middle column(s), so the ellipse touches all four sides.
std::vector<TSpan> EllipseSpans(int W, int H);
// A W x H rectangle whose corners are the quarters of a CornerW x CornerH ellipse.
std::vector<TSpan> RoundRectSpans(int W, int H, int CornerW, int CornerH);
