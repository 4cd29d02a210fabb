#pragma once
// Platform-internal: which form and which control lie under a point of the
// screen, as the pointer sees them. A form takes the pointer once it is shown
// (not minimised) and has painted.
#include "platform/core/Graphics.h"

class TControl;
class TForm;

namespace Platform {

// The topmost form whose window (frame included) contains the point.
TForm* FormAt(TPoint Screen);
// The deepest control of Form at the point; Form itself outside its visible
// client area (controls scrolled out of it are not under the pointer).
TControl* DeepestControlAt(TForm* Form, TPoint Screen, bool AllowDisabled);
// The deepest control at a client point of Start, walking into windowed children.
TControl* ControlAtClientPoint(TControl* Start, TPoint Client, bool AllowDisabled);

}  // namespace Platform
