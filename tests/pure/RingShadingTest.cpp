// The ring shading as a pure function on a bitmap: exact bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "SetupCtrls/boardview/RingShading.h"
#include "tests/fixtures/GeometryPrinters.h"

namespace {
// Blue, green, red, fourth byte of one pixel.
using Bytes = std::array<int, 4>;

Bytes PixelBytes(const TBitmap& Bitmap, int X, int Y) {
  const std::uint8_t* P = Bitmap.ScanLine(Y) + X * 4;
  return {P[0], P[1], P[2], P[3]};
}

void Fill(TBitmap& Bitmap, Bytes Fill) {
  const int W = Bitmap.Width(), H = Bitmap.Height();
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X) {
      std::uint8_t* P = Bitmap.ScanLine(Y) + X * 4;
      for (int C = 0; C < 4; ++C) P[C] = static_cast<std::uint8_t>(Fill[C]);
    }
}

struct TImageKind {
  const char* Name;
  float Strength;
  bool WhiteCore;
};
constexpr TImageKind kIdle{"idle", 0.5f, false};
constexpr TImageKind kHover{"hover", 0.75f, false};
constexpr TImageKind kBright{"bright", 1.0f, true};

struct TRingCase {
  TImageKind Kind;
  Bytes Background;
  int X, Y;
  Bytes Expected;  // blue, green, red, fourth byte
};

// A 65 x 65 yellow (settings) ring.
void CheckRingTable(const TRingCase* Cases, size_t Count) {
  for (size_t I = 0; I < Count; ++I) {
    const TRingCase& C = Cases[I];
    TBitmap Bitmap(65, 65);
    Fill(Bitmap, C.Background);
    ShadeRing(Bitmap, 64, 64, C.Kind.Strength, clYellow, C.Kind.WhiteCore);
    EXPECT_EQ(PixelBytes(Bitmap, C.X, C.Y), C.Expected)
        << C.Kind.Name << " image, pixel (" << C.X << ", " << C.Y << "), case " << I;
  }
}
}  // namespace

TEST(RingShading, SettingsRingOverBlack) {
  const Bytes Black{0, 0, 0, 0};
  const TRingCase Cases[] = {
      // On the ring's peak: 127.5 rounds to the even 128; the bright image is white.
      {kIdle, Black, 32, 4, {0, 128, 128, 0}},
      {kHover, Black, 32, 4, {0, 191, 191, 0}},
      {kBright, Black, 32, 4, {255, 255, 255, 0}},
      // Doubled weight exactly 1 is not above 1: pure yellow, no white.
      {kIdle, Black, 32, 2, {0, 64, 64, 0}},
      {kHover, Black, 32, 2, {0, 96, 96, 0}},
      {kBright, Black, 32, 2, {0, 255, 255, 0}},
      // The centre carries only the light tint, never doubled.
      {kIdle, Black, 32, 32, {0, 20, 20, 0}},
      {kHover, Black, 32, 32, {0, 31, 31, 0}},
      {kBright, Black, 32, 32, {0, 41, 41, 0}},
      // On the ellipse itself (d = 1) and outside it nothing changes.
      {kIdle, Black, 0, 32, {0, 0, 0, 0}},
      {kHover, Black, 32, 0, {0, 0, 0, 0}},
      {kBright, Black, 0, 32, {0, 0, 0, 0}},
      {kBright, Black, 32, 0, {0, 0, 0, 0}},
      {kBright, Black, 0, 0, {0, 0, 0, 0}},
      {kBright, Black, 64, 64, {0, 0, 0, 0}},
  };
  CheckRingTable(Cases, std::size(Cases));
}

TEST(RingShading, RingOverGreyKeepsFourthByteUnlessWhitened) {
  const Bytes Grey{100, 100, 100, 0x5A};
  const Bytes Odd{97, 97, 97, 0x5A};
  const TRingCase Cases[] = {
      // 100 x 0.5 + 255 x 0.5 = 177.5 -> 178; blue 50.
      {kIdle, Grey, 32, 4, {50, 178, 178, 0x5A}},
      // 48.5 (blue) goes to the even 48; red and green 48.5 + 127.5 = 176.
      {kIdle, Odd, 32, 4, {48, 176, 176, 0x5A}},
      // 100 x 0.25 + 255 x 0.75 = 216.25.
      {kHover, Grey, 32, 4, {25, 216, 216, 0x5A}},
      // 100 x 0.75 + 255 x 0.25 = 138.75.
      {kIdle, Grey, 32, 2, {75, 139, 139, 0x5A}},
      // Full weight replaces the background but keeps its fourth byte.
      {kBright, Grey, 32, 2, {0, 255, 255, 0x5A}},
      // A whitened base has fourth byte 0.
      {kBright, Grey, 32, 4, {255, 255, 255, 0}},
      // 100 x 0.92 + 255 x 0.08 = 112.4.
      {kIdle, Grey, 32, 32, {92, 112, 112, 0x5A}},
      {kIdle, Grey, 0, 32, {100, 100, 100, 0x5A}},
  };
  CheckRingTable(Cases, std::size(Cases));
}

