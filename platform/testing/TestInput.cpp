/*
 * Turns screen points, key names and menu items into toolkit events on live widgets, and reads
 * back what those widgets show. Pointer calls set the cursor, route the point through the
 * application's pointer router, then ask PressTarget for the widget to hit; keys go to the widget
 * KeyTarget picks. Once a target is found, these calls drain the event queue before returning, so
 * a test sees the queued effects too. Idle, WaitUntil and RunFor instead keep the loop turning
 * until a count, a condition or a time is reached.
 */
#include "platform/testing/TestInput.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <sstream>

#include "platform/application/TApplication.h"
#include "platform/controls/Menus.h"
#include "platform/controls/TForm.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/graphics/TBitmap.h"
#include "platform/host/FormWindow.h"
#include "platform/host/HitTest.h"
#include "platform/host/PointerRouter.h"
#include "platform/toolkit/MenuImpl.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
QPoint Q(TPoint P) { return {P.X, P.Y}; }

// The toolkit widget that receives a press at the point: the widget of the
// control our routing finds (disabled controls let it through), then, inside
// native widgets such as push buttons and group boxes, the child under it.
QWidget* PressTarget(TPoint Screen, QPoint& Local) {
  TForm* form = Platform::FormAt(Screen);
  if (!form) return nullptr;
  TControl* target = Platform::DeepestControlAt(form, Screen, false);
  auto* win = dynamic_cast<TWinControl*>(target);
  // A control without a widget of its own is pressed through its parent's widget.
  if (!win) win = target->Parent();
  QWidget* w = win && win->Widget() ? win->Widget()->Client.data() : nullptr;
  if (!w) return nullptr;
  Local = w->mapFromGlobal(Q(Screen));
  const auto* frame = dynamic_cast<const TFormWindow*>(w->window());
  // The client host's rectangle can hold a point that the visible view does not, so a form's
  // client must pass both tests; for other widgets the rectangle is enough.
  const bool shown = !frame || frame->Client != w || frame->ViewOnScreen().contains(Q(Screen));
  if (!w->rect().contains(Local) || !shown) {  // the menu bar, a scroll bar or the frame of a form
    w = w->window();
    Local = w->mapFromGlobal(Q(Screen));
  }
  if (QWidget* child = w->childAt(Local)) {
    bool ours = false;
    // Walks from the child up to w. If a widget on the way belongs to a control, the routing above
    // has already passed that control over, and descending would undo its choice; only a native
    // widget's inner parts are entered.
    for (QWidget* p = child; p && p != w; p = p->parentWidget())
      if (ControlOfWidget(p)) ours = true;
    if (!ours) {
      w = child;
      Local = w->mapFromGlobal(Q(Screen));
    }
  }
  return w;
}

// Without a focused widget the active window gets the key, and without that a showing form.
QWidget* KeyTarget() {
  if (QWidget* f = QApplication::focusWidget()) return f;
  if (QWidget* a = QApplication::activeWindow()) return a;
  // This is the global Screen; in the pointer functions a parameter of the same name hides it.
  if (!Screen) return nullptr;
  // The topmost visible form.
  for (int i = Screen->FormCount() - 1; i >= 0; --i)
    if (Screen->Forms(i)->Showing()) return Screen->Forms(i)->Widget()->Widget;
  return nullptr;
}
}  // namespace

