#include "SetupCtrls/boardview/PopupForm.h"

#include "platform/core/Translate.h"

#include <algorithm>

#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupPlace.h"
#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"

namespace {
// The popup's layout (the sizes that place it are in PopupPlace.h).
constexpr int kBelowMemo = kPopupBelowMemo;
constexpr int kDefaultMemoHeight = 58;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kStatusHeight = 19;
constexpr int kMinOuterWidth = kPopupMinOuterWidth;
constexpr int kMinOuterHeight = kPopupMinOuterHeight;
constexpr int kNoPanelWidth = kNoPanelPopupWidth;
constexpr int kNoPanelHeight = kNoPanelPopupHeight;
}  // namespace

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

void TPopupForm::BuildFor(const TCircleInfo& Circle) {
  SetAutoScroll(false);
  SetBorderStyle(bsSizeToolWin);
  SetFormStyle(fsStayOnTop);
  // Hovering shows and hides the popup again and again.
  SetKeepsPictureWhenHidden(true);

  TRadioPanel* panel = Circle.Panel;
  const int memoHeight = panel ? panel->MemoHeight() : kDefaultMemoHeight;
  if (panel) {
    FPanelPlace = TakePanel(*panel, memoHeight);
  } else {
    SetWidth(kNoPanelWidth);
    SetHeight(kNoPanelHeight);
  }
  SetFirstLook(Circle);
  const TPoint corner = CornerFor(Circle.Board, Circle.BoardImage);
  SetLeft(corner.X);
  SetTop(corner.Y);
  OnClose = Circle.OnClose;

  const int clientW = ClientWidth();
  const int clientH = ClientHeight();
  AddStatusBar(clientW, clientH);
  AddButton("PreviousButton", Translate("TPopupForm", "Previous"), 6, akLeft | akBottom, Circle.OnPrevious, clientH);
  AddButton("NextButton", Translate("TPopupForm", "Next"), (clientW - kButtonWidth) / 2, akBottom, Circle.OnNext,
            clientH);
  TButton* done = AddButton("DoneButton", Translate("TPopupForm", "Done"), clientW - 64, akRight | akBottom,
                            Circle.OnDone, clientH);
  done->SetCancel(true);  // Esc does what Done does
  AddMemo(panel, memoHeight, clientW, clientH);

  PlaceOnScreen({Left(), Top()});
  Show();
  if (panel)
    FocusControl(panel);
  else
    FocusControl(done);
}

TPoint TPopupForm::TakePanel(TRadioPanel& Panel, int MemoHeight) {
  OnActivate = Panel.OnActivate;
  OnDeactivate = Panel.OnDeactivate;
  const TPoint place{Panel.Left(), Panel.Top()};
  Panel.SetLeft(0);
  Panel.SetTop(0);
  Panel.SetVisible(true);
  SetClientWidth(Panel.Width());
  SetClientHeight(Panel.Height() + MemoHeight + kBelowMemo);
  Panel.MoveIntoPopup(this);
  return place;
}

void TPopupForm::SetFirstLook(const TCircleInfo& Circle) {
  SetCaption(Circle.Caption);
  // The caption is the plain title; the kind is told beside it, not by colour alone.
  SetAccessibleDescription(PopupDescription(Circle.Kind));
  SetWidth(std::max(kMinOuterWidth, Width()));
  SetHeight(std::max(kMinOuterHeight, Height()));
  // The user may enlarge the popup but not make it smaller than this.
  Constraints()->SetMinWidth(Width());
  Constraints()->SetMinHeight(Height());
  SetTag(static_cast<std::intptr_t>(Circle.Kind));
  SetPosition(poDesigned);
}

TPoint TPopupForm::CornerFor(const TWinControl* Board, const TBoardImage* Image) const {
  // The client position is used as a screen one.
  const TPoint boardNow{Board ? Board->Left() : 0, Board ? Board->Top() : 0};
  // Only a board image remembers where it was first: elsewhere the panel's place counts as it is.
  TPoint boardFirst = FPanelPlace.value_or(TPoint{0, 0});
  if (Image) boardFirst = {Image->DesignLeft(), Image->DesignTop()};
  return PopupCorner(boardNow, boardFirst, Board ? Board->Height() : 0, FPanelPlace);
}

void TPopupForm::FollowBoard(const TWinControl* Board, const TBoardImage* Image) {
  if (!Visible() || !StillPlaced()) return;
  PlaceOnScreen(CornerFor(Board, Image));
}

void TPopupForm::AddStatusBar(int ClientW, int ClientH) {
  auto* status = new TStatusBar(this);
  status->SetName("PopupStatus");
  status->SetParent(this);
  status->SetAlign(alNone);
  status->SetBounds(0, ClientH - kStatusHeight, ClientW, kStatusHeight);
  status->SetAnchors(akLeft | akRight | akBottom);
  status->AddPanel().Bevel = bvNone;
  PopupStatus = status;
}

TButton* TPopupForm::AddButton(const char* Name, const std::string& Caption, int Left, TAnchors Anchors,
                               const TNotifyEvent& OnClick, int ClientH) {
  auto* button = new TButton(this);
  // The caption first: a name given to a button without one becomes its caption too.
  button->SetCaption(Caption);
  button->SetName(Name);
  button->SetParent(this);
  button->SetBounds(Left, ClientH - 44, kButtonWidth, kButtonHeight);
  button->SetAnchors(Anchors);
  button->OnClick = OnClick;
  return button;
}

void TPopupForm::AddMemo(TRadioPanel* Panel, int MemoHeight, int ClientW, int ClientH) {
  auto* memo = new TMemo(this);
  memo->SetName("StatusMemo");
  memo->SetParent(this);
  memo->Lines()->Clear();
  memo->SetBounds(6, ClientH - 50 - MemoHeight, ClientW - 12, MemoHeight);
  memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  // A copy: later changes of the panel's lines do not reach the memo.
  if (Panel) Panel->ShowLinesIn(memo);
}

void TPopupForm::PlaceOnScreen(TPoint Corner) {
  const TPoint kept = KeptOnScreen(Bounds(Corner.X, Corner.Y, Width(), Height()), {Screen->Width(), Screen->Height()});
  SetBounds(kept.X, kept.Y, Width(), Height());
  FPlacedAt = kept;
  FPlacedClient = ClientToScreen({0, 0});
}

bool TPopupForm::StillPlaced() const {
  // The manager's real frame, when it differs from the one assumed, moves the
  // outer corner (the client area stays) or, along an edge kept flush, the
  // client area; a move by the user moves both.
  const TPoint client = ClientToScreen({0, 0});
  return (Left() == FPlacedAt.X || client.X == FPlacedClient.X) &&
         (Top() == FPlacedAt.Y || client.Y == FPlacedClient.Y);
}

void TPopupForm::WMActivate(TMessage& Message) {
  if (FHighlight && FOnActiveChange) FOnActiveChange((Message.WParam & 0xFFFF) != WA_INACTIVE);
  Message.Result = 0;
}

void TPopupForm::CMMouseLeave(TMessage& Message) {
  // Leaving a child control also arrives here; only leaving the outer
  // rectangle closes.
  TPoint Pointer;
  GetCursorPos(Pointer);
  if (!BoundsRect().Contains(Pointer) && FCloseOnLeave) {
    Close();
    return;
  }
  TForm::CMMouseLeave(Message);
}
