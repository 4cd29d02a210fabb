/*
 * Lays out the help window at a fixed design size, shrinks the form round its controls, then
 * enlarges the client area for larger screens. The constructor creates no controls, so Build has
 * to run before the window is of use. Anchors are set only once the fitted size is settled, which
 * lets the final enlargement stretch the text. Pressing Start hides the window and passes control
 * on to the main form by message.
 */
#include "SetupCtrls/setupsupport/HelpForm.h"

#include "platform/core/Translate.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr TColor HelpBackground = 0x00DDDDDD;  // light grey
}

THelpForm::THelpForm(TComponent* AOwner) : TForm(AOwner) {}

void THelpForm::Build(const std::string& Rtf) {
  SetName("HelpForm");
  SetCaption(Translate("THelpForm", "Instructions for Settings utility"));
  SetPosition(poMainFormCenter);
  SetFormStyle(fsStayOnTop);
  SetBounds(Left(), Top(), 320, 240);

  HelpLabel = new TLabel(this);
  HelpLabel->SetName("HelpLabel");
  HelpLabel->SetParent(this);
  HelpLabel->SetAlign(alTop);
  HelpLabel->SetAlignment(taCenter);
  HelpLabel->Font()->SetName("Verdana");
  HelpLabel->Font()->SetSize(12);
  HelpLabel->Font()->SetStyle(fsBold);
  HelpLabel->SetCaption(Translate("THelpForm", "How to use this program"));

  HelpRich = new TRichEdit(this);
  HelpRich->SetName("HelpRich");
  HelpRich->SetParent(this);
  HelpRich->SetBounds(0, 24, 305, 73);
  HelpRich->SetReadOnly(true);
  HelpRich->SetScrollBars(ssVertical);
  HelpRich->SetColor(HelpBackground);
  HelpRich->Lines()->LoadFromStream(Rtf);

  StartButton = new TButton(this);
  StartButton->SetName("StartButton");
  StartButton->SetParent(this);
  StartButton->SetDefault(true);
  StartButton->SetCancel(true);
  StartButton->SetBounds(StartButton->Left(), 105, 173, 25);
  StartButton->SetCaption(Translate("THelpForm", "Start"));
  StartButton->SetTabOrder(0);
  StartButton->OnClick = TNotifyEvent::Of(this, &THelpForm::StartButtonClick, "StartButtonClick");

  SetClientWidth(HelpRich->Width());
  // Switching auto-size on fits the form to its controls; switching it off again lets the explicit
  // client sizes below take effect.
  SetAutoSize(true);
  SetAutoSize(false);
  SetClientHeight(ClientHeight() + 8);
  // From here on the text grows with the window in both directions, so the scaling at the end of
  // Build needs no further layout.
  HelpRich->SetAnchors(akLeft | akTop | akRight | akBottom);
  StartButton->SetLeft((ClientWidth() - StartButton->Width()) / 2);
  StartButton->SetAnchors(akBottom);

  const TClientSize scaled = ScaleToScreen({ClientWidth(), ClientHeight()}, Screen->Width(), Screen->Height());
  SetClientWidth(scaled.Width);
  SetClientHeight(scaled.Height);
}

void THelpForm::StartButtonClick(TObject*) {
  Hide();
  TForm* mainForm = Application->MainForm();
  // Without a main form, pressing Start just closes the help window.
  if (!mainForm) return;
  for (int i = 0; i < mainForm->ControlCount(); ++i) {
    TControl* control = mainForm->Controls(i);
    if (control->InheritsFrom("TBoardImage")) {
      control->Perform(WM_STARTWALKTHROUGH, 0, 0);
      return;
    }
  }
}

TClientSize ScaleToScreen(TClientSize Client, int ScreenWidth, int ScreenHeight) {
  // The decimal divisors keep the division in floating point. On 1200 x 900 the ratios are 1.5 and
  // 2, so f is 1.5 and a width of 305 gives 457.5, rounded to 458.
  double f = std::min(ScreenWidth / 800.0, ScreenHeight / 450.0);
  if (f < 1) f = 1;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return {static_cast<int>(std::nearbyint(Client.Width * f)), static_cast<int>(std::nearbyint(Client.Height * f))};
}
