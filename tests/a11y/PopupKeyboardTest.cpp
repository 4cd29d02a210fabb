// The popups from the keyboard alone: Esc, Tab, Space on a focused jumper,
// the focus frame, and the circles reached by Tab on the main window.
#include <algorithm>

#include "A11yFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {
// The names that hold the focus after each of Count presses of Key.
std::vector<std::string> FocusWalk(const TForm* Where, const std::string& Key, int Count) {
  std::vector<std::string> names;
  for (int i = 0; i < Count; ++i) {
    TestInput::PressKey(Key);
    names.push_back(TestAccessibility::FocusedName(Where));
  }
  return names;
}

int CountDifferences(TBitmap& A, TBitmap& B, const TRect& Inside, bool InsideOnly) {
  int n = 0;
  for (int y = 0; y < A.Height(); ++y)
    for (int x = 0; x < A.Width(); ++x) {
      const bool in = Inside.Contains({x, y});
      if (in != InsideOnly) continue;
      if (A.Canvas()->Pixel(x, y) != B.Canvas()->Pixel(x, y)) ++n;
    }
  return n;
}
}  // namespace

TEST_F(A11yTest, EscapeDoesWhatDoneDoes) {
  struct {
    TBoardHighlight* Circle;
    const char* Entry;
    TGraphicControl* FocusFirst;  // Tab to this control before Esc (nullptr: Esc at once)
  } const rows[] = {
      {Form->PosHighlight, "&Position In Stack", nullptr},
      {Form->V3Highlight, "&3.3 Volt Source", Form->V3Jumper},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Entry);
    TPopupForm* popup = OpenPinned(row.Circle);
    ASSERT_NE(popup, nullptr);
    TMenuItem* entry = MenuEntry("&Settings", row.Entry);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Checked());
    if (row.FocusFirst) {
      TestInput::PressKey("Tab");
      ASSERT_TRUE(row.FocusFirst->Focused());
    }
    TestInput::PressKey("Escape");
    EXPECT_FALSE(popup->Showing());
    EXPECT_FALSE(Probe(row.Circle).Lit());
    EXPECT_FALSE(entry->Checked());
    EXPECT_FALSE(Node(Form, row.Entry + 1).Has("pressed"));
  }
}

TEST_F(A11yTest, TabWalksThePopupsControlsBothWays) {
  TPopupForm* v3 = OpenPinned(Form->V3Highlight);
  ASSERT_NE(v3, nullptr);
  const std::string jumper = "INT 3.3V PCI jumper, right pair (3.3V and PCI)";
  // The panel's painted jumper first, then the toolkit's own controls (the
  // two radio buttons are one stop, the checked one); the memo (no name of
  // its own) last, and round again.
  const std::vector<std::string> forward = {jumper, "Take 3.3V From PCI Bus", "Previous", "Next", "Done", "", jumper};
  EXPECT_EQ(FocusWalk(v3, "Tab", 7), forward);
  const std::vector<std::string> back = {"", "Done", "Next", "Previous", "Take 3.3V From PCI Bus", jumper};
  EXPECT_EQ(FocusWalk(v3, "Shift+Tab", 6), back);
  EXPECT_TRUE(v3->Showing());
}

TEST_F(A11yTest, DisabledJumpersTakeNoFocusButAreStillRead) {
  TPopupForm* prog = OpenPinned(Form->ProgHighlight);
  ASSERT_NE(prog, nullptr);
  // Both factory jumpers are disabled: Tab goes past them to the buttons.
  TestAccessibility::RecordChanges();
  EXPECT_EQ(FocusWalk(prog, "Tab", 2), (std::vector<std::string>{"Previous", "Next"}));
  for (const std::string& change : TestAccessibility::Changes())
    EXPECT_EQ(change.find("Focus "), std::string::npos) << change;
  EXPECT_FALSE(Form->ThreeJumper1->Focused());
  EXPECT_FALSE(Form->ThreeJumper2->Focused());
  // A screen reader still finds them and their state, marked disabled.
  for (const char* name : {"VCC TDO TDI jumper, open", "TMS GND TCK jumper, open"}) {
    EXPECT_TRUE(Node(prog, name).Has("disabled")) << name;
    EXPECT_FALSE(Node(prog, name).Has("focused")) << name;
  }
  EXPECT_TRUE(prog->Showing());
}

