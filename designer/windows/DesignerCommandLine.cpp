/*
 * Turns the arguments into one record that tells the caller whether to run, answer help or
 * version, or refuse with a one-line problem; nothing is opened or printed here. The parser goes
 * once from left to right and returns at the first answer or error, so later arguments are then
 * not looked at. Answers and refusals are built as new records, so a page or photograph read
 * earlier does not travel with them. The help text begins with the usage line, which keeps the two
 * in step.
 */
#include "designer/windows/DesignerCommandLine.h"

#include <string_view>

#include "app/CommandLine.h"
#include "platform/core/Translate.h"

namespace {

constexpr std::string_view PhotographOption = "--photograph";
TDesignerCommandLine Refused(std::string Problem) {
  TDesignerCommandLine refused;
  refused.Action = TDesignerCommandLine::TAction::Refuse;
  refused.Problem = std::move(Problem);
  return refused;
}

// --help and --version: what came before them is not used.
TDesignerCommandLine Answered(TDesignerCommandLine::TAction Action) {
  TDesignerCommandLine answered;
  answered.Action = Action;
  return answered;
}

}  // namespace

TDesignerCommandLine ParseDesignerCommandLine(const std::vector<std::string>& Arguments) {
  TDesignerCommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < Arguments.size(); ++i) {
    const std::string& argument = Arguments[i];
    // A lone "-" is too short to be an option and is taken as a page file, as is anything after
    // "--", even "-x.json".
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      if (!line.PageFile.empty())
        return Refused(WithValues(Translate("TDesignerCommandLine", "unexpected argument %1 (one page at a time)"),
                                  {QuotedArgument(argument)}));
      line.PageFile = argument;
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      return Answered(TDesignerCommandLine::TAction::ShowHelp);
    } else if (argument == "--version") {
      return Answered(TDesignerCommandLine::TAction::ShowVersion);
    } else if (argument == PhotographOption || argument.starts_with(std::string(PhotographOption) + "=")) {
      std::string file;
      if (argument == PhotographOption) {
        if (i + 1 == Arguments.size())
          return Refused(Translate("TDesignerCommandLine", "option --photograph needs a picture file"));
        // Stepping i over the value keeps the loop from reading it again as a page file. The value
        // is taken whatever it looks like: "--photograph --help" names a file "--help".
        file = Arguments[++i];
      } else {
        // The option has 12 characters, so for "--photograph=a.jpg" the value starts at 13 and is
        // "a.jpg".
        file = argument.substr(PhotographOption.size() + 1);
      }
      // Catches "--photograph=" and an empty next argument. The test for a second photograph
      // relies on it, since an empty name would look like none given.
      if (file.empty()) return Refused(Translate("TDesignerCommandLine", "option --photograph needs a picture file"));
      if (!line.Photograph.empty())
        return Refused(Translate("TDesignerCommandLine", "option --photograph given twice"));
      line.Photograph = std::move(file);
    } else {
      return Refused(WithValues(Translate("TDesignerCommandLine", "unknown option %1"), {QuotedArgument(argument)}));
    }
    // Tested after each argument, so the two clash in either order, and before a later --help
    // could answer.
    if (!line.PageFile.empty() && !line.Photograph.empty())
      return Refused(Translate("TDesignerCommandLine", "a page file and --photograph cannot go together"));
  }
  return line;
}

std::string DesignerUsageLine(const std::string& Program) {
  return WithValues(
      Translate("TDesignerCommandLine", "Usage: %1 [PAGE.json | --photograph PHOTO.jpg] [--help] [--version]"),
      {Program});
}

std::string DesignerHelpText(const std::string& Program) {
  return DesignerUsageLine(Program) + "\n" +
         Translate("TDesignerCommandLine",
                   "Designs the pages that qx400-settings shows with --page: a card's photograph,\n"
                   "the circles over its parts and the panels their windows show.\n"
                   "\n"
                   "  PAGE.json                open this page file\n"
                   "  --photograph PHOTO.jpg   start a new page showing this photograph\n"
                   "  -h, --help               show this help and exit\n"
                   "  --version                show the version and exit\n"
                   "\n"
                   "The toolkit's own options (-platform NAME, -display DISPLAY, -style NAME,\n"
                   "...) are accepted as well. Exit status: 0 when the designer ends normally,\n"
                   "1 when no display can be used, 2 for wrong arguments.\n");
}
