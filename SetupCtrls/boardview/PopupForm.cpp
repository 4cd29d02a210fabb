#include "SetupCtrls/boardview/PopupForm.h"

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

void TPopupForm::WMActivate(TMessage& Message) {
  if (FHighlight && FOnActiveChange) FOnActiveChange((Message.WParam & 0xFFFF) != WA_INACTIVE);
  Message.Result = 0;
}

void TPopupForm::CMMouseLeave(TMessage& Message) {
  // Leaving a child control also arrives here; only leaving the outer
  // rectangle closes.
  TPoint Pointer;
  GetCursorPos(Pointer);
  if (!BoundsRect().Contains(Pointer) && FCloseOnLeave) {
    Close();
    return;
  }
  TForm::CMMouseLeave(Message);
}
