#pragma once
// The standard controls the pages and windows use.
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TCustomPanel.h"
