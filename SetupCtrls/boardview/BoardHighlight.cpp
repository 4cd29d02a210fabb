#include "SetupCtrls/boardview/BoardHighlight.h"

#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/boardview/RingShading.h"
#include "SetupCtrls/boardview/TitleText.h"
#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingcontrols/UprightPicture.h"
#include "platform/core/Translate.h"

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
}  // namespace

TBoardHighlight::TBoardHighlight(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetWidth(65);
  SetHeight(65);
  FLit = false;
  FPrepared = false;
  FPopup = nullptr;
  FCreatePopup = true;
  for (auto* image : {&FIdleImage, &FBrightImage, &FHoverImage}) {
    *image = std::make_unique<TBitmap>();
    (*image)->SetPixelFormat(pf32bit);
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
  if (AComponent == FMenuEntry.MainMenu()) FMenuEntry.SetMainMenu(nullptr);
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
  // Named by the page's own title, whichever language it shows (the reader
  // records the own one before it applies a translation).
  FTitleIdent = MakeIdent(PageTexts().OwnString("Title", Value));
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
      if (Other->OwnTitle() == OwnTitle() && Other->FHighlightType == FHighlightType) continue;
      if (Host->HasState(csDesigning))
        Application->MessageBox(WithValues(Translate("TBoardHighlight", "%1 has already been assigned to %2."),
                                           {Value->Name(), Other->Name()}),
                                "", MB_ICONERROR | MB_OK);
      return;
    }
  }
  LinkRadioPanel(Value);
  if (HasState(csDesigning) && !HasState(csLoading)) {
    ForEachLinked([&](TBoardHighlight* Other) {
      if (Other == this || Other->FRadioPanel == Value) return;
      const std::string Question =
          WithValues(Translate("TBoardHighlight", "%1's RadioPanel property changed. Synchronize linked component %2?"),
                     {Name(), Other->Name()});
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
  return Other->OwnTitle() == OwnTitle() && Other->FHighlightType == FHighlightType;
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
  if (TBoardImage* board = BoardParent()) {
    TMainMenu* menu = board->Menu();
    FMenuEntry.SetMainMenu(menu);
    if (menu) menu->FreeNotification(this);
    FMenuEntry.AddMenuEntry();
  } else {
    FMenuEntry.SetMainMenu(nullptr);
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
    FMenuEntry.SetMenuChecked(true);
  }
  ForEachLinked([](TBoardHighlight* Other) {
    if (!Other->FPopup) return;
    Other->FPinned = true;
    Other->FMenuEntry.SetMenuChecked(true);
    Other->FPopup->SetFocus();
  });
  NotifyLinkedAccessible();
}

void TBoardHighlight::PopupClose(TObject*, TCloseAction&) {
  FMenuEntry.SetMenuChecked(false);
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
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TForm* form = Screen->Forms(i);
    if (form->PageTexts().OwnString("Caption", form->Caption()) == StripAmpersands(OwnTitle()) &&
        form->Tag() == static_cast<std::intptr_t>(FHighlightType))
      return;
  }

  FPopup = new TPopupForm(this);
  FPopup->SetHighlight(this, [this](bool Active) { PopupActivated(Active); });
  FPinned = false;
  // Found again by the page's own title, whichever language it shows.
  if (OwnTitle() != FTitle) FPopup->PageTexts().SetOwn("Caption", StripAmpersands(OwnTitle()));
  FPopup->BuildFor({.Caption = FPlainTitle,
                    .Kind = FHighlightType,
                    .Panel = FRadioPanel,
                    .Board = Parent(),
                    .BoardImage = BoardParent(),
                    .OnClose = TCloseEvent::Of(this, &TBoardHighlight::PopupClose),
                    .OnPrevious = TNotifyEvent::Of(&FMenuEntry, &THighlightMenuEntry::PreviousClick),
                    .OnNext = TNotifyEvent::Of(&FMenuEntry, &THighlightMenuEntry::NextClick),
                    .OnDone = TNotifyEvent::Of(&FMenuEntry, &THighlightMenuEntry::DoneClick)});
}

void TBoardHighlight::BoardMoved() {
  if (FPopup && !FPinned) FPopup->FollowBoard(Parent(), BoardParent());
}

// What the menu entry asks of the circle.

bool TBoardHighlight::CloseOwnPopup() {
  if (!FPopup) return false;
  FPopup->Close();
  return true;
}

void TBoardHighlight::ForEachLinkedPopupEntry(const std::function<void(THighlightMenuEntry& Entry)>& Action) {
  ForEachLinked([&Action](TBoardHighlight* Other) {
    if (Other->FPopup) Action(Other->FMenuEntry);
  });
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
  Info.Description = WithValues(
      pinned ? Translate("TBoardHighlight", "%1 on the card picture; press to close its window")
             : Translate("TBoardHighlight", "%1 on the card picture; press to open its window and keep it open"),
      {HighlightCircleName(FHighlightType)});
  Info.States = asCheckable | asExpandable | (pinned ? asChecked | asPressed : 0u) | (open ? asExpanded : 0u);
  Info.DefaultAction = "Press";
  return true;
}

bool TBoardHighlight::AccessibleAction() {
  // As the menu entry: a checked entry closes the popup, an unchecked one opens it pinned.
  if (TMenuItem* entry = FMenuEntry.FindMenuEntry(nullptr)) {
    FMenuEntry.MenuClick(entry);
    return true;
  }
  const TBoardHighlight* owner = PopupOwner();
  if (FLit && owner && owner->FPopup->Visible() && owner->FPinned)
    owner->FPopup->Close();
  else
    FMenuEntry.MenuClick(nullptr);
  return true;
}

void TBoardHighlight::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE && Message.WParam != VK_RETURN) return;
  Message.Result = 1;
  AccessibleAction();
}
