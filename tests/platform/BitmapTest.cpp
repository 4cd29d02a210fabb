// The bitmap's memory layout and its size, pixel and copy operations.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/graphics/TBitmap.h"

namespace {

// Checks the bitmap through two views of the same memory: colours go through SetPixel and Pixel,
// raw bytes through the row pointers of ScanLine, and what one view writes is read back through
// the other.
TEST(Bitmap, PixelsAreBlueGreenRedAndAFourthByteInRowsTopToBottom) {
  TBitmap b(3, 2);
  EXPECT_EQ(b.BytesPerLine(), 12);
  EXPECT_EQ(b.ScanLine(1), b.ScanLine(0) + 12);  // contiguous rows
  b.SetPixel(2, 1, RGB(10, 20, 30));
  const std::uint8_t* p = b.ScanLine(1) + 2 * 4;
  EXPECT_EQ(p[0], 30);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 10);
  EXPECT_EQ(p[3], 0);
  b.ScanLine(0)[3] = 0x77;
  b.SetPixel(0, 0, clWhite);  // the fourth byte is data: left alone
  EXPECT_EQ(b.ScanLine(0)[3], 0x77);
  EXPECT_EQ(b.Pixel(2, 1), RGB(10, 20, 30));
  // Reading outside the bitmap gives black and writing there does nothing, while asking for a row
  // outside it throws.
  EXPECT_EQ(b.Pixel(-1, 0), clBlack);
  EXPECT_EQ(b.Pixel(3, 0), clBlack);
  b.SetPixel(5, 5, clWhite);  // ignored
  EXPECT_THROW(b.ScanLine(2), EInvalidGraphic);
  EXPECT_THROW(b.ScanLine(-1), EInvalidGraphic);
}

TEST(Bitmap, SetSizeKeepsThePixelsThatStillFitAndNewOnesAreBlack) {
  TBitmap b(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, RGB(x * 50 + 1, y * 50 + 1, 7));
  b.SetSize(5, 2);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 2);
  // The colour encodes the position it was set at: (2, 1) holds 2 * 50 + 1 = 101 and 1 * 50 + 1 =
  // 51, so a shifted row or column would show.
  EXPECT_EQ(b.Pixel(2, 1), RGB(101, 51, 7));
  EXPECT_EQ(b.Pixel(0, 0), RGB(1, 1, 7));
  EXPECT_EQ(b.Pixel(4, 1), clBlack);
  b.SetSize(0, 4);
  EXPECT_TRUE(b.Empty());
  b.SetSize(-3, 2);
  EXPECT_EQ(b.Width(), 0);
}

TEST(Bitmap, AssignCopiesSizeAndEveryByte) {
  TBitmap a(2, 2);
  a.SetPixel(1, 1, clRed);
  // Byte 7 is the fourth byte of pixel 1 (1 * 4 + 3), which Pixel does not report, so its copy
  // needs a check of its own.
  a.ScanLine(1)[7] = 9;
  TBitmap b(7, 7);
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.Assign(a);
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Pixel(1, 1), clRed);
  EXPECT_EQ(b.ScanLine(1)[7], 9);
  EXPECT_GE(changes, 1);
  a.SetPixel(1, 1, clBlue);
  EXPECT_EQ(b.Pixel(1, 1), clRed);  // a copy, not shared
}

}  // namespace
