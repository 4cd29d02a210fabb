/*
 * Provides window handles, timers and messages on top of the toolkit's event loop, with
 * TWindowRegistry holding the state. A message window is a method plus a host object that owns its
 * timers. SendMessage delivers before it returns, while timers and PostMessage deliver from the
 * event loop inside Platform::Guarded, looking the handle up again at that moment.
 */
#include "platform/system/Windows.h"

#include <QCoreApplication>
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "platform/core/ExceptionBoundary.h"
#include "platform/system/WindowRegistry.h"

bool GetCursorPos(TPoint& Point) {
  const QPoint p = QCursor::pos();
  Point = {p.x(), p.y()};
  return true;
}

HWND AllocateHWnd(TWndMethod Method) {
  auto w = std::make_unique<TMessageWindow>();
  w->Method = std::move(Method);
  w->Host = new QObject();
  return TWindowRegistry::Instance().AddMessageWindow(std::move(w));
}

void DeallocateHWnd(HWND Window) { TWindowRegistry::Instance().FreeMessageWindow(Window); }

unsigned SetTimer(HWND Window, unsigned Id, unsigned Elapse, void*) {
  TWindowRegistry& r = TWindowRegistry::Instance();
  if (r.TimerCreationFails) return 0;
  TMessageWindow* w = r.MessageWindow(Window);
  if (!w) return 0;
  // Indexing adds a null entry for a new Id, and the reference stores the new timer in it. A known
  // Id keeps its timer and connection and is only restarted with the new interval.
  QTimer*& timer = w->Timers[Id];
  if (!timer) {
    timer = new QTimer(w->Host);
    timer->setTimerType(Qt::PreciseTimer);
    QTimer* self = timer;
    QObject::connect(timer, &QTimer::timeout, [Window, Id, self] {
      TMessage m = MakeMessage(WM_TIMER, Id);
      TWindowRegistry& registry = TWindowRegistry::Instance();
      // A handler that runs its own event loop can let another timer fire inside this one, so the
      // outer value is kept and put back.
      const QTimer* outer = registry.Firing;
      registry.Firing = self;
      Platform::Guarded(nullptr, [&] { registry.Deliver(Window, m); });
      registry.Firing = outer;
    });
  }
  timer->start(static_cast<int>(Elapse));
  // Zero tells the caller of a failure, so a timer started with Id 0 reports 1 while staying
  // stored under 0.
  return Id != 0 ? Id : 1;
}

bool KillTimer(HWND Window, unsigned Id) {
  TMessageWindow* w = TWindowRegistry::Instance().MessageWindow(Window);
  if (!w) return false;
  auto t = w->Timers.find(Id);
  // A stopped timer stays in the map for SetTimer to reuse, so being found is not enough: killing
  // it a second time returns false.
  if (t == w->Timers.end() || !t->second->isActive()) return false;
  t->second->stop();
  return true;
}

LRESULT DefWindowProc(HWND, unsigned, WPARAM, LPARAM) { return 0; }

LRESULT SendMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m = MakeMessage(Msg, WParam, LParam);
  // Nothing here catches an exception from the window's method; it reaches the sender.
  return TWindowRegistry::Instance().Deliver(Window, m);
}

bool PostMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam) {
  if (!TWindowRegistry::Instance().Exists(Window)) return false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [Window, Msg, WParam, LParam] {
        TMessage m = MakeMessage(Msg, WParam, LParam);
        // The window may be gone by now; Deliver then drops the message.
        TWindowRegistry& registry = TWindowRegistry::Instance();
        // The control is looked up on delivery, not on posting. It is null for a message window or
        // a control that has since unregistered.
        Platform::Guarded(registry.ControlOf(Window), [&] { registry.Deliver(Window, m); });
      },
      Qt::QueuedConnection);
  return true;
}

void SetTimerCreationFailsForTesting(bool Fails) { TWindowRegistry::Instance().TimerCreationFails = Fails; }
