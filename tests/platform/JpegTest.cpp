// JPEG decoding (baseline and progressive), broken data, and the picture's change notices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"

namespace {

std::vector<unsigned char> Fixture(const std::string& Name) {
  std::ifstream in(std::string(SETTINGS_TEST_DIR) + "/fixtures/" + Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Near(TColor A, TColor B) {
  return std::abs(GetRValue(A) - GetRValue(B)) <= 8 && std::abs(GetGValue(A) - GetGValue(B)) <= 8 &&
         std::abs(GetBValue(A) - GetBValue(B)) <= 8;
}

// The fixtures were made once with ImageMagick:
//   convert -size 16x16 xc:'#FF0000' xc:'#0000FF' +append \( -size 16x16 xc:'#00FF00' xc:'#FFFFFF' +append \)
//     -append -sampling-factor 1x1 -quality 95 -interlace JPEG -strip progressive-32x32.jpg
//   (the same with -interlace none: baseline-32x32.jpg)
//   convert -size 8x8 xc:'#808080' -colorspace Gray -type Grayscale grey-8x8.jpg
//   convert -size 8x8 xc:'#FF0000' -colorspace CMYK cmyk-red-8x8.jpg   (Adobe, inverted inks)

// Both 32 x 32 fixtures hold red, blue over green, white quadrants.
TEST(Jpeg, DecodesBaselineAndProgressiveToTheSamePicture) {
  for (const char* name : {"baseline-32x32.jpg", "progressive-32x32.jpg"}) {
    SCOPED_TRACE(name);
    const auto data = Fixture(name);
    ASSERT_FALSE(data.empty());
    TJPEGImage jpeg;
    jpeg.LoadFromData(data);
    EXPECT_EQ(jpeg.Width(), 32);
    EXPECT_EQ(jpeg.Height(), 32);
    const TBitmap& b = jpeg.Bitmap();
    EXPECT_PRED2(Near, b.Pixel(4, 4), clRed);
    EXPECT_PRED2(Near, b.Pixel(27, 4), clBlue);
    EXPECT_PRED2(Near, b.Pixel(4, 27), clLime);
    EXPECT_PRED2(Near, b.Pixel(27, 27), clWhite);
    // Drawn one to one, the canvas gets exactly the decoded pixels.
    TBitmap target(40, 40);
    target.Canvas()->Draw(4, 4, jpeg);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(target.Pixel(x + 4, y + 4), b.Pixel(x, y));
  }
}

TEST(Jpeg, DecodesGreyAndCmykPictures) {
  struct Case {
    const char* Name;
    TColor Color;
  };
  for (const Case& c : {Case{"grey-8x8.jpg", RGB(128, 128, 128)}, Case{"cmyk-red-8x8.jpg", clRed}}) {
    TJPEGImage jpeg;
    jpeg.LoadFromData(Fixture(c.Name));
    EXPECT_EQ(jpeg.Width(), 8) << c.Name;
    EXPECT_PRED2(Near, jpeg.Bitmap().Pixel(3, 3), c.Color) << c.Name;
  }
}

TEST(Jpeg, BrokenDataRaisesInvalidGraphicAndKeepsTheOldImage) {
  const auto good = Fixture("progressive-32x32.jpg");
  std::vector<std::vector<unsigned char>> broken = {
      {},
      {0xFF, 0xD8},
      {'G', 'I', 'F', '8', '9', 'a', 0, 0},
      std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),  // truncated
  };
  auto garbled = good;
  for (size_t i = 20; i < garbled.size(); i += 3) garbled[i] = static_cast<unsigned char>(i * 37);
  broken.push_back(garbled);
  TJPEGImage jpeg;
  jpeg.LoadFromData(good);
  for (const auto& data : broken) {
    EXPECT_THROW(jpeg.LoadFromData(data), EInvalidGraphic) << data.size();
    EXPECT_EQ(jpeg.Width(), 32);
  }
}

// Decoding on a worker: the size is there at once, the pixels are the same
// as decoded in place, and damage behind a sound header shows when they are
// first needed, leaving the image empty.
TEST(Jpeg, DecodesInTheBackgroundToTheSamePicture) {
  for (const char* name : {"baseline-32x32.jpg", "progressive-32x32.jpg", "grey-8x8.jpg", "cmyk-red-8x8.jpg"}) {
    SCOPED_TRACE(name);
    TJPEGImage inPlace, behind;
    inPlace.LoadFromData(Fixture(name));
    behind.LoadFromDataInBackground(Fixture(name));
    EXPECT_EQ(behind.Width(), inPlace.Width());
    EXPECT_EQ(behind.Height(), inPlace.Height());
    TBitmap target(40, 40);
    target.Canvas()->Draw(0, 0, behind);  // waits for the pixels
    for (int y = 0; y < inPlace.Height(); ++y)
      for (int x = 0; x < inPlace.Width(); ++x) ASSERT_EQ(target.Pixel(x, y), inPlace.Bitmap().Pixel(x, y));
  }
  const auto good = Fixture("progressive-32x32.jpg");
  auto truncated = std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  TJPEGImage jpeg;
  jpeg.LoadFromDataInBackground(truncated);
  EXPECT_EQ(jpeg.Width(), 32);
  EXPECT_THROW(jpeg.Wait(), EInvalidGraphic);
  EXPECT_TRUE(jpeg.Empty());
  EXPECT_NO_THROW(jpeg.Wait());                                                // reported once
  EXPECT_THROW(jpeg.LoadFromDataInBackground({0xFF, 0xD8}), EInvalidGraphic);  // no header: at once
  // A copy waits for the pixels it copies; so does a new load.
  jpeg.LoadFromDataInBackground(good);
  TJPEGImage copy;
  copy.Assign(jpeg);
  EXPECT_EQ(copy.Bitmap().Width(), 32);
  jpeg.LoadFromData(Fixture("grey-8x8.jpg"));
  EXPECT_EQ(jpeg.Width(), 8);
}

TEST(Picture, RaisesOnChangeForEveryChangeOfItsGraphic) {
  RegisterResource("PictureTestPhoto", Fixture("progressive-32x32.jpg"));
  RegisterResource("PictureTestBroken", {0xFF, 0xD8, 0xFF, 0x00});
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &picture);
    ++changes;
  };
  EXPECT_EQ(picture.Width(), 0);
  picture.LoadFromResource("PictureTestPhoto");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(picture.ResourceName(), "PictureTestPhoto");
  EXPECT_EQ(picture.Width(), 32);
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_STREQ(picture.Graphic()->ClassName(), "TJPEGImage");

