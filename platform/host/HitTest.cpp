#include "platform/host/HitTest.h"

#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// A window takes the pointer once it is shown (not minimised) and has painted: its controls
// set themselves up at their first paint (the board image takes its place
// there), and a pointer resting where the window appears must not reach them
// before that.
bool FormVisible(const TForm* Form) {
  const TWidgetHandle* h = Form->Widget();
  if (!h || !h->Widget || !h->Widget->isVisible() || h->Widget->isMinimized()) return false;
  const auto* window = TFormWindowBase::Of(h->Widget.data());
  return !window || window->FirstPaintDone;
}

// Visible forms, topmost first: stay-on-top ones above the others, then the
// most recently shown or raised.
std::vector<TForm*> FormsTopFirst() {
  std::vector<TForm*> forms;
  if (!Screen) return forms;
  for (TForm* form : Screen->FormsInZOrder())
    if (FormVisible(form)) forms.push_back(form);
  return forms;
}

}  // namespace

namespace Platform {

// The deepest control at a client point of Start, walking into windowed children.
TControl* ControlAtClientPoint(TControl* Start, TPoint Client, bool AllowDisabled) {
  TControl* c = Start;
  TPoint p = Client;
  while (TWinControl* w = c ? c->AsWinControl() : nullptr) {
    TControl* child = w->ControlAtPos(p, AllowDisabled, true);
    if (!child) break;
    p = {p.X - child->Left(), p.Y - child->Top()};
    c = child;
  }
  return c;
}

TForm* FormAt(TPoint Screen) {
  for (TForm* f : FormsTopFirst()) {
    const QRect frame = f->Widget()->Widget->frameGeometry();
    if (frame.contains(QPoint(Screen.X, Screen.Y))) return f;
  }
  return nullptr;
}

TControl* DeepestControlAt(TForm* Form, TPoint Screen, bool AllowDisabled) {
  if (!Form) return nullptr;
  // Controls scrolled out of the client area are not under the pointer.
  if (const auto* window = TFormWindowBase::Of(Form->Widget()->Widget.data()))
    if (!window->ViewOnScreen().contains(QPoint(Screen.X, Screen.Y))) return Form;
  return ControlAtClientPoint(Form, Form->ScreenToClient(Screen), AllowDisabled);
}

}  // namespace Platform
