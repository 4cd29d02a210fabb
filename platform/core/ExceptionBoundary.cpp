/*
 * Keeps one handler for the whole process and hands it exceptions caught at the toolkit's edge,
 * either at once or later through Qt's event queue.
 */
#include "platform/core/ExceptionBoundary.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

namespace Platform {

namespace {
std::function<void(TObject*)>& BoundaryHandler() {
  static std::function<void(TObject*)> handler;
  return handler;
}
}  // namespace

void SetBoundaryHandler(std::function<void(TObject* Sender)> Handler) { BoundaryHandler() = std::move(Handler); }

void HandleBoundaryException(TObject* Sender) {
  if (BoundaryHandler()) BoundaryHandler()(Sender);
}

void DeferBoundaryException() {
  // The exception_ptr keeps the exception alive after the catch block ends, so the queued call can
  // rethrow it and make it current for the handler.
  std::exception_ptr current = std::current_exception();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [current] {
        try {
          std::rethrow_exception(current);
        } catch (...) {
          HandleBoundaryException(nullptr);
        }
      },
      Qt::QueuedConnection);
}

}  // namespace Platform
