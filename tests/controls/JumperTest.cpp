// Two-pin and three-pin jumpers: real painted pixels, turning, the size
// exchange, writers and clicks through the platform's input routing.
#include <vector>

#include "ControlsTestSupport.h"

namespace {

using TCountingTwo = TRepaintCounting<TTwoJumper>;
using TCountingThree = TRepaintCounting<TThreeJumper>;

// Adds nothing to ControlHostTest; the separate name groups these tests, and the host Form they
// place controls on comes from the base.
class JumperTest : public ControlHostTest {};

// Counts the paints the platform runs (its own repaints included).
template <class Base> class TPaintCounting : public Base {
public:
  using Base::Base;
  // The initialiser matters because the inherited constructors do not set this counter. Tests
  // compare it with an earlier reading instead of expecting an absolute number.
  int Paints = 0;

protected:
  // Counts before handing over to Base, so a paint that changes the control's size on the way is
  // already included when the test looks at Paints.
  void Paint() override {
    ++Paints;
    Base::Paint();
  }
};

// The common base of the two headers is no class of the page's model: a page
// names each header by its own class, whose chain goes on at TGraphicControl.
TEST_F(JumperTest, ClassIdentityIsEachHeadersOwn) {
  // Built without an owner, so the unique_ptr alone deletes the control.
  const std::unique_ptr<TControl> two(new TTwoJumper(nullptr));
  const std::unique_ptr<TControl> three(new TThreeJumper(nullptr));
  // Other is the sibling class: a chain that held it would mean one jumper had been declared as a
  // descendant of the other.
  const struct {
    const TControl* Control;
    const char* Name;
    const char* Other;
  } cases[] = {{two.get(), "TTwoJumper", "TThreeJumper"}, {three.get(), "TThreeJumper", "TTwoJumper"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_STREQ(c.Control->ClassName(), c.Name);
    EXPECT_TRUE(c.Control->InheritsFrom(c.Name));
    EXPECT_TRUE(c.Control->InheritsFrom("TGraphicControl"));
    EXPECT_FALSE(c.Control->InheritsFrom(c.Other));
    EXPECT_FALSE(c.Control->InheritsFrom("TJumperControl"));
    const TClassInfo* info = FindClassInfo(c.Name);
    // Must stop the test here, because the next line reads through the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Parent, "TGraphicControl");
  }
  // The lookup by name yields null for a class that is not in the table, so a page cannot name the
  // common base either.
  EXPECT_EQ(FindClassInfo("TJumperControl"), nullptr);
}

TEST_F(JumperTest, InitialState) {
  // Place gives a position but no size, so the width and height read below are the control's own
  // initial ones.
  auto* Two = Place<TTwoJumper>(Form, 10, 10);
  EXPECT_EQ(Two->Width(), 34);
  EXPECT_EQ(Two->Height(), 18);
  EXPECT_FALSE(Two->Closed());
  EXPECT_EQ(Two->BaseColor(), clGray);
  EXPECT_EQ(Two->PinColor(), clYellow);
  EXPECT_EQ(Two->JumperColor(), clMaroon);
  EXPECT_EQ(Two->Orientation(), otUp);
  EXPECT_EQ(Two->BorderStyle(), bsSingle);
  // ControlStyle is a set of bits; the mask tests this one flag and leaves the others open.
  EXPECT_TRUE(Two->ControlStyle() & csReplicatable);
  EXPECT_FALSE(Two->OnClick.Assigned());
  auto* Three = Place<TThreeJumper>(Form, 60, 10);
  EXPECT_EQ(Three->Width(), 43);
  EXPECT_EQ(Three->Height(), 18);
  EXPECT_EQ(Three->JumperState(), jsOpen);
  EXPECT_TRUE(Three->AllowOpen());
  EXPECT_EQ(Three->BaseColor(), clGray);
  EXPECT_EQ(Three->PinColor(), clYellow);
  EXPECT_EQ(Three->JumperColor(), clMaroon);
  EXPECT_EQ(Three->Orientation(), otUp);
  EXPECT_EQ(Three->BorderStyle(), bsSingle);
  EXPECT_TRUE(Three->ControlStyle() & csReplicatable);
}

// On screen: the platform's own paint exchanges the size, then repaints the
// control in its new size.
TEST_F(JumperTest, SizeExchangeThroughTheScreenRepaint) {
  auto* J = Place<TPaintCounting<TThreeJumper>>(Form, 10, 10);
  // The first paint has to be over before the orientation changes. A jumper turned before it was
  // ever painted keeps its size, and the wait below would then fail.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return J->Paints > 0; }));
  EXPECT_EQ(J->Width(), 43);
  J->SetOrientation(otRight);
  // Read after the writer has run. Two more paints are needed from here: one that swaps 43 x 18 to
  // 18 x 43 and one that draws the picture in the new size.
  const int Before = J->Paints;
  ASSERT_TRUE(TestInput::WaitUntil([&] { return J->Width() == 18 && J->Paints >= Before + 2; }));
  // Lets events still waiting run, so that a second, unwanted exchange would show up as a width of
  // 43 in the next check.
  TestInput::ProcessEvents();
  EXPECT_EQ(J->Width(), 18);
  EXPECT_EQ(J->Height(), 43);
  // The middle pin at the centre, the outer pins above and below it.
  const TShot B = Render(Form);
  // Upright, the middle pin spans x 18 to 23 of 43; turned to the right it spans y 18 to 23. Right
  // and bottom of a rectangle are exclusive, hence 24.
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 15, 18, 27), clYellow), Rect(6, 18, 12, 24));
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 18, 15), clYellow), Rect(6, 7, 12, 13));
}

