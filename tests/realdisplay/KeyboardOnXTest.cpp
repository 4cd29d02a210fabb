// The popups from the real keyboard under a window manager: the keys come
// from the X server (xdotool) into the window the manager made active. The
// focus starts on the radio panel; Tab reaches the enabled controls only, a
// group of radio buttons is one Tab stop, an arrow key chooses the next
// button of its group (the page's handlers follow) and focus marks appear
// once the keyboard moved the focus. Runs only under run-on-xvfb.sh
// (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "SetupCtrls/boardview/PopupForm.h"
#include "XDisplay.h"
#include "app/template.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

using XDisplay::WaitFor;

int DifferingPixels(const TBitmap& A, const TBitmap& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height()) return -1;
  int n = 0;
  for (int y = 0; y < A.Height(); ++y)
    for (int x = 0; x < A.Width(); ++x)
      if (!std::equal(A.ScanLine(y) + x * 4, A.ScanLine(y) + x * 4 + 3, B.ScanLine(y) + x * 4)) ++n;
  return n;
}

class KeyboardOnX : public BoardPageFixture {
protected:
  KeyboardOnX() : BoardPageFixture({}) {}
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
  }
  void SetUp() override {
    XDisplay::MovePointer({8, Screen->Height() - 14});  // the white margin, on no circle
    BoardPageFixture::SetUp();
    Form->Show();
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Setup"); }, 10000));
  }

  // Opens a circle's popup pinned, as its menu entry does (the entry itself
  // may not exist yet where the screen cuts the circle off), and waits until
  // the window manager has made it the active window.
  TPopupForm* Open(TBoardHighlight* Circle) {
    Circle->AccessibleAction();
    const std::string title = Circle->PlainTitle();
    EXPECT_TRUE(WaitFor(
        [&] {
          return Probe(Circle).Popup() && Probe(Circle).Popup()->Active() && XDisplay::ActiveWindowTitle() == title;
        },
        10000))
        << "active: " << XDisplay::ActiveWindowTitle();
    return Probe(Circle).Popup();
  }

  // Presses a key on the X server and waits until the program agrees.
  static bool Press(const std::string& Key, const std::function<bool()>& Then) {
    XDisplay::PressKey(Key);
    return WaitFor(Then, 5000);
  }
  static std::string Focused(const TForm* Popup) { return TestAccessibility::FocusedName(Popup); }
};

TEST_F(KeyboardOnX, ArrowKeysChooseTheStackPositionAndTabStopsOnceInTheGroup) {
  TPopupForm* popup = Open(Form->PosHighlight);
  ASSERT_NE(popup, nullptr);
  // The focus is where the popup put it, on the panel: no focus mark yet.
  EXPECT_TRUE(WaitFor([&] { return Form->PosPanel->Focused(); }, 5000));
  TBitmap atOpen, afterTab;
  TestInput::GrabClient(Form->PosRadios, Form->PosRadios->ClientRect(), atOpen);

  // Tab reaches the chosen button, which now shows a focus mark.
  EXPECT_TRUE(Press("Tab", [&] { return Focused(popup) == "1st"; })) << Focused(popup);
  TestInput::GrabClient(Form->PosRadios, Form->PosRadios->ClientRect(), afterTab);
  EXPECT_GT(DifferingPixels(atOpen, afterTab), 0) << "no focus mark on \"1st\"";
  EXPECT_EQ(Form->PosRadios->ItemIndex(), 0);

  // Each arrow chooses the button it reaches; the switches follow.
  struct {
    const char* Key;
    const char* Item;
    int Index;
    const char* Switches;
  } const steps[] = {
      {"Down", "2nd", 1, "01"}, {"Down", "3rd", 2, "10"}, {"Right", "4th", 3, "00"},
      {"Down", "1st", 0, "11"}, {"Up", "4th", 3, "00"},   {"Left", "3rd", 2, "10"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.Key) + " to " + step.Item);
    EXPECT_TRUE(Press(step.Key, [&] { return Form->PosRadios->ItemIndex() == step.Index; }))
        << "item " << Form->PosRadios->ItemIndex() << ", focus on " << Focused(popup);
    EXPECT_EQ(Focused(popup), step.Item);
    EXPECT_EQ(Form->PosDips->BinaryValueStr(), step.Switches);
  }

  // The group is one Tab stop: on from it to Previous, back to the chosen button.
  EXPECT_TRUE(Press("Tab", [&] { return Focused(popup) == "Previous"; })) << Focused(popup);
  EXPECT_TRUE(Press("shift+Tab", [&] { return Focused(popup) == "3rd"; })) << Focused(popup);
  EXPECT_EQ(Form->PosRadios->ItemIndex(), 2);
  popup->Close();
}

TEST_F(KeyboardOnX, TabPassesTheDisabledJumperAndTheVoltSourceButtonsAreOneStop) {
  // "In 2": the only jumper is disabled, so Tab goes straight to Previous.
  TPopupForm* in2 = Open(Form->InHighlight);
  ASSERT_NE(in2, nullptr);
  EXPECT_TRUE(Press("Tab", [&] { return Focused(in2) == "Previous"; })) << Focused(in2);
  EXPECT_FALSE(Form->InJumper->Focused());
  in2->Close();

  // "3.3 Volt Source": the jumper, then the checked button only; Up chooses
  // the other button and the jumper follows.
  TPopupForm* v3 = Open(Form->V3Highlight);
  ASSERT_NE(v3, nullptr);
  EXPECT_TRUE(Press("Tab", [&] { return Form->V3Jumper->Focused(); })) << Focused(v3);
  EXPECT_TRUE(Press("Tab", [&] { return Form->V3Radio1->Focused(); })) << Focused(v3);
  EXPECT_TRUE(Press("Up", [&] { return Form->V3Radio0->Checked(); })) << Focused(v3);
  EXPECT_TRUE(Form->V3Radio0->Focused());
  EXPECT_FALSE(Form->V3Radio1->Checked());
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsLeft);
  EXPECT_TRUE(Press("Tab", [&] { return Focused(v3) == "Previous"; })) << Focused(v3);
  v3->Close();
}

}  // namespace
