// The Settings program's start (see SettingsMain.h).
#include "app/SettingsMain.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/CommandLine.h"
#include "app/PageFileForm.h"
#include "app/ProgramCommands.h"
#include "app/template.h"
#include "platform/application/AppIcon.h"
#include "platform/application/Translations.h"
#include "platform/core/Translate.h"
#include "platform/pagedata/PageFile.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/system/ToolkitOptions.h"
#include "translations/RegisterTranslations.h"

// Generated from settings-qx400.png (see EmbedResource.cmake).
void RegisterResource_AppIcon();

namespace {

std::vector<std::string> ArgumentsAfterName(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// Answers --help and --version (status 0) and refuses wrong arguments with
// the usage line (status 2); the options to run with are not answered here.
int Answer(const TCommandLine& Options, const std::string& Program) {
  if (Options.Action == TCommandLine::TAction::ShowHelp) {
    std::fputs(HelpText(Program).c_str(), stdout);
    return 0;
  }
  if (Options.Action == TCommandLine::TAction::ShowVersion) {
    std::fputs(VersionText(Program).c_str(), stdout);
    return 0;
  }
  std::fprintf(stderr, "%s: %s\n%s\n", Program.c_str(), Options.Problem.c_str(), UsageLine(Program).c_str());
  return 2;
}

// The File menu's settings sheet, Help > About and the keys of Help and Exit.
// PageName: the page file's name, as the sheet names it ("": the built-in page).
void InstallCommands(TForm& Form, const std::string& PageName) {
  TSheetCommands::Install(Form, SETTINGS_VERSION, PageName);
  TProgramCommands::Install(Form, SETTINGS_VERSION);
}

// The page file's name without its folders, as the settings sheet names it.
std::string FileNameOf(const std::string& Path) { return std::filesystem::path(Path).filename().string(); }

// Runs the message loop until the main window closes. An allocation that
// fails outside every handler (in the toolkit's own work) ends the program
// with one line and status 1, not with an abort.
int RunMessageLoop(const std::string& Program, const TSettingsStartHooks& Hooks) {
  if (Hooks.BeforeRun) Hooks.BeforeRun();
  // Made while memory is there.
  const std::string outOfMemory = WithValues(Translate("TSettingsMain", "%1: not enough memory"), {Program}) + "\n";
  try {
    Application->Run();
  } catch (const std::bad_alloc&) {
    std::fputs(outOfMemory.c_str(), stderr);
    std::fflush(stderr);
    // Whatever the loop left half done is not taken down in order.
    std::_Exit(1);
  }
  ReleasePlatform();
  return 0;
}

// A page from a file is the card maker's, run from a terminal or a page
// designer: a page that cannot be read ends the program with the reader's
// message on standard error and no window, and nothing waits for an answer.
int RunPageFile(const std::string& Path, const std::string& Program, const TSettingsStartHooks& Hooks) {
  const std::string outOfMemory =
      WithValues(Translate("TPageReader", "Page error: %1"), {Translate("TPageReader", "not enough memory")}) + "\n";
  try {
    TPageFile page(Path);
    if (PageRootClass(page.Text()) == "TMainForm") {
      Application->CreateForm(MainForm, page);
      InstallCommands(*MainForm, FileNameOf(Path));
    } else {
      TPageFileForm* form = nullptr;
      Application->CreateForm(form, page);
      // Any page gets the settings sheet's entries its menus do not name.
      InstallCommands(*form, FileNameOf(Path));
    }
  } catch (const std::bad_alloc&) {
    std::fputs(outOfMemory.c_str(), stderr);
    ReleasePlatform();
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    ReleasePlatform();
    return 1;
  }
  return RunMessageLoop(Program, Hooks);
}

}  // namespace

int RunSettings(int argc, char** argv, const TSettingsStartHooks& Hooks) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  // The user's language, English when the catalogues have none of it; the
  // command line's words too.
  RegisterTranslations();
  LoadCatalogue();
  // The program's own options need no display: read before the toolkit
  // starts, with the toolkit's options taken out as it will take them.
  const TCommandLine early = ParseCommandLine(ArgumentsLeftByToolkit(argc, argv));
  if (early.Action != TCommandLine::TAction::Run) return Answer(early, program);
  InitPlatform(argc, argv);
  InstallTranslations();
  if (Hooks.PlatformUp) Hooks.PlatformUp();
  // What the toolkit has left in argv: the early reading took out the options
  // of every windowing system, the toolkit only those of the one it started.
  const TCommandLine options = ParseCommandLine(ArgumentsAfterName(argc, argv));
  if (options.Action != TCommandLine::TAction::Run) {
    const int status = Answer(options, program);
    ReleasePlatform();
    return status;
  }
  RegisterSetupCtrls();
  RegisterMainForm();
  RegisterBoardResources();
  // The page shows its texts in the user's language where it has them.
  SetPageLanguages(LocaleLanguages());
  RegisterResource_AppIcon();
  // Installed as qx400-settings, the program is still "Settings" on screen.
  SetApplicationName("Settings");
  SetApplicationIcon("settings-qx400.png", "settings-qx400");
  if (!options.PageFile.empty()) return RunPageFile(options.PageFile, program, Hooks);
  try {
    Application->CreateForm(MainForm);
    InstallCommands(*MainForm, "");
  } catch (const std::exception& e) {
    // A page that cannot be read leaves no window to run.
    Application->ShowException(e);
    ReleasePlatform();
    return 1;
  }
  return RunMessageLoop(program, Hooks);
}
