#pragma once
// Platform-internal: assistive technology (screen readers). Painted controls
// without a window become accessible children of the host widget they are
// painted on; their interfaces are made on demand and go with their control.
#include <functional>
#include <string>

#include "platform/controls/TControl.h"

class TGraphicControl;

class TAccessibility final : public TControlGoneObserver {
public:
  // The one bridge to the toolkit's accessibility; the first call installs
  // its interface factory. It lives as long as the program.
  static TAccessibility& Instance();

  // A graphic child took the focus inside its host: tell assistive technology.
  void FocusMoved(TWinControl* Host, TGraphicControl* Control);
  // What the control tells assistive technology may have changed: send the
  // notices for whatever did (name, description, value, states).
  void Changed(const TControl* Control);
  void ControlGone(TControl* Control) override;

  // Sees every change notice as (kind, accessible name); for the test API.
  std::function<void(const std::string& Kind, const std::string& Name)> ChangeObserver;

private:
  TAccessibility();
};
