#pragma once
// What the window system itself holds of the program's windows, for tests on
// a real display (an X server or a Wayland compositor), where being asked to
// show and being shown are two steps.
#include <string>

class TForm;

namespace WindowSystemProbe {
// The toolkit's name of the windowing system the program runs on: "xcb",
// "wayland", "offscreen".
std::string WindowingSystem();
// Whether the server or compositor shows Form's window now: mapped and
// configured (exposed), not only asked to show.
bool Shown(const TForm& Form);
}  // namespace WindowSystemProbe
