#pragma once
// Platform-internal: the Qt widget behind a windowed control. Only platform
// .cpp files include this header.
#include <QPointer>
#include <QWidget>

class TWinControl;

// The control a widget stands for (a windowed control's own widget or its
// client area); nullptr once the control is gone.
TWinControl* ControlOfWidget(const QWidget* Widget);
void SetControlOfWidget(QWidget* Widget, TWinControl* Control);

// Marks a widget whose every pixel its control draws (as opposed to a
// toolkit widget such as a push button standing in for a control).
class TDrawnWidget {
public:
  virtual ~TDrawnWidget() = default;
};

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
