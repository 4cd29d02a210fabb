#pragma once
// The screen and the program's forms: every form from its creation to its
// end, in creation order and by z-order.
#include <vector>

#include "platform/core/TComponent.h"

class TForm;

class TScreen : public TComponent {
  T_CLASS(TScreen, TComponent)
  TScreen();
  int Width() const;
  int Height() const;
  // Every form, shown or hidden, in creation order.
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TForm* Forms(int Index) const { return FForms.at(static_cast<size_t>(Index)); }
  TForm* ActiveForm() const;
  // Every form, topmost first: stay-on-top forms above the others, then the
  // most recently shown or raised; forms never raised last, in creation order.
  std::vector<TForm*> FormsInZOrder() const;
  // A form came to the top: shown, raised or activated.
  void FormRaised(TForm* Form);

private:
  friend class TApplication;  // keeps the list as forms come and go
  void FormCreated(TForm* Form) { FForms.push_back(Form); }
  void FormGone(TForm* Form);
  std::vector<TForm*> FForms;
  std::vector<TForm*> FRaised;  // most recently raised first
};

// The program's one screen object; nullptr outside InitPlatform/ReleasePlatform.
extern TScreen* Screen;
