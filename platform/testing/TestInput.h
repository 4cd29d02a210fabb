#pragma once
// Drives the real message flow from tests: pointer moves by screen point,
// clicks, keys, idle moments and timers. Everything goes through the same
// routing the toolkit's own events use.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Graphics.h"

class TBitmap;
class TControl;
class TForm;
class TMenuItem;
class TWinControl;

namespace TestInput {
// Moves the pointer (the toolkit's cursor position) and routes enter/leave.
void MoveMouse(TPoint Screen);
// Press and release of the left button at the point (moving there first),
// Shift held or not.
void Click(TPoint Screen, bool Shift = false);
// Press and release of the right button at the point, Shift held or not.
void RightClick(TPoint Screen, bool Shift = false);
// A real double click: press, release, double-click press, release.
void DoubleClick(TPoint Screen);
// Press at From, move to To with the button held, release there.
void Drag(TPoint From, TPoint To);
// Turns the wheel over a screen point: Notches > 0 away from the user (up).
void Wheel(TPoint Screen, int Notches);
// A key pressed in the active window ("Return", "Escape", "Space", "Tab",
// "Delete", "Left", "Right", "Up", "Down", "Alt+F4", "Shift+Left").
void PressKey(const std::string& Key);
// The screen point at the centre of a control.
TPoint CenterOf(const TControl* Control);
// Chooses a menu entry as the user would (fires its click).
void ChooseMenu(TMenuItem* Item);
// The entries the toolkit shows in Item's sub-menu (for a main menu's root:
// the menu bar), captions as given; a separator is "-" (followed by any text
// drawn beside its line); a checked entry ends in " [x]", a disabled one in
// " [-]"; hidden entries are left out.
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
// What the toolkit paints for Area of the control's client area (client
// coordinates), through the same paint events the screen gets: only Area is
// asked for, as when part of a window is uncovered. Child windows included.
// One pixel per device pixel: twice as wide and high at a scale factor of 2.
void GrabClient(const TWinControl* Control, const TRect& Area, TBitmap& Into);
// What the window system shows of the control's client area now, nothing
// painted anew (offscreen: the windows' stored pictures).
void ShownClient(const TWinControl* Control, TBitmap& Into);
// What the toolkit tells a widget by itself, sent to the control's widget:
// "style" (its style changed) or "unknown" (an event of a kind registered
// now, which nothing of ours has heard of).
void SendToolkitEvent(const TWinControl* Control, const std::string& Kind);
int LiveWidgetCount();
// The pointer shape the window system is asked to show at a screen point
// ("Arrow", "PointingHand", "IBeam", "Cross", "Wait", "Forbidden", ...).
std::string PointerShapeAt(TPoint Screen);
// The tooltip on the screen now ("" when none shows).
std::string ShownToolTip();
// Whether the window system holds Form's window as belonging to (transient
// for) Owner's window.
bool WindowBelongsTo(const TForm& Form, const TForm& Owner);
// The window system makes Form's window the active one, as a window manager
// does when it answers an activation asked for at a show: its answer can
// arrive after the window was hidden again.
void WindowSystemActivates(const TForm& Form);
// Whether the window system is asked to keep Form's window above the others now.
bool WindowStaysOnTop(const TForm& Form);
}  // namespace TestInput