TEST_F(JumperTest, TwoPinOpenAtInitialSize) {
  auto* J = Place<TTwoJumper>(Form, 10, 10);
  // The pixel positions below hold for 34 x 18 alone, so another size ends the test instead of
  // producing a row of misleading failures.
  ASSERT_EQ(J->Width(), 34);
  ASSERT_EQ(J->Height(), 18);
  const TShot B = Render(Form);
  // The pins are searched for in separate halves because one search over the whole control would
  // merge both into a single rectangle from 8 to 26.
  const TRect Whole = Rect(0, 0, 34, 18);
  // Pins, one per half.
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 17, 18), clYellow), Rect(8, 6, 14, 12));
  // Mirror image of the left pin: that one starts 8 pixels from the left edge, this one ends at
  // 26, which is 8 pixels from the right edge at 34.
  EXPECT_EQ(BoundsOfColor(B, J, Rect(17, 0, 34, 18), clYellow), Rect(20, 6, 26, 12));
  // Body outline in black, 1 pixel inside the control; body in BaseColor.
  EXPECT_EQ(BoundsOfColor(B, J, Whole, clBlack), Rect(1, 1, 33, 17));
  // Column 17 lies in the gap between the pins, which end at 14 and start again at 20, so the body
  // colour is visible there.
  EXPECT_EQ(PixelOf(B, J, 17, 9), clGray);
  EXPECT_EQ(PixelOf(B, J, 17, 1), clBlack);
  // The margin and the rounded corners keep the button face, not the form's red.
  const TColor Face = ColorToRGB(clBtnFace);
  // If the button face were red as well, the margin checks could not tell a painted margin from
  // the form showing through.
  ASSERT_NE(Face, clRed);
  // Columns 0 and 33 are the outermost ones, just outside the outline that runs from 1 to 32.
  for (int y = 0; y < 18; ++y) {
    EXPECT_EQ(PixelOf(B, J, 0, y), Face) << y;
    EXPECT_EQ(PixelOf(B, J, 33, y), Face) << y;
  }
  // This pixel is the corner of the outline's bounding rectangle, yet the rounding leaves it
  // unpainted, so it shows the face colour and not black.
  EXPECT_EQ(PixelOf(B, J, 1, 1), Face);
  // JumperColor belongs to the closed cap, so an open jumper must not contain a single pixel of
  // it.
  EXPECT_EQ(CountColor(B, J, Whole, clMaroon), 0);
}

