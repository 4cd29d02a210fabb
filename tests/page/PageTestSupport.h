#pragma once
// Shared helpers of the page tests.
#include <string>

#include "tests/fixtures/ChildTest.h"

// Registers TMainForm and the embedded page and photograph (once per process).
void RegisterBoardPageOnce();
