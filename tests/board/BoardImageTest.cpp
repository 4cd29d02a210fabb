// The board image: picture rectangle, centring, design position, picture
// changes and the walkthrough message.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {
// Sets up a board image alone or on a bare form, then checks the rectangle, size, position, style
// flag or pixels that result. PaintTo also runs the centring, so most position tests need no
// visible window. Tests with a fixed panel size turn AutoSize off before they set the picture, or
// the panel would take the picture's size. This helper hands over a fresh bitmap, which SetGraphic
// then owns; images made with new belong to their host form.
std::unique_ptr<TBitmap> Picture(int W, int H) { return std::make_unique<TBitmap>(W, H); }
}  // namespace

// These defaults matter to the other tests: AutoSize and CenterOnForm start on, so a test that
// needs a fixed size or place must turn them off. With no picture the ratio is 1.0 and the palette
// 0.
TEST(BoardImage, ConstructedState) {
  TBoardImage Image(nullptr);
  EXPECT_EQ(Image.Width(), 105);
  EXPECT_EQ(Image.Height(), 105);
  EXPECT_TRUE(Image.AutoSize());
  EXPECT_TRUE(Image.CenterOnForm());
  EXPECT_TRUE(Image.Scale());
  EXPECT_FALSE(Image.Center());
  EXPECT_FALSE(Image.Stretch());
  EXPECT_FALSE(Image.Transparent());
  EXPECT_FALSE(Image.DesignCaptured());
  EXPECT_DOUBLE_EQ(Image.AspectRatio(), 1.0);
  EXPECT_EQ(Image.First(), nullptr);
  EXPECT_EQ(Image.Menu(), nullptr);
  EXPECT_EQ(Image.GetPalette(), 0u);
}

// Stretch wins over Center: with both set, the rectangle is the whole panel. With neither, the
// picture keeps its size at the top left corner.
TEST(BoardImage, PictureRectStretchCentreAndTopLeft) {
  struct TCase {
    bool Stretch, Center;
    int W, H;
    TRect Expected;
  };
  // Bounds takes a width and height, Rect takes edges. Centred offsets are half the difference,
  // truncated toward zero: (600 - 559) / 2 = 20 in the first row, (400 - 559) / 2 = -79 in the
  // third.
  const TCase Cases[] = {
      {false, true, 700, 600, Bounds(50, 20, 600, 559)},
      // Half of -1 truncates toward zero: the picture is clipped at the far edges.
      {false, true, 599, 558, Bounds(0, 0, 600, 559)},
      {false, true, 500, 400, Bounds(-50, -79, 600, 559)},
      {false, false, 700, 600, Rect(0, 0, 600, 559)},
      {true, true, 300, 200, Rect(0, 0, 300, 200)},
      {true, false, 700, 600, Rect(0, 0, 700, 600)},
  };
  for (const TCase& C : Cases) {
    TBoardImage Image(nullptr);
    Image.SetAutoSize(false);
    Image.Picture()->SetGraphic(Picture(600, 559));
    Image.SetBounds(0, 0, C.W, C.H);
    Image.SetStretch(C.Stretch);
    Image.SetCenter(C.Center);
    EXPECT_EQ(Image.PictureRect(), C.Expected) << C.Stretch << C.Center << " " << C.W << " x " << C.H;
  }
}

