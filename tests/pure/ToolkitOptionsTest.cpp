// The arguments the toolkit leaves to the program, read before it starts.
// Each expected list is what the toolkit itself (Qt 6.4 on X11) left in argv
// for the same arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/ToolkitOptions.h"

namespace {

using TArguments = std::vector<std::string>;

struct TToolkitCase {
  TArguments Given;
  TArguments Left;
};

TArguments Left(const TArguments& Given) {
  std::vector<const char*> argv{"Settings"};
  for (const std::string& a : Given) argv.push_back(a.c_str());
  return ArgumentsLeftByToolkit(static_cast<int>(argv.size()), argv.data());
}

TEST(ToolkitOptions, TheToolkitsOptionsAndValuesAreTakenOutAsTheToolkitDoes) {
  const TToolkitCase cases[] = {
      {{}, {}},
      {{"--bogus"}, {"--bogus"}},
      {{"card.json"}, {"card.json"}},
      {{"-platform", "xcb", "--bogus"}, {"--bogus"}},
      {{"--platform", "xcb", "--version"}, {"--version"}},
      {{"-display", ":0", "--help"}, {"--help"}},
      {{"-style", "Fusion", "--page", "x.json"}, {"--page", "x.json"}},
      {{"-style=Fusion", "--bogus"}, {"--bogus"}},
      {{"--stylesheet=a.qss", "x"}, {"x"}},
      {{"-stylesheet", "a.qss"}, {}},
      {{"-reverse", "-nograb", "-dograb", "--widgetcount", "-qdevel"}, {}},
      {{"-title", "T", "-geometry", "100x100", "-icon", "i.png"}, {}},
      {{"-qwindowtitle", "T", "-qwindowgeometry", "10x10", "-qwindowicon", "a"}, {}},
      {{"-name", "nm", "-visual", "33"}, {}},
      {{"-session", "abc_def", "--page", "p"}, {"--page", "p"}},
      {{"-qmljsdebugger=port:1", "-qmljsdebugger", "x", "y"}, {"y"}},
      {{"-platformtheme", "gtk3", "-platformpluginpath", "/nowhere", "a"}, {"a"}},
      {{"-testability", "--page=x"}, {"--page=x"}},
      {{"-plugin", "evdev", "--"}, {"--"}},
      // A lone "--" or "-" is the program's, and ends nothing for the toolkit.
      {{"--", "-platform", "xcb", "--help"}, {"--", "--help"}},
      {{"-", "-platform", "xcb"}, {"-"}},
      // Some options take the next argument whatever it is, at the end too ...
      {{"-platform"}, {}},
      // ... others only when there is one.
      {{"-display"}, {"-display"}},
      {{"-style"}, {"-style"}},
      // The windowing system's options go first, then the others look.
      {{"-style", "-platform", "xcb"}, {"-style"}},
      {{"-display", "-platform", "xcb"}, {"-display"}},
      {{"-platform", "xcb", "-style"}, {"-style"}},
  };
  for (const TToolkitCase& c : cases) {
    std::string shown;
    for (const std::string& a : c.Given) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    EXPECT_EQ(Left(c.Given), c.Left);
  }
}

}  // namespace
