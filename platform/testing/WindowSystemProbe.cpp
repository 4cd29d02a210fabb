#include "platform/testing/WindowSystemProbe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/controls/TForm.h"
#include "platform/toolkit/WidgetHandle.h"

namespace WindowSystemProbe {

std::string WindowingSystem() { return QGuiApplication::platformName().toStdString(); }

bool Shown(const TForm& Form) {
  const QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr;
  return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

}  // namespace WindowSystemProbe