// The 4 x 2 picture grows ten times in width but five times in height. The edge between the halves
// lands at column 20, and the inner samples at 12 and 28 keep eight columns away from it.
TEST(BoardImage, StretchedPictureFillsThePanelDistorted) {
  // A picture with a white left half, stretched into a wider panel.
  auto Source = Picture(4, 2);
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 2; ++X) Source->SetPixel(X, Y, clWhite);
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 300, 300);
  TBoardImage Image(nullptr);
  Image.SetParent(&Host);
  Image.SetAutoSize(false);
  // Otherwise the paint would centre the image on the 300 x 300 host.
  Image.SetCenterOnForm(false);
  Image.SetBounds(0, 0, 40, 10);
  Image.SetStretch(true);
  Image.Picture()->SetGraphic(std::move(Source));
  TBitmap Shot;
  Image.PaintTo(Shot);
  ASSERT_EQ(Shot.Width(), 40);
  // The mask leaves the three colour bytes and drops the top byte, which is not part of the
  // comparison.
  EXPECT_EQ(Shot.Pixel(0, 0) & 0xFFFFFF, clWhite);
  // The scaling may blend the pixels next to the edge between the halves.
  EXPECT_EQ(Shot.Pixel(12, 9) & 0xFFFFFF, clWhite);
  EXPECT_EQ(Shot.Pixel(28, 0) & 0xFFFFFF, clBlack);
  EXPECT_EQ(Shot.Pixel(39, 9) & 0xFFFFFF, clBlack);
  // The image is a local without an owner, so it is taken off the host before both go out of
  // scope.
  Image.SetParent(nullptr);
}

// The position follows from the parent's outer size: (1032 - 600) / 2 = 216 and (776 - 559) / 2 =
// 108. A parent smaller than the picture gives negative positions, here -50 and -29. The design
// position is the one held before the first centring.
TEST(BoardImage, CentresOnTheParentsOuterSizeAndKeepsTheDesignPosition) {
  struct TCase {
    int ParentW, ParentH;
    TPoint Expected;
  };
  for (const TCase& C : {TCase{1032, 776, {216, 108}}, TCase{500, 500, {-50, -29}}}) {
    TForm Host(nullptr);
    Host.SetBounds(0, 0, C.ParentW, C.ParentH);
    auto* Image = new TBoardImage(&Host);
    Image->SetParent(&Host);
    Image->SetAutoSize(false);
    Image->SetBounds(118, 122, 600, 559);
    Image->Picture()->SetGraphic(Picture(600, 559));
    TBitmap Shot;
    Image->PaintTo(Shot);
    EXPECT_EQ((TPoint{Image->Left(), Image->Top()}), C.Expected) << C.ParentW << " x " << C.ParentH;
    EXPECT_EQ(Image->DesignLeft(), 118);
    EXPECT_EQ(Image->DesignTop(), 122);
    // Later paints centre again but never move the design position.
    Host.SetBounds(0, 0, C.ParentW + 100, C.ParentH + 50);
    Image->PaintTo(Shot);
    EXPECT_EQ((TPoint{Image->Left(), Image->Top()}), (TPoint{C.Expected.X + 50, C.Expected.Y + 25}));
    EXPECT_EQ(Image->DesignLeft(), 118);
    EXPECT_EQ(Image->DesignTop(), 122);
  }
}

// The design position is captured at the first paint even when no centring takes place, so
// DesignCaptured tells that a paint has happened, not that the image moved.
TEST(BoardImage, WithoutCenterOnFormStaysWhereThePagePutIt) {
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 1032, 776);
  auto* Image = new TBoardImage(&Host);
  Image->SetParent(&Host);
  Image->SetAutoSize(false);
  Image->SetCenterOnForm(false);
  Image->SetBounds(118, 122, 600, 559);
  TBitmap Shot;
  Image->PaintTo(Shot);
  EXPECT_EQ((TPoint{Image->Left(), Image->Top()}), (TPoint{118, 122}));
  EXPECT_TRUE(Image->DesignCaptured());
}

// Uses csOpaque as a tell-tale for PictureChanged, which sets the flag when the picture covers the
// panel. Once the flag is cleared by hand, it stays away until a setter really changes a value.
TEST(BoardImage, RepeatedSetterRunsPictureChangedOnce) {
  TBoardImage Image(nullptr);
  Image.SetAutoSize(false);
  Image.Picture()->SetGraphic(Picture(50, 50));
  EXPECT_FALSE(Image.ControlStyle() & csOpaque);  // 50 x 50 does not cover 105 x 105
  Image.SetStretch(true);
  EXPECT_TRUE(Image.ControlStyle() & csOpaque);  // stretched, it covers the panel
  // Take the flag away behind the panel's back: only a new PictureChanged sets it again.
  Image.SetControlStyle(Image.ControlStyle() & ~csOpaque);
  Image.SetStretch(true);
  EXPECT_FALSE(Image.ControlStyle() & csOpaque);
  // These three pass the values the image already has from construction, so none of them may run
  // PictureChanged.
  Image.SetCenter(false);
  Image.SetTransparent(false);
  Image.SetScale(true);
  EXPECT_FALSE(Image.ControlStyle() & csOpaque);
  // A real change from false to true. The image is still stretched, so the recomputed flag comes
  // back.
  Image.SetCenter(true);
  EXPECT_TRUE(Image.ControlStyle() & csOpaque);
}

