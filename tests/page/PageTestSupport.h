#pragma once
// Shared helpers of the page tests.
#include <string>

// Registers TMainForm and the embedded page and photograph (once per process).
void RegisterBoardPageOnce();

struct TChildResult {
  bool Passed = false;  // exited 0 after exactly one test ran and passed
  std::string Output;
};
// Runs one test of this executable (usually a DISABLED_ one) in a new process,
// with Env ("NAME=value ...") added to its environment. Tests that end the
// application's run or depend on the process's first idle moment go there.
TChildResult RunChildTest(const std::string& TestName, const std::string& Env = "");
