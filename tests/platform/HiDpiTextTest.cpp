// Text on a high-DPI screen. A windowed control's back buffer holds logical
// pixels, each shown as a block of device pixels; the text painted into it
// is drawn onto the screen at full device resolution instead. The scaled
// cases run in a child process started with a scale factor of 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/ChildTest.h"

namespace {
using namespace TestInput;

// A logical-pixel checkerboard of red and blue: artwork that must stay
// exactly its logical pixels enlarged. It paints every pixel of its bounds.
class TCheckerboard : public TGraphicControl {
  T_CLASS(TCheckerboard, TGraphicControl)
  explicit TCheckerboard(TComponent* AOwner) : TGraphicControl(AOwner) { SetControlStyle(ControlStyle() | csOpaque); }

protected:
  void Paint() override {
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) Canvas()->SetPixel(x, y, (x + y) % 2 ? clRed : clBlue);
  }
};

// A windowed control writing blue text with TextOut on a yellow box.
class TTextOutBox : public TCustomControl {
  T_CLASS(TTextOutBox, TCustomControl)
  using TCustomControl::TCustomControl;

protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    c.Font.SetName("Tahoma");
    c.Font.SetHeight(-12);
    c.Font.SetColor(clBlue);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.TextOut(4, 4, "Hig");
  }
};

struct TScene {
  std::unique_ptr<TForm> Form;
  TLabel* Label = nullptr;
  TTextOutBox* Box = nullptr;
};

TScene MakeScene() {
  TScene s;
  s.Form = std::make_unique<TForm>(nullptr);
  s.Form->SetPosition(poDesigned);
  s.Form->SetBounds(10, 10, 240, 100);
  s.Form->SetColor(clWhite);
  // Wider text than the label: the rest is cut off at its bounds.
  s.Label = new TLabel(s.Form.get());
  s.Label->SetParent(s.Form.get());
  s.Label->SetAutoSize(false);
  s.Label->SetBounds(50, 10, 60, 24);
  s.Label->SetColor(clWhite);
  s.Label->Font()->SetName("Tahoma");
  s.Label->Font()->SetSize(12);
  s.Label->Font()->SetStyle(fsBold);
  s.Label->Font()->SetColor(clBlack);
  s.Label->SetCaption("Wagon Wheels");
  // Over the label's right part, painted after it: hides the text there.
  auto* art = new TCheckerboard(s.Form.get());
  art->SetParent(s.Form.get());
  art->SetBounds(90, 4, 30, 36);
  s.Box = new TTextOutBox(s.Form.get());
  s.Box->SetParent(s.Form.get());
  s.Box->SetBounds(130, 10, 60, 40);
  s.Box->SetColor(clWhite);
  s.Form->Show();
  ProcessEvents();
  return s;
}

struct TTextCase {
  const char* Name;
  TWinControl* Host;
  TRect Asked;      // the part of the host's client area the toolkit paints
  TRect TextArea;   // host client coordinates; the letters' rows at least
  bool WithBox;     // the yellow box behind the letters lies in the buffer
  TRect Elsewhere;  // a windowed child's own widget shows there
};

TRect Intersection(const TRect& A, const TRect& B) {
  return Rect(std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
              std::min(A.Bottom, B.Bottom));
}

// The extent of the pixels differing from White within R (pixel coordinates of Bitmap).
TRect InkExtent(const TBitmap& Bitmap, const TRect& R) {
  TRect ink{R.Right, R.Bottom, R.Left, R.Top};
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (Bitmap.Pixel(x, y) != clWhite) {
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
      }
  return ink;
}

