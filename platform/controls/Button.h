/*
 * A push button control over a toolkit widget: caption, font and Default are stored and passed on
 * to the widget, while Cancel is only a stored flag.
 */
#pragma once
#include <string>

#include "platform/controls/TWinControl.h"

class TButton : public TWinControl {
  T_CLASS(TButton, TWinControl)
  explicit TButton(TComponent* AOwner);
  void SetCaption(const std::string& Value) override;
  // Enter presses the form's Default button, Esc its Cancel button.
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }

protected:
  void FontChanged() override;

private:
  bool FDefault = false;
  bool FCancel = false;
};
