#pragma once
// The texts the setup supporter builds from its properties.
#include <string>

struct THelpTextInfo {
  std::string CompanyName;
  std::string CardName;
  bool Series = true;       // " Series" after the card name
  bool MultiPort = false;   // the "Note:" paragraph about repeated option groups
  bool ListsCards = false;  // the sentence about the "Display ... Cards Installed" entry
};

// The help window's instructions, as RTF.
std::string HelpRtfText(const THelpTextInfo& Info);
// The technical-support memo's text: a paragraph, an empty line, a paragraph.
std::string SupportText(const std::string& CompanyName, const std::string& CallHow);
// The header line across the main window.
std::string HeaderCaption(const std::string& CardName, bool Series, bool CardFound);
// The "&File" menu entry that shows the installed-cards window.
std::string DisplayPCICaption(const std::string& CardName);
