#pragma once
// The designer's palette on a real X server: a class chosen with the real pointer.
#include <QListWidget>
#include <string>

#include "XDisplay.h"
#include "designer/document/FormDesigner.h"
#include "designer/windows/DesignerWindow.h"

// Chooses a class in the palette with the real pointer; false when the
// palette has no such class or the choice did not arrive.
inline bool ChooseInPalette(TDesignerWindow& Window, const QString& Stem) {
  QListWidget* palette = Window.Palette();
  const QList<QListWidgetItem*> found = palette->findItems(Stem, Qt::MatchExactly);
  if (found.size() != 1) return false;
  palette->scrollToItem(found.front());
  const QPoint centre = palette->viewport()->mapToGlobal(palette->visualItemRect(found.front()).center());
  XDisplay::ClickAt({centre.x(), centre.y()});
  const std::string wanted = "T" + Stem.toStdString();
  return XDisplay::WaitFor([&] { return Window.FormDesigner().ClassToAdd() == wanted; }, 5000);
}
