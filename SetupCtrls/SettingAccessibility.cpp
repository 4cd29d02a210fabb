// What the drawn setting controls tell assistive technology, and their keys.
#include "SetupCtrls/AccessibleText.h"
#include "SetupCtrls/DipSwitch.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

namespace {
// The state always ends the name: label "JP1" and state "open" give "JP1 jumper, open", an empty
// label gives "Jumper, open".
std::string JumperName(const std::string& PinLabel, const std::string& State) {
  return (PinLabel.empty() ? std::string("Jumper") : PinLabel + " jumper") + ", " + State;
}

// Space steps an enabled jumper; a disabled one swallows it and stays as it is.
void JumperKey(TControl& Jumper, TMessage& Message) {
  // Any other key leaves Result untouched, so Enter does not step a jumper.
  if (Message.WParam != VK_SPACE) return;
  Message.Result = 1;
  if (Jumper.Enabled()) Jumper.Click();
}
}  // namespace

// A disabled jumper still reports its checked state, but gets no default action, in line with
// AccessibleAction refusing it.
bool TTwoJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string state = FClosed ? "closed" : "open";
  Info.Role = TAccessibleRole::CheckBox;
  Info.Name = JumperName(PinLabelOf(this), state);
  Info.Value = state;
  Info.Description = Enabled() ? "Two-pin jumper; press to put the cap on or take it off"
                               : "Two-pin jumper, shown for reference";
  Info.States = asCheckable | (FClosed ? asChecked : 0u);
  if (Enabled()) Info.DefaultAction = "Toggle";
  return true;
}

// Goes through Click, as the Space key does, so both take the same path; false tells the caller
// that nothing was done.
bool TTwoJumper::AccessibleAction() {
  if (!Enabled()) return false;
  Click();
  return true;
}

void TTwoJumper::WMKeyDown(TMessage& Message) { JumperKey(*this, Message); }

bool TThreeJumper::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string label = PinLabelOf(this);
  const std::string state = ThreeJumperStateWords(FJumperState, FOrientation, label);
  // A button, not a check box: States is not set here, so the cap's place is told through Name and
  // Value.
  Info.Role = TAccessibleRole::Button;
  Info.Name = JumperName(label, state);
  Info.Value = state;
  Info.Description = Enabled() ? "Three-pin jumper; each press moves the cap" : "Three-pin jumper, shown for reference";
  if (Enabled()) Info.DefaultAction = "Press";
  return true;
}

bool TThreeJumper::AccessibleAction() {
  if (!Enabled()) return false;
  Click();
  return true;
}

void TThreeJumper::WMKeyDown(TMessage& Message) { JumperKey(*this, Message); }

bool TDipSwitch::AccessibleInfo(TAccessibleInfo& Info) const {
  const std::string positions = DipPositions(*this);
  Info.Role = TAccessibleRole::Graphic;
  // Without positions the name drops the comma too, and Value stays empty.
  Info.Name = positions.empty() ? std::string("DIP switch") : "DIP switch, " + positions;
  Info.Value = positions;
  Info.Description = "DIP switch, a display of the switch positions";
  // Read-only, and no default action is offered: the switch is described but not operated from
  // here.
  Info.States = asReadOnly;
  return true;
}
