// Geometry and conversions of the drawn setting controls, without a window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SetupCtrls/settingcontrols/SettingLayout.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"
#include "platform/graphics/TBitmap.h"
#include "tests/fixtures/GeometryPrinters.h"

namespace {
// Calls Check(O, ViewPart) for every orientation and every part of a 5 x 3
// picture turned that way, with the part named in the failure's trace.
template <class TCheck> void ForEveryTurnedPart(TCheck Check) {
  for (TOrientationType O : {otUp, otDown, otLeft, otRight}) {
    const TPictureSize T = TurnedSize(O, 5, 3);
    for (int l = 0; l < T.Width; ++l)
      for (int t = 0; t < T.Height; ++t)
        for (int r = l + 1; r <= T.Width; ++r)
          for (int b = t + 1; b <= T.Height; ++b) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(O) << ": " << l << "," << t << "," << r << "," << b);
            Check(O, Rect(l, t, r, b));
            if (testing::Test::HasFatalFailure()) return;
          }
  }
}
}  // namespace

TEST(SettingLayout, RoundGoesHalfToEven) {
  struct Case {
    double In;
    int Out;
  } Cases[] = {{4.5, 4},  {2.5, 2},  {3.5, 4},  {0.5, 0},  {9.714, 10},
               {9.11, 9}, {4.49, 4}, {4.51, 5}, {-0.5, 0}, {-1.5, -2}};
  for (const Case& c : Cases) EXPECT_EQ(RoundHalfEven(c.In), c.Out) << c.In;
}

TEST(SettingLayout, TwoPinHeader) {
  struct Case {
    int W, H, A, R, Cx, Cy;
    TRect LeftPin, RightPin, Body;
    int Corner;
  } Cases[] = {
      // The initial size.
      {34, 18, 10, 3, 11, 9, {8, 6, 14, 12}, {20, 6, 26, 12}, {1, 1, 33, 17}, 9},
      // Round(18 / 4) is 4 although a div 3 would allow 5.
      {56, 18, 16, 4, 17, 9, {13, 5, 21, 13}, {35, 5, 43, 13}, {1, 1, 55, 17}, 9},
      // Round(10 / 4) = 2 (half to even), a div 3 = 5.
      {56, 10, 16, 2, 17, 5, {15, 3, 19, 7}, {37, 3, 41, 7}, {1, 1, 55, 9}, 5},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
    const TTwoPinLayout L = TwoPinLayout(c.W, c.H);
    EXPECT_EQ(L.A, c.A);
    EXPECT_EQ(L.R, c.R);
    EXPECT_EQ(L.Cx, c.Cx);
    EXPECT_EQ(L.Cy, c.Cy);
    EXPECT_EQ(L.LeftPin, c.LeftPin);
    EXPECT_EQ(L.RightPin, c.RightPin);
    EXPECT_EQ(L.Body, c.Body);
    EXPECT_EQ(L.Corner, c.Corner);
    EXPECT_EQ(L.Cap, Rect(0, 0, c.W, c.H));
  }
}

TEST(SettingLayout, ThreePinHeader) {
  const TThreePinLayout L = ThreePinLayout(43, 18);
  EXPECT_EQ(L.A, 9);
  EXPECT_EQ(L.R, 3);
  EXPECT_EQ(L.Cx, 10);
  EXPECT_EQ(L.Mx, 21);
  EXPECT_EQ(L.Cy, 9);
  EXPECT_EQ(L.S, 13);
  EXPECT_EQ(L.Half, 6);
  EXPECT_EQ(L.LeftCap, Rect(0, 0, 27, 18));
  EXPECT_EQ(L.RightCap, Rect(15, 0, 43, 18));
  EXPECT_EQ(L.Pins[0], Rect(7, 6, 13, 12));
  EXPECT_EQ(L.Pins[1], Rect(18, 6, 24, 12));
  EXPECT_EQ(L.Pins[2], Rect(30, 6, 36, 12));
  EXPECT_EQ(L.Body, Rect(1, 1, 42, 17));
  EXPECT_EQ(L.Corner, 9);
}

