/*
 * Gathers the class registration of the three control groups behind one call, platform classes
 * first.
 */
#include "SetupCtrls/SetupCtrls.h"

#include "SetupCtrls/boardview/BoardViewClasses.h"
#include "SetupCtrls/settingcontrols/SettingControlClasses.h"
#include "SetupCtrls/setupsupport/SetupSupportClasses.h"

void RegisterSetupCtrls() {
  RegisterPlatformClasses();
  RegisterBoardViewClasses();
  RegisterSettingControlClasses();
  RegisterSetupSupportClasses();
}
