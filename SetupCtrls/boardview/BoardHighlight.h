#pragma once
// A glowing highlight circle over one feature of the card photograph. Hovering
// lights it (and its linked circles: same Title and HighlightType on the same
// board image) and opens its popup; a click pins the popup open. At its first
// run-time paint it captures the photograph beneath it and builds its three
// ring images once. Its entry in the board image's main menu comes at the
// board image's first paint, shown or not, or at its own first paint when it
// was hidden then.
//
// The circle decides when its popup is built and shown; the popup builds its
// own contents (PopupForm.h). The menu entry and the walkthrough between
// entries are its THighlightMenuEntry (HighlightMenuEntry.h).
#include <functional>
#include <memory>
#include <string>

#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/HighlightMenuEntry.h"
#include "SetupCtrls/setuptypes/SetupTypes.h"

class TPopupForm;
class TRadioPanel;

class TBoardHighlight : public TGraphicControl,
                        public TWalkthroughStart,
                        public TBoardFirstPaint,
                        public TBoardMoveFollower,
                        private TMenuEntryCircle {
  T_CLASS(TBoardHighlight, TGraphicControl)
  explicit TBoardHighlight(TComponent* AOwner);
  ~TBoardHighlight() override;

  // Published properties.
  bool CreatePopup() const { return FCreatePopup; }
  void SetCreatePopup(bool Value) { FCreatePopup = Value; }
  THighlightType HighlightType() const override { return FHighlightType; }
  void SetHighlightType(THighlightType Value);
  TRadioPanel* RadioPanel() const { return FRadioPanel; }
  // Refused (the old panel stays) when a circle of another group already has Value.
  void SetRadioPanel(TRadioPanel* Value);
  const std::string& Title() const override { return FTitle; }
  // The page's own title, also while a translation is shown: linked circles,
  // menu entries and names go by it.
  std::string OwnTitle() const override { return PageTexts().OwnString("Title", FTitle); }
  void SetTitle(const std::string& Value);

  // Sets the panel reference without checks (synchronising a linked circle).
  void LinkRadioPanel(TRadioPanel* Value);

  // The popup window has become or stopped being the active window.
  void PopupActivated(bool Active);
  // Keeps the popup open when the pointer leaves.
  void Pin() override;
  // Shows this circle's popup, building it on first use.
  void ShowPopup();
  // The popup's OnClose: unchecks the entry and unlights the linked circles.
  void PopupClose(TObject* Sender, TCloseAction& Action);

  // The user's click: OnClick, then Pin.
  void Click() override;
  // Pointer enter and leave (WParam 0 from the platform, 1 from a linked
  // circle).
  void CMMouseEnter(TMessage& Message) override;
  void CMMouseLeave(TMessage& Message) override;
  // The board image's walkthrough: enter, click, leave with the received
  // message, so the popup opens pinned.
  void StartWalkthrough(TMessage& Message) override;
  // The board image's first paint: the circle's menu entry.
  void BoardFirstPainted() override { JoinMenu(); }
  // The board image has moved: an open popup that is not pinned goes with it.
  void BoardMoved() override;

  // For assistive technology: a button named by the plain title and kind,
  // pressed while its popup is pinned; the action is what its menu entry does.
  bool AccessibleInfo(TAccessibleInfo& Info) const override;
  bool AccessibleAction() override;

  // The settings sheet names and draws the circle with these. Tests and
  // benchmarks read the rest of the state through TBoardHighlightProbe
  // (tests/fixtures/BoardHighlightProbe.h).
  const std::string& PlainTitle() const { return FPlainTitle; }
  TColor RingColor() const { return FColor; }

protected:
  void Paint() override;
  // Space or Enter while focused: the same as the accessible action.
  void WMKeyDown(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  friend class TBoardHighlightProbe;

  // What its menu entry asks of the circle (Title, HighlightType and Pin above).
  const std::string& TitleIdent() const override { return FTitleIdent; }
  bool CloseOwnPopup() override;
  void ForEachLinkedPopupEntry(const std::function<void(THighlightMenuEntry& Entry)>& Action) override;

  void PrepareImages();
  void Prepare();
  // Takes the board image's menu and adds the entry, once.
  void JoinMenu();
  void SetPopupActive(bool Active, bool ReachLinked);
  // The parent when it is exactly a board image, else nullptr.
  TBoardImage* BoardParent() const;
  bool IsLinkedTo(const TControl* Control) const;
  // Linked circles of this one (itself included), walked by index.
  template <class F> void ForEachLinked(F&& Action);
  // The circle of the linked group that owns the shared popup (nullptr: none yet).
  const TBoardHighlight* PopupOwner() const;
  // Tells assistive technology about this circle and its linked circles.
  void NotifyLinkedAccessible();

  std::unique_ptr<TBitmap> FIdleImage, FBrightImage, FHoverImage;
  TRect FImagePart;  // the part of the circle the three images hold
  float FIdleStrength = 0, FBrightStrength = 0, FHoverStrength = 0;
  TColor FColor = clBlack;
  THighlightType FHighlightType = htOptions;
  bool FLit = false;
  TPopupForm* FPopup = nullptr;
  std::string FTitle;
  std::string FPlainTitle;
  std::string FTitleIdent;
  THighlightMenuEntry FMenuEntry{*this, *this};  // holds the main menu
  bool FPrepared = false;
  bool FMenuJoined = false;
  bool FCreatePopup = true;
  bool FPinned = false;
  TRadioPanel* FRadioPanel = nullptr;
  bool FPopupActive = false;
};

// Walks the parent's child list by index up to the count read at the start;
// only on a board image (a circle elsewhere reaches nobody, not even itself).
template <class F> void TBoardHighlight::ForEachLinked(F&& Action) {
  if (!BoardParent()) return;
  TWinControl* Board = Parent();
  const int Count = Board->ControlCount();
  for (int I = 0; I < Count && I < Board->ControlCount(); ++I) {
    TControl* Child = Board->Controls(I);
    if (IsLinkedTo(Child)) Action(static_cast<TBoardHighlight*>(Child));
  }
}