TEST_F(A11yTest, SpaceStepsTheFocusedJumperAndTheRadioButtonsFollow) {
  TPopupForm* v3 = OpenPinned(Form->V3Highlight);
  ASSERT_NE(v3, nullptr);
  TestInput::PressKey("Tab");
  ASSERT_TRUE(Form->V3Jumper->Focused());
  struct {
    TJumperState State;
    TRadioButton* Checked;
    const char* Name;
  } const steps[] = {
      {jsLeft, Form->V3Radio0, "INT 3.3V PCI jumper, left pair (INT and 3.3V)"},
      {jsRight, Form->V3Radio1, "INT 3.3V PCI jumper, right pair (3.3V and PCI)"},
      {jsLeft, Form->V3Radio0, "INT 3.3V PCI jumper, left pair (INT and 3.3V)"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    TestInput::PressKey("Space");
    EXPECT_EQ(Form->V3Jumper->JumperState(), step.State);
    EXPECT_TRUE(step.Checked->Checked());
    EXPECT_TRUE(Form->V3Jumper->Focused());  // the focus stays on the jumper
    EXPECT_EQ(TestAccessibility::FocusedName(v3), step.Name);
  }
  EXPECT_TRUE(v3->Showing());
}

TEST_F(A11yTest, FocusFrameShowsOnlyWhileTheJumperHoldsTheFocus) {
  TPopupForm* v3 = OpenPinned(Form->V3Highlight);
  ASSERT_NE(v3, nullptr);
  TBitmap before, focused, after;
  Form->V3Panel->PaintTo(before);
  TestInput::PressKey("Tab");
  ASSERT_TRUE(Form->V3Jumper->Focused());
  Form->V3Panel->PaintTo(focused);
  const TRect jumper = Form->V3Jumper->BoundsRect();
  // Outside the jumper nothing changes; inside, every other pixel of its
  // outermost ring is inverted: (43 + 43 + 16 + 16) / 2 pixels.
  EXPECT_EQ(CountDifferences(before, focused, jumper, false), 0);
  EXPECT_EQ(CountDifferences(before, focused, jumper, true), 59);
  const TRect inner = Rect(jumper.Left + 1, jumper.Top + 1, jumper.Right - 1, jumper.Bottom - 1);
  EXPECT_EQ(CountDifferences(before, focused, inner, true), 0);
  const TColor corner = before.Canvas()->Pixel(jumper.Left, jumper.Top);
  EXPECT_EQ(focused.Canvas()->Pixel(jumper.Left, jumper.Top), static_cast<TColor>(~corner & 0xFFFFFF));

  // Tab on: the frame goes and the jumper looks exactly as before.
  TestInput::PressKey("Tab");
  ASSERT_FALSE(Form->V3Jumper->Focused());
  Form->V3Panel->PaintTo(after);
  EXPECT_EQ(CountDifferences(before, after, Rect(0, 0, before.Width(), before.Height()), true), 0);

  // The pointer never moves this focus: a click steps the jumper, no frame.
  TestInput::Click(TestInput::CenterOf(Form->V3Jumper));
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsLeft);
  EXPECT_FALSE(Form->V3Jumper->Focused());
}

TEST_F(A11yTest, CirclesAreReachedByTabAndOpenedWithSpace) {
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Active(); }));
  EXPECT_EQ(FocusWalk(Form, "Tab", 2), (std::vector<std::string>{"In 2, setting", "Factory Programming, information"}));
  EXPECT_TRUE(Form->ProgHighlight->Focused());
  TestInput::PressKey("Space");
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->ProgPanel->Showing(); }));
  EXPECT_TRUE(Probe(Form->ProgHighlight).Pinned());
  TMenuItem* entry = MenuEntry("&Options", "Factory &Programming");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->Checked());
  EXPECT_TRUE(Node(Form, "Factory Programming").Has("pressed"));
  // The popup has the keys now; Esc brings the board back with the circle idle.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(Form->ProgHighlight).Popup()->Active(); }));
  TestInput::PressKey("Escape");
  EXPECT_FALSE(Form->ProgPanel->Showing());
  EXPECT_FALSE(entry->Checked());
  EXPECT_FALSE(Probe(Form->ProgHighlight).Lit());
}
