#pragma once
// Platform-internal: the exception boundary. An exception that leaves an
// event handler stops at the toolkit's edge and is reported the standard way
// (the application installs the report as the boundary's handler); the
// program goes on.
#include <functional>
#include <utility>

class TObject;

namespace Platform {

// The application's standard report; without one (before the application
// exists, after it is gone) an exception at the boundary is dropped.
void SetBoundaryHandler(std::function<void(TObject* Sender)> Handler);

// Reports the current exception now; call inside a catch block.
void HandleBoundaryException(TObject* Sender);
// For paint handlers: reports the current exception later, from the event loop.
void DeferBoundaryException();

template <class F> void Guarded(TObject* Sender, F&& Fn) {
  try {
    std::forward<F>(Fn)();
  } catch (...) {
    HandleBoundaryException(Sender);
  }
}

}  // namespace Platform
