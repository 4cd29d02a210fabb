/*
 * Maps handles to controls and to hidden message windows, both numbered from one counter, so a
 * handle is found in at most one of the two maps. Deliver looks a handle up and calls the method
 * stored for it. Both ways of freeing message windows take them out of the map first and end in
 * Free, which checks Firing to decide how the timers' parent is deleted.
 */
#include "platform/system/WindowRegistry.h"

#include <QObject>
#include <QTimer>

TWindowRegistry& TWindowRegistry::Instance() {
  static auto* registry = new TWindowRegistry;
  return *registry;
}

HWND TWindowRegistry::RegisterControl(TObject* Control, TWndMethod Method) {
  const HWND h = FNext++;
  FControls[h] = {Control, std::move(Method)};
  return h;
}

void TWindowRegistry::UnregisterControl(HWND Handle) { FControls.erase(Handle); }

TObject* TWindowRegistry::ControlOf(HWND Handle) const {
  auto it = FControls.find(Handle);
  return it == FControls.end() ? nullptr : it->second.Control;
}

HWND TWindowRegistry::AddMessageWindow(std::unique_ptr<TMessageWindow> Window) {
  const HWND h = FNext++;
  FWindows[h] = std::move(Window);
  return h;
}

TMessageWindow* TWindowRegistry::MessageWindow(HWND Handle) const {
  auto it = FWindows.find(Handle);
  return it == FWindows.end() ? nullptr : it->second.get();
}

void TWindowRegistry::FreeMessageWindow(HWND Handle) {
  auto it = FWindows.find(Handle);
  if (it == FWindows.end()) return;
  std::unique_ptr<TMessageWindow> w = std::move(it->second);
  FWindows.erase(it);
  Free(std::move(w));
}

void TWindowRegistry::ReleaseMessageWindows() {
  // The map is moved to a local and emptied before anything is deleted, so a lookup made during
  // the deletions finds no half-freed window.
  auto windows = std::move(FWindows);
  FWindows.clear();
  for (auto& [h, w] : windows) Free(std::move(w));
}

LRESULT TWindowRegistry::Deliver(HWND Handle, TMessage& Message) {
  if (auto c = FControls.find(Handle); c != FControls.end()) {
    TWndMethod method = c->second.Method;  // the control may go away while it runs
    method(Message);
    return Message.Result;
  }
  if (auto w = FWindows.find(Handle); w != FWindows.end()) {
    TWndMethod method = w->second->Method;  // the window may go away while it runs
    if (method) method(Message);
    return Message.Result;
  }
  return 0;
}

// Host is a raw pointer that TMessageWindow does not delete itself, so this is where it goes. The
// timers are its children and are deleted with it.
void TWindowRegistry::Free(std::unique_ptr<TMessageWindow> Window) {
  for (auto& [id, timer] : Window->Timers) {
    timer->stop();
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
  }
  bool firing = false;
  for (auto& [id, timer] : Window->Timers)
    if (timer == Firing) firing = true;
  // A window released from its own WM_TIMER is deleted once that delivery is over.
  if (firing)
    Window->Host->deleteLater();
  else
    delete Window->Host;
}
