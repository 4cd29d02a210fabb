/*
 * Keeps track of the control under the pointer and turns mouse input into messages. An
 * application-wide event filter leads through Refresh to Route, which sends leave and enter when
 * the hovered control changes. Button and move input arrives with a host, is hit-tested inside it
 * and goes out through PerformGuarded. FHover and FPressed are shared by these paths, and
 * ControlGone clears them when a control goes.
 */
#include "platform/host/PointerRouter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/host/ControlHints.h"
#include "platform/host/HitTest.h"

namespace {
class TRoutingFilter : public QObject {
public:
  explicit TRoutingFilter(TPointerRouter* Router) : FRouter(Router) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::MouseMove:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverMove:
        // Qt hands the same mouse move to the QWindow before the widget, so objects that are no
        // widgets are skipped.
        if (Watched->isWidgetType() && FRouter) FRouter->Refresh();
        break;
      default: break;
    }
    return false;
  }

private:
  TPointerRouter* FRouter;
};

// A control in design mode takes no pointer messages: its form's design
// surface has the pointer.
bool TakesPointer(const TControl* Control) { return Control && !Control->HasState(csDesigning); }

// Target may be null, as when the hit test found nothing. The message carries the position in
// Target's own client coordinates, not the host's.
void PerformGuarded(TControl* Target, unsigned Msg, TPoint Screen, TShiftState Shift) {
  if (!TakesPointer(Target)) return;
  const TPoint p = Target->ScreenToClient(Screen);
  Platform::Guarded(Target, [&] { Target->Perform(Msg, Shift, MakeMousePos(p.X, p.Y)); });
}
}  // namespace

TPointerRouter::TPointerRouter() : FFilter(std::make_unique<TRoutingFilter>(this)) {
  FCurrent = this;
  QCoreApplication::instance()->installEventFilter(FFilter.get());
  TControl::AddGoneObserver(this);
}

TPointerRouter::~TPointerRouter() {
  TControl::RemoveGoneObserver(this);
  if (FCurrent == this) FCurrent = nullptr;
}

void TPointerRouter::RouteAgain() {
  if (TPointerRouter* router = Current()) router->Refresh();
}

void TPointerRouter::Route(TPoint Screen) {
  // A handler run below can lead back here. The nested call leaves only its point, so one change's
  // leave and enter finish before the next is looked at; of several points the last counts.
  if (FRouting) {
    FAgain = true;
    FAgainPoint = Screen;
    return;
  }
  FRouting = true;
  TPoint point = Screen;
  // The bound ends the loop even when handlers ask for another round each time.
  for (int round = 0; round < 8; ++round) {
    FAgain = false;
    TControl* target = Platform::DeepestControlAt(Platform::FormAt(point), point, true);
    if (!TakesPointer(target)) target = nullptr;
    if (target != FHover) {
      TControl* old = FHover;
      // Stored before any message goes out, so that ControlGone can clear it if a handler destroys
      // the target.
      FHover = target;
      Platform::HoverChanged(old, target);
      if (old) Platform::Guarded(old, [old] { old->Perform(CM_MOUSELEAVE, 0, 0); });
      // The new target may have been destroyed by the leave handler.
      if (target && FHover == target) Platform::Guarded(target, [target] { target->Perform(CM_MOUSEENTER, 0, 0); });
    }
    if (!FAgain) break;
    point = FAgainPoint;
  }
  FRouting = false;
}

void TPointerRouter::Refresh() {
  const QPoint p = QCursor::pos();
  Route({p.x(), p.y()});
}

void TPointerRouter::Press(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift) {
  TControl* target = Platform::ControlAtClientPoint(Host, Host->ScreenToClient(Screen), false);
  if (Button == mbLeft) FPressed = target;
  if (Button == mbLeft || Button == mbRight)
    PerformGuarded(target, Button == mbLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, Screen, Shift);
}

void TPointerRouter::Release(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift) {
  if (Button == mbRight) {
    PerformGuarded(Platform::ControlAtClientPoint(Host, Host->ScreenToClient(Screen), false), WM_RBUTTONUP, Screen,
                   Shift);
    return;
  }
  if (Button != mbLeft) return;
  // The release goes where the press went (the mouse is captured).
  TControl* target = FPressed ? FPressed : Platform::ControlAtClientPoint(Host, Host->ScreenToClient(Screen), false);
  // Cleared before the message, so moves arriving while the handler runs go by position again.
  FPressed = nullptr;
  PerformGuarded(target, WM_LBUTTONUP, Screen, Shift);
}

void TPointerRouter::DoubleClick(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  TControl* target = Platform::ControlAtClientPoint(Host, Host->ScreenToClient(Screen), false);
  // Qt delivers a double click in place of the second press, so the capture for the following
  // release is set here.
  FPressed = target;
  PerformGuarded(target, WM_LBUTTONDBLCLK, Screen, Shift);
}

void TPointerRouter::Move(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  // Routing first puts the enter message ahead of the move, and FPressed is read only after
  // handlers that may destroy that control.
  Route(Screen);
  TControl* target = FPressed;
  // Without a pressed button the move belongs to the window on top by our
  // z-order (the toolkit may deliver it to another one where windows overlap).
  if (!target && GetParentForm(Host) == Platform::FormAt(Screen))
    target = Platform::ControlAtClientPoint(Host, Host->ScreenToClient(Screen), false);
  if (target) PerformGuarded(target, WM_MOUSEMOVE, Screen, Shift);
}

void TPointerRouter::ControlGone(TControl* Control) {
  if (FHover == Control) FHover = nullptr;
  if (FPressed == Control) FPressed = nullptr;
}
