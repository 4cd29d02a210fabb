/*
 * Reads a form's accessible tree through the toolkit's accessibility interfaces and turns it into
 * plain values that tests can search and compare. Tree copies everything at once, so later changes
 * to the form do not show in nodes already taken, while DoAction and FocusedName walk the live
 * interfaces. Announced changes gather in one static list: RecordChanges empties it and installs
 * the observer, Changes reads it, and StopRecording removes the observer but keeps what was
 * gathered.
 */
#include "platform/testing/TestAccessibility.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "platform/controls/TForm.h"
#include "platform/host/Accessibility.h"
#include "platform/host/HostWidget.h"

namespace {
std::string RoleName(QAccessible::Role Role) {
  switch (Role) {
    case QAccessible::Window: return "Window";
    case QAccessible::Client: return "Client";
    case QAccessible::Pane: return "Pane";
    case QAccessible::PushButton: return "Button";
    case QAccessible::CheckBox: return "CheckBox";
    case QAccessible::RadioButton: return "RadioButton";
    case QAccessible::StaticText: return "StaticText";
    case QAccessible::Graphic: return "Graphic";
    case QAccessible::EditableText: return "EditableText";
    case QAccessible::StatusBar: return "StatusBar";
    case QAccessible::MenuBar: return "MenuBar";
    case QAccessible::MenuItem: return "MenuItem";
    case QAccessible::Grouping: return "Grouping";
    case QAccessible::ScrollBar: return "ScrollBar";
    // A role without a name above keeps its number, so two such roles can still be told apart.
    default: return "Role" + std::to_string(static_cast<int>(Role));
  }
}

std::vector<std::string> StateNames(const QAccessible::State& S) {
  std::vector<std::string> out;
  auto add = [&](bool On, const char* Name) {
    if (On) out.emplace_back(Name);
  };
  add(S.checkable, "checkable");
  add(S.checked, "checked");
  add(S.pressed, "pressed");
  add(S.expandable, "expandable");
  add(S.expanded, "expanded");
  add(S.readOnly, "readOnly");
  add(S.disabled, "disabled");
  add(S.invisible, "invisible");
  add(S.focusable, "focusable");
  add(S.focused, "focused");
  return out;
}

// Gives the toolkit's press and toggle actions fixed names for tests to use; any other action
// keeps the toolkit's name.
std::string ActionName(const QString& Name) {
  if (Name == QAccessibleActionInterface::pressAction()) return "Press";
  if (Name == QAccessibleActionInterface::toggleAction()) return "Toggle";
  return Name.toStdString();
}

// Copies an interface and its subtree, parents before children. A null or invalid interface gives
// a default node rather than an error, which is also what Tree returns for a form without a
// widget.
TAccessibleNode Build(QAccessibleInterface* Iface, int Depth) {
  TAccessibleNode node;
  if (!Iface || !Iface->isValid()) return node;
  node.Role = RoleName(Iface->role());
  node.Name = Iface->text(QAccessible::Name).toStdString();
  node.Description = Iface->text(QAccessible::Description).toStdString();
  node.Value = Iface->text(QAccessible::Value).toStdString();
  node.States = StateNames(Iface->state());
  if (QAccessibleActionInterface* actions = Iface->actionInterface())
    for (const QString& a : actions->actionNames()) {
      node.Actions.push_back(ActionName(a));
      node.ActionLabels.push_back(actions->localizedActionName(a).toStdString());
      node.ActionDescriptions.push_back(actions->localizedActionDescription(a).toStdString());
    }
  // The root has depth 0, and a node at depth 32 is kept without its children. This bounds the
  // recursion even if the interfaces form a loop.
  if (Depth < 32)
    for (int i = 0; i < Iface->childCount(); ++i)
      if (QAccessibleInterface* c = Iface->child(i)) node.Children.push_back(Build(c, Depth + 1));
  return node;
}

// A null form, host or widget gives null, which Build, FindIface and FocusedName all accept.
QAccessibleInterface* RootOf(const TForm* Form) {
  QWidget* w = Form && Form->Widget() ? Form->Widget()->Widget.data() : nullptr;
  return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// Searches depth first: a parent wins over its children, and an earlier child's whole subtree is
// searched before the next child.
QAccessibleInterface* FindIface(QAccessibleInterface* Iface, const std::string& Prefix, int Depth) {
  if (!Iface || Depth > 32) return nullptr;
  // rfind with position 0 tests only the start of the name: "Save" finds "Save as" but not "Do not
  // save". An empty prefix matches the first interface asked.
  if (Iface->text(QAccessible::Name).toStdString().rfind(Prefix, 0) == 0) return Iface;
  for (int i = 0; i < Iface->childCount(); ++i)
    if (QAccessibleInterface* hit = FindIface(Iface->child(i), Prefix, Depth + 1)) return hit;
  return nullptr;
}

std::vector<std::string>& Recorded() {
  // Being static, the list can be reached by the observer, which captures nothing.
  static std::vector<std::string> list;
  return list;
}
}  // namespace

bool TAccessibleNode::Has(const std::string& State) const {
  for (const std::string& s : States)
    if (s == State) return true;
  return false;
}

// Searches in the same order as FindIface, but over the copied nodes. The result points into this
// tree and is valid only while the tree lives and is unchanged.
const TAccessibleNode* TAccessibleNode::Find(const std::string& Prefix) const {
  if (Name.rfind(Prefix, 0) == 0) return this;
  for (const TAccessibleNode& c : Children)
    if (const TAccessibleNode* hit = c.Find(Prefix)) return hit;
  return nullptr;
}

std::vector<const TAccessibleNode*> TAccessibleNode::All(const std::string& WantedRole) const {
  return AllWhere([&WantedRole](const TAccessibleNode& n) { return n.Role == WantedRole; });
}

// Collects matches in tree order, starting with this node itself. The pointers lead into this
// tree, so a result of Tree must be kept in a variable while they are used.
std::vector<const TAccessibleNode*> TAccessibleNode::AllWhere(
    const std::function<bool(const TAccessibleNode&)>& Wanted) const {
  std::vector<const TAccessibleNode*> out;
  // A std::function rather than auto, because the lambda has to call itself by name.
  std::function<void(const TAccessibleNode&)> walk = [&](const TAccessibleNode& n) {
    if (Wanted(n)) out.push_back(&n);
    for (const TAccessibleNode& c : n.Children) walk(c);
  };
  walk(*this);
  return out;
}

namespace TestAccessibility {

TAccessibleNode Tree(const TForm* Form) { return Build(RootOf(Form), 0); }

// Action is compared in ActionName's terms, such as "Press". True means the action was found and
// invoked, not that it had an effect.
bool DoAction(const TForm* Form, const std::string& Prefix, const std::string& Action) {
  QAccessibleInterface* iface = FindIface(RootOf(Form), Prefix, 0);
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
  // Only the first interface matching the prefix is tried; if it offers no actions, the search
  // does not go on to another match.
  if (!actions) return false;
  for (const QString& a : actions->actionNames())
    if (ActionName(a) == Action) {
      actions->doAction(a);
      // The action may run handlers that change or close the form, so the interface is not used
      // again after it.
      return true;
    }
  return false;
}

// Reads the toolkit's own wording from a button that is never shown, for comparison with a form's
// controls. Widgets need a running QApplication. Both lists stay empty when the button offers no
// action interface.
TToolkitActions ToolkitButtonActions(bool Checkable) {
  QPushButton push;
  QCheckBox check;
  QWidget* button = Checkable ? static_cast<QWidget*>(&check) : &push;
  TToolkitActions out;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
  if (!actions) return out;
  const QString name =
      Checkable ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
  out.Labels.push_back(actions->localizedActionName(name).toStdString());
  out.Descriptions.push_back(actions->localizedActionDescription(name).toStdString());
  return out;
}

// Follows focusChild from the form downwards until it gives nothing new, for at most 32 steps.
std::string FocusedName(const TForm* Form) {
  QAccessibleInterface* iface = RootOf(Form);
  for (int depth = 0; iface && depth < 32; ++depth) {
    QAccessibleInterface* next = iface->focusChild();
    if (!next || next == iface) break;
    iface = next;
  }
  // Ending on the root means nothing below the form has the focus, which gives an empty name. The
  // comparison works because the toolkit caches one interface for each object, so asking again
  // returns the same pointer.
  return iface && iface != RootOf(Form) ? iface->text(QAccessible::Name).toStdString() : std::string();
}

void RecordChanges() {
  Recorded().clear();
  // Each entry is the kind, a space and the name, in the order announced. Assigning here replaces
  // an observer set earlier.
  TAccessibility::Instance().ChangeObserver = [](const std::string& Kind, const std::string& Name) {
    Recorded().push_back(Kind + " " + Name);
  };
}

// Returns a copy, so a later RecordChanges does not empty a list the test already holds.
std::vector<std::string> Changes() { return Recorded(); }

void StopRecording() { TAccessibility::Instance().ChangeObserver = nullptr; }

}  // namespace TestAccessibility
