#include "SetupCtrls/boardview/BoardHighlight.h"

#include <algorithm>
#include <array>

#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/boardview/PopupPlace.h"
#include "SetupCtrls/boardview/RingShading.h"
#include "SetupCtrls/boardview/TitleText.h"
#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"

namespace {
// The ring's colour and strengths of a circle type.
struct TTypeLook {
  TColor Color;
  float Idle, Hover, Bright;
};

TTypeLook LookOf(THighlightType Type) {
  switch (Type) {
    case htOptions: return {static_cast<TColor>(0xFF0000), 0.25f, 0.5f, 1.0f};
    case htCalibration: return {static_cast<TColor>(0x0000FF), 0.5f, 0.75f, 1.0f};
    case htSettings: break;
  }
  return {static_cast<TColor>(0x00FFFF), 0.5f, 0.75f, 1.0f};
}

// The top-level menu that holds the entries of a circle type.
struct TTopMenu {
  const char* Caption;
  const char* NameStem;
  // The new top-level menu goes before the first item with one of these
  // captions (unused slots are null).
  std::array<const char*, 3> Before;
};

TTopMenu TopMenuOf(THighlightType Type) {
  switch (Type) {
    case htOptions: return {"&Options", "Options", {"&Help", nullptr, nullptr}};
    case htCalibration: return {"&Calibration", "Calibration", {"&Options", "&Help", nullptr}};
    case htSettings: break;
  }
  return {"&Settings", "Settings", {"&Calibration", "&Options", "&Help"}};
}

// Stem + the smallest k >= 1 that the owner does not use yet.
std::string NumberedName(const TComponent* Owner, const std::string& Stem) {
  if (Owner) return Owner->UniqueName(Stem);
  return Stem + "1";
}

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

TBoardHighlight::TBoardHighlight(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetWidth(65);
  SetHeight(65);
  FLit = false;
  FPrepared = false;
  FPopup = nullptr;
  FMainMenu = nullptr;
  FCreatePopup = true;
  for (auto* Image : {&FIdleImage, &FBrightImage, &FHoverImage}) {
    *Image = std::make_unique<TBitmap>();
    (*Image)->SetPixelFormat(pf32bit);
  }
  // The field starts at htOptions, so the setter runs and fills colour and strengths.
  SetHighlightType(htSettings);
  SetTabStop(true);
}

TBoardHighlight::~TBoardHighlight() {
  // The owned popup outlives this body (the base destructor frees it): cut its
  // way back to the circle first.
  if (FPopup) {
    FPopup->SetHighlight(nullptr, nullptr);
    FPopup->OnClose.Clear();
  }
  FIdleImage.reset();
  FBrightImage.reset();
  FHoverImage.reset();
}

void TBoardHighlight::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FRadioPanel) FRadioPanel = nullptr;
  if (AComponent == FPopup) FPopup = nullptr;
  if (AComponent == FMainMenu) FMainMenu = nullptr;
}

void TBoardHighlight::SetHighlightType(THighlightType Value) {
  if (Value == FHighlightType) return;
  FHighlightType = Value;
  const TTypeLook Look = LookOf(Value);
  FColor = Look.Color;
  FIdleStrength = Look.Idle;
  FHoverStrength = Look.Hover;
  FBrightStrength = Look.Bright;
  // The images are not rebuilt: after the first run-time paint the drawn colour stays.
  Invalidate();
}

void TBoardHighlight::SetTitle(const std::string& Value) {
  if (Value == FTitle) return;
  FTitle = Value;
  FPlainTitle = StripAmpersands(Value);
  FTitleIdent = MakeIdent(Value);
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel* Value) {
  if (FRadioPanel == Value) return;
  if (FRadioPanel) FRadioPanel->RemoveFreeNotification(this);
  FRadioPanel = Value;
  if (FRadioPanel) FRadioPanel->FreeNotification(this);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* Value) {
  if (Value == FRadioPanel) return;
  if (!Value) {
    LinkRadioPanel(nullptr);
    return;
  }
  // A panel belongs to the circles of one linked group only. Without a parent
  // no circle can hold it, so the reference is simply taken.
  if (TWinControl* Host = Parent()) {
    for (int I = 0; I < Host->ControlCount(); ++I) {
      TControl* Child = Host->Controls(I);
      if (Child == this || !Child->ClassNameIs("TBoardHighlight")) continue;
      auto* Other = static_cast<TBoardHighlight*>(Child);
      if (Other->FRadioPanel != Value) continue;
      if (Other->FTitle == FTitle && Other->FHighlightType == FHighlightType) continue;
      if (Host->HasState(csDesigning))
        Application->MessageBox(Value->Name() + " has already been assigned to " + Other->Name() + ".", "",
                                MB_ICONERROR | MB_OK);
      return;
    }
  }
  LinkRadioPanel(Value);
  if (HasState(csDesigning) && !HasState(csLoading)) {
    ForEachLinked([&](TBoardHighlight* Other) {
      if (Other == this || Other->FRadioPanel == Value) return;
      const std::string Question =
          Name() + "'s RadioPanel property changed. Synchronize linked component " + Other->Name() + "?";
      if (Application->MessageBox(Question, "", MB_ICONQUESTION | MB_YESNO) == IDYES) Other->LinkRadioPanel(Value);
    });
  }
}

