#include "platform/host/StayOnTopPause.h"

#include <algorithm>

#include <QWidget>
#include <QWindow>

#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// The window of a stay-on-top form that stands above the others (or will,
// once shown).
QWindow* StayOnTopWindowOf(const TForm& Form) {
  if (Form.FormStyle() != fsStayOnTop) return nullptr;
  const QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr;
  QWindow* window = w ? w->windowHandle() : nullptr;
  return window && (window->flags() & Qt::WindowStaysOnTopHint) ? window : nullptr;
}
}  // namespace

TStayOnTopPause::TStayOnTopPause() {
  if (!FOutermost) FOutermost = this;
  if (!Screen) return;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    const TForm* form = Screen->Forms(i);
    if (!form->Showing()) continue;
    if (QWindow* window = StayOnTopWindowOf(*form)) Lower(*window);
  }
}

TStayOnTopPause::~TStayOnTopPause() {
  if (FOutermost == this) FOutermost = nullptr;
  for (const QPointer<QWindow>& window : FLowered)
    if (window) window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
}

void TStayOnTopPause::FormWindowShowing(const TForm& Form) {
  if (!FOutermost) return;
  if (QWindow* window = StayOnTopWindowOf(Form)) FOutermost->Lower(*window);
}

void TStayOnTopPause::Lower(QWindow& Window) {
  // The window's own flags, not the widget's: changing the widget's would
  // hide and show the window again.
  Window.setFlags(Window.flags() & ~Qt::WindowStaysOnTopHint);
  if (std::find(FLowered.begin(), FLowered.end(), &Window) == FLowered.end()) FLowered.emplace_back(&Window);
}
