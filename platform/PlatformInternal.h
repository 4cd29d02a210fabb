#pragma once
// Platform-internal plumbing shared by the platform's .cpp files: window
// handles, pointer routing, the form z-order and the exception boundary.
// Only platform .cpp files include this header.
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "platform/core/Messages.h"
#include "platform/controls/TControl.h"

class TObject;
class TControl;
class TWinControl;
class TForm;
class TBitmap;
class TCanvas;
class TGraphicControl;
class TTextRecorder;

namespace Platform {

// Window handles: controls and hidden message windows share one numbering.
HWND RegisterControlHandle(TWinControl* Control);
void UnregisterControlHandle(HWND Handle);
TWinControl* ControlOfHandle(HWND Handle);
// Frees every message window (at platform release, before the toolkit goes).
void ReleaseMessageWindows();
// Creates the toolkit application. Without a usable display, and when the
// display goes away later, the program ends with one line and status 1.
void StartToolkit(int& Argc, char** Argv);
// Hands the toolkit's messages back to its own handler (before it is freed).
void StopDisplayWatch();

// A window shown a moment ago that the window system has not put on the
// screen yet is on its way: idle moments wait for it, at most this long (a
// window that is never mapped must not hold them back for good).
constexpr int kWindowAppearMs = 1000;
// Milliseconds until every shown form window is on the screen or has waited
// kWindowAppearMs; 0 when none is on its way.
int MsUntilShownWindowsAppear();

// Counts every invalidation of a control, so a picture kept from an earlier
// paint can tell whether it is still good.
void NoteInvalidation();
unsigned InvalidationCount();

// Pointer routing: the one function that decides which control is under the
// pointer and sends CM_MOUSELEAVE / CM_MOUSEENTER when that changes.
void RouteMouse(TPoint Screen);
// Routes again at the current pointer position (windows shown or hidden).
void RefreshMouseRouting();
// The visible form under a screen point by our own z-order (nullptr: none).
TForm* FormAt(TPoint Screen);
// The deepest visible control of Form under the point; disabled controls are
// skipped unless AllowDisabled (clicks pass through them to the parent).
TControl* DeepestControlAt(TForm* Form, TPoint Screen, bool AllowDisabled);
// Buttons on a custom-painted host: WM_LBUTTONDOWN/UP/DBLCLK and
// WM_RBUTTONDOWN/UP to the right control, the shift state (keys and buttons
// held, TShiftFlag bits) in WParam.
void MousePress(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift);
void MouseRelease(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift);
void MouseDoubleClick(TWinControl* Host, TPoint Screen, TShiftState Shift);
void MouseMove(TWinControl* Host, TPoint Screen, TShiftState Shift);
// A control is going away: forget it as hover or press target.
void ControlDestroyed(TControl* Control);
// Z-order bookkeeping of top-level forms.
void FormRaised(TForm* Form);
void FormDestroyed(TForm* Form);
// Keyboard focus of graphic controls (GraphicFocus.cpp). Each windowed host
// remembers at most one focused graphic child.
TGraphicControl* FocusedGraphic(const TWinControl* Host);
void SetFocusedGraphic(TWinControl* Host, TGraphicControl* Control);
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
// The dotted frame inside a focused graphic control (after its Paint).
void PaintGraphicFocus(TWinControl& Host, TGraphicControl& Control, TCanvas& Canvas);
// Assistive technology (Accessibility.cpp).
void InstallAccessibility();
void AccessibleControlGone(TControl* Control);
// A graphic child took the focus inside its host: tell assistive technology.
void AccessibleFocusMoved(TWinControl* Host, TGraphicControl* Control);
// Sees every change notice as (kind, accessible name); for the test API.
std::function<void(const std::string&, const std::string&)>& AccessibleChangeObserver();
// Installs the application-wide event filter feeding RouteMouse.
void InstallRoutingFilter();
// Tooltips and pointer shapes (ControlHints.cpp): the filter that shows a
// control's Hint, the shape of a control whose Cursor changed, and the shape
// over the control the pointer now rests on.
void InstallHintFilter();
void CursorChanged(TControl* Control);
void HoverChanged(TControl* Old, TControl* New);

// Idle moments counted by the event loop hook (for TestInput::Idle).
unsigned long long IdleCount();
void NoteIdle();
void SetWakeAfterIdle(bool Wake);
bool WakeAfterIdle();

// The exception boundary: call inside a catch block.
void HandleBoundaryException(TObject* Sender);
// For paint handlers: reports the current exception later, from the event loop.
void DeferBoundaryException();

template <class F> void Guarded(TObject* Sender, F&& Fn) {
  try {
    std::forward<F>(Fn)();
  } catch (...) {
    HandleBoundaryException(Sender);
  }
}

}  // namespace Platform

// Reaches the protected and private parts of controls from the platform's
// toolkit glue (host widgets, routing).
struct TControlAccess {
  static void PaintInto(TWinControl& Control, TBitmap& Buffer);
  // Paints only Area (client coordinates) into a buffer whose pixel (0, 0)
  // is the client point BufferOrigin; the rest of the buffer is left alone.
  // With Text, the text goes to that recorder (in buffer coordinates)
  // instead of into the buffer (see TextRecorder.h).
  static void PaintInto(TWinControl& Control, TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin,
                        TTextRecorder* Text = nullptr);
  // Area within Client, grown to the whole bounds of every visible graphic
  // child it touches.
  static TRect GrowToGraphicChildren(const TWinControl& Control, TRect Area, const TRect& Client);
  // The part of Area under each visible graphic child (in z-order).
  static std::vector<TRect> GraphicChildBounds(const TWinControl& Control, const TRect& Area);
  static bool PaintsBackgroundOnly(const TWinControl& Control);
  static void SetBoundsFields(TControl& Control, int L, int T, int W, int H);
  static void AlignControls(TWinControl& Control);
  static void BiDiModeChanged(TControl& Control);
  static void UpdateAnchorRules(TControl& Control);
};
