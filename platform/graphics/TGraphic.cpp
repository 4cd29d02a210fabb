/*
 * Reports changes to a graphic through its OnChange handler.
 */
#include "platform/graphics/TGraphic.h"

void TGraphic::SetTransparent(bool Value) {
  // Setting the same value notifies nobody.
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}
