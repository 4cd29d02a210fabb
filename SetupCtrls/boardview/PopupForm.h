#pragma once
// The small stay-on-top tool window a highlight circle builds the first time it
// opens: the circle's radio panel, a memo with the panel's description lines,
// Previous/Next/Done buttons and a status bar. Closing only hides it.
#include "SetupCtrls/SetupTypes.h"

class TBoardHighlight;

class TPopupForm : public TForm {
  T_CLASS(TPopupForm, TForm)
  // The CreateNew constructor: an empty window; the circle's ShowPopup fills it.
  explicit TPopupForm(TComponent* AOwner);

  TStatusBar* PopupStatus = nullptr;  // published field

  TBoardHighlight* Highlight() const { return FHighlight; }
  // The circle that built the popup hears its activation; nullptr (the circle is going) cuts the way back.
  void SetHighlight(TBoardHighlight* Value) { FHighlight = Value; }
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
  TBoardHighlight* FHighlight = nullptr;
  bool FCloseOnLeave = false;
};