TBoardImage* TBoardHighlight::BoardParent() const {
  TWinControl* Host = Parent();
  return Host && Host->ClassNameIs("TBoardImage") ? static_cast<TBoardImage*>(Host) : nullptr;
}

bool TBoardHighlight::IsLinkedTo(const TControl* Control) const {
  if (!Control || !Control->ClassNameIs("TBoardHighlight")) return false;
  const auto* Other = static_cast<const TBoardHighlight*>(Control);
  return Other->FTitle == FTitle && Other->FHighlightType == FHighlightType;
}

// The rings are made for the part of the circle that the canvas shows (the
// whole circle unless its window cuts it), so their pictures are bounded by
// the window, not by the circle.
void TBoardHighlight::PrepareImages() {
  const int W = Width(), H = Height();
  FImagePart = VisiblePart(*this);
  const TPoint Origin{FImagePart.Left, FImagePart.Top};
  const TRect Local = Rect(0, 0, FImagePart.Width(), FImagePart.Height());
  // What the board image has painted beneath the circle: the photograph.
  for (TBitmap* Image : {FIdleImage.get(), FBrightImage.get(), FHoverImage.get()}) {
    Image->SetSize(Local.Right, Local.Bottom);
    Image->Canvas()->CopyRect(Local, *Canvas(), FImagePart);
  }
  ShadeRingPart(*FIdleImage, Origin, W - 1, H - 1, FIdleStrength, FColor, false);
  ShadeRingPart(*FBrightImage, Origin, W - 1, H - 1, FBrightStrength, FColor, true);
  ShadeRingPart(*FHoverImage, Origin, W - 1, H - 1, FHoverStrength, FColor, false);
}

void TBoardHighlight::Prepare() {
  PrepareImages();
  JoinMenu();
}

void TBoardHighlight::JoinMenu() {
  if (FMenuJoined) return;
  FMenuJoined = true;
  if (TBoardImage* Board = BoardParent()) {
    FMainMenu = Board->Menu();
    if (FMainMenu) FMainMenu->FreeNotification(this);
    AddMenuEntry();
  } else {
    FMainMenu = nullptr;
  }
}

void TBoardHighlight::Paint() {
  const TRect Shown = VisiblePart(*this);
  if (HasState(csDesigning)) {
    PrepareImages();
  } else if (!FPrepared) {
    Prepare();
    FPrepared = true;
  } else if (Intersect(Shown, FImagePart) != Shown) {
    PrepareImages();  // more of the circle shows than when its rings were made
  }
  TBitmap* Image = FLit && FPopupActive     ? FBrightImage.get()
                   : (FLit || FPopupActive) ? FHoverImage.get()
                                            : FIdleImage.get();
  Canvas()->CopyRect(FImagePart, *Image->Canvas(), Rect(0, 0, FImagePart.Width(), FImagePart.Height()));
}

void TBoardHighlight::CMMouseEnter(TMessage& Message) {
  if (FLit) return;
  FLit = true;
  Invalidate();
  if (FCreatePopup) ShowPopup();
  if (Message.WParam != 1) ForEachLinked([](TBoardHighlight* Other) { Other->Perform(CM_MOUSEENTER, 1, 0); });
  NotifyAccessibleChange();
}

void TBoardHighlight::CMMouseLeave(TMessage& Message) {
  if (!FLit) return;
  if (FPopup && !FPinned) {
    TPoint Pointer;
    GetCursorPos(Pointer);
    if (FPopup->BoundsRect().Contains(Pointer)) {
      // Straight into the popup: it stays open until the pointer leaves it.
      FPopup->SetCloseOnLeave(true);
      Pin();
    } else {
      FPopup->Close();
    }
  }
  if (Message.WParam != 1) ForEachLinked([](TBoardHighlight* Other) { Other->Perform(CM_MOUSELEAVE, 1, 0); });
}

void TBoardHighlight::StartWalkthrough(TMessage& Message) {
  CMMouseEnter(Message);
  Click();
  CMMouseLeave(Message);
}

void TBoardHighlight::Click() {
  TGraphicControl::Click();
  Pin();
}

