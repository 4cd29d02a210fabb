// The circles' entries in the main menu and the walkthrough between them.
#include <array>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"

namespace {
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
}  // namespace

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
