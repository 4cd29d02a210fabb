// TRadioGroup: a framed group of radio buttons, one per item, in columns.
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/controls/RadioGroup.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/FirstShowWidget.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/RadioButtonWidget.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// Buttons of replaced items, waiting for their deletion.
const char* const kRetired = "settingsRetired";

// Tells its group when it is first shown on the screen.
using TGroupBoxWidget = TFirstShowWidget<QGroupBox>;

QGroupBox* BoxOf(const TWinControl* Control) {
  return Control->Widget() ? qobject_cast<QGroupBox*>(Control->Widget()->Widget.data()) : nullptr;
}

// The item buttons, in item order (the group box's radio button children).
std::vector<QRadioButton*> ButtonsOf(const TWinControl* Control) {
  std::vector<QRadioButton*> buttons;
  if (QGroupBox* box = BoxOf(Control))
    for (QObject* child : box->children())
      if (auto* b = qobject_cast<QRadioButton*>(child); b && !b->property(kRetired).toBool()) buttons.push_back(b);
  return buttons;
}
}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner), FItems(std::make_unique<TStringList>()) {
  auto* box = new TGroupBoxWidget;
  box->OnFirstShow = [this] { Materialize(); };
  box->setFont(ToQFont(*Font()));
  SetWidget(std::make_unique<TWidgetHandle>(box));
  SetBounds(Left(), Top(), 185, 105);
  FItems->OnChange = TNotifyEvent::Of(this, &TRadioGroup::ItemsChanged);
  if (TWindowSystem* system = TWindowSystem::Current()) system->PrepareWhenIdle(*this);
}

TRadioGroup::~TRadioGroup() { FItems->OnChange.Clear(); }

// The title and the item buttons cost font and style work: a group that is
// not shown yet (inside a hidden panel) gets them at an idle moment, when it
// is first shown, or when something asks for a button before that.
void TRadioGroup::Materialize() {
  if (FMaterialized) return;
  FMaterialized = true;
  if (QGroupBox* box = BoxOf(this)) box->setTitle(QString::fromStdString(Caption()));
  RebuildButtons();
}

void TRadioGroup::SetCaption(const std::string& Value) {
  TWinControl::SetCaption(Value);
  if (QGroupBox* box = BoxOf(this); box && FMaterialized) box->setTitle(QString::fromStdString(Value));
}

void TRadioGroup::SetItemIndex(int Value) {
  if (HasState(csLoading)) {
    FItemIndex = Value;  // the items may not be there yet; Loaded checks it
    return;
  }
  if (Value < -1) Value = -1;
  if (Value >= FItems->Count()) Value = FItems->Count() - 1;
  if (Value == FItemIndex) return;
  FItemIndex = Value;
  ShowItemIndex();
  Invalidate();
  Click();
}

void TRadioGroup::SetColumns(int Value) {
  if (Value < 1) Value = 1;
  if (Value > 16) Value = 16;
  if (FColumns == Value) return;
  FColumns = Value;
  LayoutButtons();
}

TRect TRadioGroup::ButtonScreenRect(int Index) const {
  const_cast<TRadioGroup*>(this)->Materialize();
  const auto buttons = ButtonsOf(this);
  if (Index < 0 || Index >= static_cast<int>(buttons.size())) return {};
  const QRect g = buttons[static_cast<size_t>(Index)]->geometry();
  const TPoint topLeft = ClientToScreen({g.x(), g.y()});
  return Bounds(topLeft.X, topLeft.Y, g.width(), g.height());
}

void TRadioGroup::ItemsChanged(TObject*) {
  if (!HasState(csLoading) && FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
  if (FMaterialized) RebuildButtons();
}

void TRadioGroup::RebuildButtons() {
  QGroupBox* box = BoxOf(this);
  if (!box) return;
  // Later, not now: the old buttons may be inside their own clicked signal.
  // They stay children of the box, so they also go with it.
  for (QRadioButton* b : ButtonsOf(this)) {
    b->hide();
    b->setProperty(kRetired, true);
    b->deleteLater();
  }
  for (int i = 0; i < FItems->Count(); ++i) {
    auto* button = new TRadioButtonWidget(box);
    button->setText(QString::fromStdString(FItems->Get(i)));
    button->setFont(ToQFont(*Font()));
    // A user click on an item selects it (nothing happens for the selected one).
    QObject::connect(button, &QRadioButton::clicked, button,
                     [this, i] { Platform::Guarded(this, [this, i] { SetItemIndex(i); }); });
    button->show();
  }
  ShowItemIndex();
  LayoutButtons();
}

// The desktop layout: items run down the columns; the rows share the height
// below the caption line.
void TRadioGroup::LayoutButtons() {
  const auto buttons = ButtonsOf(this);
  if (buttons.empty()) return;
  const int count = static_cast<int>(buttons.size());
  const int perColumn = (count + FColumns - 1) / FColumns;
  const int buttonWidth = (Width() - 10) / FColumns;
  const int textHeight = QFontMetrics(ToQFont(*Font())).height();
  const int space = Height() - textHeight - 5;
  const int buttonHeight = space / perColumn;
  const int topMargin = textHeight + 1 + (space % perColumn) / 2;
  for (int i = 0; i < count; ++i)
    buttons[static_cast<size_t>(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                                 (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
}

void TRadioGroup::FontChanged() {
  TWinControl::FontChanged();
  if (QGroupBox* box = BoxOf(this)) box->setFont(ToQFont(*Font()));
  for (QRadioButton* b : ButtonsOf(this)) b->setFont(ToQFont(*Font()));
  LayoutButtons();
}

void TRadioGroup::BoundsChanged() {
  TWinControl::BoundsChanged();
  LayoutButtons();
}

void TRadioGroup::Loaded() {
  TWinControl::Loaded();
  if (FItemIndex < -1) FItemIndex = -1;
  if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
  ShowItemIndex();
  Invalidate();
}

// The chosen button is checked and is the group's one Tab stop.
void TRadioGroup::ShowItemIndex() {
  const auto buttons = ButtonsOf(this);
  const size_t stop = FItemIndex >= 0 ? static_cast<size_t>(FItemIndex) : 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setChecked(static_cast<int>(i) == FItemIndex);
    buttons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}
