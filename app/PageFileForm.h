#pragma once
// A window whose whole content is a page file and which has no code of its
// own: a card maker's page run as it is. A setup supporter on the page builds
// its header line and windows at the first idle moment, as on the board page.
#include "SetupCtrls/SetupCtrls.h"

class TPageFile;

class TPageFileForm : public TForm {
  T_CLASS(TPageFileForm, TForm)
  // Reads Page into the new form; throws EPageError as the page reader does.
  TPageFileForm(TComponent* AOwner, TPageFile& Page);
};
