// Highlight circles driven by real pointer moves and clicks over a demo page.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {
// Ring pixels of a 65 x 65 settings circle over black (red, green, blue).
const TColor kIdlePeak = RGB(128, 128, 0);
const TColor kHoverPeak = RGB(191, 191, 0);
const TColor kBrightPeak = RGB(255, 255, 255);
}  // namespace

class Highlight : public BoardPage {};

TEST_F(Highlight, ConstructedState) {
  TBoardHighlight Circle(nullptr);
  EXPECT_EQ(Circle.Width(), 65);
  EXPECT_EQ(Circle.Height(), 65);
  EXPECT_EQ(Circle.HighlightType(), htSettings);
  EXPECT_EQ(Circle.RingColor(), static_cast<TColor>(0x00FFFF));
  EXPECT_FLOAT_EQ(Probe(Circle).IdleStrength(), 0.5f);
  EXPECT_FLOAT_EQ(Probe(Circle).HoverStrength(), 0.75f);
  EXPECT_FLOAT_EQ(Probe(Circle).BrightStrength(), 1.0f);
  EXPECT_TRUE(Circle.CreatePopup());
  EXPECT_TRUE(Circle.ControlStyle() & csReplicatable);
  EXPECT_FALSE(Probe(Circle).Lit());
  EXPECT_FALSE(Probe(Circle).Prepared());
  EXPECT_EQ(Probe(Circle).Popup(), nullptr);
  Circle.SetHighlightType(htOptions);
  EXPECT_EQ(Circle.RingColor(), static_cast<TColor>(0xFF0000));
  EXPECT_FLOAT_EQ(Probe(Circle).IdleStrength(), 0.25f);
  EXPECT_FLOAT_EQ(Probe(Circle).HoverStrength(), 0.5f);
  Circle.SetHighlightType(htCalibration);
  EXPECT_EQ(Circle.RingColor(), static_cast<TColor>(0x0000FF));
  Circle.SetTitle("&3.3 Volt Source");
  EXPECT_EQ(Circle.PlainTitle(), "3.3 Volt Source");
  EXPECT_EQ(Probe(Circle).TitleIdent(), "VoltSource");
}

TEST_F(Highlight, FirstPaintBuildsTheImagesFromThePictureBeneath) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  EXPECT_EQ(Probe(C).IdleImage().Pixel(32, 4) & 0xFFFFFF, kIdlePeak);
  EXPECT_EQ(Probe(C).HoverImage().Pixel(32, 4) & 0xFFFFFF, kHoverPeak);
  EXPECT_EQ(Probe(C).BrightImage().Pixel(32, 4) & 0xFFFFFF, kBrightPeak);
  EXPECT_EQ(Probe(C).IdleImage().Pixel(32, 32) & 0xFFFFFF, RGB(20, 20, 0));
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 32), RGB(20, 20, 0));
  EXPECT_EQ(BoardPixel(100, 100), clBlack);

  // Later changes of type or size do not rebuild the images.
  C->SetHighlightType(htCalibration);
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
}

// A circle far larger than its board makes its rings for the part that the
// board shows (before, three pictures of its full size: gigabytes).
TEST_F(Highlight, AHugeCircleMakesItsRingsForThePartItsBoardShows) {
  const int Half = MaxCoordinate / 2;
  TBoardHighlight* C = AddCircle("Huge", "&Huge", htSettings, -Half, -Half, MaxCoordinate, MaxCoordinate);
  ShowPage();
  EXPECT_EQ(Probe(C).ImagePart(), Bounds(Half, Half, 600, 559));
  EXPECT_EQ(Probe(C).IdleImage().Width(), 600);
  EXPECT_EQ(Probe(C).HoverImage().Height(), 559);
  // The middle of the circle, over the black board: the light tint.
  EXPECT_EQ(BoardPixel(300, 280), RGB(20, 20, 0));
}

