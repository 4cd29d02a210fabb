// The Settings program's start (see SettingsMain.h).
#include "app/SettingsMain.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/CommandLine.h"
#include "app/PageFileForm.h"
#include "app/template.h"
#include "platform/application/AppIcon.h"
#include "platform/pagedata/PageFile.h"

// Generated from settings-qx400.png (see EmbedResource.cmake).
void RegisterResource_AppIcon();

namespace {

std::vector<std::string> ArgumentsAfterName(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// Answers --help and --version; false for every other action.
bool Answered(const TCommandLine& Options, const std::string& Program) {
  if (Options.Action == TCommandLine::TAction::ShowHelp) {
    std::fputs(HelpText(Program).c_str(), stdout);
    return true;
  }
  if (Options.Action == TCommandLine::TAction::ShowVersion) {
    std::fputs(VersionText(Program).c_str(), stdout);
    return true;
  }
  return false;
}

// A page from a file is the card maker's, run from a terminal or a page
// designer: a page that cannot be read ends the program with the reader's
// message on standard error and no window, and nothing waits for an answer.
int RunPageFile(const std::string& Path, const TSettingsStartHooks& Hooks) {
  try {
    TPageFile page(Path);
    if (PageRootClass(page.Text()) == "TMainForm") {
      Application->CreateForm(MainForm, page);
      TSheetCommands::Install(*MainForm, SETTINGS_VERSION);
    } else {
      TPageFileForm* form = nullptr;
      Application->CreateForm(form, page);
      // Any page gets the settings sheet's entries its menus do not name.
      TSheetCommands::Install(*form, SETTINGS_VERSION);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    ReleasePlatform();
    return 1;
  }
  if (Hooks.BeforeRun) Hooks.BeforeRun();
  Application->Run();
  ReleasePlatform();
  return 0;
}

}  // namespace

int RunSettings(int argc, char** argv, const TSettingsStartHooks& Hooks) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  // --help and --version alone need no display: answered before the toolkit starts.
  if (Answered(ParseCommandLine(ArgumentsAfterName(argc, argv)), program)) return 0;
  InitPlatform(argc, argv);
  if (Hooks.PlatformUp) Hooks.PlatformUp();
  // The toolkit has taken its own options out of argv.
  const TCommandLine options = ParseCommandLine(ArgumentsAfterName(argc, argv));
  if (options.Action != TCommandLine::TAction::Run) {
    int status = 0;
    if (!Answered(options, program)) {
      std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), options.Problem.c_str(), UsageLine(program).c_str());
      status = 2;
    }
    ReleasePlatform();
    return status;
  }
  RegisterSetupCtrls();
  RegisterMainForm();
  RegisterBoardResources();
  RegisterResource_AppIcon();
  // Installed as qx400-settings, the program is still "Settings" on screen.
  SetApplicationName("Settings");
  SetApplicationIcon("settings-qx400.png", "settings-qx400");
  if (!options.PageFile.empty()) return RunPageFile(options.PageFile, Hooks);
  try {
    Application->CreateForm(MainForm);
    TSheetCommands::Install(*MainForm, SETTINGS_VERSION);
  } catch (const std::exception& e) {
    // A page that cannot be read leaves no window to run.
    Application->ShowException(e);
    ReleasePlatform();
    return 1;
  }
  if (Hooks.BeforeRun) Hooks.BeforeRun();
  Application->Run();
  ReleasePlatform();
  return 0;
}