TEST(RingShading, OptionsAndCalibrationColoursGoToTheirBytes) {
  TBitmap Blue(65, 65);
  Fill(Blue, {0, 0, 0, 0});
  ShadeRing(Blue, 64, 64, 0.5f, clBlue, false);
  EXPECT_EQ(PixelBytes(Blue, 32, 4), (Bytes{128, 0, 0, 0}));
  TBitmap Red(65, 65);
  Fill(Red, {0, 0, 0, 0});
  ShadeRing(Red, 64, 64, 0.5f, clRed, false);
  EXPECT_EQ(PixelBytes(Red, 32, 4), (Bytes{0, 0, 128, 0}));
}

TEST(RingShading, NonSquareCircleUsesEachAxisOwnStep) {
  // 57 x 37 (the "&In 2" circle): the ellipse spans the whole rectangle.
  const Bytes Back{40, 80, 120, 7};
  TBitmap Bitmap(57, 37);
  Fill(Bitmap, Back);
  ShadeRing(Bitmap, 56, 36, 0.75f, clYellow, false);
  // The ends of both axes lie on the ellipse and stay.
  for (TPoint P : {TPoint{0, 18}, TPoint{56, 18}, TPoint{28, 0}, TPoint{28, 36}})
    EXPECT_EQ(PixelBytes(Bitmap, P.X, P.Y), Back) << P.X << ", " << P.Y;
  // Inside 0.77 of the half-axes the tint weight is 0.16 x 0.75 = 0.12:
  // 40 x 0.88 = 35.2, 80 x 0.88 + 30.6 = 101, 120 x 0.88 + 30.6 = 136.2.
  const Bytes Tint{35, 101, 136, 7};
  EXPECT_EQ(PixelBytes(Bitmap, 28, 18), Tint);
  EXPECT_EQ(PixelBytes(Bitmap, 47, 18), Tint);  // u = 0.68 on the long axis
  // Mirrored pixels agree within rounding of the inexact step sizes.
  for (int Y = 0; Y < 37; ++Y)
    for (int X = 0; X < 57; ++X)
      for (int C = 0; C < 4; ++C)
        EXPECT_NEAR(PixelBytes(Bitmap, X, Y)[C], PixelBytes(Bitmap, 56 - X, 36 - Y)[C], 1) << X << ", " << Y;
}

TEST(RingShading, NarrowOrLowCircleShowsTheBackgroundUnchanged) {
  struct TSize {
    int W, H;
  };
  for (TSize S : {TSize{1, 65}, TSize{65, 1}, TSize{1, 1}, TSize{0, 0}}) {
    TBitmap Bitmap(S.W, S.H);
    Fill(Bitmap, {10, 20, 30, 40});
    ShadeRing(Bitmap, S.W - 1, S.H - 1, 1.0f, clYellow, true);
    for (int Y = 0; Y < S.H; ++Y)
      for (int X = 0; X < S.W; ++X) EXPECT_EQ(PixelBytes(Bitmap, X, Y), (Bytes{10, 20, 30, 40})) << S.W << " x " << S.H;
  }
  // Two pixels is the smallest ring: both corners lie on the ellipse.
  TBitmap Two(2, 2);
  Fill(Two, {10, 20, 30, 40});
  ShadeRing(Two, 1, 1, 1.0f, clYellow, true);
  EXPECT_EQ(PixelBytes(Two, 0, 0), (Bytes{10, 20, 30, 40}));
}

namespace {
// A part of the ellipse's box, shaded on its own, gets exactly the bytes the
// same pixels get when the whole box is shaded: parts at the corners, in the
// middle, across an edge and beyond the box.
TEST(RingShading, APartGetsTheBytesOfTheWhole) {
  const int W = 57, H = 37;
  for (const TImageKind& Kind : {kIdle, kBright}) {
    TBitmap Whole(W, H);
    Fill(Whole, {90, 60, 30, 7});
    ShadeRing(Whole, W - 1, H - 1, Kind.Strength, clYellow, Kind.WhiteCore);
    for (TRect Part :
         {Rect(0, 0, 10, 8), Rect(20, 10, 45, 30), Rect(50, 30, 57, 37), Rect(-5, -3, 12, 9), Rect(40, 20, 70, 50)}) {
      SCOPED_TRACE(testing::Message() << Kind.Name << " " << Part.Left << "," << Part.Top);
      TBitmap Piece(Part.Width(), Part.Height());
      Fill(Piece, {90, 60, 30, 7});
      ShadeRingPart(Piece, {Part.Left, Part.Top}, W - 1, H - 1, Kind.Strength, clYellow, Kind.WhiteCore);
      for (int Y = 0; Y < Part.Height(); ++Y)
        for (int X = 0; X < Part.Width(); ++X) {
          const int WX = X + Part.Left, WY = Y + Part.Top;
          const Bytes Expected =
              WX >= 0 && WY >= 0 && WX < W && WY < H ? PixelBytes(Whole, WX, WY) : Bytes{90, 60, 30, 7};
          ASSERT_EQ(PixelBytes(Piece, X, Y), Expected) << X << "," << Y;
        }
    }
  }
}
}  // namespace