TEST_F(Highlight, HoverOpensThePopupWithTheBrightRingAndLeavingClosesIt) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::MoveMouse(On(C));
  ASSERT_NE(Probe(C).Popup(), nullptr);
  EXPECT_TRUE(Probe(C).Lit());
  EXPECT_TRUE(Probe(C).Popup()->Visible());
  EXPECT_FALSE(Probe(C).Pinned());
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(C).PopupActive(); }));
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kBrightPeak);
  EXPECT_EQ(Probe(C).Popup()->Caption(), "Ring");

  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(Probe(C).Popup()->Visible());
  EXPECT_FALSE(Probe(C).Lit());
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Probe(C).PopupActive(); }));
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
}

TEST_F(Highlight, LitButInactivePopupShowsTheMediumRing) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::Click(On(C));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(C).PopupActive(); }));
  // The main window takes the activation back: lit, popup open but inactive.
  Form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Probe(C).PopupActive(); }));
  EXPECT_TRUE(Probe(C).Lit());
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kHoverPeak);
}

TEST_F(Highlight, ClickPinsAndThePopupStaysAfterLeaving) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::Click(On(C));
  EXPECT_TRUE(Probe(C).Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Probe(C).Popup()->Visible());
  EXPECT_TRUE(Probe(C).Lit());
  // Without the close-on-leave flag, passing through the popup closes nothing.
  TestInput::MoveMouse(TestInput::CenterOf(static_cast<TControl*>(Probe(C).Popup()->FindComponent("StatusMemo"))));
  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(Probe(C).Popup()->CloseOnLeave());
  EXPECT_TRUE(Probe(C).Popup()->Visible());
  // Entering again changes nothing; a second click keeps it pinned.
  TestInput::Click(On(C));
  EXPECT_TRUE(Probe(C).Pinned());
  EXPECT_TRUE(Probe(C).Popup()->Visible());

  // Done closes; the next hover shows the same window, unpinned.
  TPopupForm* Popup = Probe(C).Popup();
  auto* Done = static_cast<TButton*>(Popup->FindComponent("DoneButton"));
  ASSERT_NE(Done, nullptr);
  TestInput::Click(TestInput::CenterOf(Done));
  EXPECT_FALSE(Popup->Visible());
  EXPECT_FALSE(Probe(C).Lit());
  EXPECT_TRUE(Probe(C).Pinned());  // cleared only when the hidden popup is shown again
  TestInput::MoveMouse(On(C));
  EXPECT_EQ(Probe(C).Popup(), Popup);
  EXPECT_TRUE(Popup->Visible());
  EXPECT_FALSE(Probe(C).Pinned());
}

TEST_F(Highlight, MovingStraightIntoThePopupPinsItUntilThePointerLeavesThePopup) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* Popup = Probe(C).Popup();
  ASSERT_NE(Popup, nullptr);
  const TRect Outer = Popup->BoundsRect();
  // Into the popup, over its memo (a child control).
  auto* Memo = static_cast<TControl*>(Popup->FindComponent("StatusMemo"));
  ASSERT_NE(Memo, nullptr);
  TestInput::MoveMouse(TestInput::CenterOf(Memo));
  EXPECT_TRUE(Popup->Visible());
  EXPECT_TRUE(Probe(C).Pinned());
  EXPECT_TRUE(Popup->CloseOnLeave());
  TMenuItem* Entry = TopMenu("&Settings")->Items(0);
  EXPECT_TRUE(Entry->Checked());
  // Moving between the popup's children keeps it open.
  auto* Done = static_cast<TControl*>(Popup->FindComponent("DoneButton"));
  ASSERT_NE(Done, nullptr);
  TestInput::MoveMouse(TestInput::CenterOf(Done));
  EXPECT_TRUE(Popup->Visible());
  // Out of the popup (its right edge is outside): it closes and unlights.
  TestInput::MoveMouse({Outer.Right, Outer.Top + 5});
  EXPECT_FALSE(Popup->Visible());
  EXPECT_FALSE(Probe(C).Lit());
  EXPECT_FALSE(Popup->CloseOnLeave());
  EXPECT_FALSE(Entry->Checked());
}

