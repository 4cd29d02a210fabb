#pragma once
// Platform-internal: a radio button whose check state only our code changes.
// Qt would toggle it on every click (and uncheck a checked one when it is not
// auto-exclusive); the controls decide instead, from the clicked signal.
#include <QEvent>
#include <QRadioButton>
#include <functional>

class TRadioButtonWidget : public QRadioButton {
public:
  explicit TRadioButtonWidget(QWidget* Parent = nullptr) : QRadioButton(Parent) { setAutoExclusive(false); }

  // Runs once, when the button is first shown on the screen (a hidden parent
  // keeps it from being shown, while it is still polished when placed).
  std::function<void()> OnFirstShow;

protected:
  bool event(QEvent* Event) override {
    if (Event->type() == QEvent::Show && OnFirstShow) {
      const std::function<void()> first = std::move(OnFirstShow);
      OnFirstShow = nullptr;
      first();
    }
    return QRadioButton::event(Event);
  }
  void nextCheckState() override {}
  // The whole control answers the pointer, not only the circle and the text.
  bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
};
