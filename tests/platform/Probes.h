#pragma once
// Small recording controls for the platform's own tests.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/GeometryPrinters.h"

using TLog = std::vector<std::string>;

// Records "enter:Name" / "leave:Name" (with "<Source" when LParam names a
// child control) and passes the message on to the standard handling.
template <class Base> class TProbe : public Base {
public:
  explicit TProbe(TComponent* AOwner, TLog* ALog = nullptr) : Base(AOwner), Log(ALog) {}
  TLog* Log;
  int Clicks = 0;
  int DblClicks = 0;
  void Click() override {
    ++Clicks;
    Base::Click();
  }
  void DblClick() override {
    ++DblClicks;
    Base::DblClick();
  }

protected:
  void CMMouseEnter(TMessage& Message) override {
    Record("enter", Message);
    Base::CMMouseEnter(Message);
  }
  void CMMouseLeave(TMessage& Message) override {
    Record("leave", Message);
    Base::CMMouseLeave(Message);
  }

private:
  void Record(const char* What, const TMessage& Message) {
    if (!Log) return;
    std::string s = std::string(What) + ":" + this->Name();
    if (Message.LParam) s += "<" + reinterpret_cast<TControl*>(Message.LParam)->Name();
    Log->push_back(s);
  }
};

using TProbeGraphic = TProbe<TGraphicControl>;
using TProbePanel = TProbe<TCustomPanel>;
using TProbeForm = TProbe<TForm>;

// Shows a window when the pointer comes in, as a circle shows its popup.
class TShowOnEnter : public TCustomControl {
  T_CLASS(TShowOnEnter, TCustomControl)
  using TCustomControl::TCustomControl;
  TForm* Shows = nullptr;

protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == CM_MOUSEENTER && Shows) Shows->SetVisible(true);
    TCustomControl::WndProc(Message);
  }
};

// A form placed exactly where the test says, shown without being raised.
inline void PlaceForm(TForm& Form, const char* Name, int L, int T, int W, int H) {
  Form.SetName(Name);
  Form.SetPosition(poDesigned);
  Form.SetBounds(L, T, W, H);
}

// A probe records into Log; any other control is made with its parent as owner.
template <class T>
T* MakeControl(TWinControl* Parent, const char* Name, int L, int T_, int W, int H, TLog* Log = nullptr) {
  T* c = nullptr;
  if constexpr (std::is_constructible_v<T, TWinControl*, TLog*>)
    c = new T(Parent, Log);
  else
    c = new T(Parent);
  c->SetName(Name);
  c->SetParent(Parent);
  c->SetBounds(L, T_, W, H);
  return c;
}
