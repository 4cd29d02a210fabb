// Where a window goes when its real frame arrives and where a form's scroll
// bars appear: arithmetic on rectangles and sizes, no window.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/TForm.h"
#include "platform/core/Graphics.h"
#include "tests/fixtures/GeometryPrinters.h"

// The result is a shift, not a position. A window from 900 to 1100 on an area ending at 1024 gets
// 1024 - 1100 = -76. The left and top edges limit the shift: the window at 10 that is 1100 wide
// would need -86 but gets -10, so its title and left side stay reachable.
TEST(MoveOntoArea, RightAndBottomEdgesComeInsideWithoutPassingLeftAndTop) {
  struct TRow {
    TRect Window, Area;
    TPoint Expected;
  };
  // In the last row the area starts at 30 and is 560 high, so it ends at 590; a window reaching
  // 600 moves up by 10. Treating 560 as the bottom edge would give -40 instead.
  const TRow rows[] = {
      {Bounds(100, 100, 200, 100), Bounds(0, 0, 1024, 768), {0, 0}},      // inside
      {Bounds(900, 100, 200, 100), Bounds(0, 0, 1024, 768), {-76, 0}},    // past the right edge
      {Bounds(300, 693, 262, 200), Bounds(0, 0, 1024, 768), {0, -125}},   // past the bottom edge
      {Bounds(900, 700, 200, 100), Bounds(0, 0, 1024, 768), {-76, -32}},  // both
      {Bounds(10, 20, 1100, 900), Bounds(0, 0, 1024, 768), {-10, -20}},   // larger: stops at left and top
      {Bounds(500, 500, 100, 100), Bounds(0, 30, 560, 560), {-40, -10}},  // a work area below a panel
  };
  for (const TRow& row : rows) {
    const TPoint by = MoveOntoArea(row.Window, row.Area);
    EXPECT_EQ(by.X, row.Expected.X) << row.Window.Left << "," << row.Window.Top;
    EXPECT_EQ(by.Y, row.Expected.Y) << row.Window.Left << "," << row.Window.Top;
  }
}

// The client area is placed so that the outer rectangle, client plus frame, keeps its relation to
// the area when the real frame replaces the assumed one. Flush right: 828 + 194 + 2 = 1024 with
// the assumed frame, so with a real right width of 1 the client goes to 1024 - 1 - 194 = 829. A
// window that touches no edge and still fits keeps its client place.
TEST(ClientPlaceForFrame, EdgesFlushWithTheAreaStayFlushAndAWindowOnTheAreaStaysOnIt) {
  struct TRow {
    const char* Case;
    TRect Client, Assumed, Real;
    TPoint Expected;
  };
  // Frames as widths (left, top, right, bottom).
  const TRect thin = Rect(1, 20, 1, 5), wide = Rect(2, 25, 2, 6), thick = Rect(4, 39, 4, 4), none;
  // The area ends at 30 + 738 = 768, and a window flush with the top has its client at 30 plus the
  // frame's top width: 50 for thin, 69 for thick.
  const TRect area = Bounds(0, 30, 1024, 738);  // below a panel 30 high
  // The "would leave" rows were not flush but fitted: 827 + 194 + 1 = 1022, while a right width of
  // 4 gives 1025, so the client moves back by 1. A window already outside the area is not pulled
  // in. Where both sides are flush and the frame shrinks, the left side wins: the client that is
  // 1020 wide goes to 1, and its right edge ends at 1022.
  const TRow rows[] = {
      {"flush right, real 1 px narrower", Bounds(828, 100, 194, 214), wide, thin, {829, 100}},
      {"flush right, real 1 px wider", Bounds(829, 100, 194, 214), thin, wide, {828, 100}},
      {"flush bottom, real 1 px narrower", Bounds(300, 548, 194, 214), wide, thin, {300, 549}},
      {"flush bottom, no frame assumed", Bounds(300, 554, 194, 214), none, thin, {300, 549}},
      {"flush left, another left width", Bounds(4, 200, 194, 214), thick, thin, {1, 200}},
      {"flush top, another top width", Bounds(300, 50, 194, 214), thin, thick, {300, 69}},
      {"flush right and bottom", Bounds(828, 548, 194, 214), wide, thin, {829, 549}},
      {"flush left and top", Bounds(4, 69, 194, 214), thick, thin, {1, 50}},
      {"not flush: untouched", Bounds(300, 200, 194, 214), wide, thin, {300, 200}},
      {"larger: would leave at the right", Bounds(827, 500, 194, 214), thin, thick, {826, 500}},
      {"larger: would leave at the left and top", Bounds(2, 60, 194, 214), thin, thick, {4, 69}},
      {"past the right edge before: stays", Bounds(900, 100, 194, 214), thin, thick, {900, 100}},
      {"as wide as the area: left stays flush", Bounds(2, 300, 1020, 200), wide, thin, {1, 300}},
      {"wider than the area, flush left and top", Bounds(1, 50, 1100, 900), thin, thick, {4, 69}},
      {"wider than the area, not flush", Bounds(10, 70, 1100, 900), thin, thick, {10, 70}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Case);
    EXPECT_EQ(ClientPlaceForFrame(row.Client, row.Assumed, row.Real, area), row.Expected);
  }
}

