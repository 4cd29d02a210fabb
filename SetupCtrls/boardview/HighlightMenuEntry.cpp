#include "SetupCtrls/boardview/HighlightMenuEntry.h"

#include <array>

#include "platform/core/Translate.h"

namespace {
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
    case htOptions: return {TRANSLATE_NOOP("THighlightMenuEntry", "&Options"), "Options", {"&Help", nullptr, nullptr}};
    case htCalibration:
      return {TRANSLATE_NOOP("THighlightMenuEntry", "&Calibration"), "Calibration", {"&Options", "&Help", nullptr}};
    case htSettings: break;
  }
  return {TRANSLATE_NOOP("THighlightMenuEntry", "&Settings"), "Settings", {"&Calibration", "&Options", "&Help"}};
}

// Stem + the smallest k >= 1 that the owner does not use yet.
std::string NumberedName(const TComponent* Owner, const std::string& Stem) {
  if (Owner) return Owner->UniqueName(Stem);
  return Stem + "1";
}
}  // namespace

const char* HighlightMenuCaption(THighlightType Type) { return TopMenuOf(Type).Caption; }

TMenuItem* THighlightMenuEntry::FindMenuEntry(int* Index) const {
  if (!FMainMenu) return nullptr;
  const std::string caption = HighlightMenuCaption(FCircle.HighlightType());
  const std::string title = FCircle.OwnTitle();
  TMenuItem* bar = FMainMenu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* top = bar->Items(i);
    if (top->CaptionKey() != caption) continue;
    for (int j = 0; j < top->Count(); ++j) {
      if (top->Items(j)->OwnCaption() != title) continue;
      if (Index) *Index = j;
      return top->Items(j);
    }
  }
  return nullptr;
}

TMenuItem* THighlightMenuEntry::NewEntry(TComponent* MenuOwner) {
  auto* entry = new TMenuItem(MenuOwner);
  entry->SetCaption(FCircle.Title());
  if (FCircle.OwnTitle() != FCircle.Title()) entry->PageTexts().SetOwn("Caption", FCircle.OwnTitle());
  // A title without letters would give a name of digits only, which is no
  // identifier: such an entry is named "Entry" + number instead.
  const std::string& ident = FCircle.TitleIdent();
  entry->SetName(NumberedName(MenuOwner, ident.empty() ? std::string("Entry") : ident));
  entry->OnClick = TNotifyEvent::Of(this, &THighlightMenuEntry::MenuClick);
  return entry;
}

void THighlightMenuEntry::AddMenuEntry() {
  if (!FMainMenu) return;
  TComponent* menuOwner = FMainMenu->Owner();
  const TTopMenu kind = TopMenuOf(FCircle.HighlightType());
  const std::string title = FCircle.OwnTitle();
  TMenuItem* bar = FMainMenu->Items();
  const int count = bar->Count();

  for (int i = 0; i < count; ++i) {
    TMenuItem* top = bar->Items(i);
    if (top->CaptionKey() != kind.Caption) continue;
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->OwnCaption() == title) return;  // a linked circle made it
    if (!title.empty()) top->Add(NewEntry(menuOwner));
    return;
  }

  auto* top = new TMenuItem(menuOwner);
  // Shown in the user's language; found by its English caption.
  top->SetShownCaption(Translate("THighlightMenuEntry", kind.Caption), kind.Caption);
  top->SetName(NumberedName(menuOwner, kind.NameStem));
  int position = count;
  for (int i = 0; i < count && position == count; ++i)
    for (const char* caption : kind.Before)
      if (caption && bar->Items(i)->CaptionKey() == caption) {
        position = i;
        break;
      }
  bar->Insert(position, top);
  if (!title.empty()) top->Add(NewEntry(menuOwner));
}

void THighlightMenuEntry::SetMenuChecked(bool Checked) {
  if (TMenuItem* entry = FindMenuEntry(nullptr)) entry->SetChecked(Checked);
}

void THighlightMenuEntry::MenuClick(TObject* Sender) {
  auto* item = Sender && Sender->ClassNameIs("TMenuItem") ? static_cast<TMenuItem*>(Sender) : nullptr;
  if (item && item->Checked()) {
    // A checked entry closes the popup, wherever it lives in the linked group.
    if (!FCircle.CloseOwnPopup())
      FCircle.ForEachLinkedPopupEntry([Sender](THighlightMenuEntry& Other) { Other.MenuClick(Sender); });
    return;
  }
  // Opens pinned: the circle lights and shows its popup, the pin keeps it
  // open through the leave that the linked circles hear.
  FControl.Perform(CM_MOUSEENTER, 0, 0);
  FCircle.Pin();
  FControl.Perform(CM_MOUSELEAVE, 0, 0);
}

void THighlightMenuEntry::StepTo(bool Forward) {
  if (!FMainMenu) return;
  int index = 0;
  TMenuItem* entry = FindMenuEntry(&index);
  if (!entry) return;  // no entry: the popup stays open
  TMenuItem* top = entry->Parent();
  const int count = top->Count();
  FCircle.CloseOwnPopup();
  const int target = Forward ? (index == count - 1 ? 0 : index + 1) : (index == 0 ? count - 1 : index - 1);
  // The circle itself is the Sender, so the target opens pinned. A foreign
  // entry without a handler ends the step with the popup closed.
  if (const TNotifyEvent handler = top->Items(target)->OnClick; handler.Assigned()) handler(&FControl);
}

void THighlightMenuEntry::NextClick(TObject*) { StepTo(true); }

void THighlightMenuEntry::PreviousClick(TObject*) { StepTo(false); }

void THighlightMenuEntry::DoneClick(TObject*) { FCircle.CloseOwnPopup(); }