void TBoardHighlight::Pin() {
  if (FPopup) {
    FPinned = true;
    SetMenuChecked(true);
  }
  ForEachLinked([](TBoardHighlight* Other) {
    if (!Other->FPopup) return;
    Other->FPinned = true;
    Other->SetMenuChecked(true);
    Other->FPopup->SetFocus();
  });
  NotifyLinkedAccessible();
}

void TBoardHighlight::PopupClose(TObject*, TCloseAction&) {
  SetMenuChecked(false);
  if (FPopup) FPopup->SetCloseOnLeave(false);
  FLit = false;
  Invalidate();
  ForEachLinked([](TBoardHighlight* Other) {
    Other->FLit = false;
    Other->Invalidate();
  });
  NotifyLinkedAccessible();
}

void TBoardHighlight::PopupActivated(bool Active) { SetPopupActive(Active, true); }

void TBoardHighlight::SetPopupActive(bool Active, bool ReachLinked) {
  FPopupActive = Active;
  BringToFront();
  Invalidate();
  if (!ReachLinked || !BoardParent()) return;
  // Each handled circle moves to the end of the list: the index stays and the
  // end comes one closer, so no circle is handled twice.
  TWinControl* Board = Parent();
  int Count = Board->ControlCount();
  int I = 0;
  while (I < Count && I < Board->ControlCount()) {
    TControl* Child = Board->Controls(I);
    if (Child != this && IsLinkedTo(Child)) {
      static_cast<TBoardHighlight*>(Child)->SetPopupActive(Active, false);
      --Count;
    } else {
      ++I;
    }
  }
}

// The popup: built once, at the first show, and shared by the linked circles.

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
  Popup->SetHighlight(this, [this](bool Active) { PopupActivated(Active); });
  Popup->SetAutoScroll(false);
  Popup->SetBorderStyle(bsSizeToolWin);
  Popup->SetFormStyle(fsStayOnTop);
  // Hovering shows and hides the popup again and again.
  Popup->SetKeepsPictureWhenHidden(true);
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
    Panel->MoveIntoPopup(Popup);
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
  const TPoint BoardNow{Board ? Board->Left() : 0, Board ? Board->Top() : 0};
  // Only a board image remembers where it was first: elsewhere the panel's place counts as it is.
  TPoint BoardFirst{PanelLeft, PanelTop};
  if (TBoardImage* Image = BoardParent()) BoardFirst = {Image->DesignLeft(), Image->DesignTop()};
  const TPoint Corner = PopupCorner(BoardNow, BoardFirst, Board ? Board->Height() : 0,
                                    Panel ? std::optional<TPoint>(TPoint{PanelLeft, PanelTop}) : std::nullopt);
  Popup->SetLeft(Corner.X);
  Popup->SetTop(Corner.Y);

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
    Panel->ShowLinesIn(Memo);
  }

  // Keep the whole outer frame on the screen.
  const TPoint Kept = KeptOnScreen(Popup->BoundsRect(), {Screen->Width(), Screen->Height()});
  Popup->SetLeft(Kept.X);
  Popup->SetTop(Kept.Y);

  Popup->Show();
  if (Panel)
    Popup->FocusControl(Panel);
  else
    Popup->FocusControl(Done);
}

// The circles' entries in the main menu and the walkthrough between them.

const char* HighlightMenuCaption(THighlightType Type) { return TopMenuOf(Type).Caption; }

TMenuItem* TBoardHighlight::FindMenuEntry(int* Index) const {
  if (!FMainMenu) return nullptr;
  const std::string Caption = HighlightMenuCaption(FHighlightType);
  TMenuItem* Bar = FMainMenu->Items();
  for (int I = 0; I < Bar->Count(); ++I) {
    TMenuItem* Top = Bar->Items(I);
    if (Top->Caption() != Caption) continue;
    for (int J = 0; J < Top->Count(); ++J) {
      if (Top->Items(J)->Caption() != FTitle) continue;
      if (Index) *Index = J;
      return Top->Items(J);
    }
  }
  return nullptr;
}

void TBoardHighlight::AddMenuEntry() {
  if (!FMainMenu) return;
  TComponent* MenuOwner = FMainMenu->Owner();
  const TTopMenu Kind = TopMenuOf(FHighlightType);
  TMenuItem* Bar = FMainMenu->Items();
  const int N = Bar->Count();

  auto NewEntry = [&]() {
    auto* Entry = new TMenuItem(MenuOwner);
    Entry->SetCaption(FTitle);
    // A title without letters would give a name of digits only, which is no
    // identifier: such an entry is named "Entry" + number instead.
    Entry->SetName(NumberedName(MenuOwner, FTitleIdent.empty() ? std::string("Entry") : FTitleIdent));
    Entry->OnClick = TNotifyEvent::Of(this, &TBoardHighlight::MenuClick);
    return Entry;
  };

  for (int I = 0; I < N; ++I) {
    TMenuItem* Top = Bar->Items(I);
    if (Top->Caption() != Kind.Caption) continue;
    for (int J = 0; J < Top->Count(); ++J)
      if (Top->Items(J)->Caption() == FTitle) return;  // a linked circle made it
    if (!FTitle.empty()) Top->Add(NewEntry());
    return;
  }

  auto* Top = new TMenuItem(MenuOwner);
  Top->SetCaption(Kind.Caption);
  Top->SetName(NumberedName(MenuOwner, Kind.NameStem));
  int Position = N;
  for (int I = 0; I < N && Position == N; ++I)
    for (const char* Caption : Kind.Before)
      if (Caption && Bar->Items(I)->Caption() == Caption) {
        Position = I;
        break;
      }
  Bar->Insert(Position, Top);
  if (!FTitle.empty()) Top->Add(NewEntry());
}

