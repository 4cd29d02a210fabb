// settings-designer: the card maker's page designer.
//   settings-designer [PAGE.json]            opens a page file
//   settings-designer --photograph PHOTO.jpg starts a page from a photograph
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "app/CommandLine.h"
#include "app/template.h"
#include "designer/windows/DesignerCommandLine.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/application/AppIcon.h"
#include "platform/application/Translations.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/system/ToolkitOptions.h"
#include "translations/RegisterTranslations.h"

// Generated from settings-designer-qx400.png (see app/EmbedResource.cmake).
void RegisterResource_DesignerIcon();

namespace {

// Answers --help and --version (status 0) and refuses wrong arguments with
// the usage line (status 2).
int Answer(const TDesignerCommandLine& Options, const std::string& Program) {
  using TAction = TDesignerCommandLine::TAction;
  if (Options.Action == TAction::ShowHelp) {
    std::fputs(DesignerHelpText(Program).c_str(), stdout);
    return 0;
  }
  if (Options.Action == TAction::ShowVersion) {
    std::fputs(VersionText(Program).c_str(), stdout);
    return 0;
  }
  std::fprintf(stderr, "%s: %s\n%s\n", Program.c_str(), Options.Problem.c_str(), DesignerUsageLine(Program).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr, "settings-designer");
  // The user's language, English when the catalogues have none of it; the
  // command line's words too.
  RegisterTranslations();
  LoadCatalogue();
  // The designer's own options need no display: read before the toolkit starts.
  TDesignerCommandLine options = ParseDesignerCommandLine(ArgumentsLeftByToolkit(argc, argv));
  if (options.Action != TDesignerCommandLine::TAction::Run) return Answer(options, program);
  InitPlatform(argc, argv);
  InstallTranslations();
  // What the toolkit has left in argv (it took only its windowing system's options).
  options = ParseDesignerCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (options.Action != TDesignerCommandLine::TAction::Run) {
    const int status = Answer(options, program);
    ReleasePlatform();
    return status;
  }
  RegisterSetupCtrls();
  // The board page's root class: its handlers are the ones its events name.
  RegisterMainForm();
  // The language chooser offers the user's language first.
  SetPageLanguages(LocaleLanguages());
  SetApplicationName("Settings Designer");
  RegisterResource_DesignerIcon();
  SetApplicationIcon("settings-designer-qx400.png", "settings-designer-qx400");
  int status = 0;
  {
    TDesignerWindow window;
    window.SetQuitsOnClose(true);
    window.show();
    if (!options.Photograph.empty())
      window.NewFromPhotograph(options.Photograph);
    else if (!options.PageFile.empty())
      window.OpenPage(options.PageFile);
    status = QApplication::exec();
  }
  ReleasePlatform();
  return status;
}
