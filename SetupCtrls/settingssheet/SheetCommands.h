#pragma once
// The File menu's settings sheet commands: print it, save it as PDF, copy it
// (as HTML with its pictures and as plain text). Added by the program at start-up to any page's form. An entry the
// page already holds under the same name stays where the page put it, with its
// caption; it gets the command's click and key only where it has none.
#include <string>

#include "platform/Vcl.h"
#include "platform/application/DocumentOutput.h"

class TSettingsSheet;

class TSheetCommands : public TComponent {
  T_CLASS(TSheetCommands, TComponent)
  explicit TSheetCommands(TComponent* AOwner);

  // The form's commands, made once: a second call returns the first ones.
  // Version and PageName (the page file's name; "" for the built-in page) go
  // on every sheet.
  static TSheetCommands* Install(TForm& Form, const std::string& Version, const std::string& PageName = "");

  // The component names of the three entries.
  static constexpr const char* PrintEntryName = "PrintSettingsSheet";
  static constexpr const char* SaveEntryName = "SaveSettingsSheet";
  static constexpr const char* CopyEntryName = "CopySettings";

  void PrintClick(TObject* Sender);
  void SaveClick(TObject* Sender);
  void CopyClick(TObject* Sender);

  // The form's page as it is now, stamped with the local time and the version.
  TSettingsSheet MakeSheet() const;
  // Where sheets go; tests answer its dialogs through its hooks.
  TDocumentOutput& Output() { return FOutput; }
  // The path the last Save wrote ("" until one did).
  const std::string& LastSavedPath() const { return FLastSavedPath; }

private:
  TForm& Form() const;
  void AddEntries(TForm& Form);
  std::string FVersion;
  std::string FPageName;
  std::string FLastSavedPath;
  TDocumentOutput FOutput;
};
