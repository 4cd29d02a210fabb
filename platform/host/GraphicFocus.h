#pragma once
// Platform-internal: keyboard focus for graphic controls. A windowed host
// keeps the toolkit's focus and remembers which of its graphic children holds
// it (TWinControl::FocusedGraphicChild); Tab walks through those children
// before the window's own Tab order goes on.
class TGraphicControl;
class TWinControl;

namespace Platform {

// WM_KEYDOWN to the host's focused graphic child; True when it handled the key.
bool GraphicKeyDown(TWinControl* Host, unsigned VirtualKey);
// Moves to the next or previous focusable graphic child of the host; False
// past the end (the window's own Tab order goes on from there).
bool StepGraphicFocus(TWinControl* Host, bool Forward);
// The host widget got or lost the keyboard focus; Tab is +1, Shift+Tab -1, else 0.
void HostFocusIn(TWinControl* Host, int TabDirection);
void HostFocusOut(TWinControl* Host, bool WindowStillActive);
// Hosts with focusable graphic children become stops of the window's Tab walk.
void RefreshGraphicTabStops(TWinControl* Root);

}  // namespace Platform
