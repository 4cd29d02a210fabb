#pragma once
// Platform-internal: the frame that the window system puts around a top-level
// window, known before the window is first shown.
#include <QMargins>
#include <QPoint>
#include <Qt>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QWindow;

// Before a window is mapped the toolkit reads its frame as 0, so outer-size
// arithmetic done before the first show (minimum outer sizes, keeping a
// window on the screen, centring) would leave the frame out. The estimate for
// a window kind is the frame of a window of that kind seen on the screen, else
// the window manager's own answer to a frame-extents request (X11), else 0.
class TWindowFrames {
public:
  // The frame a window with these flags will get.
  QMargins Estimate(Qt::WindowFlags Flags);
  // A framed window in its normal state: its frame holds for its kind from now on.
  void Learn(Qt::WindowFlags Flags, QMargins Frame);
  // The frame the window manager says it has put around a window (X11's
  // _NET_FRAME_EXTENTS), current as soon as the manager has changed it; the
  // toolkit's own reading can lag behind a change of state.
  std::optional<QMargins> Published(const QWindow& Window);
  // Whether a window manager holds the window at this moment (X11: the
  // window is mapped, or sits in a frame of the manager's that it has
  // published extents for), and the frame it publishes for it at that same
  // moment; unknown elsewhere. A withdrawn window is held by none, and its
  // frame reads as none (openbox publishes 0, 0, 0, 0 on it): a window hidden
  // and shown again within one handler is withdrawn until the manager takes
  // it back.
  struct THold {
    bool Held = false;
    std::optional<QMargins> Published;
  };
  std::optional<THold> Hold(const QWindow& Window);
  // The one record of the application (frames belong to the desktop, not to a window).
  static TWindowFrames& Instance();

private:
  static int KindOf(Qt::WindowFlags Flags);
  std::map<int, QMargins> FKnown;
  uint32_t FExtentsAtom = 0;
};

// Tells the window manager that a window, not mapped yet, belongs to another
// one and wants no taskbar or pager entry of its own (X11; elsewhere the
// transient parent alone says so).
void MarkOwnedWindow(QWindow& Window);
// Right after a show: tells the window manager again that a window of the
// normal type belongs to its transient parent (X11's WM_TRANSIENT_FOR). The
// toolkit writes that property at each show only for dialog-like window types
// and deletes it for the others.
void RestateTransientParent(QWindow& Window);
// Whether the window is on the screen now as the X server sees it (mapped and
// viewable); the toolkit hears of a window manager's unmapping only later.
// Empty where the window system is not X11.
std::optional<bool> ViewableNow(const QWindow& Window);

// Puts a withdrawn window's client area at ClientTopLeft (logical pixels)
// before the window is mapped again, whatever the toolkit believes its
// position to be (X11). Some managers (metacity) leave a withdrawn window at
// its frame's origin, ignoring its gravity, and then frame it from there: the
// toolkit may have taken that place as the window's own, or not have heard of
// it yet when the window is shown again at once.
void PlaceWithdrawnWindow(QWindow& Window, QPoint ClientTopLeft);
