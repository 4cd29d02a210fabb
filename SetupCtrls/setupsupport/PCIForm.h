#pragma once
// The installed-cards window: a memo listing the cards of the product family
// found through the driver library, and a Close button.
#include "SetupCtrls/setuptypes/SetupTypes.h"

class TPCIForm : public TForm {
  T_CLASS(TPCIForm, TForm)
  explicit TPCIForm(TComponent* AOwner);

  // Shows the window at once, then creates the controls and fits it; the
  // Close button runs CloseClick. The list is filled by the caller.
  void Build(const std::string& CardName, const TNotifyEvent& CloseClick);

  TMemo* PCIMemo = nullptr;
  TButton* CloseButton = nullptr;
};
