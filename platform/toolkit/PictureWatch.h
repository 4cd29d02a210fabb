#pragma once
// Platform-internal: the application's watch over its form windows' kept
// pictures.
#include <QObject>

class QEvent;

// Hands every event for a widget of a form window to that window's kept
// picture, numbering the events that are not paints: paints with the same
// number belong to one pass of the toolkit over the window.
class TPictureWatch : public QObject {
public:
  TPictureWatch();
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  unsigned FSerial = 0;
};
