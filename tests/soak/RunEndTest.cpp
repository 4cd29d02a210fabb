// The end of the program's run: Terminate (what closing the main window does)
// ends the message loop also while windows exist that only hide when asked to
// close, and the program then exits cleanly. Runs in a child process: a
// process has one run.
#include <gtest/gtest.h>

#include <string>

#include "platform/Vcl.h"
#include "platform/system/Windows.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/ChildTest.h"

namespace {
// Runs the message loop until a timer calls Terminate after Ms milliseconds.
void RunUntilTerminatedAfter(unsigned Ms) {
  HWND window = 0;
  window = AllocateHWnd([&](TMessage& Message) {
    if (Message.Msg != WM_TIMER) return;
    KillTimer(window, 1);
    Application->Terminate();
  });
  SetTimer(window, 1, Ms, nullptr);
  Application->Run();
  DeallocateHWnd(window);
}
}  // namespace

TEST(RunEndChild, DISABLED_TerminateEndsTheRun) {
  TForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  // One window shown and hidden again, one left on screen: neither closes.
  auto* hidden = new TForm(mainForm);
  hidden->Show();
  TestInput::ProcessEvents();
  hidden->Hide();
  auto* shown = new TForm(mainForm);
  shown->Show();
  RunUntilTerminatedAfter(200);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(shown->Visible());  // the run's end takes every window off the screen
}

// A window destroyed during the run (a context menu is the everyday case)
// leaves the toolkit a global that it destroys at exit; the program's own
// teardown must be over by then. The child's exit status says so.
TEST(RunEndChild, DISABLED_RunWithADestroyedWindowEnds) {
  TForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  auto* first = new TForm(mainForm);
  first->Show();
  TestInput::ProcessEvents();
  delete first;
  auto* second = new TForm(mainForm);
  second->Show();
  RunUntilTerminatedAfter(200);
  EXPECT_TRUE(Application->Terminated());
}

TEST(RunEnd, ProgramEndsCleanlyAfterAWindowWasDestroyed) {
  const TChildResult child = RunChildTest({"RunEndChild.DISABLED_RunWithADestroyedWindowEnds", {}, 20});
  EXPECT_TRUE(child.Passed) << child.Output;
}

TEST(RunEnd, TerminateEndsTheRunWithWindowsThatOnlyHide) {
  // A run that never ends is killed after 20 s and fails here.
  const TChildResult child = RunChildTest({"RunEndChild.DISABLED_TerminateEndsTheRun", {}, 20});
  EXPECT_TRUE(child.Passed) << child.Output;
}