TEST_F(JumperTest, TwoPinClosedCoversTheControl) {
  // Corner is the colour expected at the control's outermost pixels: the outline with bsSingle,
  // the cap's own fill with bsNone.
  struct Case {
    TBorderStyle Style;
    TColor Corner;
  } Cases[] = {{bsSingle, clBlack}, {bsNone, clMaroon}};
  for (const Case& c : Cases) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    auto* J = Place<TTwoJumper>(Form, 10, 40);
    J->SetClosed(true);
    J->SetBorderStyle(c.Style);
    const TShot B = Render(Form);
    // Closed, the block reaches the control's edge with square corners, unlike the open body,
    // which keeps a margin and rounds them. Opposite corners are checked: 0, 0 and 33, 17 of 34 x
    // 18.
    EXPECT_EQ(PixelOf(B, J, 0, 0), c.Corner);
    EXPECT_EQ(PixelOf(B, J, 33, 17), c.Corner);
    EXPECT_EQ(PixelOf(B, J, 17, 9), clMaroon);
    // Already cap colour one pixel in, which limits the black outline to a thickness of one pixel.
    EXPECT_EQ(PixelOf(B, J, 1, 1), clMaroon);
    // The pins stay visible on top of the cap, at the same place as in the open picture.
    EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 17, 18), clYellow), Rect(8, 6, 14, 12));
    // bsNone: one plain block, no black anywhere.
    if (c.Style == bsNone) {
      EXPECT_EQ(CountColor(B, J, Rect(0, 0, 34, 18), clBlack), 0);
    }
    // The next case places its jumper at the same spot, so this one has to leave the form first.
    delete J;
  }
}

TEST_F(JumperTest, TwoPinOfEighteenPixelsHasPinsOfRadiusFour) {
  auto* J = Place<TTwoJumper>(Form, 10, 10);
  // Only the width is written. In halves of 28 pixels the pins grow from 6 to 8 pixels across,
  // although the height is still 18: x 13 to 20 is two radii of four.
  J->SetWidth(56);
  const TShot B = Render(Form);
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 28, 18), clYellow), Rect(13, 5, 21, 13));
  EXPECT_EQ(BoundsOfColor(B, J, Rect(28, 0, 56, 18), clYellow), Rect(35, 5, 43, 13));
}

TEST_F(JumperTest, BackgroundIsTheRadioPanelsColour) {
  auto* Panel = Place<TRadioPanel>(Form, 0, 0);
  Panel->SetColor(clAqua);
  // A radio panel starts hidden and has to be shown explicitly.
  Panel->SetVisible(true);
  auto* J = Place<TTwoJumper>(Panel, 20, 20);
  auto* T = Place<TThreeJumper>(Panel, 80, 20);
  const TShot B = Render(Panel);
  // The three points lie in the margin outside the body outline, where the background shows: top
  // left corner, middle of the left edge, bottom right corner.
  for (TControl* C : std::vector<TControl*>{J, T}) {
    EXPECT_EQ(PixelOf(B, C, 0, 0), clAqua);
    EXPECT_EQ(PixelOf(B, C, 0, 9), clAqua);
    EXPECT_EQ(PixelOf(B, C, C->Width() - 1, C->Height() - 1), clAqua);
  }
  // Not a radio panel: a plain panel's colour does not count.
  auto* Plain = Place<TCustomPanel>(Form, 200, 0);
  Plain->SetColor(clAqua);
  // The jumper falls back to the button face here, although its parent has the same aqua colour as
  // the radio panel above.
  auto* K = Place<TTwoJumper>(Plain, 5, 5);
  const TShot P = Render(Plain);
  EXPECT_EQ(PixelOf(P, K, 0, 0), ColorToRGB(clBtnFace));
}

