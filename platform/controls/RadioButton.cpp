// TRadioButton: checking one unchecks its sibling radio buttons.
#include "platform/toolkit/RadioButtonWidget.h"

#include "platform/controls/RadioButton.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
TRadioButtonWidget* RadioOf(const TWinControl* Control) {
  return Control->Widget() ? dynamic_cast<TRadioButtonWidget*>(Control->Widget()->Widget.data()) : nullptr;
}
}  // namespace

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  auto* radio = new TRadioButtonWidget;
  // Text and check mark go to the button when it is first shown, or at an
  // idle moment before: changing either wakes the toolkit's accessibility
  // bridge, whose connection to the desktop bus would otherwise be waited
  // for while the page is still read.
  radio->OnFirstShow = [this] {
    if (TRadioButtonWidget* r = RadioOf(this)) {
      r->setText(QString::fromStdString(Caption()));
      r->setChecked(FChecked);
    }
  };
  radio->setFont(ToQFont(*Font()));
  radio->setFocusPolicy(Qt::ClickFocus);  // no Tab stop until checked or told
  SetWidget(std::make_unique<TWidgetHandle>(radio));
  if (TWindowSystem* system = TWindowSystem::Current()) system->PrepareWhenIdle(*this);
  SetBounds(Left(), Top(), 113, 17);
  // A user click on an unchecked button checks it; on a checked one it does nothing.
  QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
    Platform::Guarded(this, [this] {
      if (!FChecked) SetChecked(true);
    });
  });
}

void TRadioButton::PrepareForShow() {
  if (TRadioButtonWidget* r = RadioOf(this)) r->RunFirstShowWork();
}

void TRadioButton::SetCaption(const std::string& Value) {
  TWinControl::SetCaption(Value);
  if (TRadioButtonWidget* r = RadioOf(this); r && !r->OnFirstShow) r->setText(QString::fromStdString(Value));
}

void TRadioButton::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  SetTabStop(Value);
  if (TRadioButtonWidget* r = RadioOf(this); r && !r->OnFirstShow) r->setChecked(Value);
  Invalidate();
  if (!Value) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* sibling = parent->Controls(i);
      if (sibling != this && sibling->InheritsFrom("TRadioButton"))
        static_cast<TRadioButton*>(sibling)->SetChecked(false);
    }
  Click();
}

void TRadioButton::TabStopChanged() {
  if (QRadioButton* r = RadioOf(this)) r->setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::FontChanged() {
  TWinControl::FontChanged();
  if (QRadioButton* r = RadioOf(this)) r->setFont(ToQFont(*Font()));
}
