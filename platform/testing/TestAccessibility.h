#pragma once
// What a screen reader sees: the accessibility tree of a form, read through
// the same interfaces that assistive technology uses, as plain data.
#include <functional>
#include <string>
#include <vector>

class TForm;

struct TAccessibleNode {
  std::string Role;  // "Window", "Client", "Pane", "Button", "CheckBox", "StaticText", "Graphic", ...
  std::string Name;
  std::string Description;
  std::string Value;
  std::vector<std::string> States;   // "checked", "pressed", "focused", "disabled", "invisible", ...
  std::vector<std::string> Actions;  // "Press", "Toggle", ...
  // Each action as assistive technology shows it to the user, in the user's
  // language: its localized name and its description.
  std::vector<std::string> ActionLabels, ActionDescriptions;
  std::vector<TAccessibleNode> Children;

  bool Has(const std::string& State) const;
  // Depth first: the first node whose name starts with Prefix (nullptr: none).
  const TAccessibleNode* Find(const std::string& Prefix) const;
  // Every node of the subtree with this role, depth first.
  std::vector<const TAccessibleNode*> All(const std::string& Role) const;
  // Every node of the subtree for which Wanted says yes, depth first.
  std::vector<const TAccessibleNode*> AllWhere(const std::function<bool(const TAccessibleNode&)>& Wanted) const;
};

namespace TestAccessibility {
// The tree of the form's window.
TAccessibleNode Tree(const TForm* Form);
// Runs an action of the first node under the form whose name starts with
// Prefix, as assistive technology does; False when there is no such node or action.
bool DoAction(const TForm* Form, const std::string& Prefix, const std::string& Action);
// The localized name and description of each action of the toolkit's own
// push button (Checkable: check box), for comparing ours with.
struct TToolkitActions {
  std::vector<std::string> Labels, Descriptions;
};
TToolkitActions ToolkitButtonActions(bool Checkable);
// The accessible object that has the keyboard focus in the form ("" when none).
std::string FocusedName(const TForm* Form);
// Change notices from now on, as "NameChanged <name>", "StateChanged <name>"
// or "Focus <name>" (a painted control took the keyboard focus).
void RecordChanges();
std::vector<std::string> Changes();
void StopRecording();
}  // namespace TestAccessibility