// The screen against the back buffer at Scale device pixels per logical
// pixel: outside the text areas every device pixel is its logical pixel;
// inside, the letters use the device pixels (at Scale 1: the same pixels).
// Painting a part only puts the buffer's origin elsewhere than the
// control's: the letters must still land in their place.
void CheckScreen(int Scale) {
  TScene scene = MakeScene();
  const TRect formClient = Rect(0, 0, scene.Form->ClientWidth(), scene.Form->ClientHeight());
  const TTextCase cases[] = {
      {"label on the form", scene.Form.get(), formClient, Rect(50, 10, 90, 34), false, scene.Box->BoundsRect()},
      {"part of the form", scene.Form.get(), Rect(40, 8, 100, 38), Rect(50, 10, 90, 34), false, {}},
      {"TextOut in a windowed control", scene.Box, Rect(0, 0, 60, 40), Rect(0, 0, 60, 24), true, {}},
      {"part of the windowed control", scene.Box, Rect(2, 3, 50, 31), Rect(0, 0, 60, 24), true, {}},
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap logical, screen;
    c.Host->PaintTo(logical);
    GrabClient(c.Host, c.Asked, screen);
    const TRect g = c.Asked;
    ASSERT_EQ(screen.Width(), Scale * g.Width());
    ASSERT_EQ(screen.Height(), Scale * g.Height());

    int wrongOutside = 0, blocksWithDetail = 0, textMismatches = 0;
    bool boxShown = false;
    for (int y = g.Top; y < g.Bottom; ++y)
      for (int x = g.Left; x < g.Right; ++x) {
        if (c.Elsewhere.Contains({x, y})) continue;
        const TColor want = logical.Pixel(x, y);
        const int sx = Scale * (x - g.Left), sy = Scale * (y - g.Top);
        bool uniform = true, same = true;
        for (int dy = 0; dy < Scale; ++dy)
          for (int dx = 0; dx < Scale; ++dx) {
            const TColor got = screen.Pixel(sx + dx, sy + dy);
            same = same && got == want;
            uniform = uniform && got == screen.Pixel(sx, sy);
            boxShown = boxShown || got == clYellow;
          }
        if (!c.TextArea.Contains({x, y})) {
          wrongOutside += !same;
        } else {
          blocksWithDetail += !uniform;
          textMismatches += !same;
        }
      }
    EXPECT_EQ(wrongOutside, 0);
    EXPECT_EQ(boxShown, c.WithBox);

    // A bitmap of one's own keeps its text: PaintTo draws the letters.
    const TRect area = Intersection(c.TextArea, g);
    const TRect logicalInk = InkExtent(logical, area);
    ASSERT_LT(logicalInk.Left, logicalInk.Right) << "no text in the back buffer";
    if (Scale == 1) {
      EXPECT_EQ(textMismatches, 0);
      continue;
    }
    EXPECT_GT(blocksWithDetail, 20);
    // The letters stand where the buffer has them, within a logical pixel
    // (the toolkit places glyphs at device resolution).
    TRect deviceInk = InkExtent(screen, Rect(Scale * (area.Left - g.Left), Scale * (area.Top - g.Top),
                                             Scale * (area.Right - g.Left), Scale * (area.Bottom - g.Top)));
    ASSERT_LT(deviceInk.Left, deviceInk.Right) << "no text on the screen";
    deviceInk = Rect(deviceInk.Left / Scale + g.Left, deviceInk.Top / Scale + g.Top,
                     (deviceInk.Right + Scale - 1) / Scale + g.Left, (deviceInk.Bottom + Scale - 1) / Scale + g.Top);
    EXPECT_NEAR(deviceInk.Left, logicalInk.Left, 1);
    EXPECT_NEAR(deviceInk.Right, logicalInk.Right, 1);
    EXPECT_NEAR(deviceInk.Top, logicalInk.Top, 1);
    EXPECT_NEAR(deviceInk.Bottom, logicalInk.Bottom, 1);
  }
}

TEST(HiDpiTextTest, AtScaleOneTheScreenShowsTheBackBufferAsItIs) { CheckScreen(1); }

TEST(HiDpiTextChild, DISABLED_AtScaleTwoTextUsesTheDevicePixels) { CheckScreen(2); }

TEST(HiDpiTextTest, AtScaleTwoTextUsesTheDevicePixels) {
  const TChildResult child =
      RunChildTest({"HiDpiTextChild.DISABLED_AtScaleTwoTextUsesTheDevicePixels", {{"QT_SCALE_FACTOR", "2"}}});
  EXPECT_TRUE(child.Passed) << child.Output;
}

}  // namespace
