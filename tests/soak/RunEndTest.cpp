// The end of the program's run: Terminate (what closing the main window does)
// ends the message loop also while windows exist that only hide when asked to
// close, and the program then exits cleanly. Runs in a child process: a
// process has one run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/TestInput.h"
#include "platform/Vcl.h"
#include "platform/Windows.h"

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
  HWND window = 0;
  window = AllocateHWnd([&](TMessage& Message) {
    if (Message.Msg != WM_TIMER) return;
    KillTimer(window, 1);
    Application->Terminate();
  });
  SetTimer(window, 1, 200, nullptr);
  Application->Run();
  DeallocateHWnd(window);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(shown->Visible());  // the run's end takes every window off the screen
}

TEST(RunEnd, TerminateEndsTheRunWithWindowsThatOnlyHide) {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  ASSERT_GT(n, 0);
  path[n] = 0;
  // A run that never ends is killed after 20 s and fails here.
  const std::string command = std::string("timeout 20 '") + path +
                              "' --gtest_also_run_disabled_tests --gtest_filter=RunEndChild.DISABLED_TerminateEndsTheRun 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}
