#pragma once
// The component set: board view, setting controls and setup support.
#include "platform/Vcl.h"

// Registers every published class of the component set for the page reader and writer.
void RegisterSetupCtrls();
// Each group registers its own classes.
void RegisterBoardViewClasses();
void RegisterSettingControlClasses();
void RegisterSetupSupportClasses();
