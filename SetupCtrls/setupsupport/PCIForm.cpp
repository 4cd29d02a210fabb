/*
 * Creates the installed-cards window with a read-only memo above a Close button, and fits the form
 * to them. The memo exists only after Build, so the list can be filled no earlier. What closing
 * does is left to the handler passed in.
 */
#include "SetupCtrls/setupsupport/PCIForm.h"

#include "platform/core/Translate.h"

TPCIForm::TPCIForm(TComponent* AOwner) : TForm(AOwner) {}

void TPCIForm::Build(const std::string& CardName, const TNotifyEvent& CloseClick) {
  SetName("PCIForm");
  SetCaption(WithValues(Translate("TPCIForm", "%1 Cards installed"), {CardName}));
  SetPosition(poDefaultPosOnly);
  SetFormStyle(fsStayOnTop);
  SetBounds(Left(), Top(), 320, 240);
  SetVisible(true);

  PCIMemo = new TMemo(this);
  PCIMemo->SetName("PCIMemo");
  PCIMemo->SetParent(this);
  PCIMemo->SetBounds(8, 8, 305, 89);
  PCIMemo->Font()->SetName("Tahoma");
  PCIMemo->Font()->SetSize(10);
  PCIMemo->Font()->SetStyle(fsBold);
  PCIMemo->SetReadOnly(true);
  PCIMemo->SetScrollBars(ssVertical);

  CloseButton = new TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  // Centred on the window's outer width as it is now; not centred again after fitting.
  CloseButton->SetBounds((Width() - 73) / 2, 105, 73, 25);
  CloseButton->SetCancel(true);
  CloseButton->SetCaption(Translate("TPCIForm", "Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->OnClick = CloseClick;

  // Fits the form once, then frees its size again; the anchors follow so that they hold the
  // margins of the fitted window.
  SetAutoSize(true);
  SetAutoSize(false);
  PCIMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
  CloseButton->SetAnchors(akBottom);
}