// Starts from a stretched picture that covers the panel, so that transparency alone has to take
// the flag away. The setting is also passed on to the graphic itself.
TEST(BoardImage, TransparentPictureIsNeverOpaque) {
  TBoardImage Image(nullptr);
  Image.SetAutoSize(false);
  Image.SetStretch(true);
  Image.Picture()->SetGraphic(Picture(600, 559));
  EXPECT_TRUE(Image.ControlStyle() & csOpaque);
  Image.SetTransparent(true);
  EXPECT_TRUE(Image.Picture()->Graphic()->Transparent());
  EXPECT_FALSE(Image.ControlStyle() & csOpaque);
  // Transparent is still set here, so the missing picture is not the only reason for the flag to
  // stay off.
  Image.Picture()->SetGraphic(nullptr);
  EXPECT_FALSE(Image.ControlStyle() & csOpaque);
}

// The ratio is height over width, so 200 x 100 gives 0.5. Removing the picture keeps the last
// ratio instead of going back to 1.0.
TEST(BoardImage, AspectRatioAndAutoSizeFollowThePicture) {
  TForm Host(nullptr);
  auto* Image = new TBoardImage(&Host);
  Image->SetParent(&Host);
  Image->Picture()->SetGraphic(Picture(600, 559));
  EXPECT_DOUBLE_EQ(Image->AspectRatio(), 559.0 / 600.0);
  EXPECT_EQ(Image->Width(), 600);  // AutoSize takes the picture's size
  EXPECT_EQ(Image->Height(), 559);
  Image->Picture()->SetGraphic(nullptr);
  EXPECT_DOUBLE_EQ(Image->AspectRatio(), 559.0 / 600.0);

  // Assigning a picture copies it: the panel's picture is its own.
  TPicture Other;
  Other.SetGraphic(Picture(200, 100));
  Image->SetPicture(Other);
  // Compares the pointers, not the contents: a shared graphic would fail here.
  EXPECT_NE(Image->Picture()->Graphic(), Other.Graphic());
  EXPECT_EQ(Image->Picture()->Width(), 200);
  EXPECT_DOUBLE_EQ(Image->AspectRatio(), 0.5);
  EXPECT_EQ(Image->Width(), 200);
}

// Here the bounds are set before the picture, so a picture that arrives later must leave them
// alone.
TEST(BoardImage, AutoSizeOffKeepsThePageSize) {
  TForm Host(nullptr);
  auto* Image = new TBoardImage(&Host);
  Image->SetParent(&Host);
  Image->SetAutoSize(false);
  Image->SetBounds(10, 10, 300, 200);
  Image->Picture()->SetGraphic(Picture(600, 559));
  EXPECT_EQ(Image->Width(), 300);
  EXPECT_EQ(Image->Height(), 200);
}

