// Menu entries of the circles, the check mark, Previous/Next/Done and the
// walkthrough message.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

class HighlightMenu : public BoardPage {
protected:
  // The board page's five circles, in its order.
  void AddBoardPageCircles() {
    In = AddCircle("InHighlight", "&In 2", htSettings, 344, 51, 57, 37);
    Prog = AddCircle("ProgHighlight", "Factory &Programming", htOptions, 410, 106, 60, 50);
    V3 = AddCircle("V3Highlight", "&3.3 Volt Source", htSettings, 410, 160, 60, 28);
    Cal = AddCircle("CalHighlight", "Temperature &Calibration", htCalibration, 231, 409, 65, 71);
    Pos = AddCircle("PosHighlight", "&Position In Stack", htSettings, 122, 428, 57, 33);
  }
  static TButton* Button(TBoardHighlight* C, const char* Name) {
    return Probe(C).Popup() ? static_cast<TButton*>(Probe(C).Popup()->FindComponent(Name)) : nullptr;
  }
  static bool Open(TBoardHighlight* C) { return Probe(C).Popup() && Probe(C).Popup()->Visible(); }

  TBoardHighlight *In = nullptr, *Prog = nullptr, *V3 = nullptr, *Cal = nullptr, *Pos = nullptr;
};

TEST_F(HighlightMenu, BoardPageEntriesNamesAndOrder) {
  AddBoardPageCircles();
  ShowPage();
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
  TMenuItem* Settings = TopMenu("&Settings");
  ASSERT_NE(Settings, nullptr);
  EXPECT_EQ(Settings->Name(), "Settings1");
  EXPECT_EQ(Settings->Owner(), Form);
  EXPECT_EQ(Captions(Settings), (std::vector<std::string>{"&In 2", "&3.3 Volt Source", "&Position In Stack"}));
  EXPECT_EQ(Settings->Items(0)->Name(), "In21");
  EXPECT_EQ(Settings->Items(1)->Name(), "VoltSource1");
  EXPECT_EQ(Settings->Items(2)->Name(), "PositionInStack1");
  EXPECT_EQ(Settings->Items(0)->Owner(), Form);
  EXPECT_EQ(TopMenu("&Calibration")->Name(), "Calibration1");
  EXPECT_EQ(TopMenu("&Calibration")->Items(0)->Name(), "TemperatureCalibration1");
  EXPECT_EQ(TopMenu("&Options")->Name(), "Options1");
  EXPECT_EQ(TopMenu("&Options")->Items(0)->Name(), "FactoryProgramming1");
  EXPECT_EQ(Probe(In).MainMenu(), Menu);
  for (TBoardHighlight* C : Circles) EXPECT_EQ(Probe(C).Popup(), nullptr);  // painting opens nothing
}