// The distance from the screen's origin is scaled, not the coordinate itself: 1280 + (1380 - 1280)
// * 2 = 1480. Scaling the whole coordinate would give 2760.
TEST(DevicePixels, ScaledAboutTheScreensOriginAndRoundedAsTheToolkitRounds) {
  struct TRow {
    TPoint Logical, Origin;
    double Ratio;
    TPoint Expected;
  };
  // The half values fix the rounding rule: 42.5 must become 43, where rounding halves to the even
  // number would give 42.
  const TRow rows[] = {
      {{622, 243}, {0, 0}, 1.0, {622, 243}},       // unscaled
      {{311, 113}, {0, 0}, 2.0, {622, 226}},       // scale 2
      {{-3, 0}, {0, 0}, 2.0, {-6, 0}},             // left of the screen
      {{101, 33}, {0, 0}, 1.25, {126, 41}},        // 126.25, 41.25 round down
      {{102, 34}, {0, 0}, 1.25, {128, 43}},        // 127.5, 42.5 round up
      {{1380, 100}, {1280, 0}, 2.0, {1480, 200}},  // a second screen: from its origin
      {{1280, 0}, {1280, 0}, 1.5, {1280, 0}},      // that origin itself stays
  };
  for (const TRow& row : rows) {
    const TPoint at = DevicePixels(row.Logical, row.Origin, row.Ratio);
    EXPECT_EQ(at.X, row.Expected.X) << row.Logical.X << "," << row.Logical.Y << " x" << row.Ratio;
    EXPECT_EQ(at.Y, row.Expected.Y) << row.Logical.X << "," << row.Logical.Y << " x" << row.Ratio;
  }
}

// Each bar takes its thickness from the other direction, so one bar can call for the second. With
// an extent of 390 x 420 in 400 x 300, the height needs the vertical bar, which leaves 385 of
// width, less than 390; the horizontal bar then leaves 285 of height. The ranges are what remains
// hidden: 390 - 385 = 5 and 420 - 285 = 135.
TEST(ScrollBarLayout, ABarAppearsWhereTheControlsReachPastTheRoomLeft) {
  struct TRow {
    TPoint Area, Extent;
    bool Horz, Vert;
    int ViewWidth, ViewHeight, RangeX, RangeY;
  };
  const int bar = 15;
  // An extent equal to the area needs no bar. In the last row 10 - 15 would be negative: the view
  // stops at 0 and the range is the full extent of 100.
  const TRow rows[] = {
      {{400, 300}, {400, 300}, false, false, 400, 300, 0, 0},   // exactly fits
      {{400, 300}, {350, 420}, false, true, 385, 300, 0, 120},  // too low: the vertical bar only
      {{400, 300}, {520, 200}, true, false, 400, 285, 120, 0},  // too wide: the horizontal bar only
      {{400, 300}, {390, 420}, true, true, 385, 285, 5, 135},   // the vertical bar leaves too little width
      {{400, 300}, {520, 290}, true, true, 385, 285, 135, 5},   // the horizontal bar leaves too little height
      {{400, 300}, {0, 0}, false, false, 400, 300, 0, 0},       // nothing placed
      {{10, 10}, {100, 100}, true, true, 0, 0, 100, 100},       // a window smaller than the bars
  };
  for (const TRow& row : rows) {
    const TScrollLayout l = LayOutScrollBars(row.Area, row.Extent, bar);
    SCOPED_TRACE(std::to_string(row.Extent.X) + "x" + std::to_string(row.Extent.Y));
    EXPECT_EQ(l.Horz, row.Horz);
    EXPECT_EQ(l.Vert, row.Vert);
    EXPECT_EQ(l.ViewWidth, row.ViewWidth);
    EXPECT_EQ(l.ViewHeight, row.ViewHeight);
    EXPECT_EQ(l.RangeX, row.RangeX);
    EXPECT_EQ(l.RangeY, row.RangeY);
  }
}

// Width and height are bounded separately, each by the desktop plus the frame: 1280 + 2 = 1282 and
// 1024 + 25 = 1049. A size at or below its bound is kept.
TEST(BoundedWindowSize, AtMostTheDesktopAndTheWindowsOwnFrame) {
  struct TRow {
    const char* Case;
    TPoint Wanted, Desktop, FrameExtra, Expected;
  };
  // A desktop of 0 x 0 means unknown and must not be taken as a bound, or the window would shrink
  // to its frame. A negative frame must not lower the bound: 800 stays 800 and does not become
  // 796.
  const TRow rows[] = {
      {"smaller than the desktop", {826, 769}, {1280, 1024}, {2, 25}, {826, 769}},
      {"the desktop and its frame exactly", {1282, 1049}, {1280, 1024}, {2, 25}, {1282, 1049}},
      {"one pixel more each way", {1283, 1050}, {1280, 1024}, {2, 25}, {1282, 1049}},
      {"the largest a page allows", {32767, 32767}, {800, 600}, {2, 25}, {802, 625}},
      {"only the width too large", {32767, 300}, {1024, 768}, {8, 43}, {1032, 300}},
      {"only the height too large", {400, 32767}, {1024, 768}, {8, 43}, {400, 811}},
      {"no frame (a borderless window)", {32767, 32767}, {1920, 1080}, {0, 0}, {1920, 1080}},
      {"a desktop of two screens side by side", {32767, 32767}, {2560, 1024}, {2, 25}, {2562, 1049}},
      {"no desktop known: nothing bounded", {32767, 32767}, {0, 0}, {2, 25}, {32767, 32767}},
      {"a negative frame counts as none", {32767, 32767}, {800, 600}, {-4, -4}, {800, 600}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Case);
    const TPoint size = BoundedWindowSize(row.Wanted, row.Desktop, row.FrameExtra);
    EXPECT_EQ(size.X, row.Expected.X);
    EXPECT_EQ(size.Y, row.Expected.Y);
  }
}
