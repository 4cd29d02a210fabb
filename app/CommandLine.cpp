/*
 * Turns the argument list into one TCommandLine and supplies the texts that answer it.
 * ParseCommandLine stops at the first request for help or version and at the first wrong argument,
 * so what comes after is not looked at. Arguments named in a problem pass through QuotedArgument
 * first.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "platform/core/Translate.h"
#include "platform/pagedata/PageMessages.h"

namespace {

constexpr std::string_view PageOption = "--page";
// Starts from a fresh TCommandLine, so a page file read before the wrong argument is dropped.
TCommandLine Refused(std::string Problem) {
  TCommandLine refused;
  refused.Action = TCommandLine::TAction::Refuse;
  refused.Problem = std::move(Problem);
  return refused;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  TCommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < Arguments.size(); ++i) {
    const std::string& argument = Arguments[i];
    // A lone "-" and an empty argument do not count as options and are refused below. So is
    // whatever follows "--", since the program takes no plain arguments.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption)
      return Refused(WithValues(Translate("TCommandLine", "unexpected argument %1 (a page file is given with --page)"),
                                {QuotedArgument(argument)}));
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      line.Action = TCommandLine::TAction::ShowHelp;
      return line;
    } else if (argument == "--version") {
      line.Action = TCommandLine::TAction::ShowVersion;
      // The "=" is part of the test, so "--pages" ends up as an unknown option.
      return line;
    } else if (argument == PageOption || argument.starts_with(std::string(PageOption) + "=")) {
      std::string file;
      if (argument == PageOption) {
        if (i + 1 == Arguments.size()) return Refused(Translate("TCommandLine", "option --page needs a page file"));
        // Takes the next argument whatever it looks like: "--page --help" names a file "--help".
        // Advancing i keeps the loop from reading it again.
        file = Arguments[++i];
      } else {
        // Skips the option and its "=": "--page=a.json" loses 7 characters and leaves "a.json".
        file = argument.substr(PageOption.size() + 1);
      }
      // Catches "--page=" and an empty next argument. An empty PageFile stands for the built-in
      // page and, in the next check, for "not given yet", so it must not be stored.
      if (file.empty()) return Refused(Translate("TCommandLine", "option --page needs a page file"));
      if (!line.PageFile.empty()) return Refused(Translate("TCommandLine", "option --page given twice"));
      line.PageFile = std::move(file);
    } else {
      return Refused(WithValues(Translate("TCommandLine", "unknown option %1"), {QuotedArgument(argument)}));
    }
  }
  return line;
}

std::string UsageLine(const std::string& Program) {
  return WithValues(Translate("TCommandLine", "Usage: %1 [--page FILE] [--help] [--version]"), {Program});
}

std::string HelpText(const std::string& Program) {
  return UsageLine(Program) + "\n" +
         Translate("TCommandLine",
                   "Shows the QX-400A / QX-400B card with its jumpers, switches and connectors\n"
                   "and explains how to set them.\n"
                   "\n"
                   "  --page FILE   show the page in FILE (a page file in JSON, its pictures\n"
                   "                named relative to the file's folder) instead of the board\n"
                   "                page built into the program; a page that cannot be read\n"
                   "                is reported on standard error with exit status 1\n"
                   "  -h, --help    show this help and exit\n"
                   "  --version     show the version and exit\n"
                   "\n"
                   "The toolkit's own options (-platform NAME, -display DISPLAY, -style NAME,\n"
                   "...) are accepted as well. Exit status: 0 when the program ends normally,\n"
                   "1 when the page or the display cannot be used, 2 for wrong arguments.\n");
}

std::string VersionText(const std::string& Program) { return Program + " " + SETTINGS_VERSION + "\n"; }

std::string ProgramName(const char* Argv0, const char* Default) {
  // A string_view must not be made from a null pointer, so a missing name becomes an empty one and
  // ends in Default.
  const std::string_view path = Argv0 ? Argv0 : "";
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
  // string. "/usr/bin/x" is cut at 9 and leaves "x"; a path ending in a slash leaves nothing and
  // gives Default.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  return name.empty() ? Default : std::string(name);
}

std::string QuotedArgument(const std::string& Argument) {
  // Longest quote of an argument in a message.
  constexpr std::size_t kShownArgumentBytes = 60;
  return "'" + ShownInMessage(Argument, kShownArgumentBytes) + "'";
}
