// The canvas' pixel rules: coverage of shapes, outlines, clipping and origin,
// pixel copies, picture drawing and text metrics.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Raster.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace {

// Draws on small bitmaps in memory and reads the result back, as rows of characters or as raw
// bytes. Where a test starts with Blank, the known background and fourth byte reveal both what a
// canvas call drew and what it should have left alone. UsePens then selects colours that Picture
// can tell apart, so shapes are compared pixel by pixel. Text is checked by counting changed
// pixels and by the first and last rows and columns with ink. The last tests compare measured
// lines with drawn ones and check font sizes and system colours.
constexpr TColor kBack = clWhite, kPen = clRed, kBrush = clBlue;

// A bitmap filled with the background colour and a fourth byte of 0x5A everywhere.
void Blank(TBitmap& b) {
  const int W = b.Width(), H = b.Height();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      b.SetPixel(x, y, kBack);
      // SetPixel leaves the fourth byte alone, so it has to be written through the row pointer.
      b.ScanLine(y)[x * 4 + 3] = 0x5A;
    }
}

// One character per pixel: '.' background, '#' pen, 'o' brush, '?' anything else.
std::vector<std::string> Picture(const TBitmap& B) {
  std::vector<std::string> rows;
  for (int y = 0; y < B.Height(); ++y) {
    std::string row;
    for (int x = 0; x < B.Width(); ++x) {
      const TColor c = B.Pixel(x, y);
      // Only exact matches get a character of their own; a blended colour becomes '?', which no
      // expected picture contains.
      row += c == kBack ? '.' : c == kPen ? '#' : c == kBrush ? 'o' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Sets colour and style of both tools, so a drawing does not depend on what the canvas was set to
// before. The pen's width is left as it is, and the expected outlines are one pixel wide.
void UsePens(TCanvas& C, TPenStyle Pen = psSolid, TBrushStyle Brush = bsSolid) {
  C.Pen.Color = kPen;
  C.Pen.Style = Pen;
  C.Brush.Color = kBrush;
  C.Brush.Style = Brush;
}

// Draw is a plain function pointer, so the lambdas in the table cannot capture anything. Expected
// needs six rows of eight characters, the size of the bitmap each case is drawn on.
struct ShapeCase {
  const char* Name;
  void (*Draw)(TCanvas&);
  std::vector<std::string> Expected;
};

// The right and bottom edges are exclusive: Rectangle(1, 1, 7, 5) covers columns 1 to 6 and rows 1
// to 4. With a clear pen the brush also takes the pixels the outline would have had, and with a
// clear brush the inside keeps the background.
TEST(Canvas, ShapesCoverColumnsX1ToX2Minus1AndRowsY1ToY2Minus1) {
  const ShapeCase cases[] = {
      // clang-format off
      {"rectangle",
       [](TCanvas& c) { UsePens(c); c.Rectangle(1, 1, 7, 5); },
       {"........",
        ".######.",
        ".#oooo#.",
        ".#oooo#.",
        ".######.",
        "........"}},
      {"rectangle without pen fills the whole box",
       [](TCanvas& c) { UsePens(c, psClear); c.Rectangle(1, 1, 7, 5); },
       {"........",
        ".oooooo.",
        ".oooooo.",
        ".oooooo.",
        ".oooooo.",
        "........"}},
      {"hollow rectangle",
       [](TCanvas& c) { UsePens(c, psSolid, bsClear); c.Rectangle(2, 1, 5, 5); },
       {"........",
        "..###...",
        "..#.#...",
        "..#.#...",
        "..###...",
        "........"}},
      {"empty and reversed rectangles draw nothing",
       [](TCanvas& c) { UsePens(c); c.Rectangle(3, 3, 3, 5); c.Rectangle(5, 4, 2, 2); c.Ellipse(4, 4, 4, 1); },
       {"........",
        "........",
        "........",
        "........",
        "........",
        "........"}},
      {"6 x 6 ellipse is a round pin",
       [](TCanvas& c) { UsePens(c); c.Ellipse(1, 0, 7, 6); },
       {"...##...",
        "..#oo#..",
        ".#oooo#.",
        ".#oooo#.",
        "..#oo#..",
        "...##..."}},
      {"6 x 6 pin without outline",
       [](TCanvas& c) { UsePens(c, psClear); c.Ellipse(1, 0, 7, 6); },
       {"...oo...",
        "..oooo..",
        ".oooooo.",
        ".oooooo.",
        "..oooo..",
        "...oo..."}},
      {"round rectangle with 4 x 4 corners",
       [](TCanvas& c) { UsePens(c); c.RoundRect(0, 0, 8, 6, 4, 4); },
       {".######.",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        ".######."}},
      {"frame and fill use the brush",
       [](TCanvas& c) {
         UsePens(c);
         c.FillRect(Rect(5, 3, 8, 6));
         // FrameRect draws with the brush, not the pen. Giving the brush the pen's colour makes
         // the frame appear as '#', distinct from the 'o' of the fill before it.
         c.Brush.Color = kPen;
         c.FrameRect(Rect(0, 0, 4, 3));
       },
       {"####....",
        "#..#....",
        "####....",
        ".....ooo",
        ".....ooo",
        ".....ooo"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    // Each case gets a new bitmap and canvas, so neither pixels nor pen and brush settings carry
    // over from the case before.
    TBitmap b(8, 6);
    Blank(b);
    c.Draw(*b.Canvas());
    EXPECT_EQ(Picture(b), c.Expected) << c.Name;
  }
}

TEST(Canvas, DashedRectangleLeavesGapsOnTheOutline) {
  TBitmap b(20, 6);
  Blank(b);
  TCanvas& c = *b.Canvas();
  UsePens(c, psDash, bsClear);
  c.Rectangle(0, 0, 20, 6);
  const auto rows = Picture(b);
  // The top edge starts with six pen pixels and a gap of three, and the next dash begins at column
  // 9.
  EXPECT_EQ(rows[0].substr(0, 10), "######...#");
  // With a clear brush the inside stays background; the substring leaves out columns 0 and 19,
  // which belong to the outline.
  for (int y = 1; y < 5; ++y) EXPECT_EQ(rows[y].substr(1, 18), std::string(18, '.'));
  int pen = 0, gaps = 0;
  for (const auto& row : rows)
    for (size_t x = 0; x < row.size(); ++x)
      if (row[x] == '#') ++pen;
  for (int x = 0; x < 20; ++x) gaps += rows[0][x] == '.' ? 1 : 0;
  EXPECT_GT(gaps, 0);
  // An unbroken outline would have 48 pixels: two rows of 20 and, on each side, the 4 rows between
  // them.
  EXPECT_LT(pen, 2 * 20 + 2 * 4);
}

// Ellipses of every small size: symmetric, touching the four sides at their
// middle, filled inside a closed 8-connected outline.
TEST(Canvas, EllipsesAreSymmetricClosedRingsTouchingAllSides) {
  for (int w = 1; w <= 24; ++w)
    for (int h = 1; h <= 24; ++h) {
      TBitmap b(w, h);
      Blank(b);
      UsePens(*b.Canvas());
      b.Canvas()->Ellipse(0, 0, w, h);
      const auto rows = Picture(b);
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
      std::set<std::pair<int, int>> ring;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const char p = rows[y][x];
          // Each pixel is compared with its mirror image in both directions, so a rounding
          // difference between left and right or top and bottom fails at the first pixel.
          ASSERT_EQ(p, rows[y][w - 1 - x]);
          ASSERT_EQ(p, rows[h - 1 - y][x]);
          ASSERT_NE(p, '?');
          if (p == '#') ring.insert({x, y});
          if (p == 'o') {  // an inside pixel never touches the outside
            ASSERT_NE(rows[y][x - 1], '.');
            ASSERT_NE(rows[y][x + 1], '.');
            ASSERT_NE(rows[y - 1][x], '.');
            ASSERT_NE(rows[y + 1][x], '.');
          }
        }
      // Touches each side at its middle.
      EXPECT_EQ(rows[h / 2][0], '#');
      EXPECT_EQ(rows[h / 2][w - 1], '#');
      EXPECT_EQ(rows[0][w / 2], '#');
      EXPECT_EQ(rows[h - 1][w / 2], '#');
      // The ring is one 8-connected piece.
      std::set<std::pair<int, int>> seen{*ring.begin()};
      std::vector<std::pair<int, int>> todo{*ring.begin()};
      // A flood fill from one ring pixel through its eight neighbours. The insert into seen
      // succeeds once per pixel, so none is queued twice and the loop ends.
      while (!todo.empty()) {
        // The pair is copied out because pop_back destroys the element.
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (ring.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) todo.push_back({x + dx, y + dy});
      }
      // A ring in two pieces would leave the pixels of the other piece unseen and make this count
      // smaller.
      EXPECT_EQ(seen.size(), ring.size());
      // Rows grow towards the middle (convex).
      const auto spans = EllipseSpans(w, h);
      // The left end may stay or move outwards from one row to the next, down to the middle row.
      // For a height of 6 this compares rows 1 and 2 with the rows above them; for a height of 1
      // there is nothing to compare.
      for (int y = 1; y <= (h - 1) / 2; ++y) EXPECT_LE(spans[y].Left, spans[y - 1].Left);
    }
}

TEST(Canvas, ShapesKeepTheFourthByteAndRespectOriginAndClip) {
  TBitmap b(10, 8);
  Blank(b);
  TCanvas& c = *b.Canvas();
  c.SetOrigin({3, 2});
  c.SetClipRect(Rect(3, 2, 8, 6));  // target coordinates
  UsePens(c);
  // The clip shows columns 3 to 7 and rows 2 to 5, so of this rectangle columns 3 to 6 and rows 2
  // to 4 remain. Its top and left edges are cut off, and no new outline is drawn along the clip.
  c.Rectangle(-2, -2, 4, 3);  // canvas coordinates: target (1, 0) - (7, 5)
  // This box starts at target (4, 3), and the clip leaves only its corner, which the curve rounds
  // off. The rectangle's pixels there stay as they were.
  c.Ellipse(1, 1, 20, 20);
  c.SetPixel(-1, 0, kPen);  // outside the clip
  c.SetPixel(4, 3, kPen);   // target (7, 5)
  EXPECT_EQ(Picture(b), (std::vector<std::string>{
                            "..........",
                            "..........",
                            "...ooo#...",
                            "...ooo#...",
                            "...####...",
                            ".......#..",
                            "..........",
                            "..........",
                        }));
  EXPECT_EQ(c.Pixel(0, 0), kBrush);  // read back through the origin
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(b.ScanLine(y)[x * 4 + 3], 0x5A);
}

TEST(Canvas, ResizingTheBitmapWidensAnUnclippedCanvas) {
  TBitmap b(2, 2);
  TCanvas& c = *b.Canvas();
  // The canvas was fetched while the bitmap was 2 x 2. Its drawing area has to follow the new
  // size, or the fill would not reach pixel (5, 3).
  b.SetSize(6, 4);
  UsePens(c, psClear);
  c.FillRect(Rect(0, 0, 6, 4));
  EXPECT_EQ(b.Pixel(5, 3), kBrush);
}

TEST(Canvas, CopyRectCopiesAllFourBytesOrScalesByNearestNeighbour) {
  TBitmap src(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = src.ScanLine(y) + x * 4;
      // The bytes name the pixel they belong to: (3, 1) holds 3, 1, 200 and 31. A copy taken from
      // the wrong place is noticed in the fourth byte as well.
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = 200;
      p[3] = static_cast<std::uint8_t>(10 * x + y);
    }
  // Same size: exact, including the fourth byte; clipped at the target's edge.
  TBitmap dst(5, 3);
  Blank(dst);
  // The target asks for columns 2 to 5, but the bitmap ends at column 4, so the last source column
  // is dropped and the loop below checks three columns.
  dst.Canvas()->CopyRect(Rect(2, 1, 6, 3), *src.Canvas(), Rect(0, 0, 4, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const std::uint8_t* p = dst.ScanLine(1 + y) + (2 + x) * 4;
      EXPECT_EQ(p[0], x);
      EXPECT_EQ(p[1], y);
      EXPECT_EQ(p[3], 10 * x + y);
    }
  EXPECT_EQ(dst.Pixel(1, 1), kBack);

  // Twice the size: every source pixel becomes a 2 x 2 block.
  TBitmap big(8, 4);
  big.Canvas()->CopyRect(Rect(0, 0, 8, 4), *src.Canvas(), Rect(0, 0, 4, 2));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      // Integer division maps target columns 6 and 7 both to source column 3, without any
      // blending.
      ASSERT_EQ(big.ScanLine(y)[x * 4 + 0], x / 2);
      ASSERT_EQ(big.ScanLine(y)[x * 4 + 1], y / 2);
    }

  // A source rectangle partly outside its bitmap, read through the source canvas' origin:
  // only real pixels are copied.
  TBitmap part(6, 3);
  Blank(part);
  src.Canvas()->SetOrigin({1, 0});
  part.Canvas()->CopyRect(Rect(0, 0, 4, 2), *src.Canvas(), Rect(-2, 0, 2, 2));  // source columns -1..2
  // The origin is put back because the overlapping copy below uses this canvas as both source and
  // target, and its coordinates assume no offset.
  src.Canvas()->SetOrigin({0, 0});
  // Target column 0 corresponds to source column -1, which does not exist, so it keeps its colour
  // and its fourth byte instead of turning black. From there on, target column x holds source
  // column x - 1.
  EXPECT_EQ(part.Pixel(0, 0), kBack);
  EXPECT_EQ(part.ScanLine(0)[3], 0x5A);
  for (int x = 1; x < 4; ++x) {
    EXPECT_EQ(part.ScanLine(1)[x * 4 + 0], x - 1);
    EXPECT_EQ(part.ScanLine(1)[x * 4 + 3], 10 * (x - 1) + 1);
  }
  EXPECT_EQ(part.Pixel(4, 0), kBack);

  // Overlapping copy within one bitmap reads the pixels as they were.
  src.Canvas()->CopyRect(Rect(1, 0, 4, 2), *src.Canvas(), Rect(0, 0, 3, 2));
  // Row 0 has to read 0, 0, 1, 2. Copying in place from left to right would spread column 0 over
  // the whole row.
  for (int x = 1; x < 4; ++x) EXPECT_EQ(src.ScanLine(0)[x * 4], x - 1);
}

TEST(Canvas, DrawingABitmapIsExactAtItsOwnSizeAndSmoothWhenScaled) {
  TBitmap picture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, RGB(10 * x, 20 * y, 99));
  TBitmap dst(6, 6);
  Blank(dst);
  // Target (x, y) shows picture pixel (x - 3, y + 1), so (5, 2) shows (2, 3), which is RGB(20, 60,
  // 99). The picture ends at target row 2, which is why (4, 3) below is still background.
  dst.Canvas()->Draw(3, -1, picture);  // partly outside on two sides
  EXPECT_EQ(dst.Pixel(3, 0), RGB(0, 20, 99));
  EXPECT_EQ(dst.Pixel(5, 2), RGB(20, 60, 99));
  EXPECT_EQ(dst.Pixel(2, 0), kBack);
  EXPECT_EQ(dst.Pixel(4, 3), kBack);

  // A uniform picture scaled up keeps its colour; the clip holds.
  TBitmap flat(3, 3);
  flat.Canvas()->Brush.Color = RGB(40, 80, 120);
  flat.Canvas()->FillRect(Rect(0, 0, 3, 3));
  TBitmap wide(12, 12);
  Blank(wide);
  wide.Canvas()->SetClipRect(Rect(0, 0, 12, 6));
  wide.Canvas()->StretchDraw(Rect(0, 0, 12, 12), flat);
  EXPECT_EQ(wide.Pixel(0, 0), RGB(40, 80, 120));
  EXPECT_EQ(wide.Pixel(7, 5), RGB(40, 80, 120));
  EXPECT_EQ(wide.Pixel(7, 6), kBack);
}

TEST(Canvas, EightPointTextIsThirteenPixelsHigh) {
  TBitmap b(40, 20);
  TCanvas& c = *b.Canvas();
  EXPECT_EQ(c.Font.Name(), "MS Sans Serif");
  // 8 points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11 and stored as a negative
  // height. The line itself is taller, 13 pixels.
  EXPECT_EQ(c.Font.Height(), -11);
  EXPECT_EQ(c.TextHeight("Ag"), 13);
  EXPECT_GT(c.TextWidth("ON"), c.TextWidth("O"));
  const int sansWidth = c.TextWidth("board\u2019s PCI bus");
  c.Font.SetName("Tahoma");
  c.Font.SetSize(18);
  c.Font.SetStyle(fsBold);
  EXPECT_EQ(c.TextHeight("Ag"), 28);
  c.Font.SetName("Verdana");
  c.Font.SetSize(12);
  EXPECT_EQ(c.TextHeight("Ag"), 19);
  // Desktop families this system lacks all draw with the same pinned family.
  c.Font.SetStyle(0);
  // Returns to the height at which sansWidth was measured, with bold switched off as well;
  // otherwise the widths below would differ for reasons other than the family.
  c.Font.SetHeight(-11);
  for (const char* name : {"Tahoma", "Verdana", "Arial", "Some Unknown Family"}) {
    c.Font.SetName(name);
    EXPECT_EQ(c.TextWidth("board\u2019s PCI bus"), sansWidth) << name;
  }
}

// Counts exact matches inside R, without its right column and bottom row. Blended letter edges
// match neither text nor background colour. Outside the bitmap Pixel returns black, so R has to
// stay inside when black is counted.
int CountColor(const TBitmap& B, TColor C, const TRect& R) {
  int n = 0;
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x) n += B.Pixel(x, y) == C ? 1 : 0;
  return n;
}

TEST(Canvas, TextOutDrawsABackgroundBoxOnlyWithASolidBrush) {
  TBitmap b(60, 20);
  Blank(b);
  TCanvas& c = *b.Canvas();
  c.Font.SetColor(clBlack);
  c.Brush.Style = bsClear;
  c.TextOut(2, 2, "ON");
  const int w = c.TextWidth("ON"), h = c.TextHeight("ON");
  // At least 11 pixels of the text's box must have changed, enough to show that something was
  // drawn without fixing the shape of the letters.
  EXPECT_LT(CountColor(b, kBack, Bounds(2, 2, w, h)), w * h - 10);  // letters drawn
  EXPECT_EQ(b.Pixel(2, 2), kBack);                                  // but no box behind them
  // One column beyond the measured width is left out of the check; everything to its right must be
  // untouched.
  EXPECT_EQ(CountColor(b, kBack, Rect(2 + w + 1, 0, 60, 20)), (60 - (2 + w + 1)) * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(b.ScanLine(y)[x * 4 + 3], 0x5A);  // fourth byte kept

  TBitmap solid(60, 20);
  Blank(solid);
  TCanvas& s = *solid.Canvas();
  s.Font.SetColor(clWhite);
  s.Brush.Color = clBlack;
  s.TextOut(30, 2, "ON");
  // The box covers columns 30 to 30 + w - 1 and rows 2 to 2 + h - 1. The measurements from the
  // first canvas apply here because the two fonts differ only in colour.
  EXPECT_EQ(solid.Pixel(30, 2), clBlack);                  // box corner
  EXPECT_EQ(solid.Pixel(30 + w - 1, 2 + h - 1), clBlack);  // opposite corner
  EXPECT_EQ(solid.Pixel(29, 2), kBack);
  EXPECT_EQ(solid.Pixel(30, 2 + h), kBack);
}

// Text is anti-aliased: ink is any pixel that is no longer the background.
std::pair<int, int> InkColumns(const TBitmap& B, TColor Back = kBack) {
  // Both stay -1 when there is no ink, so a caller that expects a first column inside its
  // rectangle fails on an empty picture.
  int lo = -1, hi = -1;
  for (int x = 0; x < B.Width(); ++x)
    for (int y = 0; y < B.Height(); ++y)
      if (B.Pixel(x, y) != Back) {
        if (lo < 0) lo = x;
        hi = x;
      }
  return {lo, hi};
}
// Works like InkColumns with the loops exchanged: rows are visited in ascending order, so the
// first hit is the top row and the latest one the bottom row.
std::pair<int, int> InkRows(const TBitmap& B, TColor Back = kBack) {
  int lo = -1, hi = -1;
  for (int y = 0; y < B.Height(); ++y)
    for (int x = 0; x < B.Width(); ++x)
      if (B.Pixel(x, y) != Back) {
        if (lo < 0) lo = y;
        hi = y;
      }
  return {lo, hi};
}

TEST(Canvas, TextRectAlignsLaysOutWrapsAndClips) {
  struct Case {
    TTextAlign Align;
    TTextLayout Layout;
  };
  // Three pairs use each alignment and each layout once; the two directions are checked
  // independently of each other.
  const Case cases[] = {{taLeftJustify, tlTop}, {taRightJustify, tlBottom}, {taCenter, tlCenter}};
  for (const auto& k : cases) {
    TBitmap b(100, 60);
    Blank(b);
    TCanvas& c = *b.Canvas();
    c.Font.SetColor(clRed);
    c.Brush.Style = bsClear;
    c.TextRect(Rect(10, 5, 90, 55), "IN2", k.Align, k.Layout, false);
    const auto [left, right] = InkColumns(b);
    const auto [top, bottom] = InkRows(b);
    ASSERT_GE(left, 10);
    ASSERT_LT(right, 90);
    if (k.Align == taLeftJustify) {
      EXPECT_LE(left, 12);
    }
    if (k.Align == taRightJustify) {
      EXPECT_GE(right, 86);
    }
    if (k.Align == taCenter) {
      // The rectangle's last column is 89, so this compares the free space on both sides and
      // allows two pixels for rounding and for space within the letters.
      EXPECT_LE(std::abs((left - 10) - (89 - right)), 2);
    }
    if (k.Layout == tlTop) {
      EXPECT_LE(top, 9);
    }
    if (k.Layout == tlBottom) {
      EXPECT_GE(bottom, 48);
    }
    if (k.Layout == tlCenter) {
      // Rows are allowed more slack than columns, because the ink of capitals and digits does not
      // fill the line height evenly.
      EXPECT_LE(std::abs((top - 5) - (54 - bottom)), 4);
    }
  }

  // Line breaks and word wrap give lines of one line height each; the text is clipped to R.
  TBitmap b(200, 80);
  Blank(b);
  TCanvas& c = *b.Canvas();
  c.Font.SetColor(clRed);
  c.Brush.Style = bsClear;
  c.TextRect(Rect(0, 0, 200, 80), "Factory\r\nUse Only!", taLeftJustify, tlTop, true);
  const auto [top, bottom] = InkRows(b);
  // One line is 13 pixels high, so its ink can span a difference of at most 12; 13 or more needs a
  // second line.
  EXPECT_GE(bottom - top, 13);  // two lines
  // Two lines end at row 25. If "\r\n" counted as two breaks, the second text would stand on a
  // third line, below this limit.
  EXPECT_LT(bottom, 26);

  TBitmap wrapped(40, 80);
  Blank(wrapped);
  TCanvas& w = *wrapped.Canvas();
  w.Font.SetColor(clRed);
  w.Brush.Style = bsClear;
  w.TextRect(Rect(0, 0, 25, 80), "aa bb cc dd", taLeftJustify, tlTop, true);
  // The fourth line starts at row 3 * 13 = 39, so ink there shows that all four words were given
  // their own line.
  EXPECT_GE(InkRows(wrapped).second, 39);  // one word per line: four lines
  EXPECT_LT(InkColumns(wrapped).second, 25);

  TBitmap clipped(60, 30);
  Blank(clipped);
  TCanvas& k = *clipped.Canvas();
  k.Font.SetColor(clRed);
  k.Brush.Color = clBlack;
  k.TextRect(Rect(5, 5, 20, 12), "A long caption", taLeftJustify, tlTop, false);
  EXPECT_LT(CountColor(clipped, clBlack, Rect(5, 5, 20, 12)), 15 * 7);  // letters over the box
  // The black box counts as ink here too, so this limits both the text and its background to the
  // rectangle.
  EXPECT_LT(InkColumns(clipped).second, 20);
  EXPECT_EQ(clipped.Pixel(4, 5), kBack);
  EXPECT_EQ(clipped.Pixel(20, 5), kBack);
  EXPECT_EQ(clipped.Pixel(5, 12), kBack);
  EXPECT_EQ(clipped.Pixel(5, 5), clBlack);  // a solid brush fills R
}

TEST(Canvas, TextKeepsEachPixelsOwnFourthByte) {
  // Odd widths and offsets, so rows do not split into whole groups of pixels.
  const auto fourth = [](int X, int Y) { return static_cast<std::uint8_t>(X * 7 + Y * 13); };
  for (const bool useTextOut : {false, true}) {
    TBitmap b(61, 23);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 61; ++x) {
        b.SetPixel(x, y, kBack);
        b.ScanLine(y)[x * 4 + 3] = fourth(x, y);
      }
    TCanvas& c = *b.Canvas();
    c.Font.SetColor(clBlack);
    c.Brush.Style = bsClear;
    if (useTextOut)
      c.TextOut(3, 5, "IN2 ON");
    else
      c.TextRect(Rect(3, 2, 58, 21), "IN2 ON off", taCenter, tlCenter, true);
    // Makes sure text was drawn at all; otherwise the unchanged fourth bytes below would prove
    // nothing.
    EXPECT_LT(CountColor(b, kBack, Rect(0, 0, 61, 23)), 61 * 23 - 20) << useTextOut;  // letters drawn
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 61; ++x) ASSERT_EQ(b.ScanLine(y)[x * 4 + 3], fourth(x, y)) << x << "," << y;
  }
}

TEST(Canvas, MeasuredLinesAreTextRectsLinesWithEachLinesOwnWidth) {
  struct Case {
    std::string Text;
    int Width;
    bool WordWrap;
    std::vector<std::string> Lines;
  };
  // "\r\n", a lone "\r" and a lone "\n" each end one line, with or without word wrap. A word wider
  // than the limit is kept whole on its own line, double spaces survive, and empty text still
  // gives one empty line.
  const Case cases[] = {
      {"aa bb cc dd", 25, true, {"aa", "bb", "cc", "dd"}},
      {"aa bb cc dd", 1000, true, {"aa bb cc dd"}},
      {"Factory\r\nUse Only!", 200, true, {"Factory", "Use Only!"}},
      {"one\rtwo\nthree", 1000, false, {"one", "two", "three"}},
      {"a  b", 1000, true, {"a  b"}},
      {"Wideword x", 5, true, {"Wideword", "x"}},
      {"aa bb cc", 1000, false, {"aa bb cc"}},
      {"", 100, true, {""}},
  };
  // One pixel is enough, since measuring does not depend on the size of the bitmap.
  TBitmap b(1, 1);
  TCanvas& c = *b.Canvas();
  for (const TFontStyles style : {TFontStyles(0), TFontStyles(fsBold)}) {
    c.Font.SetStyle(style);
    for (const Case& k : cases) {
      // The static function needs no canvas, only a font, and has to break lines exactly as the
      // canvas' own TextLines does.
      const TMeasuredText m = TCanvas::MeasureText(c.Font, k.Text, k.Width, k.WordWrap);
      EXPECT_EQ(m.Lines, k.Lines) << k.Text;
      EXPECT_EQ(c.TextLines(k.Text, k.Width, k.WordWrap), k.Lines) << k.Text;
      ASSERT_EQ(m.Widths.size(), m.Lines.size()) << k.Text;
      for (size_t i = 0; i < m.Lines.size(); ++i) EXPECT_EQ(m.Widths[i], c.TextWidth(m.Lines[i])) << m.Lines[i];
      EXPECT_EQ(m.LineHeight, c.TextHeight("Ag"));
      // IsFor tells whether a stored measurement still applies to the given text, font, width and
      // wrapping, so each input is changed by itself below.
      EXPECT_TRUE(m.IsFor(k.Text, c.Font, k.Width, k.WordWrap));
      EXPECT_FALSE(m.IsFor(k.Text + "x", c.Font, k.Width, k.WordWrap));
      EXPECT_EQ(m.IsFor(k.Text, c.Font, k.Width + 1, k.WordWrap), !k.WordWrap);  // the width matters only wrapped
      EXPECT_FALSE(m.IsFor(k.Text, c.Font, k.Width, !k.WordWrap));
    }
  }
  // Another name, height or style is another measuring.
  const TMeasuredText m = TCanvas::MeasureText(c.Font, "IN2", 100, false);
  TFont other;
  // Assign starts every check from the measured font again, so only one property differs at a
  // time. That font is still bold from the last round of the loop.
  other.Assign(c.Font);
  other.SetHeight(c.Font.Height() - 1);
  EXPECT_FALSE(m.IsFor("IN2", other, 100, false));
  other.Assign(c.Font);
  other.SetName("Courier New");
  EXPECT_FALSE(m.IsFor("IN2", other, 100, false));
  other.Assign(c.Font);
  other.SetStyle(fsItalic);
  EXPECT_FALSE(m.IsFor("IN2", other, 100, false));
  other.Assign(c.Font);
  other.SetColor(clRed);
  EXPECT_TRUE(m.IsFor("IN2", other, 100, false));  // the colour does not move a letter
}

TEST(Font, HeightAndSizeStayInStepAtNinetySixDpi) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(f.Size(), 8);
  f.SetSize(f.Size() * 2);
  // 16 points are 16 * 96 / 72 = 21.33 pixels, rounded to 21. Going back gives 15.75, which rounds
  // to 16, so the size survives the conversion.
  EXPECT_EQ(f.Height(), -21);
  EXPECT_EQ(f.Size(), 16);
  f.SetSize(16);  // unchanged: no notice
  f.SetHeight(-16);
  EXPECT_EQ(f.Size(), 12);
  f.SetSize(18);
  EXPECT_EQ(f.Height(), -24);
  // Three calls changed the font: the doubled size, the height of -16 and the size of 18. Setting
  // 16 again was not reported.
  EXPECT_EQ(changes, 3);
  TFont g;
  g.Assign(f);
  EXPECT_TRUE(g.SameAs(f));
}

TEST(Color, SystemColoursResolveToPlainColours) {
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // A resolved colour uses only the low 24 bits, so nothing may remain above them.
  for (const TColor c : {clBtnFace, clWindow, clWindowText, clBtnText}) EXPECT_EQ(ColorToRGB(c) & ~0xFFFFFF, 0);
  EXPECT_NE(ColorToRGB(clWindow), ColorToRGB(clWindowText));
}

}  // namespace
