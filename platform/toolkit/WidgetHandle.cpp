#include "platform/toolkit/WidgetHandle.h"

#include <unordered_map>

namespace {
// Asked for at every paint and pointer event: a table, not a property looked
// up by name. Never freed: widgets may outlive the program's statics.
std::unordered_map<const QObject*, TWinControl*>& ControlTable() {
  static auto* table = new std::unordered_map<const QObject*, TWinControl*>;
  return *table;
}
}  // namespace

TWinControl* ControlOfWidget(const QWidget* Widget) {
  if (!Widget) return nullptr;
  const auto& table = ControlTable();
  const auto found = table.find(Widget);
  return found == table.end() ? nullptr : found->second;
}

void SetControlOfWidget(QWidget* Widget, TWinControl* Control) {
  if (!Widget) return;
  const auto [entry, added] = ControlTable().insert_or_assign(Widget, Control);
  if (added) QObject::connect(Widget, &QObject::destroyed, [](QObject* Gone) { ControlTable().erase(Gone); });
}