namespace TestInput {

void MoveMouse(TPoint Screen) {
  QCursor::setPos(Q(Screen));
  ProcessEvents();
  // Routed explicitly after the queue is drained, so enter and leave do not depend on the toolkit
  // reporting a move for setPos.
  Application->PointerRouter().Route(Screen);
}

namespace {
// Moves to the point and presses and releases a button there with keys held,
// as a real mouse does; with Double the second press is the double-click press.
void PressAndRelease(TPoint Screen, bool Double, Qt::MouseButton Button = Qt::LeftButton,
                     Qt::KeyboardModifiers Keys = Qt::NoModifier) {
  MoveMouse(Screen);
  QPoint local;
  QWidget* w = PressTarget(Screen, local);
  if (!w) return;
  // A handler may destroy the widget, for example by closing its form. The guard then turns null
  // and the remaining events of the sequence are skipped.
  QPointer<QWidget> guard(w);
  QTest::mousePress(w, Button, Keys, local);
  if (guard) QTest::mouseRelease(w, Button, Keys, local);
  if (Double) {
    if (guard) QTest::mouseDClick(w, Button, Keys, local);
    if (guard) QTest::mouseRelease(w, Button, Keys, local);
  }
  ProcessEvents();
}
}  // namespace

void Click(TPoint Screen, bool Shift) {
  PressAndRelease(Screen, false, Qt::LeftButton, Shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void RightClick(TPoint Screen, bool Shift) {
  PressAndRelease(Screen, false, Qt::RightButton, Shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void DoubleClick(TPoint Screen) { PressAndRelease(Screen, true); }

void Drag(TPoint From, TPoint To) {
  MoveMouse(From);
  QPoint local;
  QWidget* w = PressTarget(From, local);
  if (!w) return;
  QPointer<QWidget> guard(w);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, local);
  // The toolkit keeps sending to the pressed widget while the button is down.
  QCursor::setPos(Q(To));
  ProcessEvents();
  Application->PointerRouter().Route(To);
  // The release goes to the pressed widget even when To lies outside it, so its local point may be
  // negative: with the widget's origin at 100,100 and To at 90,120 it is -10,20.
  if (guard) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(Q(To)));
  ProcessEvents();
}

void Wheel(TPoint Screen, int Notches) {
  MoveMouse(Screen);
  QPoint local;
  QWidget* w = PressTarget(Screen, local);
  // A widget that does not take the wheel hands it to its parent, as the
  // toolkit does with the wheel of a real mouse.
  for (int i = 0; i < std::abs(Notches); ++i)
    for (QWidget* target = w; target; target = target->isWindow() ? nullptr : target->parentWidget()) {
      // A wheel notch is 120 units, so Notches = -3 sends three events of -120 each. Every target
      // gets a new event, because the position is local to it and the accepted flag must start
      // afresh.
      QWheelEvent wheel(target->mapFromGlobal(Q(Screen)), Q(Screen), QPoint(), QPoint(0, Notches > 0 ? 120 : -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(target, &wheel);
      if (wheel.isAccepted()) break;
    }
  ProcessEvents();
}

void PressKey(const std::string& Key) {
  Qt::KeyboardModifiers mods;
  std::string name = Key;
  // Strips one modifier per round: "Ctrl+Shift+Left" collects Ctrl, then Shift, and leaves "Left".
  // A prefix that is none of the three is dropped silently. Every '+' separates, so the plus key
  // itself cannot be named.
  for (;;) {
    const size_t plus = name.find('+');
    if (plus == std::string::npos) break;
    const std::string mod = name.substr(0, plus);
    if (mod == "Alt") mods |= Qt::AltModifier;
    if (mod == "Ctrl") mods |= Qt::ControlModifier;
    if (mod == "Shift") mods |= Qt::ShiftModifier;
    name = name.substr(plus + 1);
  }
  // Function keys count from F1: "F4" gives Key_F1 + 4 - 1. What follows the F must start with a
  // number, or stoi throws; a lone "F" is the letter. Letters are uppercased to match the
  // toolkit's key codes, so "a" and "A" are the same key and neither implies Shift.
  Qt::Key key = Qt::Key_unknown;
  if (name == "Return")
    key = Qt::Key_Return;
  else if (name == "Escape")
    key = Qt::Key_Escape;
  else if (name == "Space")
    key = Qt::Key_Space;
  else if (name == "Tab")
    key = Qt::Key_Tab;
  else if (name == "Delete")
    key = Qt::Key_Delete;
  else if (name == "Left")
    key = Qt::Key_Left;
  else if (name == "Right")
    key = Qt::Key_Right;
  else if (name == "Up")
    key = Qt::Key_Up;
  else if (name == "Down")
    key = Qt::Key_Down;
  else if (name.size() >= 2 && name[0] == 'F')
    key = static_cast<Qt::Key>(Qt::Key_F1 + std::stoi(name.substr(1)) - 1);
  else if (name.size() == 1)
    key = static_cast<Qt::Key>(QChar(name[0]).toUpper().unicode());
  QWidget* target = KeyTarget();
  // A name that matched nothing is ignored without a sign to the caller.
  if (!target || key == Qt::Key_unknown) return;
  QTest::keyClick(target, key, mods);
  ProcessEvents();
}

TPoint CenterOf(const TControl* Control) {
  return Control->ClientToScreen({Control->ClientWidth() / 2, Control->ClientHeight() / 2});
}

void ChooseMenu(TMenuItem* Item) {
  if (!Item) return;
  // An entry with sub-items has its Click run directly, inside the exception boundary; a leaf goes
  // through its toolkit action, so whatever is connected to that action runs.
  if (Item->Count() > 0)
    Platform::Guarded(Item, [Item] { Item->Click(); });
  else if (QAction* a = Item->ImplPtr()->Action)
    a->trigger();
  ProcessEvents();
}

std::vector<std::string> ShownMenuEntries(const TMenuItem* Item) {
  std::vector<std::string> out;
  if (!Item) return out;
  QWidget* container = nullptr;
  // Only an item without a parent can stand for the menu bar, and only when its menu is a main
  // menu; other items are read from their own sub-menu.
  if (auto* bar = dynamic_cast<const TMainMenu*>(Item->Parent() ? nullptr : Item->Menu()))
    container = bar->ImplPtr()->Bar;
  else
    container = Item->ImplPtr()->Menu;
  if (!container) return out;
  for (QAction* a : container->actions()) {
    if (!a->isVisible()) continue;
    // A separator is "-", followed by any text the style would draw beside its line.
    std::string text = a->isSeparator() ? "-" + a->text().toStdString() : a->text().toStdString();
    // Both marks can appear, in this order: a checked and disabled "Grid" reads "Grid [x] [-]".
    if (a->isChecked()) text += " [x]";
    if (!a->isEnabled()) text += " [-]";
    out.push_back(text);
  }
  return out;
}

void CloseBox(TForm* Form) {
  if (!Form || !Form->Widget() || !Form->Widget()->Widget) return;
  QCloseEvent event;
  // Sending the event runs only the window's own close handling; QWidget::close would also hide
  // the window once the event is accepted.
  QApplication::sendEvent(Form->Widget()->Widget, &event);
  ProcessEvents();
}

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void SendToolkitEvent(const TWinControl* Control, const std::string& Kind) {
  QWidget* widget = Control && Control->Widget() ? Control->Widget()->Widget.data() : nullptr;
  if (!widget) return;
  // Each call registers a new event number, so no handler can have a case for it.
  QEvent event(Kind == "style" ? QEvent::StyleChange : static_cast<QEvent::Type>(QEvent::registerEventType()));
  QCoreApplication::sendEvent(widget, &event);
}

bool WindowBelongsTo(const TForm& Form, const TForm& Owner) {
  const QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr;
  const QWidget* o = Owner.Widget() ? Owner.Widget()->Widget.data() : nullptr;
  // Native windows exist only once created, so a form without one yields false. Only the direct
  // transient parent counts, not an owner further up.
  return w && o && w->windowHandle() && o->windowHandle() && w->windowHandle()->transientParent() == o->windowHandle();
}

void WindowSystemActivates(const TForm& Form) {
  if (QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr) QApplication::setActiveWindow(w->window());
  ProcessEvents();
}

bool WindowStaysOnTop(const TForm& Form) {
  const QWidget* w = Form.Widget() ? Form.Widget()->Widget.data() : nullptr;
  return w && w->windowHandle() && (w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

int LiveWidgetCount() { return static_cast<int>(QApplication::allWidgets().size()); }

std::string PointerShapeAt(TPoint Screen) {
  Qt::CursorShape shape = Qt::ArrowCursor;
  // The window on top by our own z-order (the toolkit's answer is unreliable where windows overlap).
  if (TForm* form = Platform::FormAt(Screen)) {
    QWidget* top = form->Widget()->Widget;
    QWidget* w = top->childAt(top->mapFromGlobal(QPoint(Screen.X, Screen.Y)));
    // childAt finds nothing over the window's bare area, so the search starts at the window there.
    // The nearest widget with a cursor set on it wins; if none has one, the arrow stays.
    for (w = w ? w : top; w; w = w->parentWidget())
      if (w->testAttribute(Qt::WA_SetCursor)) {
        shape = w->cursor().shape();
        break;
      }
  }
  switch (shape) {
    case Qt::PointingHandCursor: return "PointingHand";
    case Qt::IBeamCursor: return "IBeam";
    case Qt::CrossCursor: return "Cross";
    case Qt::WaitCursor: return "Wait";
    case Qt::BusyCursor: return "Busy";
    case Qt::ForbiddenCursor: return "Forbidden";
    case Qt::SizeAllCursor: return "SizeAll";
    case Qt::SizeHorCursor: return "SizeHor";
    case Qt::SizeVerCursor: return "SizeVer";
    case Qt::WhatsThisCursor: return "WhatsThis";
    case Qt::BlankCursor: return "Blank";
    case Qt::ArrowCursor: return "Arrow";
    default: return "Other";
  }
}

std::string ShownToolTip() { return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string(); }

void Idle() {
  const unsigned long long before = Application->IdleCount();
  // Waiting for more events blocks on an empty queue, so the application must wake the loop after
  // its idle moment for the count to be compared again.
  Application->SetWakeAfterIdle(true);
  while (Application->IdleCount() == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Application->SetWakeAfterIdle(false);
}

bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!Condition()) {
    // Asked once more at the deadline, so a condition that came true at the last moment still
    // counts. With a timeout of 0 no events are run at all.
    if (clock.elapsed() >= TimeoutMs) return Condition();
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

void RunFor(int Ms) {
  QEventLoop loop;
  QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
  loop.exec();
}

namespace {
void ToBitmap(const QImage& Source, TBitmap& Into) {
  // One opaque format whatever the source, so alpha is dropped. A null image has size 0 by 0 and
  // leaves an empty bitmap.
  const QImage image = Source.convertToFormat(QImage::Format_RGB32);
  Into.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      Into.SetPixel(x, y, RGB(qRed(c), qGreen(c), qBlue(c)));
    }
}
}  // namespace

void ShownClient(const TWinControl* Control, TBitmap& Into) {
  // Emptied first, so a control without a native window leaves no earlier picture behind.
  Into.SetSize(0, 0);
  QWidget* w = Control && Control->Widget() ? Control->Widget()->Client.data() : nullptr;
  if (!w || !w->window()->windowHandle()) return;
  // The grab is taken from the top-level window, so the client's offset within it is needed.
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  QScreen* screen = w->window()->windowHandle()->screen();
  ToBitmap(screen->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage(), Into);
}

void GrabClient(const TWinControl* Control, const TRect& Area, TBitmap& Into) {
  Into.SetSize(0, 0);
  QWidget* w = Control && Control->Widget() ? Control->Widget()->Client.data() : nullptr;
  if (!w) return;
  // Rendering the widget needs no native window, unlike ShownClient.
  ToBitmap(w->grab(QRect(Area.Left, Area.Top, Area.Width(), Area.Height())).toImage(), Into);
}

}  // namespace TestInput
