// Windows placed flush with the screen's edges before the window manager has
// framed them, on a real X server with a window manager: the frame the
// program assumed at the placement is wrong on purpose, and once the real
// frame has arrived the outer rectangle on the X screen is still flush.
// Runs only under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "XDisplay.h"
#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "platform/testing/WindowSystemProbe.h"

namespace {

using XDisplay::WaitFor;

// Wider on every side than the frame of any of the managers tested.
const TRect WrongFrame = Rect(9, 50, 9, 14);

std::string Text(const TRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + " " + std::to_string(R.Width()) + "x" +
         std::to_string(R.Height());
}

class FramesOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
    XDisplay::MovePointer({Screen->Width() / 2, Screen->Height() / 2});
  }
  void TearDown() override {
    delete Form;
    TestInput::ProcessEvents();
  }
  TForm* Form = nullptr;
};

TEST_F(FramesOnX, AToolWindowFlushWithTheScreensEdgesStaysFlushWhenItsRealFrameArrives) {
  struct TRow {
    const char* Case;
    bool Right, Bottom;  // flush with these edges, else with the left and top ones
  };
  const TRow rows[] = {{"bottom right corner", true, true}, {"top left corner", false, false}};
  const int width = 240, height = 180;
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Case);
    const std::string title = std::string("Flush ") + row.Case;
    Form = new TForm(nullptr);
    Form->SetCaption(title);
    Form->SetPosition(poDesigned);
    Form->SetBorderStyle(bsSizeToolWin);
    Form->SetFormStyle(fsStayOnTop);
    WindowSystemProbe::AssumeFrame(*Form, WrongFrame);
    Form->SetBounds(row.Right ? Screen->Width() - width : 0, row.Bottom ? Screen->Height() - height : 0, width, height);
    Form->Show();
    // The manager's frame has arrived and the program agrees on the client area.
    std::string seen;
    ASSERT_TRUE(WaitFor(
        [&] {
          const TRect client = XDisplay::WindowClientRect(title), frame = XDisplay::WindowFrameExtents(title);
          const TPoint model = Form->ClientToScreen({0, 0});
          seen = "X client " + Text(client) + ", frame " + std::to_string(frame.Left) + "," +
                 std::to_string(frame.Top) + "," + std::to_string(frame.Right) + "," + std::to_string(frame.Bottom) +
                 "; model client at " + std::to_string(model.X) + "," + std::to_string(model.Y);
          return client.Width() == Form->ClientWidth() && frame != TRect{} && client.Left == model.X &&
                 client.Top == model.Y;
        },
        5000))
        << seen;
    // Flush with the edges it was placed against (the manager may still be
    // moving the window a moment after its frame arrived).
    auto flush = [&](const TRect& Outer) {
      return (row.Right ? Outer.Right == Screen->Width() : Outer.Left == 0) &&
             (row.Bottom ? Outer.Bottom == Screen->Height() : Outer.Top == 0);
    };
    TRect outer;
    EXPECT_TRUE(WaitFor([&] { return flush(outer = XDisplay::WindowOuterRect(title)); }, 3000))
        << seen << "; outer on X " << Text(outer) << " on a screen of " << Screen->Width() << "x" << Screen->Height();
    // The form's fields tell the same rectangle.
    EXPECT_TRUE(WaitFor([&] { return Form->BoundsRect() == (outer = XDisplay::WindowOuterRect(title)); }, 3000))
        << "form " << Text(Form->BoundsRect()) << ", on X " << Text(outer);
    delete Form;
    Form = nullptr;
    TestInput::ProcessEvents();
  }
}

}  // namespace