TEST_F(Highlight, LinkedCirclesLightTogetherButNotAcrossTypesOrTitles) {
  TBoardHighlight* A = AddCircle("LinkA", "&Link", htSettings, 100, 100);
  TBoardHighlight* B = AddCircle("LinkB", "&Link", htSettings, 300, 100);
  TBoardHighlight* OtherType = AddCircle("LinkCal", "&Link", htCalibration, 100, 300);
  TBoardHighlight* OtherTitle = AddCircle("Other", "&link", htSettings, 300, 300);
  ShowPage();

  TestInput::MoveMouse(On(A));
  EXPECT_TRUE(Probe(A).Lit());
  EXPECT_TRUE(Probe(B).Lit());
  EXPECT_FALSE(Probe(OtherType).Lit());
  EXPECT_FALSE(Probe(OtherTitle).Lit());
  // One shared popup, built by the circle entered first.
  ASSERT_NE(Probe(A).Popup(), nullptr);
  EXPECT_EQ(Probe(B).Popup(), nullptr);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(A).PopupActive() && Probe(B).PopupActive(); }));
  EXPECT_EQ(BoardPixel(300 + 32, 100 + 4), kBrightPeak);
  EXPECT_EQ(BoardPixel(100 + 32, 300 + 4), RGB(128, 0, 0));  // the red ring stays idle

  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(Probe(A).Lit());
  EXPECT_FALSE(Probe(B).Lit());
  EXPECT_FALSE(Probe(A).Popup()->Visible());

  // Entering the partner shows the same popup; leaving it closes it again.
  TestInput::MoveMouse(On(B));
  EXPECT_TRUE(Probe(A).Lit());
  EXPECT_TRUE(Probe(B).Lit());
  EXPECT_EQ(Probe(B).Popup(), nullptr);
  EXPECT_TRUE(Probe(A).Popup()->Visible());
  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(Probe(A).Popup()->Visible());
  EXPECT_FALSE(Probe(B).Lit());

  // The same title of another type is not linked: it builds a popup of its own.
  TestInput::MoveMouse(On(OtherType));
  EXPECT_TRUE(Probe(OtherType).Lit());
  EXPECT_FALSE(Probe(A).Lit());
  ASSERT_NE(Probe(OtherType).Popup(), nullptr);
  EXPECT_EQ(Probe(OtherType).Popup()->Tag(), htCalibration);
  EXPECT_EQ(Probe(A).Popup()->Tag(), htSettings);
}

TEST_F(Highlight, ClickOnAPartnerPinsTheSharedPopup) {
  TBoardHighlight* A = AddCircle("LinkA", "&Link", htSettings, 100, 100);
  TBoardHighlight* B = AddCircle("LinkB", "&Link", htSettings, 300, 100);
  ShowPage();
  TestInput::MoveMouse(On(A));
  TestInput::Click(On(B));
  EXPECT_TRUE(Probe(A).Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Probe(A).Popup()->Visible());
  EXPECT_TRUE(Probe(A).Lit());
  EXPECT_TRUE(Probe(B).Lit());
  // The close box unlights the whole group like Done.
  TestInput::CloseBox(Probe(A).Popup());
  EXPECT_FALSE(Probe(A).Popup()->Visible());
  EXPECT_FALSE(Probe(A).Lit());
  EXPECT_FALSE(Probe(B).Lit());
}

TEST_F(Highlight, WithoutCreatePopupACircleLightsButOpensNothing) {
  TBoardHighlight* Quiet = AddCircle("Quiet", "&Quiet", htSettings, 100, 100);
  Quiet->SetCreatePopup(false);
  ShowPage();
  TestInput::MoveMouse(On(Quiet));
  EXPECT_TRUE(Probe(Quiet).Lit());
  EXPECT_EQ(Probe(Quiet).Popup(), nullptr);
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Probe(Quiet).Lit());  // no popup of its group ever closes
}

