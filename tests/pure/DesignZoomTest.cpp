// The zoomed design surface's arithmetic: page pixels to shown pixels and
// back, rectangles, grab handles found where they are drawn, and the zoom
// that fits a form on a screen.
#include <gtest/gtest.h>

#include "platform/design/DesignSurface.h"
#include "platform/design/DesignZoom.h"
#include "tests/fixtures/GeometryPrinters.h"

TEST(DesignZoom, PointsGoBetweenPageAndShownPixels) {
  struct TCase {
    int Percent, Page, Shown, PageOfShown;
  };
  const TCase cases[] = {
      // Page pixel 7 at 200 % covers shown 14 and 15; both lie on it.
      {200, 7, 14, 7},
      {200, -3, -6, -3},
      {100, 41, 41, 41},
      // At 50 % page pixels 40 and 41 share shown pixel 20, which lies on 41.
      {50, 41, 20, 41},
      {50, -1, -1, -1},  // -0.5 rounded down
      {50, -3, -2, -3},
      // At 37 % shown pixel 37 covers page pixels 100 to 102.
      {37, 100, 37, 102},
      {37, 3, 1, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Percent << "% page " << c.Page);
    EXPECT_EQ(ShownOf(c.Page, c.Percent), c.Shown);
    EXPECT_EQ(PageOf(c.Shown, c.Percent), c.PageOfShown);
    EXPECT_EQ(ShownOf(TPoint{c.Page, -c.Page}, c.Percent), (TPoint{c.Shown, ShownOf(-c.Page, c.Percent)}));
  }
  // Every shown pixel of a page pixel leads back to it, at every zoom.
  for (int percent : {50, 100, 150, 200, 37})
    for (int page = -20; page < 60; ++page)
      for (int shown = ShownOf(page, percent); shown < ShownOf(page + 1, percent); ++shown)
        ASSERT_EQ(PageOf(shown, percent), page) << percent << "% shown " << shown;
}

TEST(DesignZoom, RectanglesScaleByTheirEdges) {
  struct TCase {
    int Percent;
    TRect Page, Shown;
  };
  const TCase cases[] = {
      {200, Rect(8, 16, 40, 33), Rect(16, 32, 80, 66)},
      {100, Rect(8, 16, 40, 33), Rect(8, 16, 40, 33)},
      {50, Rect(9, 16, 40, 33), Rect(4, 8, 20, 16)},
      {50, Rect(-5, 0, 5, 1), Rect(-3, 0, 2, 0)},
  };
  for (const TCase& c : cases) EXPECT_EQ(ShownOf(c.Page, c.Percent), c.Shown) << c.Percent << "%";
}

// The handles keep their 6 shown pixels at every zoom, 3 outside the scaled
// rectangle; the hit test answers exactly over the drawn square.
TEST(DesignZoom, GrabHandlesAreFoundWhereTheyAreDrawn) {
  const TRect marked = Rect(20, 30, 61, 70);
  struct TCase {
    int Percent;
    int Handle;
    TRect Drawn;
  };
  const TCase cases[] = {
      {200, 0, Rect(37, 57, 43, 63)}, {200, 4, Rect(119, 137, 125, 143)}, {200, 3, Rect(119, 97, 125, 103)},
      {100, 0, Rect(17, 27, 23, 33)}, {100, 4, Rect(58, 67, 64, 73)},     {100, 5, Rect(37, 67, 43, 73)},
      {50, 0, Rect(7, 12, 13, 18)},   {50, 4, Rect(27, 32, 33, 38)},      {50, 7, Rect(7, 22, 13, 28)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Percent << "% handle " << c.Handle);
    EXPECT_EQ(TDesignSurface::HandleRect(marked, c.Handle, c.Percent), c.Drawn);
    for (int y = c.Drawn.Top - 1; y <= c.Drawn.Bottom; ++y)
      for (int x = c.Drawn.Left - 1; x <= c.Drawn.Right; ++x) {
        const bool inside = x >= c.Drawn.Left && x < c.Drawn.Right && y >= c.Drawn.Top && y < c.Drawn.Bottom;
        const int found = TDesignSurface::HandleAt(marked, {x, y}, c.Percent);
        if (inside)
          EXPECT_EQ(found, c.Handle) << x << "," << y;
        else
          EXPECT_NE(found, c.Handle) << x << "," << y;
      }
  }
  // At actual size the zoomed hit test is the plain one.
  for (TPoint p : {TPoint{18, 28}, TPoint{40, 50}, TPoint{63, 52}, TPoint{30, 40}})
    EXPECT_EQ(TDesignSurface::HandleAt(marked, p, 100), TDesignSurface::HandleAt(marked, p));
}

TEST(DesignZoom, FitIsTheLargestZoomUpToActualSizeThatFits) {
  struct TCase {
    TPoint Page, Room;
    int Percent;
  };
  const TCase cases[] = {
      {{600, 500}, {1278, 980}, 100},    // fits as it is: never enlarged
      {{1272, 986}, {1022, 723}, 73},    // too high: 723 / 986
      {{1600, 400}, {1022, 723}, 63},    // too wide: 1022 / 1600
      {{2000, 2000}, {1000, 1000}, 50},  // exactly half
      {{1999, 1000}, {1000, 1000}, 50},  // 1999 at 50 % is 999
      {{10000, 100}, {600, 600}, 10},    // never below the smallest zoom
      {{0, 0}, {600, 600}, 100},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Page) + " in " + testing::PrintToString(c.Room));
    const int percent = FitPercent(c.Page, c.Room);
    EXPECT_EQ(percent, c.Percent);
    if (percent > SmallestFitPercent && percent < 100) {
      EXPECT_LE(ShownOf(c.Page, percent).X, c.Room.X);
      EXPECT_LE(ShownOf(c.Page, percent).Y, c.Room.Y);
      // One percent more no longer fits.
      EXPECT_TRUE(ShownOf(c.Page.X, percent + 1) > c.Room.X || ShownOf(c.Page.Y, percent + 1) > c.Room.Y);
    }
  }
}
