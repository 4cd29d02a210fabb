#pragma once
// The container a popup shows for one highlight circle: description lines and
// live setting controls. Two-pin jumpers on it form one radio group while
// RadioEnabled is True.
#include <memory>

#include "SetupCtrls/settingcontrols/TwoJumper.h"
#include "SetupCtrls/setuptypes/SetupTypes.h"

class TRadioPanel : public TCustomPanel, public TTwoJumperGroup {
  T_CLASS(TRadioPanel, TCustomPanel)
  explicit TRadioPanel(TComponent* AOwner);
  ~TRadioPanel() override;

  bool RadioEnabled() const { return FRadioEnabled; }
  void SetRadioEnabled(bool Value) { FRadioEnabled = Value; }
  TStrings* Lines() const { return FLines.get(); }
  // Copies the lines; a memo already filled from them keeps its text.
  void SetLines(const TStrings& Value);
  int MemoHeight() const { return FMemoHeight; }
  void SetMemoHeight(int Value) { FMemoHeight = Value; }
  TAnchors FinalAnchors() const { return FFinalAnchors; }
  // Once the panel is in its popup, re-anchors it at once.
  void SetFinalAnchors(TAnchors Value);

  TRadioPanelChangeEvent OnRadioChange;
  // Only stored; the popup builder hands them to the popup window.
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

  // The radio-group step after Jumper has toggled itself.
  void SelectJumper(TTwoJumper* Jumper);
  // A child jumper's click: the radio-group step on a plain radio panel with RadioEnabled.
  void TwoJumperClicked(TTwoJumper* Jumper) override;

  // The popup builder's hand-over: Popup becomes the parent and FinalAnchors the anchors, from now on at once.
  void MoveIntoPopup(TWinControl* Popup);
  // The popup builder's memo: it gets a copy of Lines and is kept as Memo (later SetLines leave it alone).
  void ShowLinesIn(TMemo* Memo);

  bool InPopup() const { return FInPopup; }
  TMemo* Memo() const { return FMemo; }
  // The design-mode paint has hidden the panel (once only).
  bool DesignHidden() const { return FDesignHidden; }

protected:
  // In a page designer the first paint hides the panel; then the standard panel.
  void Paint() override;

private:
  bool FRadioEnabled = false;
  std::unique_ptr<TStrings> FLines;
  int FMemoHeight = 58;
  TAnchors FFinalAnchors = akLeft | akTop;
  TMemo* FMemo = nullptr;
  bool FInPopup = false;
  bool FDesignHidden = false;
};
