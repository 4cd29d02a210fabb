#include "platform/toolkit/FormWindowBase.h"

#include <unordered_set>

namespace {
// Every form window from the end of its construction to the start of its
// destruction (when a dynamic_cast would find it too).
std::unordered_set<const QWidget*>& LiveWindows() {
  static std::unordered_set<const QWidget*> windows;
  return windows;
}
}  // namespace

TFormWindowBase::TFormWindowBase() : QWidget(nullptr, Qt::Window) { LiveWindows().insert(this); }

TFormWindowBase::~TFormWindowBase() { LiveWindows().erase(this); }

TFormWindowBase* TFormWindowBase::Of(const QWidget* Widget) {
  if (!Widget || !LiveWindows().contains(Widget)) return nullptr;
  return static_cast<TFormWindowBase*>(const_cast<QWidget*>(Widget));
}

// Beside the window's face rather than with the picture: the kept picture
// knows no form window.
void TKeptPicture::DropFor(const QWidget& Widget) {
  if (auto* window = TFormWindowBase::Of(Widget.window())) window->Picture.Drop();
}
