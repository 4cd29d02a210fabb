#pragma once
// Platform-internal: tooltips and pointer shapes of controls.
class TControl;

namespace Platform {

// The application-wide filter that answers the toolkit's tooltip requests
// with the Hint of the control under the pointer.
void InstallHintFilter();
// A control's Cursor changed: its surface shows the new shape.
void CursorChanged(TControl* Control);
// The pointer moved from Old to New (either may be nullptr): the shape over
// the surface follows.
void HoverChanged(TControl* Old, TControl* New);

}  // namespace Platform
