#include "platform/toolkit/KeptPicture.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

void TakeRepaintRequests() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater); }

bool TKeptPicture::TLook::SameButActivation(const TLook& Other) const {
  return Size == Other.Size && Ratio == Other.Ratio && Focus == Other.Focus && UnderPointer == Other.UnderPointer &&
         KeyboardFocusChange == Other.KeyboardFocusChange;
}

bool TKeptPicture::TLook::operator==(const TLook& Other) const {
  return SameButActivation(Other) && Active == Other.Active && HasFocus == Other.HasFocus;
}

TKeptPicture::TLook TKeptPicture::LookOf(QWidget& Window) {
  TLook look;
  look.Size = Window.size();
  look.Ratio = Window.devicePixelRatioF();
  look.Active = Window.isActiveWindow();
  look.Focus = Window.focusWidget();
  look.HasFocus = look.Focus && look.Focus->hasFocus();
  look.UnderPointer = Window.underMouse();
  look.KeyboardFocusChange = Window.testAttribute(Qt::WA_KeyboardFocusChange);
  return look;
}

bool TKeptPicture::Enabled() {
  static const bool enabled = !std::getenv("SETTINGS_NO_KEPT_PICTURE");
  return enabled;
}

void TKeptPicture::Keep(QWidget& Window) {
  FState = TState::None;
  if (!Enabled()) return;
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  const QWindow* handle = Window.windowHandle();
  if (!Window.isVisible() || !handle || !handle->isExposed() || !Window.testAttribute(Qt::WA_Mapped)) return;
  // The repaints the window still owes go into the backing store first.
  TakeRepaintRequests();
  QCoreApplication::sendPostedEvents(&Window, QEvent::UpdateRequest);
  QBackingStore* store = Window.backingStore();
  const auto* surface = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  if (!surface || surface->isNull() || surface->depth() % 8 != 0) return;
  const qreal ratio = surface->devicePixelRatio();
  const QSize size = (QSizeF(Window.size()) * ratio).toSize();
  if (size.isEmpty() || !surface->rect().contains(QRect(QPoint(0, 0), size))) return;
  // The same buffer serves every hide: fresh pages cost more than the copy.
  if (FPicture.size() != size || FPicture.format() != surface->format()) FPicture = QImage(size, surface->format());
  const size_t rowBytes = static_cast<size_t>(size.width()) * static_cast<size_t>(surface->depth() / 8);
  for (int y = 0; y < size.height(); ++y) std::memcpy(FPicture.scanLine(y), surface->constScanLine(y), rowBytes);
  FPicture.setDevicePixelRatio(ratio);
  FLook = LookOf(Window);
  FState = TState::Kept;
}

void TKeptPicture::Drop() {
  if (FPaused) return;
  if (FState == TState::Kept || FState == TState::Armed) FState = TState::None;
}

void TKeptPicture::Shown() {
  if (FState == TState::Kept) FState = TState::Armed;
}

bool TKeptPicture::Harmless(const QWidget& Widget, const QWidget& Window, const QEvent& Event) {
  switch (Event.type()) {
    // Showing, hiding, activation, focus and the pointer: what they change in
    // the picture is part of its look.
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    // Requests and notes that draw nothing by themselves (a repaint they
    // lead to is a paint, met as such).
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::MetaCall:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethodQuery:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::Close:
    // The frame's title and icon are not in the client's picture.
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange: return true;
    // The window's own place, state, size and stacking (its size is part of
    // the look); a child that moves, changes size, comes, goes or is raised
    // changes the picture.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::WindowStateChange:
    case QEvent::ZOrderChange: return &Widget == &Window;
    default: return false;
  }
}

bool TKeptPicture::Filter(QWidget& Widget, QWidget& Window, QEvent& Event, unsigned Serial) {
  if (Event.type() != QEvent::Paint) {
    if ((FState == TState::Kept || FState == TState::Armed) && !Harmless(Widget, Window, Event)) Drop();
    return false;
  }
  switch (FState) {
    case TState::Armed: {
      // A shown window is painted whole: its first paint, in the look the
      // picture was taken in, starts answering; the rest of the pass follows
      // at once, with no other event between.
      const TLook now = LookOf(Window);
      const bool same = now == FLook;
      // A window the window manager has yet to activate (or has activated
      // since) differs only where the focus is drawn, when its colours are
      // the same active or not: the focused widget paints itself, and paints
      // again as the focus comes in or goes.
      if (!same && !(now.SameButActivation(FLook) && Window.palette().isEqual(QPalette::Active, QPalette::Inactive))) {
        FState = TState::None;
        return false;
      }
      FState = TState::Answering;
      FSerial = Serial;
      FPaintsItself = same ? nullptr : now.Focus;
      // The pass is over at the next event at the latest, or once the
      // events queued now are handled (a window grabbed in between paints).
      QMetaObject::invokeMethod(
          &Window, [this] { FState = FState == TState::Answering ? TState::None : FState; }, Qt::QueuedConnection);
      [[fallthrough]];
    }
    case TState::Answering:
      if (Serial != FSerial) {
        FState = TState::None;
        return false;
      }
      if (FPaintsItself && (FPaintsItself == &Widget || FPaintsItself->isAncestorOf(&Widget))) return false;
      Answer(Widget, Window);
      return true;
    case TState::None:
    case TState::Kept: return false;
  }
  return false;
}

void TKeptPicture::Answer(QWidget& Widget, QWidget& Window) {
  // Every widget draws its own part of the picture (the window's background
  // and the children's backgrounds are filled before their paints), clipped
  // to what it was asked to paint.
  const QPoint at = Widget.mapTo(&Window, QPoint(0, 0));
  const qreal ratio = FPicture.devicePixelRatio();
  QPainter painter(&Widget);
  painter.drawImage(QPointF(0, 0), FPicture,
                    QRectF(at.x() * ratio, at.y() * ratio, Widget.width() * ratio, Widget.height() * ratio));
}