TEST_F(JumperTest, ThreePinCapsAndPins) {
  // Cap is the rectangle the cap fills, right and bottom exclusive. From 0 to 27 it covers the
  // left and middle pins, from 15 to 43 the middle and right ones. The widths are 27 and 28, so
  // the two caps are not mirror images. The empty rectangle of jsOpen is not read.
  struct Case {
    TJumperState State;
    TBorderStyle Style;
    TRect Cap;
  } Cases[] = {
      // clang-format off
      {jsLeft, bsSingle, {0, 0, 27, 18}},
      {jsRight, bsSingle, {15, 0, 43, 18}},
      {jsLeft, bsNone, {0, 0, 27, 18}},   // the cap keeps its black outline
      {jsRight, bsNone, {15, 0, 43, 18}},
      {jsOpen, bsSingle, {0, 0, 0, 0}},
      // clang-format on
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.State) + "/" + std::to_string(c.Style));
    auto* J = Place<TThreeJumper>(Form, 10, 10);
    J->SetJumperState(c.State);
    J->SetBorderStyle(c.Style);
    const TShot B = Render(Form);
    const TRect Whole = Rect(0, 0, 43, 18);
    // The search windows meet at 15 and 27, the inner edges of the two caps, and hold one pin
    // apiece. The expected places are the same in all cases, so a cap must leave the pins visible.
    EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 15, 18), clYellow), Rect(7, 6, 13, 12));
    EXPECT_EQ(BoundsOfColor(B, J, Rect(15, 0, 27, 18), clYellow), Rect(18, 6, 24, 12));
    EXPECT_EQ(BoundsOfColor(B, J, Rect(27, 0, 43, 18), clYellow), Rect(30, 6, 36, 12));
    if (c.State == jsOpen) {
      // Without a cap the picture is the body alone, its outline one pixel inside the control as
      // on the two-pin jumper.
      EXPECT_EQ(CountColor(B, J, Whole, clMaroon), 0);
      EXPECT_EQ(BoundsOfColor(B, J, Whole, clBlack), Rect(1, 1, 42, 17));
      continue;
    }
    // Cap outline black on all four sides, JumperColor inside.
    EXPECT_EQ(BoundsOfColor(B, J, Whole, clMaroon), Rect(c.Cap.Left + 1, 1, c.Cap.Right - 1, 17));
    // The right column is Right - 1 because Right is exclusive: for jsLeft the black columns are 0
    // and 26, and the top edge is probed at x 13.
    EXPECT_EQ(PixelOf(B, J, c.Cap.Left, 9), clBlack);
    EXPECT_EQ(PixelOf(B, J, c.Cap.Right - 1, 9), clBlack);
    EXPECT_EQ(PixelOf(B, J, (c.Cap.Left + c.Cap.Right) / 2, 0), clBlack);
    // The uncovered end shows the body in BaseColor; its outline follows BorderStyle.
    const int Free = c.State == jsLeft ? 40 : 2;
    // Column 40 lies between the right pin, which ends at 36, and the outline at 41; column 2 lies
    // between the outline at 1 and the left pin starting at 7.
    EXPECT_EQ(PixelOf(B, J, Free, 9), clGray);
    // The body's last column is 41 and its first is 1. With bsNone the body loses its outline
    // there and shows BaseColor, while the cap above keeps its own.
    const int Edge = c.State == jsLeft ? 41 : 1;
    EXPECT_EQ(PixelOf(B, J, Edge, 9), c.Style == bsSingle ? clBlack : clGray);
    delete J;
  }
}

