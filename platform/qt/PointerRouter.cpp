#include "platform/qt/PointerRouter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/qt/ControlHints.h"
#include "platform/qt/FormWindow.h"
#include "platform/system/ExceptionBoundary.h"
#include "platform/system/TApplication.h"

namespace {
// A window takes the pointer once it is shown (not minimised) and has painted: its controls
// set themselves up at their first paint (the board image takes its place
// there), and a pointer resting where the window appears must not reach them
// before that.
bool FormVisible(const TForm* Form) {
  const TWidgetHandle* h = Form->Widget();
  if (!h || !h->Widget || !h->Widget->isVisible() || h->Widget->isMinimized()) return false;
  const auto* window = dynamic_cast<const TFormWindow*>(h->Widget.data());
  return !window || window->FirstPaintDone;
}

// Visible forms, topmost first: stay-on-top ones above the others, then the
// most recently shown or raised.
std::vector<TForm*> FormsTopFirst() {
  std::vector<TForm*> forms;
  if (!Screen) return forms;
  for (TForm* form : Screen->FormsInZOrder())
    if (FormVisible(form)) forms.push_back(form);
  return forms;
}

class TRoutingFilter : public QObject {
public:
  explicit TRoutingFilter(TPointerRouter* Router) : FRouter(Router) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::MouseMove:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverMove:
        if (Watched->isWidgetType() && FRouter) FRouter->Refresh();
        break;
      default: break;
    }
    return false;
  }

private:
  TPointerRouter* FRouter;
};

// The deepest control at a client point of Start, walking into windowed children.
TControl* Descend(TControl* Start, TPoint Client, bool AllowDisabled) {
  TControl* c = Start;
  TPoint p = Client;
  while (auto* w = dynamic_cast<TWinControl*>(c)) {
    TControl* child = w->ControlAtPos(p, AllowDisabled, true);
    if (!child) break;
    p = {p.X - child->Left(), p.Y - child->Top()};
    c = child;
  }
  return c;
}

void PerformGuarded(TControl* Target, unsigned Msg, TPoint Screen, TShiftState Shift) {
  const TPoint p = Target->ScreenToClient(Screen);
  Platform::Guarded(Target, [&] { Target->Perform(Msg, Shift, MakeMousePos(p.X, p.Y)); });
}
}  // namespace

TForm* TPointerRouter::FormAt(TPoint Screen) {
  for (TForm* f : FormsTopFirst()) {
    const QRect frame = f->Widget()->Widget->frameGeometry();
    if (frame.contains(QPoint(Screen.X, Screen.Y))) return f;
  }
  return nullptr;
}

TControl* TPointerRouter::DeepestControlAt(TForm* Form, TPoint Screen, bool AllowDisabled) {
  if (!Form) return nullptr;
  // Controls scrolled out of the client area are not under the pointer.
  if (const auto* window = dynamic_cast<const TFormWindow*>(Form->Widget()->Widget.data()))
    if (!window->ViewOnScreen().contains(QPoint(Screen.X, Screen.Y))) return Form;
  return Descend(Form, Form->ScreenToClient(Screen), AllowDisabled);
}

TPointerRouter::TPointerRouter() : FFilter(std::make_unique<TRoutingFilter>(this)) {
  QCoreApplication::instance()->installEventFilter(FFilter.get());
  TControl::AddGoneObserver(this);
}

TPointerRouter::~TPointerRouter() { TControl::RemoveGoneObserver(this); }

TPointerRouter* TPointerRouter::Current() { return Application ? &Application->PointerRouter() : nullptr; }

void TPointerRouter::RouteAgain() {
  if (TPointerRouter* router = Current()) router->Refresh();
}

void TPointerRouter::Route(TPoint Screen) {
  if (FRouting) {
    FAgain = true;
    FAgainPoint = Screen;
    return;
  }
  FRouting = true;
  TPoint point = Screen;
  for (int round = 0; round < 8; ++round) {
    FAgain = false;
    TControl* target = DeepestControlAt(FormAt(point), point, true);
    if (target != FHover) {
      TControl* old = FHover;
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
  TControl* target = Descend(Host, Host->ScreenToClient(Screen), false);
  if (Button == mbLeft) FPressed = target;
  if (Button == mbLeft || Button == mbRight)
    PerformGuarded(target, Button == mbLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, Screen, Shift);
}

void TPointerRouter::Release(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift) {
  if (Button == mbRight) {
    PerformGuarded(Descend(Host, Host->ScreenToClient(Screen), false), WM_RBUTTONUP, Screen, Shift);
    return;
  }
  if (Button != mbLeft) return;
  // The release goes where the press went (the mouse is captured).
  TControl* target = FPressed ? FPressed : Descend(Host, Host->ScreenToClient(Screen), false);
  FPressed = nullptr;
  PerformGuarded(target, WM_LBUTTONUP, Screen, Shift);
}

void TPointerRouter::DoubleClick(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  TControl* target = Descend(Host, Host->ScreenToClient(Screen), false);
  FPressed = target;
  PerformGuarded(target, WM_LBUTTONDBLCLK, Screen, Shift);
}

void TPointerRouter::Move(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  Route(Screen);
  TControl* target = FPressed;
  // Without a pressed button the move belongs to the window on top by our
  // z-order (the toolkit may deliver it to another one where windows overlap).
  if (!target && GetParentForm(Host) == FormAt(Screen)) target = Descend(Host, Host->ScreenToClient(Screen), false);
  if (target) PerformGuarded(target, WM_MOUSEMOVE, Screen, Shift);
}

void TPointerRouter::ControlGone(TControl* Control) {
  if (FHover == Control) FHover = nullptr;
  if (FPressed == Control) FPressed = nullptr;
}