// A window too small for the board cuts circles off, or leaves them scrolled
// out of view: a visible circle has its entry from the board image's first
// paint all the same, in child order, and makes its rings only when it is
// painted itself. A hidden circle adds its entry when it first paints.
TEST_F(HighlightMenu, CirclesOutOfViewHaveTheirEntriesInChildOrder) {
  struct TCase {
    const char* Name;
    bool CenterOnForm;  // centred: the window cuts the board off on all sides
  };
  for (const TCase& Case : {TCase{"clipped", true}, TCase{"scrolled", false}}) {
    SCOPED_TRACE(Case.Name);
    TearDown();
    SetUp();
    Circles.clear();
    Form->SetBounds(0, 0, 500, 400);
    Board->SetCenterOnForm(Case.CenterOnForm);
    TBoardHighlight* Low = AddCircle("", "&Low", htSettings, 250, 490);
    TBoardHighlight* Shown = AddCircle("", "&Shown", htSettings, 200, 100);
    TBoardHighlight* Corner = AddCircle("", "&Corner", htCalibration, 560, 0, 40, 40);
    TBoardHighlight* Hidden = AddCircle("", "&Hidden", htSettings, 200, 180);
    Hidden->SetVisible(false);
    Form->Show();
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Board->DesignCaptured() && Probe(Shown).Prepared(); }));
    TestInput::ProcessEvents();
    ASSERT_FALSE(Probe(Low).Prepared());  // the case holds: the window shows neither
    ASSERT_FALSE(Probe(Corner).Prepared());
    EXPECT_EQ(Probe(Low).IdleImage().Width(), 0);
    EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Settings", "&Calibration", "&Help"}));
    EXPECT_EQ(Captions(TopMenu("&Settings")), (std::vector<std::string>{"&Low", "&Shown"}));
    EXPECT_EQ(Captions(TopMenu("&Calibration")), (std::vector<std::string>{"&Corner"}));
    EXPECT_EQ(Probe(Low).MainMenu(), Menu);
    EXPECT_EQ(Probe(Hidden).MainMenu(), nullptr);
    // The entry of a circle the window does not show opens its popup pinned.
    TestInput::ChooseMenu(TopMenu("&Settings")->Items(0));
    ASSERT_TRUE(Open(Low));
    EXPECT_TRUE(Probe(Low).Pinned());
    Probe(Low).Popup()->Close();
    // Shown later, the hidden circle adds its entry at its own first paint.
    Hidden->SetVisible(true);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(Hidden).Prepared(); }));
    EXPECT_EQ(Captions(TopMenu("&Settings")), (std::vector<std::string>{"&Low", "&Shown", "&Hidden"}));
    if (Case.CenterOnForm) continue;
    // Scrolled into view, a circle makes its rings; its entry stays the one.
    TestInput::Wheel(Board->ClientToScreen({200, 50}), -20);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(Low).Prepared(); }));
    EXPECT_GT(Probe(Low).IdleImage().Width(), 0);
    EXPECT_EQ(Captions(TopMenu("&Settings")), (std::vector<std::string>{"&Low", "&Shown", "&Hidden"}));
  }
}

TEST_F(HighlightMenu, TopLevelOrderIsTheSameInAnyArrivalOrder) {
  std::vector<THighlightType> Types{htSettings, htCalibration, htOptions};
  std::sort(Types.begin(), Types.end());
  do {
    for (bool WithHelp : {true, false}) {
      TearDown();
      SetUp();
      Circles.clear();
      if (!WithHelp) Menu->Items()->Remove(TopMenu("&Help"));
      int X = 10;
      for (THighlightType T : Types) AddCircle("", "&Entry", T, X += 70, 10);
      ShowPage();
      std::vector<std::string> Expected{"&File", "&Settings", "&Calibration", "&Options"};
      if (WithHelp) Expected.push_back("&Help");
      EXPECT_EQ(BarCaptions(), Expected) << Types[0] << Types[1] << Types[2] << " help " << WithHelp;
    }
  } while (std::next_permutation(Types.begin(), Types.end()));
}

TEST_F(HighlightMenu, NumberedNamesAndAwkwardTitles) {
  auto* Taken = new TMenuItem(Form);
  Taken->SetName("In21");
  TBoardHighlight* A = AddCircle("", "&In 2", htSettings, 10, 10);
  TBoardHighlight* Digits = AddCircle("", "123", htSettings, 80, 10);
  TBoardHighlight* Empty = AddCircle("", "", htCalibration, 150, 10);
  TBoardHighlight* SameTitleOtherType = AddCircle("", "&In 2", htOptions, 220, 10);
  ShowPage();
  TMenuItem* Settings = TopMenu("&Settings");
  ASSERT_NE(Settings, nullptr);
  EXPECT_EQ(Captions(Settings), (std::vector<std::string>{"&In 2", "123"}));
  EXPECT_EQ(Settings->Items(0)->Name(), "In22");
  // Digits only would be no identifier: the entry is named after "Entry".
  EXPECT_EQ(Settings->Items(1)->Name(), "Entry1");
  // An empty title still creates its top-level menu, with no entry.
  ASSERT_NE(TopMenu("&Calibration"), nullptr);
  EXPECT_EQ(TopMenu("&Calibration")->Count(), 0);
  EXPECT_EQ(Captions(TopMenu("&Options")), (std::vector<std::string>{"&In 2"}));
  EXPECT_EQ(TopMenu("&Options")->Items(0)->Name(), "In23");
  (void)A, (void)Digits, (void)Empty, (void)SameTitleOtherType;
}

