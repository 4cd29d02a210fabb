#include "SetupCtrls/SetupCtrls.h"

void RegisterSetupCtrls() {
  RegisterPlatformClasses();
  RegisterBoardViewClasses();
  RegisterSettingControlClasses();
  RegisterSetupSupportClasses();
}
