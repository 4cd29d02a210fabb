#include "PageTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/template.h"

void RegisterBoardPageOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMainForm();
  RegisterBoardResources();
}

TChildResult RunChildTest(const std::string& TestName, const std::string& Env) {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  TChildResult result;
  if (n <= 0) return result;
  path[n] = 0;
  const std::string command = Env + " '" + path + "' --gtest_also_run_disabled_tests --gtest_filter=" + TestName +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, got);
  const int status = pclose(pipe);
  result.Passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                  result.Output.find("[  PASSED  ] 1 test.") != std::string::npos;
  return result;
}
