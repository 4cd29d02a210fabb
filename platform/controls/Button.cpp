// TButton: a push button whose click fires OnClick.
#include <QPushButton>

#include "platform/controls/Button.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// Null when the control has no widget handle or the widget is not a push button; the setters test
// for this.
QPushButton* ButtonOf(const TWinControl* Control) {
  return Control->Widget() ? qobject_cast<QPushButton*>(Control->Widget()->Widget.data()) : nullptr;
}

std::unique_ptr<TWidgetHandle> MakeButton(TWinControl& Control) {
  auto* button = new QPushButton;
  button->setFocusPolicy(Qt::StrongFocus);
  button->setFont(ToQFont(*Control.Font()));
  return std::make_unique<TWidgetHandle>(button);
}
}  // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, MakeButton) {
  QPushButton* button = ButtonOf(this);
  SetTabStop(true);
  // Keeps the position and gives the default size of 75 by 25.
  SetBounds(Left(), Top(), 75, 25);
  // The button is also the connection's context object, so the connection ends with the widget.
  // Click runs inside Guarded, so its exceptions meet that boundary before reaching the toolkit's
  // event code.
  QObject::connect(button, &QPushButton::clicked, button, [this] { Platform::Guarded(this, [this] { Click(); }); });
}

void TButton::SetCaption(const std::string& Value) {
  TWinControl::SetCaption(Value);
  if (QPushButton* b = ButtonOf(this)) b->setText(QString::fromStdString(Value));
}

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  if (QPushButton* b = ButtonOf(this)) b->setDefault(Value);
}

void TButton::FontChanged() {
  TWinControl::FontChanged();
  if (QPushButton* b = ButtonOf(this)) b->setFont(ToQFont(*Font()));
}
