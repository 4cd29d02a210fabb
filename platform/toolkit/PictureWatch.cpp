/*
 * Runs ahead of delivery, so a form window's kept picture can answer a paint before its widget
 * sees it.
 */
#include "platform/toolkit/PictureWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/toolkit/FormWindowBase.h"

TPictureWatch::TPictureWatch() {
  // Without kept pictures nothing needs to see every event.
  if (TKeptPicture::Enabled()) QCoreApplication::instance()->installEventFilter(this);
}

bool TPictureWatch::eventFilter(QObject* Watched, QEvent* Event) {
  // Counted before the widget test, so events for non-widget objects also end a pass.
  if (Event->type() != QEvent::Paint) ++FSerial;
  if (!Watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(Watched);
  auto* window = TFormWindowBase::Of(widget->window());
  return window && window->Picture.Filter(*widget, *window, *Event, FSerial);
}
