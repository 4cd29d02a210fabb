// Pointer routing: one function decides which control is under the pointer,
// by our own z-order of forms, and sends enter/leave when that changes.
#include <QCursor>
#include <QEvent>
#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/qt/HostWidget.h"
#include "platform/PlatformInternal.h"
#include "platform/system/TApplication.h"
#include "platform/controls/TForm.h"

namespace {
struct TRoutingState {
  TControl* Hover = nullptr;
  TControl* Pressed = nullptr;
  bool Routing = false;
  bool Again = false;
  TPoint AgainPoint;
  std::unordered_map<const TForm*, unsigned long long> Stamps;  // last shown or raised
  unsigned long long NextStamp = 1;
  unsigned long long Idles = 0;
  bool WakeAfterIdle = false;
};

TRoutingState& State() {
  static auto* state = new TRoutingState;
  return *state;
}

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
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (FormVisible(Screen->Forms(i))) forms.push_back(Screen->Forms(i));
  auto& stamps = State().Stamps;
  std::stable_sort(forms.begin(), forms.end(), [&stamps](TForm* a, TForm* b) {
    const bool ta = a->FormStyle() == fsStayOnTop, tb = b->FormStyle() == fsStayOnTop;
    if (ta != tb) return ta;
    return stamps[a] > stamps[b];
  });
  return forms;
}

class TRoutingFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::MouseMove:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverMove:
        if (Watched->isWidgetType()) Platform::RefreshMouseRouting();
        break;
      default: break;
    }
    return false;
  }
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

namespace Platform {

TForm* FormAt(TPoint Screen) {
  for (TForm* f : FormsTopFirst()) {
    const QRect frame = f->Widget()->Widget->frameGeometry();
    if (frame.contains(QPoint(Screen.X, Screen.Y))) return f;
  }
  return nullptr;
}

TControl* DeepestControlAt(TForm* Form, TPoint Screen, bool AllowDisabled) {
  if (!Form) return nullptr;
  // Controls scrolled out of the client area are not under the pointer.
  if (const auto* window = dynamic_cast<const TFormWindow*>(Form->Widget()->Widget.data()))
    if (!window->ViewOnScreen().contains(QPoint(Screen.X, Screen.Y))) return Form;
  return Descend(Form, Form->ScreenToClient(Screen), AllowDisabled);
}

void RouteMouse(TPoint Screen) {
  TRoutingState& s = State();
  if (s.Routing) {
    // A handler showed or hid a window, or moved the pointer: route again afterwards.
    s.Again = true;
    s.AgainPoint = Screen;
    return;
  }
  s.Routing = true;
  TPoint point = Screen;
  for (int round = 0; round < 8; ++round) {
    s.Again = false;
    TControl* target = DeepestControlAt(FormAt(point), point, true);
    if (target != s.Hover) {
      TControl* old = s.Hover;
      s.Hover = target;
      HoverChanged(old, target);
      if (old) Guarded(old, [old] { old->Perform(CM_MOUSELEAVE, 0, 0); });
      // The new target may have been destroyed by the leave handler.
      if (target && s.Hover == target) Guarded(target, [target] { target->Perform(CM_MOUSEENTER, 0, 0); });
    }
    if (!s.Again) break;
    point = s.AgainPoint;
  }
  s.Routing = false;
}

void RefreshMouseRouting() {
  if (!QCoreApplication::instance()) return;
  const QPoint p = QCursor::pos();
  RouteMouse({p.x(), p.y()});
}

void MousePress(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift) {
  TControl* target = Descend(Host, Host->ScreenToClient(Screen), false);
  if (Button == mbLeft) State().Pressed = target;
  if (Button == mbLeft || Button == mbRight)
    PerformGuarded(target, Button == mbLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, Screen, Shift);
}

void MouseRelease(TWinControl* Host, TPoint Screen, TMouseButton Button, TShiftState Shift) {
  if (Button == mbRight) {
    PerformGuarded(Descend(Host, Host->ScreenToClient(Screen), false), WM_RBUTTONUP, Screen, Shift);
    return;
  }
  if (Button != mbLeft) return;
  // The release goes where the press went (the mouse is captured).
  TControl* target = State().Pressed ? State().Pressed : Descend(Host, Host->ScreenToClient(Screen), false);
  State().Pressed = nullptr;
  PerformGuarded(target, WM_LBUTTONUP, Screen, Shift);
}

void MouseDoubleClick(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  TControl* target = Descend(Host, Host->ScreenToClient(Screen), false);
  State().Pressed = target;
  PerformGuarded(target, WM_LBUTTONDBLCLK, Screen, Shift);
}

void MouseMove(TWinControl* Host, TPoint Screen, TShiftState Shift) {
  RouteMouse(Screen);
  TControl* target = State().Pressed;
  // Without a pressed button the move belongs to the window on top by our
  // z-order (the toolkit may deliver it to another one where windows overlap).
  if (!target && GetParentForm(Host) == FormAt(Screen)) target = Descend(Host, Host->ScreenToClient(Screen), false);
  if (target) PerformGuarded(target, WM_MOUSEMOVE, Screen, Shift);
}

void ControlDestroyed(TControl* Control) {
  TRoutingState& s = State();
  if (s.Hover == Control) s.Hover = nullptr;
  if (s.Pressed == Control) s.Pressed = nullptr;
  // Called from the base destructors too, where the control's own class is gone: compare pointers.
  if (TWinControl* parent = Control->Parent(); parent && static_cast<TControl*>(FocusedGraphic(parent)) == Control)
    SetFocusedGraphic(parent, nullptr);
  if (auto* w = dynamic_cast<TWinControl*>(Control)) SetFocusedGraphic(w, nullptr);
  AccessibleControlGone(Control);
}

void FormRaised(TForm* Form) { State().Stamps[Form] = State().NextStamp++; }

void FormDestroyed(TForm* Form) {
  State().Stamps.erase(Form);
  ControlDestroyed(Form);
}

void InstallRoutingFilter() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new TRoutingFilter(app));
}

unsigned long long IdleCount() { return State().Idles; }
void NoteIdle() { ++State().Idles; }
void SetWakeAfterIdle(bool Wake) { State().WakeAfterIdle = Wake; }
bool WakeAfterIdle() { return State().WakeAfterIdle; }

}  // namespace Platform
