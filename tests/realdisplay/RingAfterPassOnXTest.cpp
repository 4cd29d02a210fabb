// A quick pass of the real pointer over a circle, as the program starts: the
// help window shown and closed, the walkthrough's popup closed, then the
// pointer swept across the "In 2" circle and away by one xdotool command
// while the program runs. The window manager answers the popup's activation
// on its own time, often after the popup has hidden again; the circle must
// show its idle ring afterwards every time, pixel for pixel. Runs only under
// run-on-xvfb.sh (SETTINGS_REAL_DISPLAY), at any scale factor.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "SetupCtrls/boardview/PopupForm.h"
#include "XDisplay.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"

namespace {

using XDisplay::WaitFor;

constexpr const char* kHelpTitle = "Instructions for Settings utility";

// Pixels of a rectangle of a picture as blue, green, red.
std::string Crop(const TBitmap& Screen, const TRect& Area) {
  std::string pixels;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < Screen.Width() && y < Screen.Height();
      const std::uint8_t* p = inside ? Screen.ScanLine(y) + x * 4 : nullptr;
      pixels += inside ? std::string{char(p[0]), char(p[1]), char(p[2])} : std::string(3, '\0');
    }
  return pixels;
}

// The board page made as the program makes it, as the process's main form:
// its creation handler hooks the supporter's first-idle set-up, which builds
// the help window on the main form. The hook waits until the test lets it run.
class RingAfterPassOnX : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
  }
  void SetUp() override {
    // Device pixels per logical pixel (QT_SCALE_FACTOR).
    Scale = XDisplay::Screenshot()->Width() / Screen->Width();
    XDisplay::MovePointer(Device(Parking()));
    RegisterBoardPageOnce();
    Application->CreateForm(Form);
    PageIdleHook = Application->OnIdle;
    Application->OnIdle = nullptr;
  }
  void TearDown() override {
    Application->OnIdle = nullptr;
    XDisplay::MovePointer(Device(Parking()));
    delete Form;
    TestInput::ProcessEvents();
  }

  TPoint Device(TPoint Logical) const { return {Logical.X * Scale, Logical.Y * Scale}; }
  // The part of the circle that the board shows (the page's "In 2" reaches
  // a pixel past the photograph), in logical pixels of the circle.
  TRect ShownPart(const TBoardHighlight* Circle) const {
    const TControl* board = Circle->Parent();
    return Bounds(0, 0, std::min(Circle->Width(), board->Width() - Circle->Left()),
                  std::min(Circle->Height(), board->Height() - Circle->Top()));
  }
  // That part on the screen, in device pixels.
  TRect OnScreen(const TBoardHighlight* Circle) const {
    const TPoint origin = Device(Circle->ClientToScreen({0, 0}));
    const TRect part = ShownPart(Circle);
    return Bounds(origin.X, origin.Y, part.Width() * Scale, part.Height() * Scale);
  }
  // The main window's white margin left of the board, near the screen's bottom.
  static TPoint Parking() { return {8, Screen->Height() - 14}; }

  int Scale = 1;
  TMainForm* Form = nullptr;
  TIdleEvent PageIdleHook;
};

