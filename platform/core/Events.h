#pragma once
// Events: a callable that may be unassigned ("assigned" is a state the
// component set tests). An event bound by the page reader remembers the name
// of the handler so the page writer can write it back.
#include <functional>
#include <string>
#include <utility>

class TObject;

template <class Sig> class TEvent;

template <class R, class... A> class TEvent<R(A...)> {
public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class F,
            class = std::enable_if_t<std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, TEvent>>>
  TEvent(F&& fn, std::string handler = {}) : fn_(std::forward<F>(fn)), handler_(std::move(handler)) {}

  // A method of an object: TNotifyEvent::Of(this, &TMainForm::V3RadioClick, "V3RadioClick").
  template <class C, class M> static TEvent Of(C* obj, M method, std::string handler = {}) {
    return TEvent([obj, method](A... a) -> R { return (obj->*method)(std::forward<A>(a)...); }, std::move(handler));
  }

  // An event that names its handler and does nothing: a page designer keeps
  // a page's handlers this way, since the root it edits has none of them.
  static TEvent NamedOnly(std::string handler) {
    return TEvent([](A...) -> R { return R(); }, std::move(handler));
  }

  bool Assigned() const { return static_cast<bool>(fn_); }
  explicit operator bool() const { return Assigned(); }
  R operator()(A... a) const { return fn_(std::forward<A>(a)...); }
  const std::string& HandlerName() const { return handler_; }
  void Clear() {
    fn_ = nullptr;
    handler_.clear();
  }

private:
  std::function<R(A...)> fn_;
  std::string handler_;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