void TBoardHighlight::SetMenuChecked(bool Checked) {
  if (TMenuItem* Entry = FindMenuEntry(nullptr)) Entry->SetChecked(Checked);
}

void TBoardHighlight::MenuClick(TObject* Sender) {
  auto* Item = Sender && Sender->ClassNameIs("TMenuItem") ? static_cast<TMenuItem*>(Sender) : nullptr;
  if (Item && Item->Checked()) {
    // A checked entry closes the popup, wherever it lives in the linked group.
    if (FPopup) {
      FPopup->Close();
    } else {
      ForEachLinked([Sender](TBoardHighlight* Other) {
        if (Other->FPopup) Other->MenuClick(Sender);
      });
    }
    return;
  }
  // Opens pinned: the circle lights and shows its popup, the pin keeps it
  // open through the leave that the linked circles hear.
  Perform(CM_MOUSEENTER, 0, 0);
  Pin();
  Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::StepTo(bool Forward) {
  if (!FMainMenu) return;
  int J = 0;
  TMenuItem* Entry = FindMenuEntry(&J);
  if (!Entry) return;  // no entry: the popup stays open
  TMenuItem* Top = Entry->Parent();
  const int N = Top->Count();
  if (FPopup) FPopup->Close();
  const int Target = Forward ? (J == N - 1 ? 0 : J + 1) : (J == 0 ? N - 1 : J - 1);
  // A foreign entry without a handler ends the step with the popup closed.
  if (const TNotifyEvent Handler = Top->Items(Target)->OnClick; Handler.Assigned()) Handler(this);
}

void TBoardHighlight::NextClick(TObject*) { StepTo(true); }

void TBoardHighlight::PreviousClick(TObject*) { StepTo(false); }

void TBoardHighlight::DoneClick(TObject*) {
  if (FPopup) FPopup->Close();
}

// What a circle tells assistive technology, and its keys.

const TBoardHighlight* TBoardHighlight::PopupOwner() const {
  if (FPopup) return this;
  const TBoardHighlight* owner = nullptr;
  const_cast<TBoardHighlight*>(this)->ForEachLinked([&](TBoardHighlight* Other) {
    if (!owner && Other->FPopup) owner = Other;
  });
  return owner;
}

void TBoardHighlight::NotifyLinkedAccessible() {
  NotifyAccessibleChange();
  ForEachLinked([this](TBoardHighlight* Other) {
    if (Other != this) Other->NotifyAccessibleChange();
  });
}

bool TBoardHighlight::AccessibleInfo(TAccessibleInfo& Info) const {
  const TBoardHighlight* owner = PopupOwner();
  // Open while lit with the group's popup showing; pinned while it also stays open.
  const bool open = FLit && owner && owner->FPopup->Visible();
  const bool pinned = open && owner->FPinned;
  Info.Role = TAccessibleRole::Button;
  Info.Name = FPlainTitle + ", " + HighlightKindName(FHighlightType);
  Info.Description = std::string(HighlightColorName(FHighlightType)) + " circle on the card picture; " +
                     (pinned ? "press to close its window" : "press to open its window and keep it open");
  Info.States = asCheckable | asExpandable | (pinned ? asChecked | asPressed : 0u) | (open ? asExpanded : 0u);
  Info.DefaultAction = "Press";
  return true;
}

bool TBoardHighlight::AccessibleAction() {
  // As the menu entry: a checked entry closes the popup, an unchecked one opens it pinned.
  if (TMenuItem* Entry = FindMenuEntry(nullptr)) {
    MenuClick(Entry);
    return true;
  }
  const TBoardHighlight* owner = PopupOwner();
  if (FLit && owner && owner->FPopup->Visible() && owner->FPinned)
    owner->FPopup->Close();
  else
    MenuClick(nullptr);
  return true;
}

void TBoardHighlight::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE && Message.WParam != VK_RETURN) return;
  Message.Result = 1;
  AccessibleAction();
}
