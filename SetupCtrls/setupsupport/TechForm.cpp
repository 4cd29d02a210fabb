/*
 * Places the controls at fixed coordinates, fits the window to them, and only then centres the
 * button and sets the anchors.
 */
#include "SetupCtrls/setupsupport/TechForm.h"

#include "platform/core/Translate.h"

TTechForm::TTechForm(TComponent* AOwner) : TForm(AOwner) {}

void TTechForm::Build(const std::string& Text, const TNotifyEvent& CloseClick) {
  SetName("TechForm");
  SetCaption(Translate("TTechForm", "Technical Support"));
  SetPosition(poDefaultPosOnly);
  SetFormStyle(fsStayOnTop);
  SetBounds(Left(), Top(), 320, 240);

  TechMemo = new TMemo(this);
  TechMemo->SetName("TechMemo");
  TechMemo->SetParent(this);
  TechMemo->SetBounds(8, 8, 305, 89);
  TechMemo->SetReadOnly(true);
  TechMemo->SetScrollBars(ssVertical);
  TechMemo->Lines()->SetText(Text);

  CloseButton = new TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds(165, 105, 73, 25);
  CloseButton->SetCancel(true);
  CloseButton->SetCaption(Translate("TTechForm", "Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->OnClick = CloseClick;

  // On and straight off again: the window is fitted to the controls once and stays resizable
  // afterwards. The anchors follow so that they count from the fitted size, as does the centring,
  // which reads the client width.
  SetAutoSize(true);
  SetAutoSize(false);
  TechMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
  CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
  CloseButton->SetAnchors(akBottom);
}
