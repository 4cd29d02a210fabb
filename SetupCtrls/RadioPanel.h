#pragma once
// The container a popup shows for one highlight circle: description lines and
// live setting controls. Two-pin jumpers on it form one radio group while
// RadioEnabled is True.
#include <memory>

#include "SetupCtrls/SetupTypes.h"

class TTwoJumper;
class TBoardHighlight;

class TRadioPanel : public TCustomPanel {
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

  bool InPopup() const { return FInPopup; }
  TMemo* Memo() const { return FMemo; }

protected:
  // In a page designer the first paint hides the panel; then the standard panel.
  void Paint() override;

private:
  friend class TBoardHighlight;  // the popup builder moves the panel into its popup
  friend struct TRadioPanelTestAccess;  // tests stand in for the popup builder
  bool FRadioEnabled = false;
  std::unique_ptr<TStrings> FLines;
  int FMemoHeight = 58;
  TAnchors FFinalAnchors = akLeft | akTop;
  TMemo* FMemo = nullptr;
  bool FInPopup = false;
  bool FDesignHidden = false;
};
