/*
 * Puts the settings sheet commands into a form's File menu and carries out their clicks. Install
 * finds or creates one component per form, and AddEntries creates the missing menu entries or
 * completes those already there. Each click builds a fresh sheet from the form's present state,
 * passes its page to the output and drops the sheet on return; this class itself remembers only
 * the last saved path.
 */
#include "SetupCtrls/settingssheet/SheetCommands.h"

#include <ctime>

#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingssheet/SettingsSheet.h"
#include "SetupCtrls/settingssheet/SuggestedFileName.h"

namespace {
constexpr const char* kSeparatorName = "SettingsSheetSeparator";

struct TEntrySpec {
  const char* Name;
  const char* Caption;
  const char* ShortCut;  // Ctrl+C stays with the text boxes
  void (TSheetCommands::*Handler)(TObject*);
  const char* HandlerName;
};

// The local time with its zone, by name and by offset: "2026-12-17 09:30 CET (UTC+01:00)".
std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[48];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local);
  char offset[8];
  std::strftime(offset, sizeof offset, "%z", &local);  // "+0100"
  const std::string z = offset;
  // strftime writes nothing for %z when the zone can't be determined; the time then goes out
  // without an offset. Otherwise "+0100" splits into "+01" and "00".
  if (z.size() != 5) return text;
  return std::string(text) + " (UTC" + z.substr(0, 3) + ":" + z.substr(3) + ")";
}

TMenuItem* FileMenuOf(TForm& Form) {
  TMainMenu* menu = Form.Menu();
  if (!menu) return nullptr;
  TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i)
    if (PlainCaption(bar->Items(i)->OwnCaption()) == "File") return bar->Items(i);
  auto* file = new TMenuItem(&Form);
  // A component called "File" may already exist without being this menu, hence the unique name;
  // the menu itself is recognised by its caption.
  file->SetName(Form.UniqueName("File"));
  file->SetCaption("&File");
  bar->Insert(0, file);
  return file;
}

// Where new entries go: above Exit, else at the end.
int InsertPosition(const TMenuItem& File) {
  for (int i = File.Count() - 1; i >= 0; --i)
    if (PlainCaption(File.Items(i)->OwnCaption()) == "Exit") return i;
  return File.Count();
}
}  // namespace

TSheetCommands::TSheetCommands(TComponent* AOwner) : TComponent(AOwner) {}

TSheetCommands* TSheetCommands::Install(TForm& Form, const std::string& Version, const std::string& PageName) {
  // Found by the name set below. The Version and PageName of a second call are ignored.
  if (auto* existing = dynamic_cast<TSheetCommands*>(Form.FindComponent("SheetCommands"))) return existing;
  auto* commands = new TSheetCommands(&Form);
  commands->SetName("SheetCommands");
  commands->FVersion = Version;
  commands->FPageName = PageName;
  commands->AddEntries(Form);
  return commands;
}

void TSheetCommands::AddEntries(TForm& Form) {
  const TEntrySpec specs[] = {
      {PrintEntryName, "&Print Settings Sheet...", "Ctrl+P", &TSheetCommands::PrintClick, "PrintClick"},
      {SaveEntryName, "&Save Settings Sheet as PDF...", "Ctrl+S", &TSheetCommands::SaveClick, "SaveClick"},
      {CopyEntryName, "&Copy Settings", "Ctrl+Shift+C", &TSheetCommands::CopyClick, "CopyClick"},
  };
  TMenuItem* file = nullptr;
  int position = 0;
  bool added = false;
  for (const TEntrySpec& spec : specs) {
    auto* entry = dynamic_cast<TMenuItem*>(Form.FindComponent(spec.Name));
    if (!entry) {
      // Looked up only once an entry is missing, so a form that holds them all doesn't gain a File
      // menu.
      if (!file) file = FileMenuOf(Form);
      if (!file) return;  // a form without a menu bar has nowhere to show them
      // Fixed at the first new entry, then counted up to keep the order of specs: with Exit at 3
      // and all entries missing, they take 3, 4 and 5, the line takes 6 and Exit ends at 7.
      if (!added) position = InsertPosition(*file);
      entry = new TMenuItem(&Form);
      entry->SetName(spec.Name);
      entry->SetCaption(spec.Caption);
      file->Insert(position++, entry);
      added = true;
    }
    if (entry->ShortCut().empty()) entry->SetShortCut(spec.ShortCut);
    if (!entry->OnClick) entry->OnClick = TNotifyEvent::Of(this, spec.Handler, spec.HandlerName);
  }
  // A line between the sheet's entries and Exit below them.
  if (added && position < file->Count() && !Form.FindComponent(kSeparatorName)) {
    auto* separator = new TMenuItem(&Form);
    separator->SetName(kSeparatorName);
    separator->SetCaption("-");
    file->Insert(position, separator);
  }
}

// The cast is unchecked and relies on the owner being a TForm, as Install makes it.
TForm& TSheetCommands::Form() const { return *static_cast<TForm*>(Owner()); }

TSettingsSheet TSheetCommands::MakeSheet() const {
  // A sheet can be neither copied nor moved; returning the temporary directly builds it in the
  // caller's variable, which a named local would not allow.
  return TSettingsSheet(Form(), {LocalTimeText(), FVersion, FPageName});
}

void TSheetCommands::PrintClick(TObject*) {
  // The sheet needs a name here: the page points into it, and a temporary would be gone before
  // Print runs.
  const TSettingsSheet sheet = MakeSheet();
  FOutput.Print(sheet.Page(), &Form());
}

void TSheetCommands::SaveClick(TObject*) {
  const TSettingsSheet sheet = MakeSheet();
  // The card's name comes from the page: it names the file, never the folder.
  const std::string suggested = SuggestedFileName(sheet.CardName() + " settings", ".pdf", "settings");
  const std::string path = FOutput.SavePdf(sheet.Page(), &Form(), "Save Settings Sheet as PDF", suggested);
  // An empty path leaves the earlier saved path in place.
  if (!path.empty()) FLastSavedPath = path;
}

void TSheetCommands::CopyClick(TObject*) {
  const TSettingsSheet sheet = MakeSheet();
  TDocumentOutput::SetClipboardDocument(sheet.Page(), sheet.PlainText());
}
