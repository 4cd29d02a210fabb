#pragma once
// Shared set-up for the setup-support tests: one main form for the process,
// a supporter on it, answered message boxes, and a clean main form after
// every test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/PCIForm.h"
#include "SetupCtrls/setupsupport/SetupSupporter.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "platform/testing/TestInput.h"

// The application's main form, created once per test process.
TForm* TestMainForm();

class SupportTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A supporter on the main form with the board page's names.
  TSetupSupporter* MakeSupporter();
  // Hooks the supporter's idle handler and lets one idle moment pass.
  void BuildByIdle(TSetupSupporter* Supporter);
  // A "&File"-style menu on the main form with the given top-level captions,
  // each holding one "&Exit"-like entry.
  TMainMenu* MakeMenu(const std::vector<std::string>& Captions);

  std::vector<TMessageBoxRequest> Boxes;
  // Answers the next message box; the default presses Cancel / OK.
  std::function<int(const TMessageBoxRequest&)> Answer;
};

struct TChildRun {
  int ExitCode = -1;
  std::string Output;
};
// Runs one test of this executable (usually a DISABLED_ one) in a new process
// with the given environment entries added or replaced.
TChildRun RunChildTest(const std::string& TestName, const std::map<std::string, std::string>& Env);
// True when the child's output says exactly one test ran and passed.
bool ChildPassed(const TChildRun& Run);
