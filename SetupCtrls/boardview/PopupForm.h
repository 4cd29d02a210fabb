#pragma once
// The small stay-on-top tool window a highlight circle builds the first time it
// opens: the circle's radio panel, a memo with the panel's description lines,
// Previous/Next/Done buttons and a status bar. Closing only hides it.
#include <functional>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TPopupForm : public TForm {
  T_CLASS(TPopupForm, TForm)
  // The CreateNew constructor: an empty window; the circle's ShowPopup fills it.
  explicit TPopupForm(TComponent* AOwner);

  TStatusBar* PopupStatus = nullptr;  // published field

  // Told whether the popup has become (true) or stopped being the active window.
  using TActiveChange = std::function<void(bool Active)>;

  // The circle that built the popup; a reference, not owned.
  TControl* Highlight() const { return FHighlight; }
  // The circle hears the popup's activation through OnActiveChange;
  // (nullptr, nullptr) when the circle is going cuts the way back.
  void SetHighlight(TControl* Value, TActiveChange OnActiveChange) {
    FHighlight = Value;
    FOnActiveChange = std::move(OnActiveChange);
  }
  // Close when the pointer leaves the outer rectangle (the pointer came
  // straight from the circle into the popup).
  bool CloseOnLeave() const { return FCloseOnLeave; }
  // Set by the circle when the pointer went straight into the popup; cleared when the popup closes.
  void SetCloseOnLeave(bool Value) { FCloseOnLeave = Value; }

protected:
  // Reports activation to the circle; not passed on to the standard handling.
  void WMActivate(TMessage& Message) override;
  void CMMouseLeave(TMessage& Message) override;

private:
  TControl* FHighlight = nullptr;
  TActiveChange FOnActiveChange;
  bool FCloseOnLeave = false;
};
