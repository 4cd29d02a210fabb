// Settings: the configuration assistant for the QX-400A / QX-400B card.
#include <exception>

#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/template.h"
#include "platform/system/AppIcon.h"

// Generated from settings-qx400.png (see EmbedResource.cmake).
void RegisterResource_AppIcon();

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  RegisterMainForm();
  RegisterBoardResources();
  RegisterResource_AppIcon();
  SetApplicationIcon("settings-qx400.png", "settings-qx400");
  try {
    Application->CreateForm(MainForm);
    TSheetCommands::Install(*MainForm, SETTINGS_VERSION);
  } catch (const std::exception& e) {
    // A page that cannot be read leaves no window to run.
    Application->ShowException(e);
    ReleasePlatform();
    return 1;
  }
  Application->Run();
  ReleasePlatform();
  return 0;
}
