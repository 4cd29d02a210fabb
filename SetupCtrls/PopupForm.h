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
  // Close when the pointer leaves the outer rectangle (the pointer came
  // straight from the circle into the popup).
  bool CloseOnLeave() const { return FCloseOnLeave; }

protected:
  // Reports activation to the circle; not passed on to the standard handling.
  void WMActivate(TMessage& Message) override;
  void CMMouseLeave(TMessage& Message) override;

private:
  friend class TBoardHighlight;
  TBoardHighlight* FHighlight = nullptr;
  bool FCloseOnLeave = false;
};
