#pragma once
// Shared set-up for the setup-support tests: one main form for the process,
// a supporter on it, answered message boxes, and a clean main form after
// every test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/PCIForm.h"
#include "SetupCtrls/setupsupport/SetupSupporter.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/ChildTest.h"
#include "tests/fixtures/GeometryPrinters.h"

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
