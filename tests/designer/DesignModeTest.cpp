// The component set's design-mode behaviour as the designer shows it: pages
// opened or started in the designer, painted on the design form.
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/ChildTest.h"

using DesignModeTest = DesignerTest;

namespace {
// The colour at a client point of the design form, as the screen shows it.
TColor ShownAt(const TForm& Form, TPoint Client) {
  TBitmap shot;
  TestInput::GrabClient(&Form, Rect(Client.X, Client.Y, Client.X + 1, Client.Y + 1), shot);
  return shot.Pixel(0, 0) & 0xFFFFFF;
}
}  // namespace

// The board image draws a dashed frame and keeps the photograph's
// proportions; it does not centre itself.
TEST_F(DesignModeTest, TheBoardImageKeepsItsProportionsAndShowsADashedFrame) {
  Document->NewFromPhotograph(FixtureFile("grey-8x8.jpg"));
  ShowSettled();
  auto* image = Find<TBoardImage>("BoardImage1");
  ASSERT_NE(image, nullptr);
  // The photograph unstretched in its top-left corner: the frame shows
  // beside it.
  ASSERT_TRUE(Document->Edit("Size", [&] {
    Document->RootForm()->SetClientWidth(400);
    Document->RootForm()->SetClientHeight(300);
    image->SetAutoSize(false);
    image->SetBounds(8, 8, 201, 40);
  }));
  TestInput::WaitUntil([&] { return image->Height() != 40; });
  // Square photograph: Height follows Width; the page took the change in.
  EXPECT_EQ(image->Height(), 201);
  // Taken in at the notice that follows the paint, not during it.
  EXPECT_TRUE(TestInput::WaitUntil([&] { return Document->PageText().find(R"("Height": 201)") != std::string::npos; }));
  EXPECT_EQ((TPoint{image->Left(), image->Top()}), (TPoint{8, 8}));
  // The frame's top edge beside the photograph: dashes of the pen with
  // gaps of the panel's colour; the bottom edge the same.
  for (const int y : {8, 8 + 201 - 1}) {
    SCOPED_TRACE(y);
    int dark = 0, gaps = 0;
    for (int x = 8 + 16; x < 8 + 201; ++x) (ShownAt(*Document->RootForm(), {x, y}) == clBlack ? dark : gaps)++;
    EXPECT_GT(dark, 40);
    EXPECT_GT(gaps, 40);
  }
  // Inside the frame no pen.
  EXPECT_NE(ShownAt(*Document->RootForm(), {100, 100}), clBlack);
}

// A circle rebuilds its images at every paint and makes no menu entry.
TEST_F(DesignModeTest, CirclesFollowEveryPaintAndMakeNoMenuEntry) {
  OpenBoardPage();
  auto* menu = Find<TMainMenu>("MainMenu1");
  ASSERT_NE(menu, nullptr);
  // The page's own entries only: File and Help.
  EXPECT_EQ(menu->Items()->Count(), 2);
  auto* circle =
      dynamic_cast<TBoardHighlight*>(Document->Add("TBoardHighlight", Find<TComponent>("BoardImage1"), {16, 16}));
  ASSERT_NE(circle, nullptr);
  ASSERT_TRUE(Document->Edit("Size", [&] { circle->SetBounds(16, 16, 65, 65); }));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(circle).IdleImage().Width() == 65; }));
  EXPECT_FALSE(Probe(circle).Prepared());
  EXPECT_EQ(Probe(circle).MainMenu(), nullptr);
  EXPECT_EQ(menu->Items()->Count(), 2);
  // Another kind of circle: the next paint shows its colour.
  const TColor before = Probe(circle).IdleImage().Pixel(32, 4) & 0xFFFFFF;
  ASSERT_TRUE(Document->Edit("Set HighlightType", [&] { circle->SetHighlightType(htCalibration); }));
  EXPECT_TRUE(TestInput::WaitUntil([&] { return (Probe(circle).IdleImage().Pixel(32, 4) & 0xFFFFFF) != before; }));
  EXPECT_FALSE(Probe(circle).Prepared());
  // Moved over another part of the photograph, it shades what lies there now.
  const TColor calibration = Probe(circle).IdleImage().Pixel(32, 4) & 0xFFFFFF;
  ASSERT_TRUE(Document->Edit("Move", [&] { circle->SetBounds(300, 300, 65, 65); }));
  EXPECT_TRUE(TestInput::WaitUntil([&] { return (Probe(circle).IdleImage().Pixel(32, 4) & 0xFFFFFF) != calibration; }));
  EXPECT_EQ(menu->Items()->Count(), 2);
}

