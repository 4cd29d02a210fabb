#pragma once
// What a control without a window of its own tells assistive technology
// (screen readers): the platform exposes every visible graphic control that
// answers TControl::AccessibleInfo as a child of the window it is painted on.
#include <string>

enum class TAccessibleRole { None, Button, CheckBox, StaticText, Graphic };

enum TAccessibleStateFlag : unsigned {
  asCheckable = 1u << 0,
  asChecked = 1u << 1,
  asPressed = 1u << 2,
  asExpandable = 1u << 3,
  asExpanded = 1u << 4,
  asReadOnly = 1u << 5,
};
using TAccessibleStates = unsigned;

struct TAccessibleInfo {
  TAccessibleRole Role = TAccessibleRole::None;
  std::string Name;
  std::string Description;
  // The current setting in words ("right pair"); empty when it has none.
  std::string Value;
  // Disabled, focusable, focused and invisible are added by the platform.
  TAccessibleStates States = 0;
  // The default action's name for assistive technology ("Press", "Toggle");
  // empty: the control offers none. TControl::AccessibleAction runs it.
  std::string DefaultAction;
};

// Virtual-key codes carried by WM_KEYDOWN.
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
