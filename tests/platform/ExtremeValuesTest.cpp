// Values beyond the window system's coordinate space, set from code: a
// control stores them clamped into it, so layout, anchors, frames and text
// work on numbers whose sums stay far inside an int (the sanitizer build
// reports any overflow these cases would cause).
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Probes.h"

namespace {

TEST(ExtremeValues, BoundsBeyondTheCoordinateSpaceAreClampedIntoIt) {
  const struct {
    TRect Asked;  // Left, Top, Width, Height as asked
    TRect Stored;
  } Cases[] = {
      {{INT_MAX, INT_MIN, INT_MAX, INT_MAX}, Bounds(MaxCoordinate, MinCoordinate, MaxCoordinate, MaxCoordinate)},
      {{INT_MIN, INT_MAX, INT_MIN, INT_MIN}, Bounds(MinCoordinate, MaxCoordinate, 0, 0)},
      {{-40000, 40000, 40000, -1}, Bounds(MinCoordinate, MaxCoordinate, MaxCoordinate, 0)},
      {{MinCoordinate, MaxCoordinate, MaxCoordinate, 0}, Bounds(MinCoordinate, MaxCoordinate, MaxCoordinate, 0)},
  };
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* panel = new TCustomPanel(form.get());
  panel->SetParent(form.get());
  for (const auto& c : Cases) {
    panel->SetBounds(c.Asked.Left, c.Asked.Top, c.Asked.Right, c.Asked.Bottom);
    EXPECT_EQ(panel->BoundsRect(), c.Stored);
  }
  // Anchored to all sides at the far corner, the parent grows and shrinks.
  panel->SetAnchors(akLeft | akTop | akRight | akBottom);
  panel->SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  form->SetBounds(0, 0, 600, 400);
  form->SetBounds(0, 0, 100, 80);
  EXPECT_LE(panel->Left(), MaxCoordinate);
  EXPECT_GE(panel->Width(), 0);
}

TEST(ExtremeValues, FrameWidthsBeyondTheCoordinateSpaceAreClamped) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* panel = new TCustomPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(0, 0, 200, 100);
  panel->SetBevelInner(bvRaised);
  auto* inner = new TCustomPanel(form.get());
  inner->SetParent(panel);
  inner->SetAlign(alClient);
  for (int width : {INT_MIN, -1, INT_MAX}) {
    panel->SetBorderWidth(width);
    panel->SetBevelWidth(width);
    EXPECT_EQ(panel->BorderWidth(), width < 0 ? 0 : MaxCoordinate);
    EXPECT_EQ(panel->BevelWidth(), width < 0 ? 0 : MaxCoordinate);
    TBitmap shot;
    panel->PaintTo(shot);  // the frames stop where the panel ends
    EXPECT_EQ(shot.Width(), 200);
    EXPECT_GE(inner->Width(), 0);
  }
}

TEST(ExtremeValues, FontHeightsBeyondAnyWindowDrawAtTheLargestSize) {
  TBitmap bitmap(300, 100);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font.SetHeight(-MaxFontPixels);
  const int largest = canvas.TextWidth("W");
  ASSERT_GT(largest, 100);
  for (int height : {INT_MIN, -MaxFontPixels - 1, INT_MAX}) {
    canvas.Font.SetHeight(height);
    EXPECT_EQ(canvas.TextWidth("W"), largest) << height;
    canvas.TextOut(0, 0, "W");
  }
}

}  // namespace
