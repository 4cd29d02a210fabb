// Highlight circles driven by real pointer moves and clicks over a demo page.
#include <gtest/gtest.h>

#include "BoardFixture.h"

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
  EXPECT_FLOAT_EQ(Circle.IdleStrength(), 0.5f);
  EXPECT_FLOAT_EQ(Circle.HoverStrength(), 0.75f);
  EXPECT_FLOAT_EQ(Circle.BrightStrength(), 1.0f);
  EXPECT_TRUE(Circle.CreatePopup());
  EXPECT_TRUE(Circle.ControlStyle() & csReplicatable);
  EXPECT_FALSE(Circle.Lit());
  EXPECT_FALSE(Circle.Prepared());
  EXPECT_EQ(Circle.Popup(), nullptr);
  Circle.SetHighlightType(htOptions);
  EXPECT_EQ(Circle.RingColor(), static_cast<TColor>(0xFF0000));
  EXPECT_FLOAT_EQ(Circle.IdleStrength(), 0.25f);
  EXPECT_FLOAT_EQ(Circle.HoverStrength(), 0.5f);
  Circle.SetHighlightType(htCalibration);
  EXPECT_EQ(Circle.RingColor(), static_cast<TColor>(0x0000FF));
  Circle.SetTitle("&3.3 Volt Source");
  EXPECT_EQ(Circle.PlainTitle(), "3.3 Volt Source");
  EXPECT_EQ(Circle.TitleIdent(), "VoltSource");
}

TEST_F(Highlight, FirstPaintBuildsTheImagesFromThePictureBeneath) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  EXPECT_EQ(C->IdleImage().Pixel(32, 4) & 0xFFFFFF, kIdlePeak);
  EXPECT_EQ(C->HoverImage().Pixel(32, 4) & 0xFFFFFF, kHoverPeak);
  EXPECT_EQ(C->BrightImage().Pixel(32, 4) & 0xFFFFFF, kBrightPeak);
  EXPECT_EQ(C->IdleImage().Pixel(32, 32) & 0xFFFFFF, RGB(20, 20, 0));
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
  EXPECT_EQ(C->ImagePart(), Bounds(Half, Half, 600, 559));
  EXPECT_EQ(C->IdleImage().Width(), 600);
  EXPECT_EQ(C->HoverImage().Height(), 559);
  // The middle of the circle, over the black board: the light tint.
  EXPECT_EQ(BoardPixel(300, 280), RGB(20, 20, 0));
}

TEST_F(Highlight, HoverOpensThePopupWithTheBrightRingAndLeavingClosesIt) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::MoveMouse(On(C));
  ASSERT_NE(C->Popup(), nullptr);
  EXPECT_TRUE(C->Lit());
  EXPECT_TRUE(C->Popup()->Visible());
  EXPECT_FALSE(C->Pinned());
  ASSERT_TRUE(TestInput::WaitUntil([&] { return C->PopupActive(); }));
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kBrightPeak);
  EXPECT_EQ(C->Popup()->Caption(), "Ring");

  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(C->Popup()->Visible());
  EXPECT_FALSE(C->Lit());
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !C->PopupActive(); }));
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
}

TEST_F(Highlight, LitButInactivePopupShowsTheMediumRing) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::Click(On(C));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return C->PopupActive(); }));
  // The main window takes the activation back: lit, popup open but inactive.
  Form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !C->PopupActive(); }));
  EXPECT_TRUE(C->Lit());
  EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kHoverPeak);
}

TEST_F(Highlight, ClickPinsAndThePopupStaysAfterLeaving) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::Click(On(C));
  EXPECT_TRUE(C->Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(C->Popup()->Visible());
  EXPECT_TRUE(C->Lit());
  // Without the close-on-leave flag, passing through the popup closes nothing.
  TestInput::MoveMouse(TestInput::CenterOf(static_cast<TControl*>(C->Popup()->FindComponent("StatusMemo"))));
  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(C->Popup()->CloseOnLeave());
  EXPECT_TRUE(C->Popup()->Visible());
  // Entering again changes nothing; a second click keeps it pinned.
  TestInput::Click(On(C));
  EXPECT_TRUE(C->Pinned());
  EXPECT_TRUE(C->Popup()->Visible());

  // Done closes; the next hover shows the same window, unpinned.
  TPopupForm* Popup = C->Popup();
  auto* Done = static_cast<TButton*>(Popup->FindComponent("DoneButton"));
  ASSERT_NE(Done, nullptr);
  TestInput::Click(TestInput::CenterOf(Done));
  EXPECT_FALSE(Popup->Visible());
  EXPECT_FALSE(C->Lit());
  EXPECT_TRUE(C->Pinned());  // cleared only when the hidden popup is shown again
  TestInput::MoveMouse(On(C));
  EXPECT_EQ(C->Popup(), Popup);
  EXPECT_TRUE(Popup->Visible());
  EXPECT_FALSE(C->Pinned());
}

