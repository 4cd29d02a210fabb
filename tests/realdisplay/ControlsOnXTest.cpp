// A page author's controls on a real X server with a window manager, driven
// by the real pointer and keyboard (xdotool): the tooltip of a control with a
// hint, its popup menu on a right click, its pointer shape. Runs only under
// run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "XDisplay.h"
#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"

namespace {

using XDisplay::WaitFor;

class ControlsOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
    XDisplay::MovePointer({5, Screen->Height() - 5});
    Form = new TForm(nullptr);
    Form->SetCaption("Controls");
    Form->SetPosition(poDesigned);
    Form->SetBounds(200, 150, 400, 300);
    Panel = new TCustomPanel(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(20, 20, 200, 120);
    Panel->SetHint("Stack position switches");
    Panel->SetShowHint(true);
    Panel->SetCursor(crHandPoint);
    Menu = new TPopupMenu(Form);
    for (const char* caption : {"&Copy", "&Reset"}) {
      auto* item = new TMenuItem(Form);
      item->SetCaption(caption);
      item->OnClick = TNotifyEvent([this, caption](TObject*) { Chosen = caption; });
      Menu->Items()->Add(item);
    }
    Panel->SetPopupMenu(Menu);
    Form->Show();
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Controls"); }, 5000));
    ASSERT_TRUE(WaitFor(
        [&] {
          return XDisplay::WindowClientRect("Controls").Left == Form->ClientToScreen({0, 0}).X;
        },
        5000));
  }
  void TearDown() override {
    XDisplay::MovePointer({5, Screen->Height() - 5});
    delete Form;
    TestInput::ProcessEvents();
  }
  TPoint OnPanel() const { return Panel->ClientToScreen({100, 60}); }
  TForm* Form = nullptr;
  TCustomPanel* Panel = nullptr;
  TPopupMenu* Menu = nullptr;
  std::string Chosen;
};

TEST_F(ControlsOnX, RestingOnAControlWithAHintShowsItsTooltipAndItsPointerShape) {
  const int before = XDisplay::UnframedWindowsShown();
  XDisplay::MovePointer(OnPanel());
  EXPECT_TRUE(WaitFor([] { return TestInput::ShownToolTip() == "Stack position switches"; }, 5000));
  // The X server has the tooltip's window mapped.
  EXPECT_TRUE(WaitFor([&] { return XDisplay::UnframedWindowsShown() == before + 1; }, 3000));
  EXPECT_EQ(TestInput::PointerShapeAt(OnPanel()), "PointingHand");
  // Off the panel: the tooltip goes and the form's arrow is back.
  const TPoint away = Form->ClientToScreen({300, 250});
  XDisplay::MovePointer(away);
  EXPECT_TRUE(
      WaitFor([&] { return TestInput::ShownToolTip().empty() && XDisplay::UnframedWindowsShown() == before; }, 5000));
  EXPECT_EQ(TestInput::PointerShapeAt(away), "Arrow");
}

TEST_F(ControlsOnX, ARightClickOpensThePopupMenuWhoseEntriesTheKeyboardChooses) {
  XDisplay::RightClickAt(OnPanel());
  ASSERT_TRUE(WaitFor([&] { return Menu->Showing() && XDisplay::UnframedWindowsShown() >= 1; }, 5000));
  EXPECT_EQ(Menu->PopupComponent(), Panel);
  XDisplay::PressKey("Down");
  XDisplay::PressKey("Down");
  XDisplay::PressKey("Return");
  EXPECT_TRUE(WaitFor([&] { return Chosen == "&Reset" && !Menu->Showing(); }, 5000)) << Chosen;
}
}  // namespace
