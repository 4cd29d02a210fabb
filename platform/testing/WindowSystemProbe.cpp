/*
 * Reads a form's state from the toolkit's native window, and plants an assumed frame in the shared
 * frame store for tests of window placement.
 */
#include "platform/testing/WindowSystemProbe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/controls/TForm.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/WidgetHandle.h"
#include "platform/toolkit/WindowFrames.h"

namespace WindowSystemProbe {

std::string WindowingSystem() { return QGuiApplication::platformName().toStdString(); }

bool Shown(const TForm& Form) {
  const QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr;
  // The native window is missing until created, hence the check before asking whether it is
  // exposed.
  return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

void AssumeFrame(TForm& Like, const TRect& Frame) {
  auto* w = Like.Widget() ? dynamic_cast<TFormWindowBase*>(Like.Widget()->Widget.data()) : nullptr;
  if (!w) return;
  // Must precede FlagsChanged, so the planted frame is already stored when the window drops its
  // own.
  TWindowFrames::Instance().Learn(w->windowFlags(), QMargins(Frame.Left, Frame.Top, Frame.Right, Frame.Bottom));
  // The window forgets the frame it had estimated.
  w->FlagsChanged();
}

}  // namespace WindowSystemProbe
