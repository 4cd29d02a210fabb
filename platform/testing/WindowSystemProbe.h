#pragma once
// What the window system itself holds of the program's windows, for tests on
// a real display (an X server or a Wayland compositor), where being asked to
// show and being shown are two steps.
#include <string>

#include "platform/core/Graphics.h"

class TForm;

namespace WindowSystemProbe {
// The toolkit's name of the windowing system the program runs on: "xcb",
// "wayland", "offscreen".
std::string WindowingSystem();
// Whether the server or compositor shows Form's window now: mapped and
// configured (exposed), not only asked to show.
bool Shown(const TForm& Form);
// Makes the program take Frame (widths: Left, Top, Right, Bottom) as the
// frame of windows of Like's kind until a window of that kind on the screen
// shows the real one, as a frame learned or answered wrongly would. Like
// itself forgets the frame it knew and is placed with this one until shown.
void AssumeFrame(TForm& Like, const TRect& Frame);
}  // namespace WindowSystemProbe