// The picture of a turned jumper is the upright picture moved pixel for
// pixel; page data gives the turned size, and the first paint keeps it.
TEST_F(JumperTest, TurnedPicturesMatchTheUprightOnePixelForPixel) {
  // otUp is left out because it is the reference the others are compared with.
  const TOrientationType Orientations[] = {otDown, otLeft, otRight};
  for (bool Three : {false, true}) {
    for (TOrientationType O : Orientations) {
      SCOPED_TRACE(std::to_string(Three) + "/" + std::to_string(O));
      TGraphicControl* Up;
      TGraphicControl* Turned;
      if (Three) {
        auto* U = Place<TThreeJumper>(Form, 10, 10);
        auto* T = Place<TThreeJumper>(Form, 100, 10);
        // A cap at one end makes the picture lopsided, so a turn in the wrong direction cannot
        // pass unnoticed.
        U->SetJumperState(jsLeft);
        T->SetJumperState(jsLeft);
        T->SetOrientation(O);
        Up = U;
        Turned = T;
      } else {
        auto* U = Place<TTwoJumper>(Form, 10, 10);
        auto* T = Place<TTwoJumper>(Form, 100, 10);
        U->SetWidth(40);  // not symmetric in its pins' spacing
        T->SetWidth(40);
        T->SetOrientation(O);
        Up = U;
        Turned = T;
      }
      const int W = Up->Width(), H = Up->Height();
      const TPictureSize S = TurnedSize(O, W, H);
      // The size has to be set before the first Render. A three-pin jumper on its side gets 18 x
      // 43 here, just as page data would give it.
      Turned->SetBounds(Turned->Left(), Turned->Top(), S.Width, S.Height);
      const TShot B = Render(Form);
      ASSERT_EQ(Turned->Width(), S.Width);  // the first paint did not exchange the size
      ASSERT_EQ(Turned->Height(), S.Height);
      // Differences are counted and reported once; a wrong turn would otherwise print up to 43 *
      // 18 = 774 failures.
      int Mismatches = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          // Maps a point of the upright picture to its place in the turned one. W and H are the
          // upright size, not the turned one.
          const TPoint P = TurnedPoint(O, W, H, x, y);
          if (PixelOf(B, Turned, P.X, P.Y) != PixelOf(B, Up, x, y)) ++Mismatches;
        }
      EXPECT_EQ(Mismatches, 0);
      // Both go, because the next combination uses the same two places.
      delete Up;
      delete Turned;
    }
  }
}

TEST_F(JumperTest, ThreePinCapOnScreenByOrientation) {
  // jsLeft joins the middle pin with: otUp left, otDown right, otLeft bottom, otRight top.
  struct Case {
    TOrientationType O;
    // Points near the two ends of the control, clear of pins and outlines. Upright, x 4 lies
    // before the left pin at 7, and x 38 lies between the right pin's end at 36 and the outline.
    TPoint Covered, Uncovered;
  } Cases[] = {
      {otUp, {4, 9}, {38, 9}},
      {otDown, {38, 9}, {4, 9}},
      {otLeft, {9, 38}, {9, 4}},
      {otRight, {9, 4}, {9, 38}},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(static_cast<int>(c.O));
    auto* J = Place<TThreeJumper>(Form, 10, 10);
    J->SetOrientation(c.O);
    // 43 x 18 is the upright size; the turned one is set before the first paint so that no
    // exchange interferes with the points.
    const TPictureSize S = TurnedSize(c.O, 43, 18);
    J->SetBounds(10, 10, S.Width, S.Height);
    J->SetJumperState(jsLeft);
    TShot B = Render(Form);
    EXPECT_EQ(PixelOf(B, J, c.Covered.X, c.Covered.Y), clMaroon);
    EXPECT_EQ(PixelOf(B, J, c.Uncovered.X, c.Uncovered.Y), clGray);
    J->SetJumperState(jsRight);
    // The cap moves to the other end, so the two expected colours change places while the points
    // stay the same.
    B = Render(Form);
    EXPECT_EQ(PixelOf(B, J, c.Covered.X, c.Covered.Y), clGray);
    EXPECT_EQ(PixelOf(B, J, c.Uncovered.X, c.Uncovered.Y), clMaroon);
    delete J;
  }
}

