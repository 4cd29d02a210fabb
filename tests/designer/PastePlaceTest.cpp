// Where pasted controls land: moved together into the visible client area.
#include <gtest/gtest.h>

#include "designer/document/PastePlace.h"
#include "tests/fixtures/GeometryPrinters.h"

TEST(PastePlace, AGroupMovesIntoTheClientArea) {
  struct TCase {
    TRect Box;
    TPoint Area, Expected;
  };
  const TCase cases[] = {
      {Rect(10, 10, 50, 40), {260, 57}, {0, 0}},            // inside already
      {Rect(0, 0, 260, 57), {260, 57}, {0, 0}},             // filling it exactly
      {Rect(128, 384, 388, 441), {260, 57}, {-128, -384}},  // a panel beside its original, into a panel
      {Rect(200, 20, 300, 40), {260, 57}, {-40, 0}},        // past the right edge only
      {Rect(-30, -5, 10, 20), {260, 57}, {30, 5}},          // before the left and top edges
      {Rect(-30, 10, 400, 30), {260, 57}, {30, 0}},         // wider than the area: the left edge wins
      {Rect(20, 20, 40, 40), {0, 0}, {-20, -20}},           // an area of nothing: to its corner
  };
  for (const TCase& c : cases) EXPECT_EQ(ShiftIntoArea(c.Box, c.Area), c.Expected) << testing::PrintToString(c.Box);
}
