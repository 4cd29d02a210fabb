#include "platform/host/StayOnTopPause.h"

#include <QWidget>
#include <QWindow>

#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// The window of a shown stay-on-top form that stands above the others now.
QWindow* RaisedWindowOf(const TForm* Form) {
  if (Form->FormStyle() != fsStayOnTop || !Form->Showing()) return nullptr;
  const QWidget* w = Form->Widget() ? Form->Widget()->Widget.data() : nullptr;
  QWindow* window = w ? w->windowHandle() : nullptr;
  return window && (window->flags() & Qt::WindowStaysOnTopHint) ? window : nullptr;
}
}  // namespace

TStayOnTopPause::TStayOnTopPause() {
  if (!Screen) return;
  // The window's own flags, not the widget's: changing the widget's would
  // hide and show the window again.
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (QWindow* window = RaisedWindowOf(Screen->Forms(i))) {
      window->setFlags(window->flags() & ~Qt::WindowStaysOnTopHint);
      FLowered.emplace_back(window);
    }
}

TStayOnTopPause::~TStayOnTopPause() {
  for (const QPointer<QWindow>& window : FLowered)
    if (window) window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
}
