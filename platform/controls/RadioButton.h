#pragma once
#include <string>

#include "platform/controls/TWinControl.h"

// Checking a radio button from code unchecks its sibling radio buttons and
// fires OnClick; a user click on a checked one changes nothing. The sibling
// radio buttons are one group for the keyboard: Tab stops only at those with
// TabStop (checking a button makes it one, unchecking ends it), and the arrow
// keys choose the next or previous button of the group.
class TRadioButton : public TWinControl {
  T_CLASS(TRadioButton, TWinControl)
  explicit TRadioButton(TComponent* AOwner);
  void SetCaption(const std::string& Value) override;
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  void PrepareForShow() override;

protected:
  void FontChanged() override;
  void TabStopChanged() override;

private:
  bool FChecked = false;
};
