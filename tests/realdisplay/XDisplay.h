#pragma once
// The real X display as a user touches it: the pointer and keyboard through
// xdotool, windows through xdotool/xwininfo, the screen through ImageMagick's
// import. Nothing here goes through the toolkit: the X server delivers the
// input to the program exactly as it would from a mouse and a keyboard.
#include <functional>
#include <memory>
#include <string>

#include "platform/Vcl.h"
#include "tests/fixtures/GeometryPrinters.h"

namespace XDisplay {
// Handles the program's events until Condition holds or TimeoutMs passes.
// Polls without toolkit timers: the X server delivers input and exposures on
// its own time, and in a sanitizer build a nested loop waiting for a short
// timer was seen sleeping for half a minute.
bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs);
// Moves the real pointer to a screen point.
void MovePointer(TPoint Screen);
// Moves there and clicks the left button.
void ClickAt(TPoint Screen);
// Presses the left button at From, moves the pointer to To in Steps steps
// (a pause after each, so that a window manager follows) and releases it.
void DragPointer(TPoint From, TPoint To, int Steps = 10);
// The frame a window manager put around the visible window with this title
// (_NET_FRAME_EXTENTS: Left, Top, Right, Bottom widths); zero when none.
TRect WindowFrameExtents(const std::string& Title);
// Moves there and clicks the right button.
void RightClickAt(TPoint Screen);
// How many of this program's windows that no window manager frames (menus,
// tooltips) are on the screen now.
int UnframedWindowsShown();
// Moves there and turns the wheel: Notches > 0 away from the user (up), < 0 towards (down).
void Wheel(TPoint Screen, int Notches);
// Presses a key combination in the active window ("Return", "alt+s", "p").
void PressKey(const std::string& Keys);
// Whether a mapped window has exactly this title.
bool WindowVisible(const std::string& Title);
// The client area of the visible window with this title, in screen pixels;
// empty when there is none.
TRect WindowClientRect(const std::string& Title);
// The outer rectangle of that window: its client area with the frame the
// window manager publishes around it.
TRect WindowOuterRect(const std::string& Title);
// Asks for a new client size of the visible window with this title, as a
// program or the user's resize would (the window manager decides).
void ResizeWindow(const std::string& Title, TPoint ClientSize);
// Whether the window manager shows the window maximised.
bool WindowMaximised(const std::string& Title);
// Title of the active window ("" when none).
std::string ActiveWindowTitle();
// The whole screen, one pixel per TBitmap pixel (blue, green, red, 0). A
// non-empty Name also keeps the picture as Name.png in the screenshot directory.
std::unique_ptr<TBitmap> Screenshot(const std::string& Name = "");
// Where named screenshots go.
std::string ScreenshotDir();
}  // namespace XDisplay
