#pragma once
// The pointer's way to controls. One object, owned by the application,
// decides which control is under the pointer (by the forms' z-order) and
// sends CM_MOUSELEAVE / CM_MOUSEENTER when that changes; the buttons and moves
// on a custom-painted host go to the control under them, a release to the
// control that had the press (the mouse is captured).
#include <memory>

#include "platform/controls/TControl.h"

class QObject;
class TForm;
class TWinControl;

class TPointerRouter final : public TControlGoneObserver {
public:
  // Watches the toolkit's pointer events from now on.
  TPointerRouter();
  ~TPointerRouter();
  TPointerRouter(const TPointerRouter&) = delete;
  TPointerRouter& operator=(const TPointerRouter&) = delete;

  // The application's router; nullptr before the platform starts and after it ends.
  static TPointerRouter* Current() { return FCurrent; }

  // Refresh on the application's router, if the platform runs.
  static void RouteAgain();

  // Enter/leave for the control under a screen point.
  void Route(TPoint Screen);
  // Routes again at the pointer's position (windows shown or hidden).
  void Refresh();
  // Buttons on a custom-painted host: WM_LBUTTONDOWN/UP/DBLCLK and
  // WM_RBUTTONDOWN/UP to the right control, the shift state (keys and
  // buttons held, TShiftFlag bits) in WParam.
  void Press(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift);
  void Release(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift);
  void DoubleClick(TWinControl* Host, TPoint Screen, TShiftState Shift);
  void Move(TWinControl* Host, TPoint Screen, TShiftState Shift);

  void ControlGone(TControl* Control) override;

private:
  static inline TPointerRouter* FCurrent = nullptr;
  TControl* FHover = nullptr;
  TControl* FPressed = nullptr;
  // A handler showed or hid a window, or moved the pointer, while routing:
  // routing runs again afterwards at FAgainPoint.
  bool FRouting = false;
  bool FAgain = false;
  TPoint FAgainPoint;
  std::unique_ptr<QObject> FFilter;
};
