#include "platform/toolkit/WidgetHandle.h"

#include <QVariant>

namespace {
const char* const kControlProperty = "settingsControl";
}  // namespace

TWinControl* ControlOfWidget(const QWidget* Widget) {
  if (!Widget) return nullptr;
  QVariant v = Widget->property(kControlProperty);
  return v.isValid() ? reinterpret_cast<TWinControl*>(v.value<quintptr>()) : nullptr;
}

void SetControlOfWidget(QWidget* Widget, TWinControl* Control) {
  if (Widget) Widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(Control)));
}
