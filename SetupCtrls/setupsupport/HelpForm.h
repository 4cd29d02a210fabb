#pragma once
// The help window ("How to use this program"): a title label, the rich-text
// instructions and a Start button that begins the walkthrough. Enter and Esc
// press Start.
#include "SetupCtrls/setuptypes/SetupTypes.h"

class THelpForm : public TForm {
  T_CLASS(THelpForm, TForm)
  explicit THelpForm(TComponent* AOwner);

  // Creates the controls with Rtf as the instructions, fits the window and
  // scales its client area to the screen. Hidden until shown.
  void Build(const std::string& Rtf);

  // Hides the window, then sends WM_STARTWALKTHROUGH to the first of the main
  // form's own controls that is a TBoardImage (or derives from it).
  void StartButtonClick(TObject* Sender);

  TRichEdit* HelpRich = nullptr;
  TLabel* HelpLabel = nullptr;
  TButton* StartButton = nullptr;
};

struct TClientSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TClientSize&) const = default;
};

// The help window's client size on a screen: scaled by the smaller of
// ScreenWidth / 800 and ScreenHeight / 450 (never below 1), rounded to the
// nearest integer with halves to the even neighbour.
TClientSize ScaleToScreen(TClientSize Client, int ScreenWidth, int ScreenHeight);