TEST_F(JumperTest, SizeFollowsAnAxisChangeOnlyAfterTheFirstPaint) {
  auto* J = Place<TTwoJumper>(Form, 10, 10);
  // Without this paint the jumper would count as not yet shown, and the change of axis below would
  // leave its size alone.
  Render(Form);  // shown once
  J->SetOrientation(otLeft);
  EXPECT_EQ(J->Width(), 34);  // the writer itself does not resize
  Render(Form);               // this paint exchanges the size
  EXPECT_EQ(J->Width(), 18);
  EXPECT_EQ(J->Height(), 34);
  TShot B = Render(Form);     // the repaint in the new size
  EXPECT_EQ(J->Width(), 18);  // exchanged once only
  // Pins one above the other.
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 18, 17), clYellow), Rect(6, 8, 12, 14));
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 17, 18, 34), clYellow), Rect(6, 20, 12, 26));

  J->SetOrientation(otRight);  // same axis: no exchange
  Render(Form);
  EXPECT_EQ(J->Width(), 18);
  J->SetOrientation(otUp);
  Render(Form);
  // A further paint after the exchange must not swap the size back.
  Render(Form);
  EXPECT_EQ(J->Width(), 34);
  EXPECT_EQ(J->Height(), 18);

  J->SetOrientation(otDown);  // half turn, size unchanged
  B = Render(Form);
  EXPECT_EQ(J->Width(), 34);
  EXPECT_EQ(J->Height(), 18);
  // The pins lie 8 pixels from either end, so a half turn brings one exactly onto the other's
  // place and the rectangle equals the upright one.
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 17, 18), clYellow), Rect(8, 6, 14, 12));
}

TEST_F(JumperTest, PageSizedTurnedJumperKeepsItsSizeAtTheFirstPaint) {
  // As the board page's InJumper: 18 x 34, otRight, set before any paint.
  auto* J = Place<TTwoJumper>(Form, 208, 8);
  J->SetBounds(208, 8, 18, 34);
  // Bounds and orientation are both written before the first paint, so the 18 x 34 is taken as the
  // turned size already.
  J->SetOrientation(otRight);
  TShot B = Render(Form);
  // The second paint would reveal an exchange that was merely put off.
  B = Render(Form);
  EXPECT_EQ(J->Width(), 18);
  EXPECT_EQ(J->Height(), 34);
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 0, 18, 17), clYellow), Rect(6, 8, 12, 14));
  EXPECT_EQ(BoundsOfColor(B, J, Rect(0, 17, 18, 34), clYellow), Rect(6, 20, 12, 26));
}

TEST_F(JumperTest, WritersRepaintOnlyOnChangeAndFireNoEvent) {
  auto* Two = Place<TCountingTwo>(Form, 10, 10);
  auto* Three = Place<TCountingThree>(Form, 60, 10);
  int Clicks = 0;
  Two->OnClick = [&](TObject*) { ++Clicks; };
  Three->OnClick = [&](TObject*) { ++Clicks; };
  // One write and the number of repaints it may cause. Counter points into the jumper that Write
  // changes.
  struct Step {
    const char* Name;
    std::function<void()> Write;
    int* Counter;
    int Expected;
  };
  // The order matters, since the steps share two jumpers and build on each other. JumperState
  // moves to jsRight before AllowOpen goes off, so that step does not also have to move an open
  // jumper, and the refused step needs AllowOpen to be off already.
  std::vector<Step> Steps = {
      {"Closed same", [&] { Two->SetClosed(false); }, &Two->Repaints, 0},
      {"Closed new", [&] { Two->SetClosed(true); }, &Two->Repaints, 1},
      {"BaseColor same", [&] { Two->SetBaseColor(clGray); }, &Two->Repaints, 0},
      {"BaseColor new", [&] { Two->SetBaseColor(clNavy); }, &Two->Repaints, 1},
      {"PinColor same", [&] { Two->SetPinColor(clYellow); }, &Two->Repaints, 0},
      {"PinColor new", [&] { Two->SetPinColor(clLime); }, &Two->Repaints, 1},
      {"JumperColor same", [&] { Two->SetJumperColor(clMaroon); }, &Two->Repaints, 0},
      {"JumperColor new", [&] { Two->SetJumperColor(clPurple); }, &Two->Repaints, 1},
      {"BorderStyle same", [&] { Two->SetBorderStyle(bsSingle); }, &Two->Repaints, 0},
      {"BorderStyle new", [&] { Two->SetBorderStyle(bsNone); }, &Two->Repaints, 1},
      {"Orientation same", [&] { Two->SetOrientation(otUp); }, &Two->Repaints, 0},
      {"Orientation new", [&] { Two->SetOrientation(otDown); }, &Two->Repaints, 1},
      {"JumperState same", [&] { Three->SetJumperState(jsOpen); }, &Three->Repaints, 0},
      {"JumperState new", [&] { Three->SetJumperState(jsRight); }, &Three->Repaints, 1},
      {"AllowOpen same", [&] { Three->SetAllowOpen(true); }, &Three->Repaints, 0},
      {"AllowOpen new", [&] { Three->SetAllowOpen(false); }, &Three->Repaints, 1},
      {"JumperState open refused", [&] { Three->SetJumperState(jsOpen); }, &Three->Repaints, 0},
      {"Three BaseColor same", [&] { Three->SetBaseColor(clGray); }, &Three->Repaints, 0},
      {"Three BorderStyle new", [&] { Three->SetBorderStyle(bsNone); }, &Three->Repaints, 1},
  };
  for (const Step& s : Steps) {
    SCOPED_TRACE(s.Name);
    // The difference is taken per step, so repaints from placing the controls or from earlier
    // steps do not count.
    const int Before = *s.Counter;
    s.Write();
    EXPECT_EQ(*s.Counter - Before, s.Expected);
  }
  EXPECT_TRUE(Two->Closed());
  // Still jsRight: the refused write to jsOpen changed nothing, besides causing no repaint.
  EXPECT_EQ(Three->JumperState(), jsRight);
  EXPECT_EQ(Clicks, 0);
}

