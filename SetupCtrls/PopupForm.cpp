#include "SetupCtrls/PopupForm.h"

#include <algorithm>

#include "SetupCtrls/AccessibleText.h"
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

void TPopupForm::WMActivate(TMessage& Message) {
  if (FHighlight) FHighlight->PopupActivated((Message.WParam & 0xFFFF) != WA_INACTIVE);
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

namespace {
// Space under the panel: 1 above the memo, 6 between memo and buttons, the
// buttons (25) and the status bar (19).
constexpr int kBelowMemo = 51;
constexpr int kDefaultMemoHeight = 58;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kStatusHeight = 19;
constexpr int kMinOuterWidth = 194;
constexpr int kMinOuterHeight = 122;
// Outer size and offset below the board image of a popup without a panel.
constexpr int kNoPanelWidth = 194;
constexpr int kNoPanelHeight = 141;
constexpr int kNoPanelGap = 38;
}  // namespace

void TBoardHighlight::ShowPopup() {
  if (FPopup) {
    // A re-show after a close starts unpinned, at the user's place and size.
    if (!FPopup->Visible()) FPinned = false;
    FPopup->Show();
    return;
  }
  // A linked circle may already have built the shared popup.
  for (int I = 0; I < Screen->FormCount(); ++I) {
    TForm* Form = Screen->Forms(I);
    if (Form->Caption() == FPlainTitle && Form->Tag() == static_cast<std::intptr_t>(FHighlightType)) return;
  }

  auto* Popup = new TPopupForm(this);
  FPopup = Popup;
  Popup->FHighlight = this;
  Popup->SetAutoScroll(false);
  Popup->SetBorderStyle(bsSizeToolWin);
  Popup->SetFormStyle(fsStayOnTop);
  FPinned = false;

  TRadioPanel* Panel = FRadioPanel;
  int MemoHeight = kDefaultMemoHeight;
  int PanelLeft = 0, PanelTop = 0;
  if (Panel) {
    MemoHeight = Panel->MemoHeight();
    Popup->OnActivate = Panel->OnActivate;
    Popup->OnDeactivate = Panel->OnDeactivate;
    PanelLeft = Panel->Left();
    PanelTop = Panel->Top();
    Panel->SetLeft(0);
    Panel->SetTop(0);
    Panel->SetVisible(true);
    Popup->SetClientWidth(Panel->Width());
    Popup->SetClientHeight(Panel->Height() + MemoHeight + kBelowMemo);
    Panel->SetParent(Popup);
    Panel->SetAnchors(Panel->FinalAnchors());
    Panel->FInPopup = true;
  } else {
    Popup->SetWidth(kNoPanelWidth);
    Popup->SetHeight(kNoPanelHeight);
  }

  Popup->SetCaption(FPlainTitle);
  // The caption is the plain title; the kind is told beside it, not by colour alone.
  Popup->SetAccessibleDescription(PopupDescription(FHighlightType));
  Popup->SetWidth(std::max(kMinOuterWidth, Popup->Width()));
  Popup->SetHeight(std::max(kMinOuterHeight, Popup->Height()));
  // The user may enlarge the popup but not make it smaller than this.
  Popup->Constraints()->SetMinWidth(Popup->Width());
  Popup->Constraints()->SetMinHeight(Popup->Height());
  Popup->SetTag(static_cast<std::intptr_t>(FHighlightType));
  Popup->SetPosition(poDesigned);

  // Where the panel sat on the page, moved as far as the board image has
  // moved since its first paint; the client position is used as a screen one.
  TWinControl* Board = Parent();
  int DX = 0, DY = 0;
  if (TBoardImage* Image = BoardParent()) {
    DX = Image->DesignLeft() - PanelLeft;
    DY = Image->DesignTop() - PanelTop;
  }
  const int BoardLeft = Board ? Board->Left() : 0;
  const int BoardTop = Board ? Board->Top() : 0;
  if (!Panel) {
    DX = 0;
    DY = -((Board ? Board->Height() : 0) + kNoPanelGap);
  }
  Popup->SetLeft(BoardLeft - DX);
  Popup->SetTop(BoardTop - DY);

  Popup->OnClose = TCloseEvent::Of(this, &TBoardHighlight::PopupClose);

  const int CW = Popup->ClientWidth();
  const int CH = Popup->ClientHeight();

  auto* Status = new TStatusBar(Popup);
  Status->SetName("PopupStatus");
  Status->SetParent(Popup);
  Status->SetAlign(alNone);
  Status->SetBounds(0, CH - kStatusHeight, CW, kStatusHeight);
  Status->SetAnchors(akLeft | akRight | akBottom);
  Status->AddPanel().Bevel = bvNone;
  Popup->PopupStatus = Status;

  auto MakeButton = [&](const char* Name, const char* Caption, int Left, TAnchors Anchors,
                        void (TBoardHighlight::*Handler)(TObject*)) {
    auto* Button = new TButton(Popup);
    Button->SetName(Name);
    Button->SetParent(Popup);
    Button->SetCaption(Caption);
    Button->SetBounds(Left, CH - 44, kButtonWidth, kButtonHeight);
    Button->SetAnchors(Anchors);
    Button->OnClick = TNotifyEvent::Of(this, Handler);
    return Button;
  };
  MakeButton("PreviousButton", "Previous", 6, akLeft | akBottom, &TBoardHighlight::PreviousClick);
  MakeButton("NextButton", "Next", (CW - kButtonWidth) / 2, akBottom, &TBoardHighlight::NextClick);
  TButton* Done = MakeButton("DoneButton", "Done", CW - 64, akRight | akBottom, &TBoardHighlight::DoneClick);
  Done->SetCancel(true);  // Esc does what Done does

  auto* Memo = new TMemo(Popup);
  Memo->SetName("StatusMemo");
  Memo->SetParent(Popup);
  Memo->Lines()->Clear();
  Memo->SetBounds(6, CH - 50 - MemoHeight, CW - 12, MemoHeight);
  Memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  Memo->SetReadOnly(true);
  Memo->SetScrollBars(ssVertical);
  if (Panel) {
    // A copy: later changes of the panel's lines do not reach the memo.
    Memo->SetLines(*Panel->Lines());
    Panel->FMemo = Memo;
  }

  // Keep the whole outer frame on the screen.
  if (Popup->Left() < 0)
    Popup->SetLeft(0);
  else if (Popup->Left() + Popup->Width() > Screen->Width())
    Popup->SetLeft(Screen->Width() - Popup->Width());
  if (Popup->Top() < 0)
    Popup->SetTop(0);
  else if (Popup->Top() + Popup->Height() > Screen->Height())
    Popup->SetTop(Screen->Height() - Popup->Height());

  Popup->Show();
  if (Panel)
    Popup->FocusControl(Panel);
  else
    Popup->FocusControl(Done);
}
