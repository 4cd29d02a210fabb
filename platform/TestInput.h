#pragma once
// Drives the real message flow from tests: pointer moves by screen point,
// clicks, keys, idle moments and timers. Everything goes through the same
// routing the toolkit's own events use.
#include <functional>
#include <string>
#include <vector>

#include "Graphics.h"

class TBitmap;
class TControl;
class TForm;
class TWinControl;
class TMenuItem;

namespace TestInput {
// Moves the pointer (the toolkit's cursor position) and routes enter/leave.
void MoveMouse(TPoint Screen);
// Press and release of the left button at the point (moving there first).
void Click(TPoint Screen);
// A real double click: press, release, double-click press, release.
void DoubleClick(TPoint Screen);
// Press at From, move to To with the button held, release there.
void Drag(TPoint From, TPoint To);
// A key pressed in the active window ("Return", "Escape", "Space", "Tab", "Alt+F4").
void PressKey(const std::string& Key);
// The screen point at the centre of a control.
TPoint CenterOf(const TControl* Control);
// Chooses a menu entry as the user would (fires its click).
void ChooseMenu(TMenuItem* Item);
// The entries the toolkit shows in Item's sub-menu (for a main menu's root:
// the menu bar), captions as given; a checked entry ends in " [x]", a
// disabled one in " [-]"; hidden entries are left out.
std::vector<std::string> ShownMenuEntries(const TMenuItem* Item);
// Presses the title bar's close box of a form.
void CloseBox(TForm* Form);
// Handles all pending events (no idle moment).
void ProcessEvents();
// Lets the event loop run until it is idle once (runs OnIdle once).
void Idle();
// Runs the event loop until Condition holds or TimeoutMs passes; returns Condition().
bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs = 2000);
// Runs the event loop for about Ms milliseconds (timers fire).
void RunFor(int Ms);
// The number of toolkit widgets alive now (windows, controls, menus): a
// long-running test compares it before and after to find objects that pile up.
int LiveWidgetCount();
// Has the toolkit paint the control's client area as for the screen and
// returns the picture, one pixel per device pixel: at a scale factor of 2
// twice as wide and high as the control, with every logical pixel of the
// back buffer a 2 x 2 block.
void ScreenPixels(const TWinControl* Control, TBitmap& Into);
}  // namespace TestInput
