#pragma once
// Pixel-exact shape rasterising and pixel transfers shared by the canvas and
// the graphic classes (platform-internal; no toolkit types).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

class TCanvas;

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

// The lines TextRect draws for Text in Width pixels: CR LF, LF and CR end a
// line; with WordWrap lines are broken at blanks (a word wider than Width
// stands alone). Measured with Canvas' font.
std::vector<std::string> TextLines(const TCanvas& Canvas, const std::string& Text, int Width, bool WordWrap);

// The part of the canvas' target that drawing may touch: ClipRect within the target's bounds.
TRect CanvasDrawableRect(const TCanvas& Canvas);
// Puts W x H pixels (four bytes each, rows top to bottom) into Dest (canvas
// coordinates): a straight copy of all four bytes when Dest is W x H, smooth
// scaling otherwise. Bits may be the canvas' own target.
void DrawPixels(TCanvas& Canvas, const TRect& Dest, const std::uint8_t* Bits, int W, int H);
