/*
 * Holds description lines and live controls for a popup and lets at most one of its two-pin
 * jumpers stay closed while grouping is on. A clicked jumper toggles itself first, then reports to
 * TwoJumperClicked, which hands it to SelectJumper.
 */
#include "SetupCtrls/settingcontrols/RadioPanel.h"

TRadioPanel::TRadioPanel(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetAnchors(akLeft | akTop);
  FFinalAnchors = akLeft | akTop;
  FInPopup = false;
  // The panel never shows a caption, so its name must not become one.
  SetControlStyle(ControlStyle() & ~static_cast<TControlStyle>(csSetCaption));
  FRadioEnabled = false;
  SetBevelOuter(bvNone);
  SetHeight(100);
  SetWidth(194);
  FLines = std::make_unique<TStringList>();
  FMemoHeight = 58;
  SetVisible(false);
  FDesignHidden = false;
}

TRadioPanel::~TRadioPanel() { FLines.reset(); }

void TRadioPanel::SetLines(const TStrings& Value) { FLines->Assign(Value); }

void TRadioPanel::SetFinalAnchors(TAnchors Value) {
  // Before the move into the popup the value is only stored; MoveIntoPopup applies it after
  // setting the parent.
  if (FInPopup) SetAnchors(Value);
  FFinalAnchors = Value;
}

void TRadioPanel::MoveIntoPopup(TWinControl* Popup) {
  SetParent(Popup);
  SetAnchors(FFinalAnchors);
  FInPopup = true;
}

void TRadioPanel::ShowLinesIn(TMemo* Memo) {
  Memo->SetLines(*FLines);
  FMemo = Memo;
}

void TRadioPanel::SelectJumper(TTwoJumper* Jumper) {
  bool Changed = false;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* Child = Controls(i);
    if (!Child->ClassNameIs("TTwoJumper")) continue;  // derived classes stay out of the group
    auto* Two = dynamic_cast<TTwoJumper*>(Child);
    if (!Two) continue;
    const bool Want = Two == Jumper;
    // The clicked jumper has already toggled: clicking the one closed jumper opens it, so it
    // differs from Want, is closed again here, and OnRadioChange still fires. SetClosed takes no
    // group step, so nothing recurses.
    if (Two->Closed() != Want) Changed = true;
    Two->SetClosed(Want);
  }
  if (Changed && OnRadioChange.Assigned()) OnRadioChange(Jumper);
}

void TRadioPanel::TwoJumperClicked(TTwoJumper* Jumper) {
  // Panels derived from this one keep their jumpers out of a group.
  if (ClassNameIs("TRadioPanel") && RadioEnabled()) SelectJumper(Jumper);
}

void TRadioPanel::Paint() {
  if (HasState(csDesigning) && !FDesignHidden) {
    SetVisible(false);
    FDesignHidden = true;
  }
  TCustomPanel::Paint();
}
