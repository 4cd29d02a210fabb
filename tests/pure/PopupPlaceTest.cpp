// Where a circle's popup opens: the board image centred in its window, the
// panel's place moved with it, and the popup kept on the screen.
#include <gtest/gtest.h>

#include "SetupCtrls/boardview/PopupPlace.h"
#include "tests/fixtures/GeometryPrinters.h"

TEST(PopupPlace, TheBoardCentresInItsParentsOuterSize) {
  struct TCase {
    TPoint Parent, Board, Expected;
  };
  const TCase cases[] = {
      {{1032, 776}, {600, 559}, {216, 108}},
      {{500, 500}, {600, 559}, {-50, -29}},  // halves truncate toward zero
      {{1280, 1024}, {600, 559}, {340, 232}},
      {{601, 560}, {600, 559}, {0, 0}},
  };
  for (const TCase& c : cases) EXPECT_EQ(CentredBoardPlace(c.Parent, c.Board), c.Expected);
}

TEST(PopupPlace, ThePanelsPlaceMovesWithTheBoard) {
  struct TCase {
    TPoint BoardNow, BoardFirst;
    int BoardHeight;
    std::optional<TPoint> Panel;
    TPoint Expected;
  };
  const TCase cases[] = {
      // The board page's InPanel at (400, 96), the board from (118, 122) to (216, 108).
      {{216, 108}, {118, 122}, 559, TPoint{400, 96}, {498, 82}},
      // A board that has not moved: the panel's own place.
      {{8, 8}, {8, 8}, 559, TPoint{640, 20}, {640, 20}},
      // Moved up and left past the screen's origin: negative, kept on screen later.
      {{-50, -29}, {118, 122}, 559, TPoint{120, 144}, {-48, -7}},
      // No panel: the board's left edge, 38 px below its bottom.
      {{216, 108}, {118, 122}, 559, std::nullopt, {216, 705}},
  };
  for (const TCase& c : cases) EXPECT_EQ(PopupCorner(c.BoardNow, c.BoardFirst, c.BoardHeight, c.Panel), c.Expected);
}

TEST(PopupPlace, ThePopupStaysOnTheScreen) {
  struct TCase {
    TRect Outer;
    TPoint Screen, Expected;
  };
  const TCase cases[] = {
      {Bounds(100, 100, 262, 199), {1280, 1024}, {100, 100}},
      {Bounds(-48, -7, 262, 199), {1280, 1024}, {0, 0}},
      {Bounds(1100, 900, 262, 199), {1280, 1024}, {1018, 825}},
      {Bounds(1018, 825, 262, 199), {1280, 1024}, {1018, 825}},  // touching the edges
      {Bounds(700, 600, 262, 199), {800, 600}, {538, 401}},
      // Taller than the screen, from the bottom edge back past the top one.
      {Bounds(-10, 50, 900, 700), {800, 600}, {0, -100}},
  };
  for (const TCase& c : cases) EXPECT_EQ(KeptOnScreen(c.Outer, c.Screen), c.Expected);
}
