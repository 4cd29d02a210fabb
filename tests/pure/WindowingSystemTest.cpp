// The windowing system the program starts on: XWayland on a Wayland desktop
// that has it, the native platform on one that does not, and always what the
// user chose.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/system/WindowingSystem.h"

using Platform::ChooseWindowingSystem;
using Platform::FallbackNote;
using Platform::NoDisplayReason;
using Platform::ReadWindowingSession;
using Platform::TWindowingSession;

namespace {

using TEnvironment = std::map<std::string, std::string>;

// Builds the session from a made-up environment and argument list, so the result does not depend
// on the desktop the tests run on. The program's name goes in front because argument 0 is not an
// option; the list is a copy, so the caller's stays as it was.
TWindowingSession Read(const TEnvironment& Environment, std::vector<const char*> Arguments = {}) {
  Arguments.insert(Arguments.begin(), "Settings");
  // A variable that is not in the map reads as an empty string, so unset and empty look the same
  // to the reader. The array has no null after its last entry, unlike the argv of main, so the
  // count is its only end.
  return ReadWindowingSession(static_cast<int>(Arguments.size()), Arguments.data(), [&](const char* Name) {
    auto found = Environment.find(Name);
    return found == Environment.end() ? std::string() : found->second;
  });
}

}  // namespace

// The rows fix the order of the decision. A user's choice gives "", so nothing overrides it.
// Otherwise WAYLAND_DISPLAY or a session type of "wayland" marks a Wayland session, and DISPLAY
// then decides between "xcb;wayland" and "wayland". Without a Wayland sign the result is "" again,
// even with DISPLAY set.
TEST(WindowingSystem, ChoiceFromEnvironmentAndArguments) {
  struct TCase {
    const char* Situation;
    TEnvironment Environment;
    std::vector<const char*> Arguments;
    const char* Chosen;  // "" leaves the toolkit's own choice
  };
  // Has both displays, so without a user's choice it gives "xcb;wayland". The rows with arguments
  // start from it, so a "" there can only come from the argument.
  const TEnvironment gnome{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}};
  // The semicolon list is Qt's own form: the platforms are tried from left to right, so
  // "xcb;wayland" falls back to Wayland when X cannot be reached.
  const TCase Cases[] = {
      {"GNOME or Plasma on Wayland, with XWayland", gnome, {}, "xcb;wayland"},
      {"weston started with --xwayland", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}}, {}, "xcb;wayland"},
      {"a Wayland compositor without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, "wayland"},
      {"the session type alone says Wayland", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, {}, "xcb;wayland"},
      {"the session type alone, no X", {{"XDG_SESSION_TYPE", "wayland"}}, {}, "wayland"},
      {"an X11 desktop", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, ""},
      {"an X11 desktop without a session type", {{"DISPLAY", ":0"}}, {}, ""},
      {"a text console", {{"XDG_SESSION_TYPE", "tty"}}, {}, ""},
      {"nothing at all", {}, {}, ""},
      {"empty variables count as unset", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, ""},
      {"another session type", {{"XDG_SESSION_TYPE", "mir"}, {"DISPLAY", ":0"}}, {}, ""},
      // A user's choice always wins: the environment variable, or either
      // spelling of the argument, whatever the session.
      {"QT_QPA_PLATFORM=wayland",
       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {},
       ""},
      {"QT_QPA_PLATFORM=xcb without XWayland", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, {}, ""},
      {"-platform wayland", gnome, {"-platform", "wayland"}, ""},
      {"--platform wayland", gnome, {"--platform", "wayland"}, ""},
      {"-platform among other arguments", gnome, {"page.json", "-platform", "offscreen", "-x"}, ""},
      // A -platform with no value after it is no choice (the toolkit ignores it).
      {"-platform last, without a value", gnome, {"-platform"}, "xcb;wayland"},
      {"a value that only looks like the option", gnome, {"-platformwayland"}, "xcb;wayland"},
  };
  for (const TCase& c : Cases) {
    const TWindowingSession session = Read(c.Environment, c.Arguments);
    EXPECT_EQ(ChooseWindowingSystem(session), c.Chosen) << c.Situation;
  }
}

// Both sources end up in the one field UserChoice.
TEST(WindowingSystem, ArgumentRanksAboveEnvironment) {
  const TWindowingSession session = Read({{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "wayland"});
  EXPECT_EQ(session.UserChoice, "wayland");
  // The same environment without arguments gives "xcb", which shows that the variable is read and
  // that the argument above really displaced it.
  EXPECT_EQ(Read({{"QT_QPA_PLATFORM", "xcb"}}).UserChoice, "xcb");
  // The last of several arguments is the one that counts.
  EXPECT_EQ(Read({}, {"-platform", "xcb", "--platform", "offscreen"}).UserChoice, "offscreen");
}

// A user's choice is named alone, and the displays are left out even when set: "vnc" with DISPLAY
// ":5" does not mention ":5". Without a choice each display that would have been tried is named, X
// first.
TEST(WindowingSystem, NoDisplayReasonSaysWhatWasTried) {
  struct TCase {
    TEnvironment Environment;
    std::vector<const char*> Arguments;
    const char* Reason;
  };
  // With only the session type set there is no display name to report, so the text names
  // "wayland-0", the name a Wayland client uses by default.
  const TCase Cases[] = {
      {{{"DISPLAY", ":5"}}, {}, "cannot connect to the X display \":5\""},
      {{{"WAYLAND_DISPLAY", "w-1"}}, {}, "cannot connect to the Wayland display \"w-1\""},
      {{{"WAYLAND_DISPLAY", "w-1"}, {"DISPLAY", ":5"}},
       {},
       "cannot connect to the X display \":5\" nor to the Wayland display \"w-1\""},
      {{{"XDG_SESSION_TYPE", "wayland"}}, {}, "cannot connect to the Wayland display \"wayland-0\""},
      {{}, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{{"QT_QPA_PLATFORM", "vnc"}, {"DISPLAY", ":5"}}, {}, "the windowing system \"vnc\" cannot be started"},
      {{{"WAYLAND_DISPLAY", "w-1"}}, {"-platform", "xcb"}, "the windowing system \"xcb\" cannot be started"},
  };
  for (const TCase& c : Cases) EXPECT_EQ(NoDisplayReason(Read(c.Environment, c.Arguments)), c.Reason);
}

// The note needs both halves: X was to be tried first, and Wayland is what started.
TEST(WindowingSystem, FallbackNoteOnlyWhenXWaylandDidNotAnswer) {
  const TWindowingSession session = Read({{"WAYLAND_DISPLAY", "w-1"}, {"DISPLAY", ":7"}});
  struct TCase {
    const char* Chosen;
    const char* Started;
    const char* Note;
  };
  // The session has DISPLAY ":7" in every row, so an empty note comes from the pair of platforms
  // and not from a missing display.
  const TCase Cases[] = {
      {"xcb;wayland", "wayland",
       "XWayland at DISPLAY \":7\" does not answer: running natively on wayland, where the compositor places "
       "every window"},
      {"xcb;wayland", "xcb", ""},
      {"wayland", "wayland", ""},
      {"", "wayland", ""},  // the user's own or the toolkit's choice
      {"", "xcb", ""},
  };
  for (const TCase& c : Cases)
    EXPECT_EQ(FallbackNote(session, c.Chosen, c.Started), c.Note) << c.Chosen << " " << c.Started;
}
