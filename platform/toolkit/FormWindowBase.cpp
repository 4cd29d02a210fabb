#include "platform/toolkit/FormWindowBase.h"

// Beside the window's face rather than with the picture: the kept picture
// knows no form window.
void TKeptPicture::DropFor(const QWidget& Widget) {
  if (auto* window = dynamic_cast<TFormWindowBase*>(Widget.window())) window->Picture.Drop();
}
