/*
 * Decides from the environment and the arguments which windowing system to ask the toolkit for,
 * and words the messages for when that fails. ReadWindowingSession gathers the facts into one
 * TWindowingSession, and the other functions work from that value without reading the environment
 * again. An empty string from ChooseWindowingSystem or FallbackNote means there is nothing to set
 * or to say.
 */
#include "platform/system/WindowingSystem.h"

#include "platform/core/Translate.h"

#include <cstdlib>
#include <cstring>

namespace Platform {

std::string ProcessEnvironment(const char* Name) {
  const char* value = std::getenv(Name);
  return value ? value : "";
}

TWindowingSession ReadWindowingSession(int Argc, const char* const* Argv, const TEnvironmentLookup& Environment) {
  TWindowingSession session{Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"),
                            Environment("XDG_SESSION_TYPE")};
  // Stopping one short of the end ignores a -platform without a value. With "app -platform xcb",
  // Argc is 3 and i = 1 reads Argv[2]. A later option overwrites an earlier one.
  for (int i = 1; i + 1 < Argc; ++i)
    if (std::strcmp(Argv[i], "-platform") == 0 || std::strcmp(Argv[i], "--platform") == 0)
      session.UserChoice = Argv[i + 1];
  return session;
}

bool IsWaylandSession(const TWindowingSession& Session) {
  // Either sign is enough: the session type still counts when WAYLAND_DISPLAY is unset.
  return !Session.WaylandDisplay.empty() || Session.SessionType == "wayland";
}

std::string ChooseWindowingSystem(const TWindowingSession& Session) {
  if (!Session.UserChoice.empty() || !IsWaylandSession(Session)) return "";
  // GNOME, Plasma and weston set DISPLAY for their clients when XWayland is
  // there. Should it not answer after all, the native platform still works.
  if (!Session.XDisplay.empty()) return "xcb;wayland";
  return "wayland";
}

std::string FallbackNote(const TWindowingSession& Session, const std::string& Chosen, const std::string& Started) {
  // Only a list that starts with "xcb;" has something to fall back from. Chosen "xcb;wayland" with
  // Started "wayland" gives the note; with Started "xcb" it gives none.
  if (Chosen.rfind("xcb;", 0) != 0 || Started.empty() || Started == "xcb") return "";
  return WithValues(Translate("TDisplay",
                              "XWayland at DISPLAY \"%1\" does not answer: running natively on %2, where "
                              "the compositor places every window"),
                    {Session.XDisplay, Started});
}

std::string NoDisplayReason(const TWindowingSession& Session) {
  const std::string& x = Session.XDisplay;
  // libwayland's own default when WAYLAND_DISPLAY is unset.
  const std::string wayland = Session.WaylandDisplay.empty() ? "wayland-0" : Session.WaylandDisplay;
  // The user's choice is tested first because it overrides whatever displays the session offers.
  if (!Session.UserChoice.empty())
    return WithValues(Translate("TDisplay", "the windowing system \"%1\" cannot be started"), {Session.UserChoice});
  if (IsWaylandSession(Session) && x.empty())
    return WithValues(Translate("TDisplay", "cannot connect to the Wayland display \"%1\""), {wayland});
  if (IsWaylandSession(Session))
    return WithValues(Translate("TDisplay", "cannot connect to the X display \"%1\" nor to the Wayland display \"%2\""),
                      {x, wayland});
  if (!x.empty()) return WithValues(Translate("TDisplay", "cannot connect to the X display \"%1\""), {x});
  return Translate("TDisplay", "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace Platform
