#pragma once
// The technical-support window: a read-only memo with the support text and a
// Close button.
#include "SetupCtrls/setuptypes/SetupTypes.h"

class TTechForm : public TForm {
  T_CLASS(TTechForm, TForm)
  explicit TTechForm(TComponent* AOwner);

  // Creates the controls with Text in the memo and fits the window; the Close
  // button runs CloseClick. Hidden until shown.
  void Build(const std::string& Text, const TNotifyEvent& CloseClick);

  TMemo* TechMemo = nullptr;
  TButton* CloseButton = nullptr;
};
