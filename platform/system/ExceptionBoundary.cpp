/*
 * Hands an exception to the application object's handler, either at once or from a later turn of
 * the event loop.
 */
#include "platform/system/ExceptionBoundary.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

#include "platform/system/TApplication.h"

namespace Platform {

void HandleBoundaryException(TObject* Sender) {
  if (Application) Application->HandleException(Sender);
}

void DeferBoundaryException() {
  // The pointer shares ownership of the exception, so it outlives the catch block that calls this.
  // It must be called while an exception is being handled: rethrowing a null pointer is undefined.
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
