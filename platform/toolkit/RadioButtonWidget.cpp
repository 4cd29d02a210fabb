// Arrow keys in a group of radio buttons, as on the desktops: Down and Right
// go to the next button of the group, Up and Left to the previous one, round
// at the ends, and the button reached is chosen as by a click (its control's
// handlers run). The group is the buttons that share the parent widget.
#include "platform/toolkit/RadioButtonWidget.h"

#include <QKeyEvent>
#include <vector>

#include "platform/toolkit/RadioChoice.h"

namespace {
// +1 for Down and Right, -1 for Up and Left, 0 for any other key (or with
// Ctrl or Alt held).
int ArrowStep(const QKeyEvent* Event) {
  if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  switch (Event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
  }
}

std::vector<TRadioButtonWidget*> GroupOf(const QWidget* Button) {
  std::vector<TRadioButtonWidget*> group;
  if (const QWidget* parent = Button->parentWidget())
    for (QObject* child : parent->children())
      if (auto* b = dynamic_cast<TRadioButtonWidget*>(child); b && !b->isHidden()) group.push_back(b);
  return group;
}
}  // namespace

void TRadioButtonWidget::keyPressEvent(QKeyEvent* Event) {
  const int step = ArrowStep(Event);
  if (step == 0) return TFirstShowWidget<QRadioButton>::keyPressEvent(Event);
  Event->accept();
  const std::vector<TRadioButtonWidget*> group = GroupOf(this);
  std::vector<bool> choosable;
  int current = -1;
  for (size_t i = 0; i < group.size(); ++i) {
    choosable.push_back(group[i]->isEnabled());
    if (group[i] == this) current = static_cast<int>(i);
  }
  const int next = NextRadioChoice(choosable, current, step);
  if (next < 0) return;
  TRadioButtonWidget* target = group[static_cast<size_t>(next)];
  // A Tab reason within a key event: the toolkit shows focus marks in the
  // window from now on, as after Tab.
  target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  target->click();
}