TEST_F(HighlightMenu, LinkedCirclesShareOneEntry) {
  TBoardHighlight* A = AddCircle("", "&Pair", htSettings, 10, 10);
  TBoardHighlight* B = AddCircle("", "&Pair", htSettings, 80, 10);
  ShowPage();
  TMenuItem* Settings = TopMenu("&Settings");
  ASSERT_EQ(Settings->Count(), 1);
  // The entry belongs to A, which painted first; clicking it opens A's popup pinned.
  TestInput::ChooseMenu(Settings->Items(0));
  EXPECT_TRUE(Open(A));
  EXPECT_TRUE(Probe(A).Pinned());
  EXPECT_TRUE(Probe(A).Lit());
  EXPECT_TRUE(Probe(B).Lit());
  EXPECT_TRUE(Settings->Items(0)->Checked());
  TestInput::ChooseMenu(Settings->Items(0));
  EXPECT_FALSE(Open(A));
  EXPECT_FALSE(Probe(B).Lit());
  EXPECT_FALSE(Settings->Items(0)->Checked());
}

TEST_F(HighlightMenu, EntryOfACircleWithoutAPopupClosesThePartnersPopup) {
  TBoardHighlight* Quiet = AddCircle("", "&Pair", htSettings, 10, 10);
  Quiet->SetCreatePopup(false);
  TBoardHighlight* Loud = AddCircle("", "&Pair", htSettings, 80, 10);
  ShowPage();
  TMenuItem* Entry = TopMenu("&Settings")->Items(0);
  TestInput::ChooseMenu(Entry);  // the entry is Quiet's: it painted first
  EXPECT_EQ(Probe(Quiet).Popup(), nullptr);
  EXPECT_TRUE(Open(Loud));
  EXPECT_TRUE(Probe(Loud).Pinned());
  EXPECT_TRUE(Entry->Checked());
  TestInput::ChooseMenu(Entry);
  EXPECT_FALSE(Open(Loud));
  EXPECT_FALSE(Entry->Checked());
  EXPECT_FALSE(Probe(Quiet).Lit());
}

TEST_F(HighlightMenu, CheckMarkFollowsThePin) {
  AddBoardPageCircles();
  ShowPage();
  TMenuItem* Entry = TopMenu("&Settings")->Items(1);  // "&3.3 Volt Source"
  TestInput::MoveMouse(On(V3));
  EXPECT_FALSE(Entry->Checked());  // hovering does not pin
  TestInput::Click(On(V3));
  EXPECT_TRUE(Entry->Checked());
  TestInput::Click(TestInput::CenterOf(Button(V3, "DoneButton")));
  EXPECT_FALSE(Entry->Checked());
  EXPECT_FALSE(Open(V3));
  EXPECT_FALSE(Probe(V3).Lit());
}

TEST_F(HighlightMenu, NextAndPreviousWrapWithinTheMenu) {
  AddBoardPageCircles();
  ShowPage();
  TestInput::ChooseMenu(TopMenu("&Settings")->Items(0));
  ASSERT_TRUE(Open(In));
  // "&In 2" -> "&3.3 Volt Source" -> "&Position In Stack" -> "&In 2".
  const std::vector<TBoardHighlight*> Forward{V3, Pos, In};
  TBoardHighlight* Current = In;
  for (TBoardHighlight* Next : Forward) {
    TestInput::Click(TestInput::CenterOf(Button(Current, "NextButton")));
    EXPECT_TRUE(Open(Next)) << Next->Title();
    EXPECT_TRUE(Probe(Next).Pinned());
    EXPECT_TRUE(Probe(Next).Lit());
    if (Next != Current) {
      EXPECT_FALSE(Open(Current));
      EXPECT_FALSE(Probe(Current).Lit());
    }
    Current = Next;
  }
  const std::vector<TBoardHighlight*> Backward{Pos, V3, In};
  for (TBoardHighlight* Previous : Backward) {
    TestInput::Click(TestInput::CenterOf(Button(Current, "PreviousButton")));
    EXPECT_TRUE(Open(Previous)) << Previous->Title();
    EXPECT_FALSE(Open(Current));
    Current = Previous;
  }
  TMenuItem* Settings = TopMenu("&Settings");
  EXPECT_TRUE(Settings->Items(0)->Checked());
  EXPECT_FALSE(Settings->Items(1)->Checked());
  EXPECT_FALSE(Settings->Items(2)->Checked());
  // The walk never passes into another kind of circle.
  EXPECT_EQ(Probe(Prog).Popup(), nullptr);
  EXPECT_EQ(Probe(Cal).Popup(), nullptr);
}

