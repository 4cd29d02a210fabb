/*
 * Reports the primary screen's size and keeps the order of the program's forms. FForms holds
 * creation order and FRaised the raise history; a form never raised is only in the first, so the
 * z-order is built from both.
 */
#include "platform/controls/TScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/controls/TForm.h"

TScreen* Screen = nullptr;

TScreen::TScreen() : TComponent(nullptr) {}

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

TForm* TScreen::ActiveForm() const {
  for (TForm* f : FForms)
    if (f->Active()) return f;
  return nullptr;
}

std::vector<TForm*> TScreen::FormsInZOrder() const {
  std::vector<TForm*> forms = FRaised;
  for (TForm* f : FForms)
    if (std::find(FRaised.begin(), FRaised.end(), f) == FRaised.end()) forms.push_back(f);
  // A stable partition keeps the order inside both groups: raised order B, A, C with only A
  // staying on top gives A, B, C.
  std::stable_partition(forms.begin(), forms.end(), [](const TForm* f) { return f->FormStyle() == fsStayOnTop; });
  return forms;
}

void TScreen::FormRaised(TForm* Form) {
  std::erase(FRaised, Form);
  FRaised.insert(FRaised.begin(), Form);
}

void TScreen::FormGone(TForm* Form) {
  std::erase(FForms, Form);
  std::erase(FRaised, Form);
}
