/*
 * Decodes an embedded PNG into the icon of the program's windows and hands the toolkit the names
 * the desktop knows it by.
 */
#include "platform/application/AppIcon.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/core/Resources.h"

bool SetApplicationIcon(std::string_view ResourceName, const std::string& DesktopEntry) {
  const TResourceBytes* data = FindResource(ResourceName);
  if (!data) return false;
  QPixmap picture;
  // PNG reading is built into the toolkit's GUI library: no image plug-in needed.
  if (!picture.loadFromData(data->data(), static_cast<uint>(data->size()), "PNG")) return false;
  // Nothing is set before both checks have passed, so a failure keeps the old icon.
  QApplication::setWindowIcon(QIcon(picture));
  QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopEntry));
  return true;
}

void SetApplicationName(const std::string& Name) { QCoreApplication::setApplicationName(QString::fromStdString(Name)); }
