/*
 * Registers the main form, then the board resources, behind a one-time flag.
 */
#include "PageTestSupport.h"

#include "app/template.h"

// The flag is set first, so later calls return even if registering threw.
void RegisterBoardPageOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMainForm();
  RegisterBoardResources();
}