TEST_F(Highlight, ActivatingThePopupBringsTheLinkedCirclesToTheFront) {
  TBoardHighlight* A = AddCircle("LinkA", "&Link", htSettings, 100, 100);
  TBoardHighlight* Middle = AddCircle("Middle", "&Middle", htSettings, 200, 100);
  TBoardHighlight* B = AddCircle("LinkB", "&Link", htSettings, 300, 100);
  TBoardHighlight* Last = AddCircle("Last", "&Last", htSettings, 400, 100);
  ShowPage();
  A->PopupActivated(true);
  // A first, then each other linked circle once: both end up on top, in that order.
  ASSERT_EQ(Board->ControlCount(), 4);
  EXPECT_EQ(Board->Controls(0), Middle);
  EXPECT_EQ(Board->Controls(1), Last);
  EXPECT_EQ(Board->Controls(2), A);
  EXPECT_EQ(Board->Controls(3), B);
  EXPECT_TRUE(Probe(A).PopupActive());
  EXPECT_TRUE(Probe(B).PopupActive());
  EXPECT_FALSE(Probe(Middle).PopupActive());
}

TEST_F(Highlight, CircleOffABoardImageReachesNoPartnerAndGetsNoMenuEntry) {
  auto* Host = new TCustomPanel(Form);
  Host->SetParent(Form);
  Host->SetBounds(800, 10, 200, 100);
  auto* Alone = new TBoardHighlight(Form);
  Alone->SetParent(Host);
  Alone->SetBounds(10, 10, 65, 65);
  Alone->SetTitle("&Alone");
  auto* Twin = new TBoardHighlight(Form);
  Twin->SetParent(Host);
  Twin->SetBounds(100, 10, 65, 65);
  Twin->SetTitle("&Alone");
  Form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(Alone).Prepared() && Probe(Twin).Prepared(); }));
  EXPECT_EQ(Probe(Alone).MainMenu(), nullptr);
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Help"}));
  TestInput::MoveMouse(TestInput::CenterOf(Alone));
  EXPECT_TRUE(Probe(Alone).Lit());
  EXPECT_FALSE(Probe(Twin).Lit());
  ASSERT_NE(Probe(Alone).Popup(), nullptr);
  TestInput::Click(TestInput::CenterOf(Alone));
  EXPECT_TRUE(Probe(Alone).Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Probe(Alone).Popup()->Visible());
}

// A quick pass: the pointer crosses the circle and is gone before the window
// system has answered the popup's activation. Its late answer (or one that
// never comes) must not light the ring of a closed popup; shown again, the
// popup is active and the ring bright.
TEST_F(Highlight, AnActivationArrivingAfterTheQuickPassLeavesTheIdleRing) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  for (int Round = 0; Round < 2; ++Round) {
    SCOPED_TRACE(Round);
    TestInput::MoveMouse(On(C));
    ASSERT_NE(Probe(C).Popup(), nullptr);
    TestInput::MoveMouse(OffCircles());
    ASSERT_FALSE(Probe(C).Popup()->Visible());
    TestInput::WindowSystemActivates(*Probe(C).Popup());
    TestInput::Idle();
    EXPECT_FALSE(Probe(C).Popup()->Active());
    EXPECT_NE(Screen->ActiveForm(), Probe(C).Popup());
    EXPECT_FALSE(Probe(C).PopupActive());
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);

    TestInput::MoveMouse(On(C));
    ASSERT_TRUE(Probe(C).Popup()->Visible());
    EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(C).PopupActive(); }));
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kBrightPeak);
    TestInput::MoveMouse(OffCircles());
    EXPECT_TRUE(TestInput::WaitUntil([&] { return !Probe(C).PopupActive(); }));
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
  }
}
