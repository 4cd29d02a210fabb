// Settings: the configuration assistant for the QX-400A / QX-400B card.
#include <exception>

#include "app/template.h"

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  RegisterMainForm();
  RegisterBoardResources();
  Application->Initialize();
  try {
    Application->CreateForm(MainForm);
  } catch (const std::exception& e) {
    // A page that cannot be read leaves no window to run.
    Application->ShowException(e);
    return 1;
  }
  Application->Run();
  return 0;
}