  picture.Graphic()->SetTransparent(true);  // a change of the graphic itself
  EXPECT_EQ(changes, 2);

  TPicture copy;
  int copyChanges = 0;
  copy.OnChange = [&](TObject*) { ++copyChanges; };
  copy.Assign(picture);
  EXPECT_EQ(copyChanges, 1);
  EXPECT_EQ(copy.Height(), 32);
  EXPECT_EQ(copy.ResourceName(), "PictureTestPhoto");
  EXPECT_NE(copy.Graphic(), picture.Graphic());

  EXPECT_THROW(picture.LoadFromResource("PictureTestBroken"), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromResource("NoSuchResource"), EInvalidGraphic);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(picture.Width(), 32);  // unchanged by the failures

  auto bitmap = std::make_unique<TBitmap>(5, 3);
  picture.SetGraphic(std::move(bitmap));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.ResourceName(), "");
  picture.SetGraphic(nullptr);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(picture.Height(), 0);
  copy.Assign(picture);  // assigning an empty picture clears
  EXPECT_EQ(copy.Graphic(), nullptr);
  EXPECT_EQ(copyChanges, 2);
}

TEST(Picture, StretchDrawScalesTheJpegIntoTheRectangle) {
  TJPEGImage jpeg;
  jpeg.LoadFromData(Fixture("baseline-32x32.jpg"));
  TBitmap target(64, 32);
  target.Canvas()->StretchDraw(Rect(0, 0, 64, 32), jpeg);  // twice as wide: distorted to fill
  EXPECT_PRED2(Near, target.Pixel(8, 4), clRed);
  EXPECT_PRED2(Near, target.Pixel(56, 4), clBlue);
  EXPECT_PRED2(Near, target.Pixel(56, 28), clWhite);
}

}  // namespace
