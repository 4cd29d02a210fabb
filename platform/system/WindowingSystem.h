#pragma once
// Which of the toolkit's windowing systems the program starts on. On a Wayland
// desktop the compositor places every top-level window itself, so a popup
// would not open beside its panel's place on the board; through XWayland the
// program places its windows as on X11. Decided from the environment and the
// command line alone, before the toolkit exists.
#include <functional>
#include <string>

namespace Platform {

// What the user's session offers and what the user asked for.
struct TWindowingSession {
  std::string UserChoice;      // QT_QPA_PLATFORM or a -platform argument; empty when none
  std::string XDisplay;        // DISPLAY: an X server, XWayland on a Wayland desktop
  std::string WaylandDisplay;  // WAYLAND_DISPLAY
  std::string SessionType;     // XDG_SESSION_TYPE
};

// Reads an environment variable; an unset variable reads as empty.
using TEnvironmentLookup = std::function<std::string(const char* Name)>;
std::string ProcessEnvironment(const char* Name);

// A -platform or --platform argument comes after QT_QPA_PLATFORM, as the
// toolkit itself ranks them.
TWindowingSession ReadWindowingSession(int Argc, const char* const* Argv,
                                       const TEnvironmentLookup& Environment = ProcessEnvironment);

bool IsWaylandSession(const TWindowingSession& Session);

// The toolkit's platform list (QT_QPA_PLATFORM form, tried in order) for this
// session, or empty to leave the choice to the toolkit: always empty when the
// user chose, and outside Wayland sessions.
std::string ChooseWindowingSystem(const TWindowingSession& Session);

// The one line that says the first choice, XWayland, did not answer and the
// toolkit started on the next (Started); empty when nothing fell back.
std::string FallbackNote(const TWindowingSession& Session, const std::string& Chosen, const std::string& Started);

// Why no windowing system could be started, in the terms the session was set
// up with (inside the parentheses of "no usable display (...)").
std::string NoDisplayReason(const TWindowingSession& Session);

}  // namespace Platform
