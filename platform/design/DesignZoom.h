#pragma once
// The arithmetic of a zoomed view of a form being designed, in whole
// percent: page pixel P covers the shown pixels from ShownOf(P) up to
// ShownOf(P + 1) (rounded down, towards minus infinity), and a shown pixel S
// lies on page pixel PageOf(S), the last one whose shown pixels begin at or
// before S: every shown pixel of P leads back to P, at every zoom. Below
// actual size several page pixels share one shown pixel.
#include "platform/core/Graphics.h"

constexpr int ActualSizePercent = 100;
// Fit never goes below this: smaller, a page is no longer worth designing on.
constexpr int SmallestFitPercent = 10;

int ShownOf(int Page, int Percent);
int PageOf(int Shown, int Percent);
TPoint ShownOf(TPoint Page, int Percent);
TPoint PageOf(TPoint Shown, int Percent);
// A page rectangle as shown: its edges scaled, so neighbours stay neighbours.
TRect ShownOf(const TRect& Page, int Percent);

// The largest zoom, at most actual size, at which an area of Page pixels is
// shown within Room pixels; at least SmallestFitPercent.
int FitPercent(TPoint Page, TPoint Room);
