// Idle moments, hidden message windows with WM_TIMER, posted messages.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {
using namespace TestInput;

class TimerIdleTest : public ::testing::Test {
protected:
  void TearDown() override {
    Application->OnIdle = nullptr;
    Application->SetMessageBoxHook(nullptr);
    Application->ClearMessageBoxLog();
    SetTimerCreationFailsForTesting(false);
  }
};

TEST_F(TimerIdleTest, IdleRunsOncePerIdleMomentAfterTheQueueIsDrained) {
  int delivered = 0;
  std::vector<int> deliveredAtIdle;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_USER) ++delivered;
  });
  Application->OnIdle = TIdleEvent([&](TObject*, bool& Done) {
    deliveredAtIdle.push_back(delivered);
    Done = true;
  });
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(PostMessage(window, WM_USER, 0, 0));
  Idle();
  // One idle moment, and only after every posted message ran.
  EXPECT_EQ(deliveredAtIdle, (std::vector<int>{5}));
  // Handling events without waiting is no idle moment.
  ProcessEvents();
  EXPECT_EQ(deliveredAtIdle.size(), 1u);
  // A quiet loop does not spin the idle handler.
  RunFor(100);
  EXPECT_GE(deliveredAtIdle.size(), 2u);
  EXPECT_LE(deliveredAtIdle.size(), 4u);
  DeallocateHWnd(window);
}

TEST_F(TimerIdleTest, TimerDeliversUntilKilledAndRestarts) {
  std::vector<WPARAM> ticks;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_TIMER) ticks.push_back(m.WParam);
  });
  EXPECT_EQ(SetTimer(window, 7, 10, nullptr), 7u);
  EXPECT_TRUE(WaitUntil([&] { return ticks.size() >= 3; }));
  for (WPARAM id : ticks) EXPECT_EQ(id, 7u);
  EXPECT_TRUE(KillTimer(window, 7));
  EXPECT_FALSE(KillTimer(window, 7));
  const size_t stopped = ticks.size();
  RunFor(60);
  EXPECT_EQ(ticks.size(), stopped);
  // Starting the same timer again resumes it; releasing the window ends it.
  EXPECT_NE(SetTimer(window, 7, 10, nullptr), 0u);
  EXPECT_TRUE(WaitUntil([&] { return ticks.size() > stopped; }));
  DeallocateHWnd(window);
  const size_t released = ticks.size();
  RunFor(60);
  EXPECT_EQ(ticks.size(), released);
  EXPECT_EQ(SetTimer(window, 7, 10, nullptr), 0u);  // no such window any more
}

TEST_F(TimerIdleTest, TimerCreationFailureSeam) {
  int ticks = 0;
  HWND window = AllocateHWnd([&](TMessage& m) { ticks += m.Msg == WM_TIMER; });
  SetTimerCreationFailsForTesting(true);
  EXPECT_EQ(SetTimer(window, 1, 5, nullptr), 0u);
  RunFor(40);
  EXPECT_EQ(ticks, 0);
  SetTimerCreationFailsForTesting(false);
  EXPECT_EQ(SetTimer(window, 1, 5, nullptr), 1u);
  EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
  DeallocateHWnd(window);
}

TEST_F(TimerIdleTest, ExceptionsInTimerAndIdleAreReportedAndTheLoopGoesOn) {
  std::vector<std::string> shown;
  Application->SetMessageBoxHook([&](const TMessageBoxRequest& r) {
    shown.push_back(r.Text);
    return IDOK;
  });
  int ticks = 0;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg != WM_TIMER) return;
    if (++ticks == 1) throw EOutOfResources("tick failed");
  });
  SetTimer(window, 1, 5, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 2; }));
  DeallocateHWnd(window);
  Application->OnIdle = TIdleEvent([](TObject*, bool&) { throw Exception("idle failed"); });
  Idle();
  Application->OnIdle = nullptr;
  EXPECT_EQ(shown, (std::vector<std::string>{"tick failed", "idle failed"}));
  ASSERT_EQ(Application->MessageBoxLog().size(), 2u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags & MB_ICONERROR, MB_ICONERROR);
}

// Only a test hook keeps a log of message boxes: a box the user answers leaves
// nothing behind, and removing the hook drops what was logged.
TEST_F(TimerIdleTest, MessageBoxesAreLoggedOnlyWhileAHookIsInstalled) {
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  Application->MessageBox("hooked", "Box", MB_OK);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "hooked");
  Application->SetMessageBoxHook(nullptr);
  EXPECT_TRUE(Application->MessageBoxLog().empty());

  // A real box, answered with Return from timer ticks inside its own loop
  // (until the box is active and takes the key).
  int ticks = 0;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg != WM_TIMER) return;
    ++ticks;
    PressKey("Return");
  });
  SetTimer(window, 1, 50, nullptr);
  EXPECT_EQ(Application->MessageBox("answered by the user", "Box", MB_OK), IDOK);
  DeallocateHWnd(window);
  EXPECT_GE(ticks, 1);
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

TEST_F(TimerIdleTest, WindowReleasedFromItsOwnTimerTick) {
  int ticks = 0;
  HWND window = 0;
  window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg != WM_TIMER) return;
    ++ticks;
    DeallocateHWnd(window);
  });
  SetTimer(window, 1, 5, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return ticks == 1; }));
  RunFor(40);
  EXPECT_EQ(ticks, 1);
}

class TMessageRecorder : public TCustomControl {
  T_CLASS(TMessageRecorder, TCustomControl)
  using TCustomControl::TCustomControl;
  std::vector<unsigned> Seen;
  void WndProc(TMessage& Message) override {
    if (Message.Msg >= WM_USER) {
      Seen.push_back(Message.Msg);
      Message.Result = 42;
    }
    TCustomControl::WndProc(Message);
  }
};

TEST_F(TimerIdleTest, PostedMessagesRunLaterSentOnesAtOnce) {
  auto* control = new TMessageRecorder(nullptr);
  const HWND h = control->Handle();
  ASSERT_NE(h, 0u);
  EXPECT_EQ(SendMessage(h, WM_USER + 162, 0, 0), 42);
  EXPECT_EQ(control->Seen, (std::vector<unsigned>{WM_USER + 162}));
  EXPECT_TRUE(PostMessage(h, WM_USER + 1, 0, 0));
  EXPECT_EQ(control->Seen.size(), 1u);
  ProcessEvents();
  EXPECT_EQ(control->Seen, (std::vector<unsigned>{WM_USER + 162, WM_USER + 1}));
  // A message posted to a window that is gone before delivery is dropped.
  EXPECT_TRUE(PostMessage(h, WM_USER + 2, 0, 0));
  delete control;
  ProcessEvents();
  EXPECT_FALSE(PostMessage(h, WM_USER + 3, 0, 0));
  EXPECT_EQ(SendMessage(h, WM_USER + 3, 0, 0), 0);
}
}  // namespace
