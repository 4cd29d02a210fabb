#pragma once
// Platform-internal: the Qt widget behind a windowed control. Only platform
// .cpp files include this header.
#include <QPointer>
#include <QWidget>

class TWinControl;

struct TWidgetHandle {
  // Widget: the control's own widget (geometry, visibility, focus).
  // Client: where child controls' widgets are placed (a form's area below its
  // menu bar); the same as Widget for ordinary controls.
  TWidgetHandle(QWidget* widget, QWidget* client = nullptr) : Widget(widget), Client(client ? client : widget) {}
  virtual ~TWidgetHandle() {
    if (Widget) delete Widget.data();
  }
  QPointer<QWidget> Widget;
  QPointer<QWidget> Client;
};