TEST(SettingLayout, DipSwitchRow) {
  struct Case {
    int W, H, N, L, B, E, G;
    std::vector<int> X;
  } Cases[] = {
      {53, 43, 3, 11, 40, 12, 4, {5, 21, 37}},  // the initial control
      {33, 43, 2, 11, 40, 10, 5, {6, 21}},      // the board page's switch, upright
      {53, 43, 1, 11, 40, 25, 25, {26}},        // one switch: the gap is as wide as the switch
      {53, 43, 0, 11, 40, 0, 0, {}},            // no switches: nothing divided by zero
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.N) + " switches");
    const TDipLayout D = DipLayout(c.W, c.H, c.N);
    EXPECT_EQ(D.L, c.L);
    EXPECT_EQ(D.B, c.B);
    EXPECT_EQ(D.E, c.E);
    EXPECT_EQ(D.G, c.G);
    EXPECT_EQ(D.X, c.X);
  }
  const TDipLayout D = DipLayout(53, 43, 3);
  EXPECT_EQ(D.Slot(0), Rect(5, 13, 17, 40));
  EXPECT_EQ(D.Slot(2), Rect(37, 13, 49, 40));
  EXPECT_EQ(D.OnLever(0), Rect(5, 13, 17, 24));
  EXPECT_EQ(D.OffLever(0), Rect(5, 29, 17, 40));
  // (h - 16) div 2 comes before the factor: 17 div 2 = 8, 8 x 0.85 = 6.8 -> 6.
  EXPECT_EQ(DipLayout(53, 33, 3).L, 6);
}

TEST(SettingLayout, TurningMapsCornersAsTheTableSays) {
  // A 4 x 2 upright picture: where its top-left and bottom-right pixels go.
  struct Case {
    TOrientationType O;
    TPictureSize Size;
    TPoint TopLeft, BottomRight;
  } Cases[] = {
      {otUp, {4, 2}, {0, 0}, {3, 1}},
      {otDown, {4, 2}, {3, 1}, {0, 0}},
      {otLeft, {2, 4}, {0, 3}, {1, 0}},
      {otRight, {2, 4}, {1, 0}, {0, 3}},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(static_cast<int>(c.O));
    EXPECT_EQ(TurnedSize(c.O, 4, 2), c.Size);
    EXPECT_EQ(TurnedPoint(c.O, 4, 2, 0, 0), c.TopLeft);
    EXPECT_EQ(TurnedPoint(c.O, 4, 2, 3, 1), c.BottomRight);
    // Every pixel is moved, none lost: the bitmap turn agrees with the point rule.
    TBitmap Up(4, 2), View;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) Up.SetPixel(x, y, RGB(x * 40, y * 90, 7));
    TurnPicture(Up, c.O, View);
    ASSERT_EQ(View.Width(), c.Size.Width);
    ASSERT_EQ(View.Height(), c.Size.Height);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        const TPoint P = TurnedPoint(c.O, 4, 2, x, y);
        EXPECT_EQ(View.Pixel(P.X, P.Y), Up.Pixel(x, y)) << x << "," << y;
      }
  }
  EXPECT_EQ(UprightSize(otLeft, 18, 34), (TPictureSize{34, 18}));
  EXPECT_EQ(UprightSize(otDown, 34, 18), (TPictureSize{34, 18}));
  EXPECT_TRUE(OnOtherAxis(otUp, otRight));
  EXPECT_FALSE(OnOtherAxis(otUp, otDown));
  EXPECT_FALSE(OnOtherAxis(otLeft, otRight));
}

// The part of an upright picture behind a part of the turned one: exactly the
// pixels that turn into it, for every orientation and every part of a 5 x 3
// picture.
TEST(SettingLayout, UprightPartIsWhatTurnsIntoTheViewPart) {
  ForEveryTurnedPart([](TOrientationType O, const TRect& View) {
    const TRect Part = UprightPart(O, 5, 3, View);
    ASSERT_EQ(Part.Width() * Part.Height(), View.Width() * View.Height());
    for (int y = Part.Top; y < Part.Bottom; ++y)
      for (int x = Part.Left; x < Part.Right; ++x) {
        const TPoint P = TurnedPoint(O, 5, 3, x, y);
        ASSERT_TRUE(View.Contains(P)) << x << "," << y;
        ASSERT_EQ(UprightPoint(O, 5, 3, P.X, P.Y), (TPoint{x, y}));
      }
  });
  EXPECT_TRUE(IsEmpty(UprightPart(otLeft, 5, 3, Rect(2, 2, 2, 3))));
}