TEST_F(Highlight, MovingStraightIntoThePopupPinsItUntilThePointerLeavesThePopup) {
  TBoardHighlight* C = AddCircle("Ring", "&Ring", htSettings, 100, 100);
  ShowPage();
  TestInput::MoveMouse(On(C));
  TPopupForm* Popup = C->Popup();
  ASSERT_NE(Popup, nullptr);
  const TRect Outer = Popup->BoundsRect();
  // Into the popup, over its memo (a child control).
  auto* Memo = static_cast<TControl*>(Popup->FindComponent("StatusMemo"));
  ASSERT_NE(Memo, nullptr);
  TestInput::MoveMouse(TestInput::CenterOf(Memo));
  EXPECT_TRUE(Popup->Visible());
  EXPECT_TRUE(C->Pinned());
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
  EXPECT_FALSE(C->Lit());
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
  EXPECT_TRUE(A->Lit());
  EXPECT_TRUE(B->Lit());
  EXPECT_FALSE(OtherType->Lit());
  EXPECT_FALSE(OtherTitle->Lit());
  // One shared popup, built by the circle entered first.
  ASSERT_NE(A->Popup(), nullptr);
  EXPECT_EQ(B->Popup(), nullptr);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return A->PopupActive() && B->PopupActive(); }));
  EXPECT_EQ(BoardPixel(300 + 32, 100 + 4), kBrightPeak);
  EXPECT_EQ(BoardPixel(100 + 32, 300 + 4), RGB(128, 0, 0));  // the red ring stays idle

  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(A->Lit());
  EXPECT_FALSE(B->Lit());
  EXPECT_FALSE(A->Popup()->Visible());

  // Entering the partner shows the same popup; leaving it closes it again.
  TestInput::MoveMouse(On(B));
  EXPECT_TRUE(A->Lit());
  EXPECT_TRUE(B->Lit());
  EXPECT_EQ(B->Popup(), nullptr);
  EXPECT_TRUE(A->Popup()->Visible());
  TestInput::MoveMouse(OffCircles());
  EXPECT_FALSE(A->Popup()->Visible());
  EXPECT_FALSE(B->Lit());

  // The same title of another type is not linked: it builds a popup of its own.
  TestInput::MoveMouse(On(OtherType));
  EXPECT_TRUE(OtherType->Lit());
  EXPECT_FALSE(A->Lit());
  ASSERT_NE(OtherType->Popup(), nullptr);
  EXPECT_EQ(OtherType->Popup()->Tag(), htCalibration);
  EXPECT_EQ(A->Popup()->Tag(), htSettings);
}

TEST_F(Highlight, ClickOnAPartnerPinsTheSharedPopup) {
  TBoardHighlight* A = AddCircle("LinkA", "&Link", htSettings, 100, 100);
  TBoardHighlight* B = AddCircle("LinkB", "&Link", htSettings, 300, 100);
  ShowPage();
  TestInput::MoveMouse(On(A));
  TestInput::Click(On(B));
  EXPECT_TRUE(A->Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(A->Popup()->Visible());
  EXPECT_TRUE(A->Lit());
  EXPECT_TRUE(B->Lit());
  // The close box unlights the whole group like Done.
  TestInput::CloseBox(A->Popup());
  EXPECT_FALSE(A->Popup()->Visible());
  EXPECT_FALSE(A->Lit());
  EXPECT_FALSE(B->Lit());
}

TEST_F(Highlight, WithoutCreatePopupACircleLightsButOpensNothing) {
  TBoardHighlight* Quiet = AddCircle("Quiet", "&Quiet", htSettings, 100, 100);
  Quiet->SetCreatePopup(false);
  ShowPage();
  TestInput::MoveMouse(On(Quiet));
  EXPECT_TRUE(Quiet->Lit());
  EXPECT_EQ(Quiet->Popup(), nullptr);
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Quiet->Lit());  // no popup of its group ever closes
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
  EXPECT_TRUE(A->PopupActive());
  EXPECT_TRUE(B->PopupActive());
  EXPECT_FALSE(Middle->PopupActive());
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
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Alone->Prepared() && Twin->Prepared(); }));
  EXPECT_EQ(Alone->MainMenu(), nullptr);
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Help"}));
  TestInput::MoveMouse(TestInput::CenterOf(Alone));
  EXPECT_TRUE(Alone->Lit());
  EXPECT_FALSE(Twin->Lit());
  ASSERT_NE(Alone->Popup(), nullptr);
  TestInput::Click(TestInput::CenterOf(Alone));
  EXPECT_TRUE(Alone->Pinned());
  TestInput::MoveMouse(OffCircles());
  EXPECT_TRUE(Alone->Popup()->Visible());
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
    ASSERT_NE(C->Popup(), nullptr);
    TestInput::MoveMouse(OffCircles());
    ASSERT_FALSE(C->Popup()->Visible());
    TestInput::WindowSystemActivates(*C->Popup());
    TestInput::Idle();
    EXPECT_FALSE(C->Popup()->Active());
    EXPECT_NE(Screen->ActiveForm(), C->Popup());
    EXPECT_FALSE(C->PopupActive());
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);

    TestInput::MoveMouse(On(C));
    ASSERT_TRUE(C->Popup()->Visible());
    EXPECT_TRUE(TestInput::WaitUntil([&] { return C->PopupActive(); }));
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kBrightPeak);
    TestInput::MoveMouse(OffCircles());
    EXPECT_TRUE(TestInput::WaitUntil([&] { return !C->PopupActive(); }));
    EXPECT_EQ(BoardPixel(100 + 32, 100 + 4), kIdlePeak);
  }
}
