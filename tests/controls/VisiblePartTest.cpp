// The drawn setting controls paint only the part of themselves that a window
// can show: a control seen through a small panel looks, pixel for pixel, as
// the same part of it does when it is seen whole, in every orientation; and a
// control as large as the coordinate space paints at the cost of the window.
#include "ControlsTestSupport.h"

namespace {

class VisiblePartTest : public ControlHostTest {
protected:
  // Renders Control seen through a Window-sized panel whose top-left corner
  // shows the control's pixel (X, Y).
  template <class C> TShot Through(C* Control, TCustomPanel* Panel, int X, int Y) {
    Control->SetParent(Panel);
    Control->SetLeft(-X);
    Control->SetTop(-Y);
    return Render(Panel);
  }
  TCustomPanel* MakePanel(int Width, int Height) {
    auto* P = Place<TCustomPanel>(Form, 0, 0);
    P->SetBevelOuter(bvNone);
    P->SetBounds(0, 0, Width, Height);
    return P;
  }
  template <class C> void ExpectPartsMatchWhole(C* Control) {
    TCustomPanel* Whole = MakePanel(Control->Width(), Control->Height());
    const TShot All = Through(Control, Whole, 0, 0);
    TCustomPanel* Small = MakePanel(23, 17);
    const TPoint Corners[] = {{0, 0}, {11, 5}, {Control->Width() - 23, Control->Height() - 17}, {30, 9}};
    for (const TPoint& At : Corners) {
      SCOPED_TRACE(testing::Message() << "part at " << At.X << "," << At.Y);
      const TShot Part = Through(Control, Small, At.X, At.Y);
      int Differ = 0;
      for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
          if (Part.Pixel(x, y) != All.Pixel(At.X + x, At.Y + y)) ++Differ;
      EXPECT_EQ(Differ, 0);
    }
  }
};

TEST_F(VisiblePartTest, APartLooksAsInTheWholePicture) {
  for (TOrientationType O : {otUp, otDown, otLeft, otRight}) {
    SCOPED_TRACE(static_cast<int>(O));
    auto* Dip = new TDipSwitch(Form);
    Dip->SetNumSwitches(5);
    Dip->SetBinaryValueStr("10110");
    Dip->SetOrientation(O);
    Dip->SetBounds(0, 0, 90, 60);
    ExpectPartsMatchWhole(Dip);
    auto* Three = new TThreeJumper(Form);
    Three->SetJumperState(jsLeft);
    Three->SetOrientation(O);
    Three->SetBounds(0, 0, 80, 44);
    ExpectPartsMatchWhole(Three);
    auto* Two = new TTwoJumper(Form);
    Two->SetClosed(true);
    Two->SetOrientation(O);
    Two->SetBounds(0, 0, 70, 40);
    ExpectPartsMatchWhole(Two);
  }
}

// Before, a control this large made pictures of its full size (gigabytes).
TEST_F(VisiblePartTest, AHugeControlPaintsOnlyWhatItsWindowShows) {
  TCustomPanel* Panel = MakePanel(60, 40);
  Panel->SetColor(clRed);
  for (TOrientationType O : {otUp, otLeft}) {
    auto* Dip = new TDipSwitch(Form);
    Dip->SetOrientation(O);
    Dip->SetParent(Panel);
    Dip->SetBounds(0, 0, MaxCoordinate, MaxCoordinate);
    const TShot Shot = Render(Panel);
    // The switch covers the whole panel: none of the panel's red shows.
    int Red = 0;
    for (int y = 0; y < Shot.Height(); ++y)
      for (int x = 0; x < Shot.Width(); ++x)
        if (Shot.Pixel(x, y) == clRed) ++Red;
    EXPECT_EQ(Red, 0);
    delete Dip;
  }
}

}  // namespace
