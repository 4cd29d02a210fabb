// The page's structure walk: children under their structural parent, in
// creation order except that controls take their slots in z-order and menu
// items in menu order. A table of trees, each changed after reading so that
// creation order and the parents' own lists disagree; every tree is also
// checked against the walk done the plain way (each child's position looked
// up in its parent's list).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/pagedata/PageWriter.h"

namespace {

// "Root: A B | Panel1: X Y" for every parent with children, parents in the
// order of a walk from the root.
std::string Describe(const TComponent& Root, const TPageStructure& Structure) {
  std::string text;
  std::function<void(const TComponent*)> walk = [&](const TComponent* Parent) {
    auto it = Structure.find(Parent);
    if (it == Structure.end() || it->second.empty()) return;
    if (!text.empty()) text += " | ";
    text += (Parent == &Root ? std::string("Root") : Parent->Name()) + ":";
    for (const TComponent* child : it->second) text += " " + child->Name();
    for (const TComponent* child : it->second) walk(child);
  };
  walk(&Root);
  return text;
}

// The same order found the plain way: a child's position in its parent's
// list, looked up for every comparison.
int PlainOrder(const TComponent* Parent, const TComponent* C) {
  if (auto* host = dynamic_cast<const TWinControl*>(Parent))
    if (auto* control = dynamic_cast<const TControl*>(C)) return host->IndexOfControl(control);
  auto* item = dynamic_cast<const TMenuItem*>(C);
  if (!item) return -1;
  if (auto* menu = dynamic_cast<const TMenu*>(Parent)) return menu->Items()->IndexOf(item);
  if (auto* parentItem = dynamic_cast<const TMenuItem*>(Parent)) return parentItem->IndexOf(item);
  return -1;
}

TPageStructure PlainStructure(TPageStructure Structure) {
  for (auto& [parent, children] : Structure) {
    std::vector<std::size_t> slots;
    std::vector<const TComponent*> ordered;
    for (std::size_t i = 0; i < children.size(); ++i)
      if (PlainOrder(parent, children[i]) >= 0) {
        slots.push_back(i);
        ordered.push_back(children[i]);
      }
    const TComponent* p = parent;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [p](const TComponent* a, const TComponent* b) { return PlainOrder(p, a) < PlainOrder(p, b); });
    for (std::size_t k = 0; k < slots.size(); ++k) children[slots[k]] = ordered[k];
  }
  return Structure;
}

template <class T> T* Named(TComponent& Root, const std::string& Name) {
  return dynamic_cast<T*>(Root.FindComponent(Name));
}

struct TTreeCase {
  const char* What;
  const char* Page;
  std::function<void(TForm&)> Change;
  const char* Expected;
};

const char* const ThreeLabels = R"({"class": "TForm", "name": "F", "children": [
  {"class": "TLabel", "name": "A"}, {"class": "TLabel", "name": "B"}, {"class": "TLabel", "name": "C"}]})";

const char* const PanelAndMenu = R"({"class": "TForm", "name": "F", "children": [
  {"class": "TLabel", "name": "A"},
  {"class": "TMainMenu", "name": "M", "children": [
    {"class": "TMenuItem", "name": "I1", "children": [{"class": "TMenuItem", "name": "S1"}, {"class": "TMenuItem", "name": "S2"}]},
    {"class": "TMenuItem", "name": "I2"}, {"class": "TMenuItem", "name": "I3"}]},
  {"class": "TRadioPanel", "name": "P", "children": [{"class": "TLabel", "name": "X"}, {"class": "TLabel", "name": "Y"},
                                               {"class": "TLabel", "name": "Z"}]},
  {"class": "TLabel", "name": "B"}]})";

void MoveItem(TForm& Root, const std::string& Name, int Index) {
  TMenuItem* item = Named<TMenuItem>(Root, Name);
  TMenuItem* parent = item->Parent();
  parent->Remove(item);
  parent->Insert(Index, item);
}

const std::vector<TTreeCase>& TreeCases() {
  static const std::vector<TTreeCase> cases = {
      {"as read", ThreeLabels, [](TForm&) {}, "Root: A B C"},
      {"first brought to front", ThreeLabels, [](TForm& R) { Named<TControl>(R, "A")->BringToFront(); }, "Root: B C A"},
      {"last sent to back", ThreeLabels, [](TForm& R) { Named<TControl>(R, "C")->SendToBack(); }, "Root: C A B"},
      {"a menu between controls keeps its slot", PanelAndMenu, [](TForm& R) { Named<TControl>(R, "B")->SendToBack(); },
       "Root: B M A P | M: I1 I2 I3 | I1: S1 S2 | P: X Y Z"},
      {"menu items in menu order", PanelAndMenu,
       [](TForm& R) {
         MoveItem(R, "I3", 0);
         MoveItem(R, "S2", 0);
       },
       "Root: A M P B | M: I3 I1 I2 | I1: S2 S1 | P: X Y Z"},
      {"a control moved into the panel takes its z-order there", PanelAndMenu,
       [](TForm& R) {
         Named<TControl>(R, "A")->SetParent(Named<TWinControl>(R, "P"));
         Named<TControl>(R, "X")->BringToFront();
       },
       "Root: M P B | M: I1 I2 I3 | I1: S1 S2 | P: Y Z A X"},
  };
  return cases;
}

}  // namespace

TEST(PageStructure, ChildrenInCreationOrderWithListedOnesInTheirListsOrder) {
  RegisterSetupCtrls();
  for (const TTreeCase& c : TreeCases()) {
    SCOPED_TRACE(c.What);
    TForm root(nullptr);
    ReadPage(root, c.Page);
    c.Change(root);
    const TPageStructure structure = PageStructure(root);
    EXPECT_EQ(Describe(root, structure), c.Expected);
    EXPECT_EQ(structure, PlainStructure(structure));
  }
}

// Many children under one parent, z-order reversed from creation order.
TEST(PageStructure, AThousandControlsInReversedZOrder) {
  RegisterSetupCtrls();
  TForm root(nullptr);
  std::vector<TLabel*> labels;
  for (int i = 0; i < 1000; ++i) {
    auto* label = new TLabel(&root);
    label->SetName("L" + std::to_string(i));
    label->SetParent(&root);
    labels.push_back(label);
  }
  for (TLabel* label : labels) label->SendToBack();
  const TPageStructure structure = PageStructure(root);
  const std::vector<const TComponent*>& children = structure.at(&root);
  ASSERT_EQ(children.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(children[i], labels[labels.size() - 1 - i]) << i;
  EXPECT_EQ(structure, PlainStructure(structure));
}
