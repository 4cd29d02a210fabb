#pragma once
// Platform-internal: a widget that runs a piece of work once, when it is first
// shown on the screen. A hidden parent keeps it from being shown, while it is
// still polished when placed, so controls inside hidden panels leave work that
// only a shown widget needs until then.
#include <QEvent>
#include <functional>

template <class Base> class TFirstShowWidget : public Base {
public:
  using Base::Base;
  std::function<void()> OnFirstShow;
  // Runs the first-show work now, if it has not run yet.
  void RunFirstShowWork() {
    if (!OnFirstShow) return;
    const std::function<void()> first = std::move(OnFirstShow);
    OnFirstShow = nullptr;
    first();
  }

protected:
  bool event(QEvent* Event) override {
    if (Event->type() == QEvent::Show) RunFirstShowWork();
    return Base::event(Event);
  }
};
