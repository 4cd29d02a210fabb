#pragma once
// Platform-internal: a radio button whose check state only our code changes.
// Qt would toggle it on every click (and uncheck a checked one when it is not
// auto-exclusive); the controls decide instead, from the clicked signal.
#include <QRadioButton>

#include "platform/toolkit/FirstShowWidget.h"

class TRadioButtonWidget : public TFirstShowWidget<QRadioButton> {
public:
  explicit TRadioButtonWidget(QWidget* Parent = nullptr) : TFirstShowWidget<QRadioButton>(Parent) {
    setAutoExclusive(false);
  }

protected:
  void nextCheckState() override {}
  // The whole control answers the pointer, not only the circle and the text.
  bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
  // The arrow keys move through the group, choosing as they go.
  void keyPressEvent(QKeyEvent* Event) override;
};
