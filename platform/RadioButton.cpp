// TRadioButton: checking one unchecks its sibling radio buttons.
#include "RadioButtonWidget.h"

#include "PlatformInternal.h"
#include "QtGraphics.h"
#include "StdCtrls.h"
#include "WidgetHandle.h"

namespace {
QRadioButton* RadioOf(const TWinControl* Control) {
  return Control->Widget() ? qobject_cast<QRadioButton*>(Control->Widget()->Widget.data()) : nullptr;
}
}  // namespace

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  auto* radio = new TRadioButtonWidget;
  radio->setFont(ToQFont(*Font()));
  SetWidget(std::make_unique<TWidgetHandle>(radio));
  SetBounds(Left(), Top(), 113, 17);
  // A user click on an unchecked button checks it; on a checked one it does nothing.
  QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
    // An exception raised by whatever SetChecked sets off must not travel up through Qt's signal
    // code, so it ends in Guarded.
    Platform::Guarded(this, [this] {
      if (!FChecked) SetChecked(true);
    });
  });
}

void TRadioButton::SetCaption(const std::string& Value) {
  TWinControl::SetCaption(Value);
  if (QRadioButton* r = RadioOf(this)) r->setText(QString::fromStdString(Value));
}

// With A checked, B.SetChecked(true) stores B's state, then calls A.SetChecked(false), which
// clears A's flag, tab stop and widget and returns before the sibling loop and Click. Click
// therefore runs for the newly checked button alone, after its siblings are cleared, and for
// changes made by code as well as by the user.
void TRadioButton::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  // The tab stop moves with the check mark, so Tab enters the group at the checked button.
  SetTabStop(Value);
  if (QRadioButton* r = RadioOf(this)) r->setChecked(Value);
  if (!Value) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* sibling = parent->Controls(i);
      if (sibling != this && sibling->InheritsFrom("TRadioButton")) static_cast<TRadioButton*>(sibling)->SetChecked(false);
    }
  Click();
}

void TRadioButton::FontChanged() {
  TWinControl::FontChanged();
  if (QRadioButton* r = RadioOf(this)) r->setFont(ToQFont(*Font()));
}
