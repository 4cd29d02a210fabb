#include "platform/design/DesignZoom.h"

#include <algorithm>

namespace {
// Quotient rounded towards minus infinity (Divisor > 0).
int FloorDiv(long long Value, long long Divisor) {
  const long long q = Value / Divisor;
  return static_cast<int>(q * Divisor > Value ? q - 1 : q);
}
}  // namespace

int ShownOf(int Page, int Percent) { return FloorDiv(static_cast<long long>(Page) * Percent, 100); }

int PageOf(int Shown, int Percent) {
  // The last page pixel P with ShownOf(P) <= Shown: P * Percent < (Shown + 1) * 100.
  return FloorDiv((static_cast<long long>(Shown) + 1) * 100 - 1, std::max(1, Percent));
}

TPoint ShownOf(TPoint Page, int Percent) { return {ShownOf(Page.X, Percent), ShownOf(Page.Y, Percent)}; }

TPoint PageOf(TPoint Shown, int Percent) { return {PageOf(Shown.X, Percent), PageOf(Shown.Y, Percent)}; }

TRect ShownOf(const TRect& Page, int Percent) {
  return Rect(ShownOf(Page.Left, Percent), ShownOf(Page.Top, Percent), ShownOf(Page.Right, Percent),
              ShownOf(Page.Bottom, Percent));
}

int FitPercent(TPoint Page, TPoint Room) {
  int percent = ActualSizePercent;
  // Room * 100 / Page rounded down is the largest zoom whose shown size,
  // rounded down too, stays within Room.
  if (Page.X > 0) percent = std::min(percent, FloorDiv(static_cast<long long>(std::max(0, Room.X)) * 100, Page.X));
  if (Page.Y > 0) percent = std::min(percent, FloorDiv(static_cast<long long>(std::max(0, Room.Y)) * 100, Page.Y));
  return std::max(SmallestFitPercent, percent);
}
