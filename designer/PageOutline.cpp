#include "designer/PageOutline.h"

#include <algorithm>
#include <map>

#include "platform/controls/Menus.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"

namespace {

// A menu's invisible root item: its sub-items stand under the menu itself.
bool IsMenuRootItem(const TComponent* C) {
  auto* item = dynamic_cast<const TMenuItem*>(C);
  return item && !item->Parent() && item->Menu() && item->Menu()->Items() == item;
}

TComponent* StructuralParent(TComponent& Root, TComponent* C) {
  TComponent* parent = nullptr;
  if (auto* item = dynamic_cast<TMenuItem*>(C)) {
    TMenuItem* parentItem = item->Parent();
    if (parentItem && !parentItem->Parent() && parentItem->Menu())
      parent = parentItem->Menu();
    else
      parent = parentItem;
  } else if (auto* control = dynamic_cast<TControl*>(C)) {
    parent = control->Parent();
  }
  if (!parent || (parent != &Root && parent->Owner() != &Root)) return &Root;
  return parent;
}

// Position in the parent's own list (z-order, menu order); -1 when the parent keeps none.
int OrderInParent(const TComponent* Parent, const TComponent* C) {
  if (auto* host = dynamic_cast<const TWinControl*>(Parent))
    if (auto* control = dynamic_cast<const TControl*>(C)) return host->IndexOfControl(control);
  auto* item = dynamic_cast<const TMenuItem*>(C);
  if (!item) return -1;
  if (auto* menu = dynamic_cast<const TMenu*>(Parent)) return menu->Items()->IndexOf(item);
  if (auto* parentItem = dynamic_cast<const TMenuItem*>(Parent)) return parentItem->IndexOf(item);
  return -1;
}

using TChildLists = std::map<const TComponent*, std::vector<TComponent*>>;

TOutlineNode NodeOf(TComponent* C, const TChildLists& Children) {
  TOutlineNode node{C, {}};
  auto it = Children.find(C);
  if (it != Children.end())
    for (TComponent* child : it->second) node.Children.push_back(NodeOf(child, Children));
  return node;
}

}  // namespace

TOutlineNode PageOutline(TComponent& Root) {
  TChildLists children;
  for (int i = 0; i < Root.ComponentCount(); ++i) {
    TComponent* c = Root.Components(i);
    // Windows of their own (help and support windows) are built in code, never by a page.
    if (IsMenuRootItem(c) || dynamic_cast<TForm*>(c)) continue;
    children[StructuralParent(Root, c)].push_back(c);
  }
  // Creation order, except that children the parent keeps in a list of its
  // own take their slots in that list's order, as the page file has them.
  for (auto& [parent, list] : children) {
    std::vector<std::size_t> slots;
    std::vector<TComponent*> ordered;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (OrderInParent(parent, list[i]) >= 0) {
        slots.push_back(i);
        ordered.push_back(list[i]);
      }
    const TComponent* p = parent;
    std::stable_sort(ordered.begin(), ordered.end(), [p](const TComponent* a, const TComponent* b) {
      return OrderInParent(p, a) < OrderInParent(p, b);
    });
    for (std::size_t k = 0; k < slots.size(); ++k) list[slots[k]] = ordered[k];
  }
  return NodeOf(&Root, children);
}

std::string OutlineCaption(const TComponent& Component) {
  return (Component.Name().empty() ? std::string("(unnamed)") : Component.Name()) + ": " + Component.ClassName();
}
