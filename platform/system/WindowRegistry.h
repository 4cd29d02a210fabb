#pragma once
// Platform-internal: the window handles. Windowed controls and hidden
// message windows share one numbering; messages sent or posted to a handle
// reach the control's WndProc or the message window's method.
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/Messages.h"

class QObject;
class QTimer;
class TObject;

// A hidden window that only receives messages (and its timers' WM_TIMER).
struct TMessageWindow {
  TWndMethod Method;
  QObject* Host = nullptr;  // parent of the window's timers
  std::map<unsigned, QTimer*> Timers;
};

class TWindowRegistry {
public:
  // Never destroyed: controls may unregister during static destruction.
  static TWindowRegistry& Instance();

  // A windowed control's handle: messages to it go to Method; Control is who
  // an exception that leaves Method is reported for.
  HWND RegisterControl(TObject* Control, TWndMethod Method);
  void UnregisterControl(HWND Handle);
  TObject* ControlOf(HWND Handle) const;

  HWND AddMessageWindow(std::unique_ptr<TMessageWindow> Window);
  TMessageWindow* MessageWindow(HWND Handle) const;
  // Stops the window's timers and frees it (after its own WM_TIMER, when
  // called from there).
  void FreeMessageWindow(HWND Handle);
  // Frees every message window (at platform release, before the toolkit goes).
  void ReleaseMessageWindows();
  bool Exists(HWND Handle) const { return FControls.count(Handle) || FWindows.count(Handle); }

  // Hands the message to the handle's control or message window; 0 for an unknown handle.
  LRESULT Deliver(HWND Handle, TMessage& Message);

  const QTimer* Firing = nullptr;  // the timer whose WM_TIMER is being delivered
  bool TimerCreationFails = false;

private:
  TWindowRegistry() = default;
  void Free(std::unique_ptr<TMessageWindow> Window);
  HWND FNext = 1;
  struct TControlWindow {
    TObject* Control;
    TWndMethod Method;
  };
  std::unordered_map<HWND, TControlWindow> FControls;
  std::unordered_map<HWND, std::unique_ptr<TMessageWindow>> FWindows;
};
