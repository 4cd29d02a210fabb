/*
 * Adds an About entry and two shortcut keys to the menus of a form whose page has already been
 * read. Install makes one component owned by the form, which a later call finds again by name.
 * Menus and entries are looked up by their English captions, not by component names, so this works
 * on pages that name them differently. A missing Help menu is created; other missing entries are
 * passed over.
 */
#include "app/ProgramCommands.h"

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "platform/core/Translate.h"

namespace {
constexpr const char* kSeparatorName = "AboutSeparator";

// The top-level menu whose caption reads Caption without its "&".
TMenuItem* TopMenu(TForm& Form, const std::string& Caption) {
  TMainMenu* menu = Form.Menu();
  if (!menu) return nullptr;
  TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i)
    if (PlainCaption(bar->Items(i)->CaptionKey()) == Caption) return bar->Items(i);
  return nullptr;
}

// Passes a null Menu on as null, so that it can be chained to TopMenu; GiveKey in turn ignores a
// null entry.
TMenuItem* EntryOf(TMenuItem* Menu, const std::string& Caption) {
  if (!Menu) return nullptr;
  for (int i = 0; i < Menu->Count(); ++i)
    if (PlainCaption(Menu->Items(i)->CaptionKey()) == Caption) return Menu->Items(i);
  return nullptr;
}

// The form owns the entry, but it appears in no menu until the caller adds it.
TMenuItem* NewEntry(TForm& Form, const std::string& Name, const std::string& Caption) {
  auto* entry = new TMenuItem(&Form);
  entry->SetName(Name);
  entry->SetCaption(Caption);
  return entry;
}

void GiveKey(TMenuItem* Entry, const char* Key) {
  if (Entry && Entry->ShortCut().empty()) Entry->SetShortCut(Key);
}
}  // namespace

TProgramCommands::TProgramCommands(TComponent* AOwner) : TComponent(AOwner) {}

TProgramCommands* TProgramCommands::Install(TForm& Form, const std::string& Version) {
  // The Version of a repeated call is ignored; the first one stays.
  if (auto* existing = dynamic_cast<TProgramCommands*>(Form.FindComponent("ProgramCommands"))) return existing;
  auto* commands = new TProgramCommands(&Form);
  commands->SetName("ProgramCommands");
  commands->FVersion = Version;
  commands->AddAboutEntry(Form);
  GiveKeys(Form);
  return commands;
}

void TProgramCommands::AddAboutEntry(TForm& Form) {
  TMainMenu* menu = Form.Menu();
  // A form without a main menu gets no About entry, and one that already has a component of that
  // name gets no second.
  if (!menu || Form.FindComponent(AboutEntryName)) return;
  TMenuItem* help = TopMenu(Form, "Help");
  if (!help) {
    // The page may already use the name "Help" for some other component, hence UniqueName. The
    // English caption is handed over beside the translated one because TopMenu looks for "Help".
    help = NewEntry(Form, Form.UniqueName("Help"), "&Help");
    help->SetShownCaption(Translate("TProgramCommands", "&Help"), "&Help");
    menu->Items()->Add(help);
  }
  // A line between the page's own help and the program's.
  if (help->Count() > 0) help->Add(NewEntry(Form, kSeparatorName, "-"));
  TMenuItem* about = NewEntry(Form, AboutEntryName, Translate("TProgramCommands", "&About Settings"));
  about->OnClick = TNotifyEvent::Of(this, &TProgramCommands::AboutClick, "AboutClick");
  help->Add(about);
}

void TProgramCommands::GiveKeys(TForm& Form) {
  GiveKey(EntryOf(TopMenu(Form, "Help"), "How to use this program"), "F1");
  GiveKey(EntryOf(TopMenu(Form, "File"), "Exit"), "Ctrl+Q");
}

// The cast holds because Install passes a form as owner; an instance made with another kind of
// owner must not reach this.
TForm& TProgramCommands::Form() const { return *static_cast<TForm*>(Owner()); }

void TProgramCommands::AboutClick(TObject*) {
  // AboutCaption is only marked for translation where it is declared, so it is translated here, at
  // the click.
  Application->MessageBox(AboutText(FVersion), Translate("TProgramCommands", AboutCaption), MB_OK | MB_USERICON,
                          &Form());
}

std::string TProgramCommands::AboutText(const std::string& Version) {
  return WithValues(Translate("TProgramCommands", "Settings %1"), {Version}) + "\n\n" +
         Translate("TProgramCommands",
                   "A configuration assistant for the QX-400A and QX-400B PCI/104 cards: it shows the card "
                   "with its jumpers, switches and connectors and explains how to set them.\n\n"
                   "Listed on the desktop as QX-400 Settings, installed as qx400-settings.\n\n"
                   "Licence: LicenseRef-proprietary. No licence has been granted yet; the QX-400 Settings "
                   "developers keep all rights.");
}
