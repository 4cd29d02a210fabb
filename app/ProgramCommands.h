#pragma once
// The program's own commands on any page's form, added at start-up: Help >
// About behind a line at the end of the Help menu, F1 for the Help menu's "How
// to use this program" and Ctrl+Q for the File menu's Exit. The page's entries
// keep their captions, places and handlers; an entry that has a key keeps it.
#include <string>

#include "platform/Vcl.h"
#include "platform/core/Translate.h"

class TProgramCommands : public TComponent {
  T_CLASS(TProgramCommands, TComponent)
  explicit TProgramCommands(TComponent* AOwner);

  // The form's commands, made once: a second call returns the first ones.
  static TProgramCommands* Install(TForm& Form, const std::string& Version);

  static constexpr const char* AboutEntryName = "AboutSettings";
  static constexpr const char* AboutCaption = TRANSLATE_NOOP("TProgramCommands", "About Settings");

  // Shows the About box, a modal dialog of the form.
  void AboutClick(TObject* Sender);
  // What the About box says: the program, its version, its licence and what it is for.
  static std::string AboutText(const std::string& Version);

private:
  TForm& Form() const;
  void AddAboutEntry(TForm& Form);
  static void GiveKeys(TForm& Form);
  std::string FVersion;
};