TEST_F(JumperTest, AllowOpenOffMovesAnOpenJumperToLeft) {
  auto* J = Place<TThreeJumper>(Form, 10, 10);
  // The move to jsLeft can only be seen from an open start.
  ASSERT_EQ(J->JumperState(), jsOpen);
  J->SetAllowOpen(false);
  EXPECT_EQ(J->JumperState(), jsLeft);
  // While AllowOpen is off, writing jsOpen is ignored without an error and the state stays.
  J->SetJumperState(jsOpen);
  EXPECT_EQ(J->JumperState(), jsLeft);
  J->SetAllowOpen(true);
  J->SetJumperState(jsOpen);
  EXPECT_EQ(J->JumperState(), jsOpen);
}

TEST_F(JumperTest, ThreePinClickCycles) {
  // Seen lists the state after each click. With AllowOpen the cycle is open, left, right and open
  // again; without it, left and right alternate.
  struct Case {
    bool AllowOpen;
    TJumperState Start;
    std::vector<TJumperState> Seen;
  } Cases[] = {
      {true, jsOpen, {jsLeft, jsRight, jsOpen, jsLeft}},
      {false, jsRight, {jsLeft, jsRight, jsLeft, jsRight}},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.AllowOpen);
    auto* J = Place<TThreeJumper>(Form, 10, 10);
    // AllowOpen comes first, as switching it off moves the open jumper to jsLeft; Start is then
    // written on top of that.
    J->SetAllowOpen(c.AllowOpen);
    J->SetJumperState(c.Start);
    std::vector<TJumperState> Seen;
    J->OnClick = [&](TObject* Sender) {
      EXPECT_EQ(Sender, J);
      Seen.push_back(J->JumperState());  // OnClick sees the new state
    };
    for (size_t i = 0; i < c.Seen.size(); ++i) {
      TestInput::Click(TestInput::CenterOf(J));
      TestInput::ProcessEvents();
    }
    EXPECT_EQ(Seen, c.Seen);
    delete J;
  }
}

TEST_F(JumperTest, TwoPinClickTogglesThenFiresOnClick) {
  auto* J = Place<TTwoJumper>(Form, 10, 10);
  std::vector<bool> Seen;
  // Records Closed at the moment of the event. A toggle that came after OnClick would give false,
  // true instead of true, false.
  J->OnClick = [&](TObject*) { Seen.push_back(J->Closed()); };
  TestInput::Click(TestInput::CenterOf(J));
  TestInput::ProcessEvents();
  TestInput::Click(TestInput::CenterOf(J));
  EXPECT_EQ(Seen, (std::vector<bool>{true, false}));
}