// A side fixed by the alignment keeps the offered value, a free side takes the picture's. From 70
// x 30 offered and a 60 x 40 picture, alLeft gives 60 x 30, alTop 70 x 40 and alClient leaves
// both.
TEST(BoardImage, CanAutoSizeProposesThePictureSizeByAlign) {
  struct TCase {
    TAlign Align;
    int W, H;
  };
  for (const TCase& C : {TCase{alNone, 60, 40}, TCase{alLeft, 60, 30}, TCase{alTop, 70, 40}, TCase{alClient, 70, 30}}) {
    // CanAutoSize is republished by the using declaration so that the test can call it directly.
    struct TProbe : TBoardImage {
      using TBoardImage::CanAutoSize;
      using TBoardImage::TBoardImage;
    } Image(nullptr);
    Image.Picture()->SetGraphic(Picture(60, 40));
    Image.SetAlign(C.Align);
    // Passed in as the offered size and overwritten with the answer, so they are set afresh for
    // each alignment.
    int W = 70, H = 30;
    EXPECT_TRUE(Image.CanAutoSize(W, H));
    EXPECT_EQ(W, C.W) << C.Align;
    EXPECT_EQ(H, C.H) << C.Align;
  }
}

// Centring moves the image from inside its own paint, and the move may ask for another paint. That
// has to come to rest: once the image is in place, the count of paints must stand still.
TEST(BoardImage, CentringDuringPaintSettlesWithoutARepaintLoop) {
  struct TCountingImage : TBoardImage {
    using TBoardImage::TBoardImage;
    int Paints = 0;
    void Paint() override {
      ++Paints;
      TBoardImage::Paint();
    }
  };
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 1032, 776);
  auto* Image = new TCountingImage(&Host);
  Image->SetParent(&Host);
  Image->SetAutoSize(false);
  Image->SetBounds(118, 122, 600, 559);
  Image->Picture()->SetGraphic(Picture(600, 559));
  Host.Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Image->Paints > 0; }));
  // Leaves time for paints that follow from the move; only then is the count taken and watched for
  // another 200.
  TestInput::RunFor(200);
  EXPECT_EQ((TPoint{Image->Left(), Image->Top()}), (TPoint{216, 108}));
  const int Settled = Image->Paints;
  TestInput::RunFor(200);
  EXPECT_EQ(Image->Paints, Settled);
  // A resize of the window centres it again at the next paint.
  Host.SetBounds(0, 0, 900, 700);
  // (900 - 600) / 2 = 150 and (700 - 559) / 2 = 70.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Image->Left() == 150 && Image->Top() == 70; }));
  EXPECT_EQ(Image->DesignLeft(), 118);
  Host.Hide();
}

// The samples lie on the corners and near the left edge, where a bevel would show, and on (26,
// 26), the last pixel before the picture begins.
TEST(BoardImage, UncoveredAreaShowsButtonFaceWithoutBevels) {
  auto White = Picture(50, 50);
  for (int Y = 0; Y < 50; ++Y)
    for (int X = 0; X < 50; ++X) White->SetPixel(X, Y, clWhite);
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 300, 300);
  auto* Image = new TBoardImage(&Host);
  Image->SetParent(&Host);
  Image->SetAutoSize(false);
  Image->SetCenterOnForm(false);
  Image->SetBounds(0, 0, 105, 105);
  Image->SetCenter(true);
  Image->Picture()->SetGraphic(std::move(White));
  TBitmap Shot;
  Image->PaintTo(Shot);
  // clBtnFace is a system colour, so it is resolved to its real value before it is compared with
  // pixels.
  const TColor Face = ColorToRGB(clBtnFace) & 0xFFFFFF;
  // If the face colour were white as well, the checks below could not tell the picture from its
  // surroundings.
  ASSERT_NE(Face, clWhite);
  for (TPoint P : {TPoint{0, 0}, TPoint{104, 104}, TPoint{1, 52}, TPoint{26, 26}})
    EXPECT_EQ(Shot.Pixel(P.X, P.Y) & 0xFFFFFF, Face) << P.X << ", " << P.Y;
  // (105 - 50) / 2 = 27: the picture covers columns and rows 27..76.
  EXPECT_EQ(Shot.Pixel(27, 27) & 0xFFFFFF, clWhite);
  EXPECT_EQ(Shot.Pixel(76, 76) & 0xFFFFFF, clWhite);
  // Column 77 is the first one right of the picture: 27 + 50.
  EXPECT_EQ(Shot.Pixel(77, 52) & 0xFFFFFF, Face);
}
