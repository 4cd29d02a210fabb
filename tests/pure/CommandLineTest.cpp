// The program's command-line options as the parser reads them: what runs,
// what answers at once, and what is refused with which one-line reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using TAction = TCommandLine::TAction;

// One row pairs an argument list, without the program's own name, with the three results expected
// of it. A result left as an empty string is compared too, so it must really come back empty.
struct TOptionCase {
  std::vector<std::string> Arguments;
  TAction Action;
  std::string PageFile;
  // The bare reason: the program's name before it and the usage line after it are expected only by
  // WithoutDisplayTest.
  std::string Problem;
};

TEST(CommandLine, EachArgumentListGivesItsAction) {
  // The first argument that settles the outcome ends the reading, so --help before --bogus answers
  // and the reverse order refuses. The last row pins the cut of a quoted argument at 60
  // characters, counted after escaping: --x and the two characters of the escaped line break make
  // 5, 55 of the 100 y's fill the rest, then three dots follow.
  const TOptionCase cases[] = {
      {{}, TAction::Run, "", ""},
      {{"--page", "card.json"}, TAction::Run, "card.json", ""},
      {{"--page=card.json"}, TAction::Run, "card.json", ""},
      // The value is taken as it stands, even when it looks like an option.
      {{"--page", "--help"}, TAction::Run, "--help", ""},
      {{"--page", "-odd name.json"}, TAction::Run, "-odd name.json", ""},
      {{"--page", "card.json", "--"}, TAction::Run, "card.json", ""},
      {{"--help"}, TAction::ShowHelp, "", ""},
      {{"-h"}, TAction::ShowHelp, "", ""},
      {{"--version"}, TAction::ShowVersion, "", ""},
      // Answered where they stand: what follows is not read.
      {{"--help", "--bogus"}, TAction::ShowHelp, "", ""},
      {{"--version", "--page"}, TAction::ShowVersion, "", ""},
      {{"--bogus", "--help"}, TAction::Refuse, "", "unknown option '--bogus'"},
      {{"-platform", "offscreen"}, TAction::Refuse, "", "unknown option '-platform'"},
      {{"--page"}, TAction::Refuse, "", "option --page needs a page file"},
      {{"--page="}, TAction::Refuse, "", "option --page needs a page file"},
      {{"--page", ""}, TAction::Refuse, "", "option --page needs a page file"},
      {{"--page", "a.json", "--page", "b.json"}, TAction::Refuse, "", "option --page given twice"},
      {{"--pages", "a.json"}, TAction::Refuse, "", "unknown option '--pages'"},
      {{"card.json"}, TAction::Refuse, "", "unexpected argument 'card.json' (a page file is given with --page)"},
      {{"-"}, TAction::Refuse, "", "unexpected argument '-' (a page file is given with --page)"},
      {{"--", "--help"}, TAction::Refuse, "", "unexpected argument '--help' (a page file is given with --page)"},
      // An argument is quoted short and on one line.
      {{"--x\n" + std::string(100, 'y')},
       TAction::Refuse,
       "",
       "unknown option '--x\\n" + std::string(55, 'y') + "...'"},
  };
  for (const TOptionCase& c : cases) {
    std::string shown;
    for (const std::string& a : c.Arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const TCommandLine line = ParseCommandLine(c.Arguments);
    EXPECT_EQ(line.Action, c.Action);
    // Empty for a refusal even when a page was already read: a.json must not remain here after a
    // second --page.
    EXPECT_EQ(line.PageFile, c.PageFile);
    EXPECT_EQ(line.Problem, c.Problem);
  }
}

TEST(CommandLine, TextsNameTheProgramAsStarted) {
  EXPECT_EQ(ProgramName("/usr/bin/qx400-settings"), "qx400-settings");
  EXPECT_EQ(ProgramName("Settings"), "Settings");
  // Nothing follows the last slash, so the name falls back to Settings, as for a null pointer.
  EXPECT_EQ(ProgramName("./build/app/"), "Settings");
  EXPECT_EQ(ProgramName(nullptr), "Settings");
  EXPECT_EQ(UsageLine("qx400-settings"), "Usage: qx400-settings [--page FILE] [--help] [--version]");
  EXPECT_EQ(VersionText("qx400-settings"), std::string("qx400-settings ") + SETTINGS_VERSION + "\n");
  const std::string help = HelpText("qx400-settings");
  EXPECT_EQ(help.rfind(UsageLine("qx400-settings") + "\n", 0), 0u);
  // The help must mention -platform although ParseCommandLine refuses it: WithoutDisplayTest shows
  // the whole program accepting it.
  for (const char* option : {"--page FILE", "--help", "--version", "-platform"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