// A part turned on its own: every pixel of the view part comes from the
// upright pixel the point rule names, fourth byte included, for every
// orientation and every part of a 5 x 3 picture; a view part wider than what
// turns into it keeps its other pixels.
TEST(SettingLayout, TurnedPartHoldsThePixelsThePointRuleNames) {
  TBitmap Whole(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      Whole.SetPixel(x, y, RGB(x * 50, y * 80, 7));
      Whole.ScanLine(y)[x * 4 + 3] = static_cast<std::uint8_t>(x + 10 * y);
    }
  ForEveryTurnedPart([&Whole](TOrientationType O, const TRect& ViewPart) {
    const TRect Part = UprightPart(O, 5, 3, ViewPart);
    TBitmap Upright(Part.Width(), Part.Height()), View;
    for (int y = 0; y < Part.Height(); ++y)
      std::memcpy(Upright.ScanLine(y), Whole.ScanLine(y + Part.Top) + Part.Left * 4, Part.Width() * 4);
    TurnPart(Upright, Part, {5, 3}, O, View, ViewPart);
    ASSERT_EQ(View.Width(), ViewPart.Width());
    ASSERT_EQ(View.Height(), ViewPart.Height());
    for (int y = 0; y < View.Height(); ++y)
      for (int x = 0; x < View.Width(); ++x) {
        const TPoint U = UprightPoint(O, 5, 3, x + ViewPart.Left, y + ViewPart.Top);
        ASSERT_EQ(View.Pixel(x, y), Whole.Pixel(U.X, U.Y)) << x << "," << y;
        ASSERT_EQ(View.ScanLine(y)[x * 4 + 3], Whole.ScanLine(U.Y)[U.X * 4 + 3]) << x << "," << y;
      }
  });
  // One column more than the turned picture has: that column stays as it was.
  const TPictureSize T = TurnedSize(otLeft, 5, 3);
  TBitmap View(T.Width + 1, T.Height);
  for (int y = 0; y < T.Height; ++y) View.SetPixel(T.Width, y, clRed);
  TurnPart(Whole, Rect(0, 0, 5, 3), {5, 3}, otLeft, View, Rect(0, 0, T.Width + 1, T.Height));
  for (int y = 0; y < T.Height; ++y) {
    EXPECT_EQ(View.Pixel(T.Width, y), clRed) << y;
    const TPoint U = UprightPoint(otLeft, 5, 3, 0, y);
    EXPECT_EQ(View.Pixel(0, y), Whole.Pixel(U.X, U.Y)) << y;
  }
}

TEST(SettingLayout, BinaryTextConversions) {
  EXPECT_EQ(FilterBinaryText("1x0 1"), "101");
  EXPECT_EQ(FitBinaryText("10101", 3), "101");
  EXPECT_EQ(FitBinaryText("1", 3), "001");
  EXPECT_EQ(FitBinaryText("11", 0), "");
  EXPECT_EQ(BinaryTextValue("101", 3), 5u);
  EXPECT_EQ(ValueToBinaryText(13, 3), "101");
  EXPECT_EQ(DipValueMask(0), 0u);
  EXPECT_EQ(DipValueMask(3), 7u);
  EXPECT_EQ(DipValueMask(32), 0xFFFFFFFFu);
  EXPECT_EQ(DipValueMask(40), 0xFFFFFFFFu);
  // 32 switches use the top bit of a Cardinal; a 33rd has no bit.
  EXPECT_EQ(BinaryTextValue("1" + std::string(31, '0'), 32), 0x80000000u);
  EXPECT_EQ(BinaryTextValue("1" + std::string(32, '0'), 33), 0u);
  EXPECT_EQ(ValueToBinaryText(0xFFFFFFFFu, 34), "00" + std::string(32, '1'));
  EXPECT_FALSE(DipBitSet(0xFFFFFFFFu, 32));
  EXPECT_FALSE(DipBitSet(0xFFFFFFFFu, -1));
}
