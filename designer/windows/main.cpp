// settings-designer: the card maker's page designer.
//   settings-designer [PAGE.json]            opens a page file
//   settings-designer --photograph PHOTO.jpg starts a page from a photograph
#include <QApplication>
#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "app/template.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/application/AppIcon.h"

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  // The board page's root class: its handlers are the ones its events name.
  RegisterMainForm();
  SetApplicationName("Settings Designer");
  int status = 0;
  {
    TDesignerWindow window;
    window.SetQuitsOnClose(true);
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "--photograph")
      window.NewFromPhotograph(arguments[2].toStdString());
    else if (arguments.size() == 2)
      window.OpenPage(arguments[1].toStdString());
    status = QApplication::exec();
  }
  ReleasePlatform();
  return status;
}