TEST_F(RingAfterPassOnX, AQuickPassOverACircleLeavesItsIdleRing) {
  Form->Show();
  ASSERT_TRUE(
      WaitFor([&] { return XDisplay::WindowMaximised("Setup") && Form->MainMenu1->Items()->Count() == 5; }, 10000));
  TBoardHighlight* circle = Form->InHighlight;
  // Before any popup exists the circle shows its idle ring: the picture to
  // come back to. It settles once the window manager has placed the window
  // and the board has centred itself in it (both place and picture the same
  // twice in a row).
  TRect area;
  std::string idle, last;
  ASSERT_TRUE(WaitFor(
      [&] {
        const TRect now = OnScreen(circle);
        const std::string crop = Crop(*XDisplay::Screenshot(), now);
        const bool same = now == area && crop == last;
        area = now;
        last = crop;
        return same;
      },
      5000))
      << "the circle's place or picture did not settle";
  idle = last;
  if (Scale == 1) {
    // One screen pixel per image pixel: the idle image itself.
    EXPECT_TRUE(idle == Crop(Probe(circle).IdleImage(), ShownPart(circle)))
        << "the screen does not show the idle image";
  }

  // The program's start: the help window appears; Esc starts the walkthrough
  // at "In 2", whose popup Esc closes again.
  Application->OnIdle = PageIdleHook;
  TestInput::Idle();  // the page's first idle moment builds the help window
  ASSERT_TRUE(WaitFor([] { return XDisplay::ActiveWindowTitle() == kHelpTitle; }, 10000));
  XDisplay::PressKey("Escape");
  ASSERT_TRUE(WaitFor([] { return XDisplay::ActiveWindowTitle() == "In 2"; }, 5000));
  XDisplay::PressKey("Escape");
  ASSERT_TRUE(WaitFor([&] { return !Probe(circle).Popup()->Visible() && !XDisplay::WindowVisible("In 2"); }, 5000));

  const TPoint on = Device(TestInput::CenterOf(circle));
  // On the photograph, near no circle and outside the popup (a pointer that
  // goes straight into the popup pins it).
  TPoint board;
  for (TPoint p : {TPoint{350, 50}, TPoint{300, 300}, TPoint{100, 200}, TPoint{450, 450}}) {
    board = Form->BoardImage1->ClientToScreen(p);
    if (!Probe(circle).Popup()->BoundsRect().Contains(board)) break;
  }
  board = Device(board);
  const TPoint away = Device(Parking());
  // A moment on the circle, as long as a quick hand gives it: 5 to 20 ms.
  auto pass = [&](int Round) {
    return "xdotool mousemove " + std::to_string(on.X) + " " + std::to_string(on.Y) + " sleep " +
           std::to_string((5 + 5 * (Round % 4)) / 1000.0) + " mousemove " + std::to_string(board.X) + " " +
           std::to_string(board.Y) + " mousemove " + std::to_string(away.X) + " " + std::to_string(away.Y);
  };
  // How often the pass opened the popup: a pass that never meets the circle proves nothing.
  int opened = 0;
  Probe(circle).Popup()->OnShow = [&opened](TObject*) { ++opened; };
  // Where the program last saw the pointer move over the main window.
  TPoint seen;
  Form->OnMouseMove = [&](TObject*, TShiftState, int X, int Y) { seen = Form->ClientToScreen({X, Y}); };
  std::string stuck;
  for (int round = 1; round <= 20; ++round) {
    // In the background, while the program handles each move as it comes.
    seen = {};
    const std::string done = XDisplay::ScreenshotDir() + "/pass-done-" + std::to_string(getpid());
    std::remove(done.c_str());
    ASSERT_EQ(std::system(("(timeout 10 " + pass(round) + "; touch " + done + ") >/dev/null 2>&1 &").c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return access(done.c_str(), F_OK) == 0; }, 10000));
    // The moves are queued by now; the program takes them in (the last one
    // reaches the main window unless a window the pass left open covers it).
    WaitFor([&] { return seen.X == Parking().X && seen.Y == Parking().Y; }, 2000);
    // The popup may have opened and closed again; the window manager may
    // still answer its activation. The idle ring must come and stay, and the
    // closed popup must not stay on the screen.
    const bool idleRing = WaitFor(
        [&] {
          return !Probe(circle).Lit() && !Probe(circle).PopupActive() && !Probe(circle).Popup()->Visible() &&
                 !XDisplay::WindowVisible("In 2") && Crop(*XDisplay::Screenshot(), area) == idle;
        },
        3000);
    if (!idleRing) {
      stuck += " " + std::to_string(round) + (Probe(circle).PopupActive() ? "(popup active)" : "") +
               (Probe(circle).Lit() ? "(lit)" : "") + (Probe(circle).Popup()->Visible() ? "(shown)" : "") +
               (XDisplay::WindowVisible("In 2") ? "(mapped)" : "");
      XDisplay::Screenshot("ring-after-pass-" + std::to_string(round));
    }
  }
  Probe(circle).Popup()->OnShow = nullptr;
  Form->OnMouseMove = nullptr;
  std::cout << "the pass opened the popup " << opened << " times in 20\n";
  EXPECT_GT(opened, 0);
  EXPECT_EQ(stuck, "") << "rounds that left a lit ring";
}

}  // namespace