TEST_F(JumperTest, DisabledJumpersIgnoreClicksAndLookTheSame) {
  auto* Two = Place<TTwoJumper>(Form, 10, 10);
  auto* Three = Place<TThreeJumper>(Form, 60, 10);
  // An enabled, untouched jumper on the same background serves as the reference picture for the
  // disabled one.
  auto* Ref = Place<TTwoJumper>(Form, 10, 60);
  int Clicks = 0;
  Two->OnClick = [&](TObject*) { ++Clicks; };
  Three->OnClick = [&](TObject*) { ++Clicks; };
  Two->SetEnabled(false);
  Three->SetEnabled(false);
  TestInput::Click(TestInput::CenterOf(Two));
  TestInput::ProcessEvents();
  TestInput::Click(TestInput::CenterOf(Three));
  EXPECT_FALSE(Two->Closed());
  EXPECT_EQ(Three->JumperState(), jsOpen);
  EXPECT_EQ(Clicks, 0);
  const TShot B = Render(Form);
  int Differences = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 34; ++x)
      if (PixelOf(B, Two, x, y) != PixelOf(B, Ref, x, y)) ++Differences;
  EXPECT_EQ(Differences, 0);
}

TEST_F(JumperTest, DoubleClickCountsAsOneClick) {
  auto* Two = Place<TTwoJumper>(Form, 10, 10);
  auto* Three = Place<TThreeJumper>(Form, 60, 10);
  int Clicks = 0;
  Two->OnClick = [&](TObject*) { ++Clicks; };
  Three->OnClick = [&](TObject*) { ++Clicks; };
  TestInput::DoubleClick(TestInput::CenterOf(Two));
  TestInput::ProcessEvents();
  TestInput::DoubleClick(TestInput::CenterOf(Three));
  // Two toggles would have left it open again, and two steps would have taken the three-pin jumper
  // to jsRight.
  EXPECT_TRUE(Two->Closed());
  EXPECT_EQ(Three->JumperState(), jsLeft);
  // One event from each jumper.
  EXPECT_EQ(Clicks, 2);
}

// Sizes far below the drawing's own: nothing is drawn outside the control
// and nothing fails (the sanitiser build watches the memory).
TEST_F(JumperTest, TinySizesPaintSafely) {
  // Includes an empty control, a single pixel, and shapes where just one side is too small for the
  // pins.
  const TPictureSize Sizes[] = {{0, 0}, {1, 1}, {3, 2}, {2, 17}, {5, 40}};
  for (const TPictureSize& S : Sizes)
    for (TOrientationType O : {otUp, otDown, otLeft, otRight}) {
      SCOPED_TRACE(std::to_string(S.Width) + "x" + std::to_string(S.Height) + "/" + std::to_string(O));
      auto* Two = Place<TTwoJumper>(Form, 20, 20);
      auto* Three = Place<TThreeJumper>(Form, 80, 20);
      auto* Dip = Place<TDipSwitch>(Form, 140, 20);
      // With a cap set, the cap's drawing code runs at these sizes too.
      Three->SetJumperState(jsLeft);
      for (TGraphicControl* C : std::initializer_list<TGraphicControl*>{Two, Three, Dip}) {
        // Set before the first paint, so a quarter turn does not exchange the size and the points
        // checked below stay at S.
        C->SetBounds(C->Left(), C->Top(), S.Width, S.Height);
      }
      Two->SetOrientation(O);
      Three->SetOrientation(O);
      Dip->SetOrientation(O);
      const TShot B = Render(Form);
      // The form around the controls keeps its colour.
      for (TGraphicControl* C : std::initializer_list<TGraphicControl*>{Two, Three, Dip}) {
        // Four points just outside the control: beyond the top left and bottom right corners,
        // right of the top row and below the left column. For 0 x 0 the last three are the
        // control's own origin, which must then be red as well.
        EXPECT_EQ(PixelOf(B, C, -1, -1), clRed);
        EXPECT_EQ(PixelOf(B, C, S.Width, S.Height), clRed);
        EXPECT_EQ(PixelOf(B, C, S.Width, 0), clRed);
        EXPECT_EQ(PixelOf(B, C, 0, S.Height), clRed);
      }
      delete Two;
      delete Three;
      delete Dip;
    }
}

}  // namespace
