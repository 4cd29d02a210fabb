// How a large piece of a window is cut into bands for painting: rows only,
// each band within its pixel count, and no cut through a child that fits.
#include <gtest/gtest.h>

#include <vector>

#include "platform/controls/TWinControl.h"
#include "tests/fixtures/GeometryPrinters.h"

// Runs PaintBands over a table of pieces and compares the bands it returns, in order from top to
// bottom, with the expected ones. Each band keeps the piece's full width, and each starts at the
// row where the one before it ended.
TEST(PaintBands, RowsWithinTheirCountWithoutCuttingAChildThatFits) {
  struct TRow {
    const char* Case;
    TRect Piece;
    std::vector<TRect> Children;
    // An area, not a row count: 2000 over a piece 100 wide gives 20 rows. With a child at rows 15
    // to 25, the edge at 20 would cut it, so the band ends at 15 and the next takes a full 20
    // rows, to 35.
    int MaxPixels;
    std::vector<TRect> Expected;
  };
  const TRow rows[] = {
      {"within one band", Rect(0, 0, 100, 40), {}, 5000, {Rect(0, 0, 100, 40)}},
      {"exactly one band", Rect(0, 0, 100, 50), {}, 5000, {Rect(0, 0, 100, 50)}},
      {"one row more", Rect(0, 0, 100, 51), {}, 5000, {Rect(0, 0, 100, 50), Rect(0, 50, 100, 51)}},
      {"three bands, the last shorter",
       Rect(10, 20, 110, 70),
       {},
       2000,
       {Rect(10, 20, 110, 40), Rect(10, 40, 110, 60), Rect(10, 60, 110, 70)}},
      {"a row wider than the count: one row each",
       Rect(0, 0, 5000, 3),
       {},
       1000,
       {Rect(0, 0, 5000, 1), Rect(0, 1, 5000, 2), Rect(0, 2, 5000, 3)}},
      {"a child across the edge: the band ends above it",
       Rect(0, 0, 100, 50),
       {Rect(10, 15, 30, 25)},
       2000,
       {Rect(0, 0, 100, 15), Rect(0, 15, 100, 35), Rect(0, 35, 100, 50)}},
      {"two children across the edge: above the higher one",
       Rect(0, 0, 100, 40),
       {Rect(10, 17, 30, 22), Rect(50, 12, 70, 24)},
       2000,
       {Rect(0, 0, 100, 12), Rect(0, 12, 100, 32), Rect(0, 32, 100, 40)}},
      {"a child taller than a band is cut",
       Rect(0, 0, 100, 40),
       {Rect(10, 5, 30, 35)},
       2000,
       {Rect(0, 0, 100, 20), Rect(0, 20, 100, 40)}},
      {"a child from the band's top is cut where it must be",
       Rect(0, 0, 100, 40),
       {Rect(10, 0, 30, 25)},
       2000,
       {Rect(0, 0, 100, 20), Rect(0, 20, 100, 40)}},
      {"a child beside the piece does not count",
       Rect(0, 0, 100, 40),
       {Rect(200, 15, 230, 25)},
       2000,
       {Rect(0, 0, 100, 20), Rect(0, 20, 100, 40)}},
      {"an empty piece: no band", Rect(0, 0, 0, 40), {}, 2000, {}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Case);
    const std::vector<TRect> bands = PaintBands(row.Piece, row.Children, row.MaxPixels);
    // Fatal, because the loop below indexes Expected by the bands' count; a mismatch also ends the
    // test before the remaining rows.
    ASSERT_EQ(bands.size(), row.Expected.size());
    for (size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i], row.Expected[i]) << "band " << i;
      // A band can't be lower than one row, so a piece 5000 wide with a count of 1000 is allowed
      // 5000 pixels.
      EXPECT_LE(bands[i].Width() * bands[i].Height(), std::max(row.MaxPixels, row.Piece.Width()));
    }
  }
}
