#include "platform/system/Windows.h"

#include <QCoreApplication>
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/PlatformInternal.h"
#include "platform/controls/TWinControl.h"

namespace {
struct TMessageWindow {
  TWndMethod Method;
  QObject* Host = nullptr;  // parent of the window's timers
  std::map<unsigned, QTimer*> Timers;
};

struct TWindowRegistry {
  HWND Next = 1;
  std::unordered_map<HWND, TWinControl*> Controls;
  std::unordered_map<HWND, std::unique_ptr<TMessageWindow>> Windows;
  const QTimer* Firing = nullptr;  // the timer whose WM_TIMER is being delivered
  bool TimerFails = false;
};

// Never destroyed: controls may unregister during static destruction.
TWindowRegistry& Registry() {
  static auto* registry = new TWindowRegistry;
  return *registry;
}

LRESULT Deliver(HWND Window, TMessage& Message) {
  TWindowRegistry& r = Registry();
  if (auto c = r.Controls.find(Window); c != r.Controls.end()) {
    c->second->WndProc(Message);
    return Message.Result;
  }
  if (auto w = r.Windows.find(Window); w != r.Windows.end()) {
    TWndMethod method = w->second->Method;  // the window may go away while it runs
    if (method) method(Message);
    return Message.Result;
  }
  return 0;
}

void FreeWindow(std::unique_ptr<TMessageWindow> Window) {
  for (auto& [id, timer] : Window->Timers) {
    timer->stop();
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
  }
  bool firing = false;
  for (auto& [id, timer] : Window->Timers)
    if (timer == Registry().Firing) firing = true;
  // A window released from its own WM_TIMER is deleted once that delivery is over.
  if (firing)
    Window->Host->deleteLater();
  else
    delete Window->Host;
}
}  // namespace

namespace Platform {
HWND RegisterControlHandle(TWinControl* Control) {
  TWindowRegistry& r = Registry();
  HWND h = r.Next++;
  r.Controls[h] = Control;
  return h;
}

void UnregisterControlHandle(HWND Handle) { Registry().Controls.erase(Handle); }

TWinControl* ControlOfHandle(HWND Handle) {
  auto& c = Registry().Controls;
  auto it = c.find(Handle);
  return it == c.end() ? nullptr : it->second;
}

void ReleaseMessageWindows() {
  auto windows = std::move(Registry().Windows);
  Registry().Windows.clear();
  for (auto& [h, w] : windows) FreeWindow(std::move(w));
}
}  // namespace Platform

bool GetCursorPos(TPoint& Point) {
  const QPoint p = QCursor::pos();
  Point = {p.x(), p.y()};
  return true;
}

HWND AllocateHWnd(TWndMethod Method) {
  TWindowRegistry& r = Registry();
  auto w = std::make_unique<TMessageWindow>();
  w->Method = std::move(Method);
  w->Host = new QObject();
  HWND h = r.Next++;
  r.Windows[h] = std::move(w);
  return h;
}

void DeallocateHWnd(HWND Window) {
  TWindowRegistry& r = Registry();
  auto it = r.Windows.find(Window);
  if (it == r.Windows.end()) return;
  std::unique_ptr<TMessageWindow> w = std::move(it->second);
  r.Windows.erase(it);
  FreeWindow(std::move(w));
}

unsigned SetTimer(HWND Window, unsigned Id, unsigned Elapse, void*) {
  TWindowRegistry& r = Registry();
  if (r.TimerFails) return 0;
  auto it = r.Windows.find(Window);
  if (it == r.Windows.end()) return 0;
  QTimer*& timer = it->second->Timers[Id];
  if (!timer) {
    timer = new QTimer(it->second->Host);
    timer->setTimerType(Qt::PreciseTimer);
    QTimer* self = timer;
    QObject::connect(timer, &QTimer::timeout, [Window, Id, self] {
      TMessage m = MakeMessage(WM_TIMER, Id);
      const QTimer* outer = Registry().Firing;
      Registry().Firing = self;
      Platform::Guarded(nullptr, [&] { Deliver(Window, m); });
      Registry().Firing = outer;
    });
  }
  timer->start(static_cast<int>(Elapse));
  return Id != 0 ? Id : 1;
}

bool KillTimer(HWND Window, unsigned Id) {
  TWindowRegistry& r = Registry();
  auto it = r.Windows.find(Window);
  if (it == r.Windows.end()) return false;
  auto t = it->second->Timers.find(Id);
  if (t == it->second->Timers.end() || !t->second->isActive()) return false;
  t->second->stop();
  return true;
}

LRESULT DefWindowProc(HWND, unsigned, WPARAM, LPARAM) { return 0; }

LRESULT SendMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m = MakeMessage(Msg, WParam, LParam);
  return Deliver(Window, m);
}

bool PostMessage(HWND Window, unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TWindowRegistry& r = Registry();
  if (!r.Controls.count(Window) && !r.Windows.count(Window)) return false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [Window, Msg, WParam, LParam] {
        TMessage m = MakeMessage(Msg, WParam, LParam);
        // The window may be gone by now; Deliver then drops the message.
        Platform::Guarded(Platform::ControlOfHandle(Window), [&] { Deliver(Window, m); });
      },
      Qt::QueuedConnection);
  return true;
}

void SetTimerCreationFailsForTesting(bool Fails) { Registry().TimerFails = Fails; }
