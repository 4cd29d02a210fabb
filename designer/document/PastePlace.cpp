/*
 * Works out the shift of each axis by itself, with a negative area size counted as zero.
 */
#include "designer/document/PastePlace.h"

#include <algorithm>

namespace {
int ShiftInto(int Low, int High, int Size) {
  int shift = 0;
  if (High > Size) shift = Size - High;
  // Tested on the edge as already shifted: Low 10 and High 130 in a Size of 100 give -30 first,
  // then -10.
  if (Low + shift < 0) shift = -Low;
  return shift;
}
}  // namespace

TPoint ShiftIntoArea(const TRect& Box, TPoint AreaSize) {
  return {ShiftInto(Box.Left, Box.Right, std::max(0, AreaSize.X)),
          ShiftInto(Box.Top, Box.Bottom, std::max(0, AreaSize.Y))};
}
