#pragma once
// A form being designed: its window shows the page as it is, but the pointer
// and the keys go to the surface's listener instead of the controls (a click
// on a jumper selects it and leaves it as it is), and marks are drawn over
// the form (grab handles around the chosen controls, a rubber band). The
// form's components must be in design mode (csDesigning).
#include <memory>
#include <optional>
#include <vector>

#include "platform/controls/TControl.h"
#include "platform/core/Graphics.h"
#include "platform/design/DesignZoom.h"

class TForm;

// Keys a design surface hears besides the platform's common ones.
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;

enum class TDesignPointerKind { Press, Move, Release, DoubleClick };

struct TDesignPointer {
  TDesignPointerKind Kind = TDesignPointerKind::Move;
  TMouseButton Button = mbLeft;  // the button pressed or released
  TShiftState Shift = 0;         // keys and buttons held
  TPoint Client;                 // in the form's client area, in page pixels
  // Where it is on the surface as shown, in pixels of the zoomed page (the
  // same as Client at actual size). Grab handles keep their size on the
  // screen, so they are found by this point.
  TPoint Shown;
};

class TDesignListener {
public:
  virtual ~TDesignListener() = default;
  virtual void DesignPointer(const TDesignPointer& Pointer) = 0;
  // A key pressed while the form is active: a VK_ code (letters and digits
  // as their upper-case characters), 0 for keys without one.
  virtual void DesignKey(unsigned Key, TShiftState Shift) = 0;
  // The form's window has painted: components in design mode may change
  // their own values while painting (a board image keeps its proportions).
  virtual void DesignPainted() = 0;
  // The user gave the form's window a new outer size (by its frame), told
  // once the sizing has come to rest. The form's Width and Height are still
  // the page's: the listener decides whether they follow.
  virtual void DesignSized(int Width, int Height) = 0;
};

class TDesignSurface {
public:
  // From now on until the surface ends, the form's window sends its input to
  // Listener; its close box does nothing.
  TDesignSurface(TForm& Form, TDesignListener& Listener);
  ~TDesignSurface();
  TDesignSurface(const TDesignSurface&) = delete;
  TDesignSurface& operator=(const TDesignSurface&) = delete;

  TForm& Form() const { return FForm; }
  // Shows the form's window as large as its page says, where the page says
  // or with its outer top-left corner at Place (where the window of the
  // page's last root was).
  void Show(std::optional<TPoint> Place = std::nullopt);
  // The outer top-left corner of the form's window on the screen.
  TPoint WindowPlace() const;
  // The deepest control at a client point of the form, hidden and disabled
  // ones included; the form itself where no control is.
  TControl* ControlAt(TPoint Client) const;
  // A control's bounds in the form's client coordinates.
  TRect BoundsInForm(const TControl& Control) const;
  // Draws grab handles around each of Chosen (the first in black, the others
  // in grey) and, when Band is not empty, a dotted rubber band.
  void SetMarks(const std::vector<TRect>& Chosen, const TRect& Band);
  const std::vector<TRect>& ChosenMarks() const { return FChosen; }
  // Draws a dot at every Step pixels of the form's client area, under the
  // other marks; 0 draws none (nor does a step too fine to see).
  void SetGrid(int Step);
  int GridStep() const { return FGridStep; }
  // A dashed outline in the form's client coordinates (where a popup will
  // open); an empty rectangle draws none.
  void SetOutline(const TRect& Outline);
  const TRect& Outline() const { return FOutline; }

  // The surface shows the form at Percent of its size (ActualSizePercent:
  // as it is). Zoomed, the form's window shows a picture of the page scaled
  // over its client area, the marks at their scaled places; the page, its
  // controls and its window's values stay as they are, and the pointer is
  // told in page pixels. The window's frame sizes nothing while zoomed.
  void SetZoom(int Percent);
  int Zoom() const { return FZoom; }
  // The largest zoom, at most actual size, at which the whole form's window
  // fits the screen's work area.
  int FitZoom() const;
  // The grab handle of Marked (in client coordinates) under a point of the
  // surface as shown (TDesignPointer::Shown).
  int HandleUnder(const TRect& Marked, TPoint Shown) const;

  // The grab handle at a client point: 0 top-left, then clockwise to 7
  // left-middle; -1 where there is none. The handles sit 3 px outside the
  // marked rectangle's corners and edge middles, 6 px square.
  static int HandleAt(const TRect& Marked, TPoint Client);
  static TRect HandleRect(const TRect& Marked, int Handle);
  // The same for a rectangle of page pixels shown at Percent: the handles,
  // in shown pixels, keep their size around the scaled rectangle.
  static int HandleAt(const TRect& Marked, TPoint Shown, int Percent);
  static TRect HandleRect(const TRect& Marked, int Handle, int Percent);

private:
  class TInputFilter;
  class TMarksWidget;
  class TZoomView;
  // Draws the marks for the client shown at Percent from its origin, the
  // grid over Area page pixels.
  void PaintMarks(class QPainter& Painter, int Percent, TPoint Area) const;
  // Zoomed: sizes the window to the zoomed page and lays the page out at its
  // own size under the zoomed view; at actual size, gives the window the
  // page's size again.
  void FitWindowToZoom();
  int FZoom = ActualSizePercent;
  TPoint FZoomedSize;  // the window's size at the zoom
  // The window was given its zoomed size back after the user sized it.
  bool FZoomRestored = false;
  TForm& FForm;
  TDesignListener& FListener;
  std::vector<TRect> FChosen;
  TRect FBand;
  int FGridStep = 0;
  TRect FOutline;
  std::unique_ptr<TInputFilter> FFilter;
  // The window was resized: the new size is told when it has been quiet a moment.
  void WindowResized();
  void TellSizeAtRest();
  std::unique_ptr<class QTimer> FSizeRest;
  TMarksWidget* FMarks = nullptr;  // a child of the form's client widget
  TZoomView* FZoomView = nullptr;  // a child of the form's window while zoomed
};
