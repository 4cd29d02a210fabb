// The board page's popups from the keyboard: the focus starts on the radio
// panel without a focus mark; Tab passes the disabled jumpers and stops once
// in each group of radio buttons; the arrow keys choose a stack position (the
// DIP switch follows) or the 3.3-volt source (the jumper follows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupCtrls/boardview/PopupForm.h"
#include "app/template.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

constexpr TPoint kAway{5, 1000};

class KeyboardPathTest : public BoardPageFixture {
protected:
  KeyboardPathTest() : BoardPageFixture({.PointerRest = kAway, .ShowAndPaint = true}) {}
  void TearDown() override {
    for (TBoardHighlight* c : {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->PosHighlight})
      if (Probe(c).Popup() && Probe(c).Popup()->Visible()) Probe(c).Popup()->Close();
    TestInput::ProcessEvents();
    BoardPageFixture::TearDown();
  }
  // Opens a circle's popup pinned by a click and waits until it has the keys.
  TPopupForm* OpenPinned(TBoardHighlight* Circle) {
    TestInput::MoveMouse(kAway);
    TestInput::Click(TestInput::CenterOf(Circle));
    EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(Circle).Popup() && Probe(Circle).Popup()->Active(); }));
    TestInput::MoveMouse(kAway);
    return Probe(Circle).Popup();
  }
  static std::string Focused(const TForm* Popup) { return TestAccessibility::FocusedName(Popup); }
  void GrabGroup(TBitmap& Into) const { TestInput::GrabClient(Form->PosRadios, Form->PosRadios->ClientRect(), Into); }
};

// Pixels that differ, and how many of them lie outside Inside.
struct TDifference {
  int All = 0, Outside = 0;
};
TDifference Compare(TBitmap& A, TBitmap& B, const TRect& Inside) {
  TDifference d;
  for (int y = 0; y < std::min(A.Height(), B.Height()); ++y)
    for (int x = 0; x < std::min(A.Width(), B.Width()); ++x)
      if (A.Canvas()->Pixel(x, y) != B.Canvas()->Pixel(x, y)) {
        ++d.All;
        if (!Inside.Contains({x, y})) ++d.Outside;
      }
  return d;
}

TEST_F(KeyboardPathTest, ArrowKeysChooseTheStackPositionAndTheSwitchesFollow) {
  TPopupForm* popup = OpenPinned(Form->PosHighlight);
  ASSERT_NE(popup, nullptr);
  // The focus is on the panel, where the popup put it; nothing shows a mark.
  EXPECT_TRUE(Form->PosPanel->Focused());
  TBitmap atOpen, afterTab;
  GrabGroup(atOpen);

  // Tab reaches the chosen button and its focus mark appears (on it only).
  TestInput::PressKey("Tab");
  EXPECT_EQ(Focused(popup), "1st");
  GrabGroup(afterTab);
  const TRect first = Form->PosRadios->ButtonScreenRect(0);
  const TPoint origin = Form->PosRadios->ClientToScreen({0, 0});
  const TDifference mark = Compare(atOpen, afterTab, Offset(first, {-origin.X, -origin.Y}));
  EXPECT_GT(mark.All, 0) << "no focus mark";
  EXPECT_EQ(mark.Outside, 0);

  struct {
    const char* Key;
    const char* Item;
    int Index;
    const char* Switches;
    unsigned Value;
  } const steps[] = {
      {"Down", "2nd", 1, "01", 1}, {"Down", "3rd", 2, "10", 2}, {"Right", "4th", 3, "00", 0},
      {"Down", "1st", 0, "11", 3}, {"Up", "4th", 3, "00", 0},   {"Left", "3rd", 2, "10", 2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.Key) + " to " + step.Item);
    TestInput::PressKey(step.Key);
    EXPECT_EQ(Focused(popup), step.Item);
    EXPECT_EQ(Form->PosRadios->ItemIndex(), step.Index);
    EXPECT_EQ(Form->PosDips->BinaryValueStr(), step.Switches);
    EXPECT_EQ(Form->PosDips->Value(), step.Value);
  }
  // One Tab stop: on to Previous, and back to the chosen button.
  TestInput::PressKey("Tab");
  EXPECT_EQ(Focused(popup), "Previous");
  TestInput::PressKey("Shift+Tab");
  EXPECT_EQ(Focused(popup), "3rd");
  EXPECT_EQ(Form->PosRadios->ItemIndex(), 2);
}

TEST_F(KeyboardPathTest, TabPassesTheDisabledJumpersAndStopsOnceAtTheVoltSourceButtons) {
  struct {
    TBoardHighlight* Circle;
    std::vector<std::string> Forward;  // what Tab reaches, press by press
  } const rows[] = {
      // IN2's jumper and both factory jumpers are disabled: no stop on them.
      {Form->InHighlight, {"Previous", "Next", "Done"}},
      {Form->ProgHighlight, {"Previous", "Next", "Done"}},
      // The enabled jumper, then only the checked one of the two buttons.
      {Form->V3Highlight, {"INT 3.3V PCI jumper, right pair (3.3V and PCI)", "Take 3.3V From PCI Bus", "Previous"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Circle->Name());
    TPopupForm* popup = OpenPinned(row.Circle);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> seen;
    for (size_t i = 0; i < row.Forward.size(); ++i) {
      TestInput::PressKey("Tab");
      seen.push_back(Focused(popup));
    }
    EXPECT_EQ(seen, row.Forward);
    EXPECT_FALSE(Form->InJumper->Focused());
    EXPECT_FALSE(Form->ThreeJumper1->Focused());
    EXPECT_FALSE(Form->ThreeJumper2->Focused());
    popup->Close();
  }
}

TEST_F(KeyboardPathTest, ArrowKeysChooseTheVoltSourceAndTheJumperFollows) {
  TPopupForm* popup = OpenPinned(Form->V3Highlight);
  ASSERT_NE(popup, nullptr);
  TestInput::PressKey("Tab");
  TestInput::PressKey("Tab");
  ASSERT_TRUE(Form->V3Radio1->Focused());
  TestInput::PressKey("Up");
  EXPECT_TRUE(Form->V3Radio0->Focused());
  EXPECT_TRUE(Form->V3Radio0->Checked());
  EXPECT_FALSE(Form->V3Radio1->Checked());
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsLeft);
  // Round the end: Up again is the other button.
  TestInput::PressKey("Up");
  EXPECT_TRUE(Form->V3Radio1->Checked());
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsRight);
  // The checked button stays the group's stop: Shift+Tab leaves the group.
  TestInput::PressKey("Shift+Tab");
  EXPECT_TRUE(Form->V3Jumper->Focused());
}

}  // namespace
