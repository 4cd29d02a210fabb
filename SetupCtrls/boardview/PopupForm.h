#pragma once
// The small stay-on-top tool window a highlight circle builds the first time it
// opens: the circle's radio panel, a memo with the panel's description lines,
// Previous/Next/Done buttons and a status bar. Closing only hides it.
#include <functional>
#include <optional>
#include <string>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class TBoardImage;
class TRadioPanel;

class TPopupForm : public TForm {
  T_CLASS(TPopupForm, TForm)
  // The CreateNew constructor: an empty window; BuildFor fills it.
  explicit TPopupForm(TComponent* AOwner);

  TStatusBar* PopupStatus = nullptr;  // published field

  // Told whether the popup has become (true) or stopped being the active window.
  using TActiveChange = std::function<void(bool Active)>;

  // The circle that built the popup; a reference, not owned.
  TControl* Highlight() const { return FHighlight; }
  // The circle hears the popup's activation through OnActiveChange;
  // (nullptr, nullptr) when the circle is going cuts the way back.
  void SetHighlight(TControl* Value, TActiveChange OnActiveChange) {
    FHighlight = Value;
    FOnActiveChange = std::move(OnActiveChange);
  }
  // Close when the pointer leaves the outer rectangle (the pointer came
  // straight from the circle into the popup).
  bool CloseOnLeave() const { return FCloseOnLeave; }
  // Set by the circle when the pointer went straight into the popup; cleared when the popup closes.
  void SetCloseOnLeave(bool Value) { FCloseOnLeave = Value; }

  // What the popup takes from the circle that builds it.
  struct TCircleInfo {
    std::string Caption;                      // the circle's title without "&"
    THighlightType Kind = htOptions;          // the Tag, and the kind told beside the caption
    TRadioPanel* Panel = nullptr;             // taken into the popup for good; nullptr: none
    TWinControl* Board = nullptr;             // the circle's parent, the popup's place is reckoned from it
    const TBoardImage* BoardImage = nullptr;  // the same when it is exactly a board image
    TCloseEvent OnClose;
    TNotifyEvent OnPrevious, OnNext, OnDone;  // the buttons' OnClick
  };
  // The first show, once: fills the empty window for Circle (its panel, size
  // and place, then the status bar, the Previous, Next and Done buttons and
  // the memo, in that order), keeps it on the screen, shows it and gives the
  // focus to the panel, or to Done without one.
  void BuildFor(const TCircleInfo& Circle);
  // The board the popup was placed from has moved or changed its size
  // (Board, and Image when it is a board image): an open popup that still
  // sits where its placement put it is placed again by the same rule. One
  // the user has moved stays.
  void FollowBoard(const TWinControl* Board, const TBoardImage* Image);

protected:
  // Reports activation to the circle; not passed on to the standard handling.
  void WMActivate(TMessage& Message) override;
  void CMMouseLeave(TMessage& Message) override;

private:
  // Moves Panel from the page to the top-left corner and sizes the client
  // area around it; returns where the panel sat on the page.
  TPoint TakePanel(TRadioPanel& Panel, int MemoHeight);
  // Caption, first size (also the smallest), Tag and position kind.
  void SetFirstLook(const TCircleInfo& Circle);
  // Where the panel sat on the page (FPanelPlace), moved as far as the board
  // image has moved since its first paint; without a panel, below the board
  // image. Before it is kept on the screen.
  TPoint CornerFor(const TWinControl* Board, const TBoardImage* Image) const;
  void AddStatusBar(int ClientW, int ClientH);
  TButton* AddButton(const char* Name, const std::string& Caption, int Left, TAnchors Anchors,
                     const TNotifyEvent& OnClick, int ClientH);
  void AddMemo(TRadioPanel* Panel, int MemoHeight, int ClientW, int ClientH);
  // Puts the outer corner at Corner, kept so that the whole outer frame is on
  // the screen, and remembers the place.
  void PlaceOnScreen(TPoint Corner);
  // Whether the popup is still where PlaceOnScreen put it.
  bool StillPlaced() const;

  TControl* FHighlight = nullptr;
  TActiveChange FOnActiveChange;
  bool FCloseOnLeave = false;
  std::optional<TPoint> FPanelPlace;  // where the panel sat on the page; none without a panel
  // The outer corner and the client area's screen origin at the last placement.
  TPoint FPlacedAt, FPlacedClient;
};
