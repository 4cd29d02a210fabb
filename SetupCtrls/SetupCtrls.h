#pragma once
// The component set: board view, setting controls and setup support.
#include "platform/Vcl.h"

// Registers every published class of the component set (and of the platform)
// for the page reader and writer.
void RegisterSetupCtrls();
