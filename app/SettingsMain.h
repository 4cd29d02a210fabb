#pragma once
// The Settings program's start, apart from its entry point so that the
// start-up benchmark runs exactly what the program links and starts.
#include <functional>

struct TSettingsStartHooks {
  std::function<void()> PlatformUp;  // the toolkit has started
  std::function<void()> BeforeRun;   // the main window is made, the message loop about to run
};

// Everything main does: the command line, the toolkit, the page, the loop.
// Returns the exit status.
int RunSettings(int argc, char** argv, const TSettingsStartHooks& Hooks = {});