TEST_F(HighlightMenu, SingleEntryReopensItselfAndAnOpenTargetStaysOpen) {
  AddBoardPageCircles();
  ShowPage();
  TestInput::ChooseMenu(TopMenu("&Options")->Items(0));
  ASSERT_TRUE(Open(Prog));
  TestInput::Click(TestInput::CenterOf(Button(Prog, "NextButton")));
  EXPECT_TRUE(Open(Prog));
  EXPECT_TRUE(Probe(Prog).Pinned());
  EXPECT_TRUE(TopMenu("&Options")->Items(0)->Checked());

  // Next towards a popup that is already open and pinned keeps it open.
  TestInput::ChooseMenu(TopMenu("&Settings")->Items(1));  // V3 pinned
  TestInput::ChooseMenu(TopMenu("&Settings")->Items(0));  // In pinned
  ASSERT_TRUE(Open(V3) && Open(In));
  TestInput::Click(TestInput::CenterOf(Button(In, "NextButton")));
  EXPECT_FALSE(Open(In));
  EXPECT_TRUE(Open(V3));
  EXPECT_TRUE(Probe(V3).Pinned());
  EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(V3).Popup()->Active(); }));
}

TEST_F(HighlightMenu, ForeignEntryWithoutHandlerEndsTheStepWithThePopupClosed) {
  AddBoardPageCircles();
  ShowPage();
  auto* Foreign = new TMenuItem(Form);
  Foreign->SetCaption("Foreign");
  TopMenu("&Settings")->Add(Foreign);
  TestInput::ChooseMenu(TopMenu("&Settings")->Items(2));  // "&Position In Stack"
  ASSERT_TRUE(Open(Pos));
  TestInput::Click(TestInput::CenterOf(Button(Pos, "NextButton")));
  EXPECT_FALSE(Open(Pos));
  EXPECT_FALSE(Open(In));
  EXPECT_EQ(Probe(In).Popup(), nullptr);
}

TEST_F(HighlightMenu, WalkthroughMessageOpensTheFirstCirclePinned) {
  AddBoardPageCircles();
  ShowPage();
  // Without a First circle nothing happens.
  Board->Perform(WM_STARTWALKTHROUGH, 0, 0);
  for (TBoardHighlight* C : Circles) {
    EXPECT_FALSE(Probe(C).Lit());
    EXPECT_EQ(Probe(C).Popup(), nullptr);
  }
  int Clicks = 0;
  In->OnClick = [&](TObject*) { ++Clicks; };
  Board->SetFirst(In);
  Board->Perform(WM_STARTWALKTHROUGH, 0, 0);
  EXPECT_TRUE(Open(In));
  EXPECT_TRUE(Probe(In).Pinned());
  EXPECT_TRUE(Probe(In).Lit());
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(TopMenu("&Settings")->Items(0)->Checked());
  EXPECT_FALSE(Probe(V3).Lit());
  // Again, with the popup already pinned: the three steps run, it stays open.
  Board->Perform(WM_STARTWALKTHROUGH, 0, 0);
  EXPECT_EQ(Clicks, 2);
  EXPECT_TRUE(Open(In));
  EXPECT_TRUE(Probe(In).Pinned());
}