// Hidden at its first paint, the panel is still shown and found on the
// design form, so it can be edited.
TEST_F(DesignModeTest, TheRadioPanelHidesAtItsFirstPaintYetStaysOnTheForm) {
  Document->NewFromPhotograph(FixtureFile("grey-8x8.jpg"));
  ShowSettled();
  ASSERT_TRUE(Document->Edit("Size", [&] {
    Document->RootForm()->SetClientWidth(400);
    Document->RootForm()->SetClientHeight(300);
  }));
  auto* panel = dynamic_cast<TRadioPanel*>(Document->Add("TRadioPanel", Document->Root(), {8, 24}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Document->Edit("Set Visible", [&] { panel->SetVisible(true); }));
  EXPECT_TRUE(panel->Visible());
  EXPECT_FALSE(panel->DesignHidden());
  EXPECT_TRUE(TestInput::WaitUntil([&] { return panel->DesignHidden(); }));
  EXPECT_FALSE(panel->Visible());
  // Taken into the page once the paint is over, without an undo step of its own.
  EXPECT_TRUE(
      TestInput::WaitUntil([&] { return Document->PageText().find(R"("Visible": true)") == std::string::npos; }));
  EXPECT_EQ(Document->UndoDescription(), "Set Visible");
  EXPECT_EQ(Designer->Surface()->ControlAt({20, 40}), panel);
  // A later paint leaves Visible alone.
  ASSERT_TRUE(Document->Edit("Set Visible", [&] { panel->SetVisible(true); }));
  TestInput::RunFor(50);
  EXPECT_TRUE(panel->Visible());
  // What the panel holds is drawn on the form: a jumper added to it.
  auto* jumper = dynamic_cast<TControl*>(Document->Add("TTwoJumper", panel, {16, 16}));
  ASSERT_NE(jumper, nullptr);
  const TRect drawn = Designer->Surface()->BoundsInForm(*jumper);
  EXPECT_TRUE(TestInput::WaitUntil([&] {
    TBitmap shot;
    TestInput::GrabClient(Document->RootForm(), drawn, shot);
    int marked = 0;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x) marked += (shot.Pixel(x, y) & 0xFFFFFF) == clBlack;
    return marked > 20;
  }));
  EXPECT_EQ(Designer->Surface()->ControlAt({drawn.Left + 4, drawn.Top + 4}), jumper);
}

// A circle linked to a panel that another circle (of another title) holds:
// the conflict's message, then the question for a linked circle.
TEST_F(DesignModeTest, LinkingAPanelAnotherCircleHoldsShowsTheTwoMessages) {
  Document->NewFromPhotograph(BoardPhoto);
  ShowSettled();
  TComponent* image = Find<TComponent>("BoardImage1");
  auto* first = dynamic_cast<TRadioPanel*>(Document->Add("TRadioPanel", Document->Root(), {8, 8}));
  auto* second = dynamic_cast<TRadioPanel*>(Document->Add("TRadioPanel", Document->Root(), {8, 120}));
  auto* a = dynamic_cast<TBoardHighlight*>(Document->Add("TBoardHighlight", image, {16, 16}));
  auto* b = dynamic_cast<TBoardHighlight*>(Document->Add("TBoardHighlight", image, {96, 16}));
  ASSERT_TRUE(a && b && first && second);
  ASSERT_TRUE(Document->Edit("Link", [&] {
    a->SetTitle("&Pair");
    b->SetTitle("&Other");
    a->SetRadioPanel(first);
  }));
  Application->ClearMessageBoxLog();
  Document->Edit("Set RadioPanel", [&] { b->SetRadioPanel(first); });
  EXPECT_EQ(b->RadioPanel(), nullptr);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "RadioPanel1 has already been assigned to BoardHighlight1.");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_ICONERROR | MB_OK);
  // Nothing changed, so no undo step.
  EXPECT_EQ(Document->UndoDescription(), "Link");

  // Same title: the two circles are linked; moving one to the other panel
  // asks about the other, and Yes moves it too.
  ASSERT_TRUE(Document->Edit("Set Title", [&] { b->SetTitle("&Pair"); }));
  ASSERT_TRUE(Document->Edit("Set RadioPanel", [&] { b->SetRadioPanel(first); }));
  Application->ClearMessageBoxLog();
  Answer = IDYES;
  ASSERT_TRUE(Document->Edit("Set RadioPanel", [&] { a->SetRadioPanel(second); }));
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text,
            "BoardHighlight1's RadioPanel property changed. Synchronize linked component BoardHighlight2?");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_ICONQUESTION | MB_YESNO);
  EXPECT_EQ(b->RadioPanel(), second);
  // Undo puts both links back; reading the page asks nothing.
  Application->ClearMessageBoxLog();
  Document->Undo();
  EXPECT_EQ(Find<TBoardHighlight>("BoardHighlight1")->RadioPanel(), Find<TRadioPanel>("RadioPanel1"));
  EXPECT_EQ(Find<TBoardHighlight>("BoardHighlight2")->RadioPanel(), Find<TRadioPanel>("RadioPanel1"));
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

// The supporter builds its header line and windows at run time; opened in
// the designer it builds nothing, though the program has a main window.
TEST(DesignModeSupporter, TheSupporterBuildsNothing) {
  const TChildResult run = RunChildTest({"DesignModeSupporterChild.DISABLED_TheSupporterBuildsNothing", {}, 60});
  EXPECT_TRUE(run.Passed) << run.Output;
}

TEST(DesignModeSupporterChild, DISABLED_TheSupporterBuildsNothing) {
  RegisterBoardPageOnce();
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  TScratchFolder scratch("designer");
  std::filesystem::copy_file(DesignerTest::AppFile("BoardPage.json"), scratch.Path() / "BoardPage.json");
  std::filesystem::copy_file(DesignerTest::AppFile("BoardPhoto.jpg"), scratch.Path() / "BoardPhoto.jpg");
  TDesignDocument document;
  document.Open(scratch.Path() / "BoardPage.json");
  auto* designed = dynamic_cast<TSetupSupporter*>(document.Root()->FindComponent("SetSup"));
  ASSERT_NE(designed, nullptr);
  const int forms = Screen->FormCount();
  bool done = true;
  designed->ApplicationIdle(nullptr, done);
  EXPECT_EQ(designed->HeaderLabel(), nullptr);
  EXPECT_EQ(Screen->FormCount(), forms);
  // The same call on a supporter at run time builds them.
  auto* running = new TSetupSupporter(main);
  running->ApplicationIdle(nullptr, done);
  EXPECT_NE(running->HeaderLabel(), nullptr);
  EXPECT_GT(Screen->FormCount(), forms);
}
