// The page designer's command-line options: a page to open or a photograph
// to start from, what answers at once, and what is refused with which reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/windows/DesignerCommandLine.h"

namespace {

using TAction = TDesignerCommandLine::TAction;

// A row that runs expects a page file, a photograph or neither, never both; the two together are
// refused whichever comes first.
struct TDesignerCase {
  std::vector<std::string> Arguments;
  TAction Action;
  std::string PageFile;
  std::string Photograph;
  std::string Problem;
};

TEST(DesignerCommandLine, EachArgumentListGivesItsAction) {
  // A lone dash counts as a page file here, while the settings program refuses it. A page file
  // does not end the reading: card.json followed by --help still gives the help, whereas --bogus
  // ahead of --help refuses.
  const TDesignerCase cases[] = {
      {{}, TAction::Run, "", "", ""},
      {{"card.json"}, TAction::Run, "card.json", "", ""},
      {{"--photograph", "card.jpg"}, TAction::Run, "", "card.jpg", ""},
      {{"--photograph=card.jpg"}, TAction::Run, "", "card.jpg", ""},
      // After "--" a page file may start with a dash.
      {{"--", "-odd.json"}, TAction::Run, "-odd.json", "", ""},
      {{"-"}, TAction::Run, "-", "", ""},
      {{"--help"}, TAction::ShowHelp, "", "", ""},
      {{"-h"}, TAction::ShowHelp, "", "", ""},
      {{"--version"}, TAction::ShowVersion, "", "", ""},
      {{"card.json", "--help"}, TAction::ShowHelp, "", "", ""},
      {{"--version", "--bogus"}, TAction::ShowVersion, "", "", ""},
      {{"--bogus"}, TAction::Refuse, "", "", "unknown option '--bogus'"},
      {{"--bogus", "--help"}, TAction::Refuse, "", "", "unknown option '--bogus'"},
      {{"-platform", "offscreen"}, TAction::Refuse, "", "", "unknown option '-platform'"},
      {{"a.json", "b.json"}, TAction::Refuse, "", "", "unexpected argument 'b.json' (one page at a time)"},
      {{"--photograph"}, TAction::Refuse, "", "", "option --photograph needs a picture file"},
      {{"--photograph="}, TAction::Refuse, "", "", "option --photograph needs a picture file"},
      {{"--photograph", "a.jpg", "--photograph", "b.jpg"}, TAction::Refuse, "", "", "option --photograph given twice"},
      {{"a.json", "--photograph", "b.jpg"}, TAction::Refuse, "", "", "a page file and --photograph cannot go together"},
      {{"--photograph", "b.jpg", "a.json"}, TAction::Refuse, "", "", "a page file and --photograph cannot go together"},
  };
  for (const TDesignerCase& c : cases) {
    // Brackets keep the borders between arguments visible in a failure: [--photograph][card.jpg]
    // differs from [--photograph=card.jpg], and an empty list shows nothing.
    std::string shown;
    for (const std::string& a : c.Arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const TDesignerCommandLine line = ParseDesignerCommandLine(c.Arguments);
    EXPECT_EQ(line.Action, c.Action);
    // Must be empty whenever the action is not Run, so card.json read before --help may not show
    // up here.
    EXPECT_EQ(line.PageFile, c.PageFile);
    EXPECT_EQ(line.Photograph, c.Photograph);
    // The whole text is compared, so a reworded reason has to change here and in
    // WithoutDisplayTest, which repeats some of them.
    EXPECT_EQ(line.Problem, c.Problem);
  }
}

TEST(DesignerCommandLine, HelpNamesEveryOption) {
  const std::string help = DesignerHelpText("qx400-settings-designer");
  // A backward search from position 0 can match only at the very start, so 0 proves that the help
  // opens with the usage line.
  EXPECT_EQ(help.rfind(DesignerUsageLine("qx400-settings-designer") + "\n", 0), 0u);
  for (const char* option : {"PAGE.json", "--photograph PHOTO.jpg", "--help", "--version", "-platform"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
