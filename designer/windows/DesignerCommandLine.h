#pragma once
// The page designer's command-line options: a page file to open, or a
// photograph to start a page from. The toolkit's own options are taken out
// first (as for the program); what is left is read here.
#include <string>
#include <vector>

struct TDesignerCommandLine {
  enum class TAction { Run, ShowHelp, ShowVersion, Refuse };
  TAction Action = TAction::Run;
  // Run: the page to open, or the photograph to start a page from; both empty
  // for an empty designer.
  std::string PageFile;
  std::string Photograph;
  // Refuse: what is wrong, in one line.
  std::string Problem;
};

// Reads the arguments after the program's name, left to right: --help and
// --version answer at once, the first wrong argument refuses the lot.
TDesignerCommandLine ParseDesignerCommandLine(const std::vector<std::string>& Arguments);

std::string DesignerUsageLine(const std::string& Program);
std::string DesignerHelpText(const std::string& Program);
