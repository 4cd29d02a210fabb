// A piece of a window painted band after band, as the host widget paints a
// large one, gives the same pixels as one buffer: circles that read back the
// photograph beneath them and a caption, each cut by the bands' edges.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "platform/controls/Label.h"
#include "platform/graphics/TCanvas.h"

namespace {

class BandPaint : public BoardPage {
protected:
  // The board painted into one buffer per band of Bands, put together.
  void PaintInBands(const std::vector<TRect>& Bands, TBitmap& Whole) const {
    Whole.SetSize(Board->Width(), Board->Height());
    for (const TRect& band : Bands) {
      TBitmap part(band.Width(), band.Height());
      Board->PaintInto(part, band, {band.Left, band.Top});
      Whole.Canvas()->CopyRect(band, *part.Canvas(), Rect(0, 0, band.Width(), band.Height()));
    }
  }
  // How many pixels differ between A and B (of the same size).
  static int Differences(const TBitmap& A, const TBitmap& B) {
    int count = 0;
    for (int y = 0; y < A.Height(); ++y)
      for (int x = 0; x < A.Width(); ++x)
        if ((A.Pixel(x, y) & 0xFFFFFF) != (B.Pixel(x, y) & 0xFFFFFF)) ++count;
    return count;
  }
};

TEST_F(BandPaint, BandsGiveTheSamePixelsAsOneBuffer) {
  // A different colour at nearly every pixel: a circle that read back the
  // wrong part of the photograph would show it.
  auto photo = std::make_unique<TBitmap>(600, 559);
  for (int y = 0; y < 559; ++y)
    for (int x = 0; x < 600; ++x) photo->SetPixel(x, y, RGB(x % 256, y % 256, (x * 3 + y) % 256));
  Board->Picture()->SetGraphic(std::move(photo));
  AddCircle("Ring", "&Ring", htSettings, 100, 100);
  AddCircle("Info", "&Info", htOptions, 301, 203, 80, 50);
  auto* label = new TLabel(Form);
  label->SetParent(Board);
  label->SetBounds(20, 300, 200, 30);
  label->SetCaption("Across the bands");
  const TRect whole = Rect(0, 0, Board->Width(), Board->Height());
  // Seven rows a band, the children left out: every control is cut, again and again.
  const std::vector<TRect> bands = PaintBands(whole, {}, whole.Width() * 7);
  ASSERT_GT(bands.size(), 70u);

  // First painted in bands (each circle makes its rings from each part it is
  // shown in), then as one buffer, then in bands again.
  TBitmap firstInBands, single(whole.Width(), whole.Height()), againInBands;
  PaintInBands(bands, firstInBands);
  Board->PaintInto(single, whole, {0, 0});
  PaintInBands(bands, againInBands);
  // The rings are there: the circles' pixels differ from the photograph.
  EXPECT_NE(single.Pixel(132, 104) & 0xFFFFFF, RGB(132, 104, (132 * 3 + 104) % 256));
  EXPECT_EQ(Differences(firstInBands, single), 0);
  EXPECT_EQ(Differences(againInBands, single), 0);
}

}  // namespace
