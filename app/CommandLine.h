#pragma once
// The program's command-line options. Started without any, the program shows
// the board page built into it. The toolkit takes its own options (-platform,
// -display, ...) out of the arguments first; what is left is read here.
#include <string>
#include <vector>

struct TCommandLine {
  enum class TAction { Run, ShowHelp, ShowVersion, Refuse };
  TAction Action = TAction::Run;
  // Run: the page file to show; empty for the page built into the program.
  std::string PageFile;
  // Refuse: what is wrong, in one line.
  std::string Problem;
};

// Reads the arguments after the program's name, left to right: --help and
// --version answer at once, the first wrong argument refuses the lot.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

std::string UsageLine(const std::string& Program);
std::string HelpText(const std::string& Program);
std::string VersionText(const std::string& Program);
// A command-line argument as a message quotes it: in single quotes, at most
// 60 bytes of it, control characters escaped.
std::string QuotedArgument(const std::string& Argument);
// The name the program was started by, without its folder (Default when
// there is none).
std::string ProgramName(const char* Argv0, const char* Default = "Settings");
