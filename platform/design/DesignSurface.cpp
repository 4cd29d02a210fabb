#include "platform/design/DesignSurface.h"

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/controls/Accessible.h"
#include "platform/controls/TForm.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/host/FormWindow.h"
#include "platform/host/HitTest.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
constexpr int HandleSize = 6;
constexpr int HandleOutside = 3;
// Finer grids are not drawn: their dots would grey the whole form.
constexpr int FinestGridDrawn = 4;

TShiftState ShiftOf(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons) {
  TShiftState shift = 0;
  if (Keys & Qt::ShiftModifier) shift |= ssShift;
  if (Keys & Qt::ControlModifier) shift |= ssCtrl;
  if (Keys & Qt::AltModifier) shift |= ssAlt;
  if (Buttons & Qt::LeftButton) shift |= ssLeft;
  if (Buttons & Qt::RightButton) shift |= ssRight;
  if (Buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

unsigned KeyCodeOf(int Key) {
  switch (Key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Space: return VK_SPACE;
    default: break;
  }
  if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
    return static_cast<unsigned>(Key);
  return 0;
}

QWidget* WindowOf(const TForm& Form) { return Form.Widget() ? Form.Widget()->Widget.data() : nullptr; }
QWidget* ClientOf(const TForm& Form) { return Form.Widget() ? Form.Widget()->Client.data() : nullptr; }
}  // namespace

// Draws the marks at actual size; the pointer passes through it to the
// filter below.
class TDesignSurface::TMarksWidget : public QWidget {
public:
  TMarksWidget(QWidget* Parent, const TDesignSurface& Surface) : QWidget(Parent), FSurface(Surface) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    FSurface.PaintMarks(painter, ActualSizePercent, {width(), height()});
  }

private:
  const TDesignSurface& FSurface;
};

// The zoomed surface: a picture of the form's client area scaled, the marks
// over it. It covers the window below the menu bar and takes the pointer,
// which the filter hands on in page pixels.
class TDesignSurface::TZoomView : public QWidget {
public:
  TZoomView(QWidget* Parent, const TDesignSurface& Surface) : QWidget(Parent), FSurface(Surface) {
    // Opaque: the page's widgets below it are not painted for nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

  // The page's picture is taken again once the current event is handled
  // (the controls have their new places by then).
  void PictureSoon(QWidget* PageView) {
    update();
    if (FPending) return;
    FPending = true;
    QTimer::singleShot(0, this, [this, view = QPointer<QWidget>(PageView)] {
      FPending = false;
      if (!view) return;
      FPicture = view->grab(QRect(QPoint(0, 0), view->size()));
      update();
    });
  }

  // The zoomed page's size in shown pixels; the view shows the part of it
  // from Scroll on.
  void SetWhole(QSize Value) {
    FWhole = Value;
    ScrollTo(FScroll);
  }
  QPoint Scroll() const { return FScroll; }

  // The wheel scrolls a zoomed page larger than the window (sideways with
  // Shift or a sideways wheel).
  void Wheel(const QWheelEvent& Event) {
    const QPoint delta = Event.angleDelta();
    const bool sideways = (Event.modifiers() & Qt::ShiftModifier) || std::abs(delta.x()) > std::abs(delta.y());
    const int notches = sideways && delta.x() != 0 ? delta.x() : delta.y();
    const int by = -notches * WheelStep / 120;
    ScrollTo(FScroll + (sideways ? QPoint(by, 0) : QPoint(0, by)));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.translate(-FScroll);
    const int percent = FSurface.Zoom();
    if (!FPicture.isNull()) {
      const QSize page = FPicture.deviceIndependentSize().toSize();
      painter.setRenderHint(QPainter::SmoothPixmapTransform, percent < ActualSizePercent);
      painter.drawPixmap(QRect(0, 0, ShownOf(page.width(), percent), ShownOf(page.height(), percent)), FPicture);
    }
    const TPoint area = PageOf(TPoint{FWhole.width(), FWhole.height()}, percent);
    FSurface.PaintMarks(painter, percent, area);
  }

private:
  // Shown pixels a notch of the wheel scrolls.
  static constexpr int WheelStep = 48;

  void ScrollTo(QPoint At) {
    const QPoint most(std::max(0, FWhole.width() - width()), std::max(0, FWhole.height() - height()));
    const QPoint scroll(std::clamp(At.x(), 0, most.x()), std::clamp(At.y(), 0, most.y()));
    if (scroll == FScroll) return;
    FScroll = scroll;
    update();
  }

  const TDesignSurface& FSurface;
  QPixmap FPicture;
  bool FPending = false;
  QSize FWhole;
  QPoint FScroll;
};

void TDesignSurface::PaintMarks(QPainter& Painter, int Percent, TPoint Area) const {
  const auto shown = [&](const TRect& R) { return ShownOf(R, Percent); };
  const auto frame = [&](const TRect& R, const QPen& Pen) {
    if (R.Right <= R.Left || R.Bottom <= R.Top) return;
    const TRect r = shown(R);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
  };
  // Finer grids are not drawn: their dots would grey the whole form.
  if (FGridStep > 0 && ShownOf(FGridStep, Percent) >= FinestGridDrawn) {
    QVector<QPoint> dots;
    for (int y = 0; y < Area.Y; y += FGridStep)
      for (int x = 0; x < Area.X; x += FGridStep) dots.append(QPoint(ShownOf(x, Percent), ShownOf(y, Percent)));
    Painter.setPen(QColor(96, 96, 96, 160));
    Painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
  }
  bool first = true;
  for (const TRect& r : FChosen) {
    const QColor colour = first ? QColor(Qt::black) : QColor(Qt::gray);
    first = false;
    for (int h = 0; h < 8; ++h) {
      const TRect g = HandleRect(shown(r), h);
      Painter.fillRect(QRect(g.Left, g.Top, g.Right - g.Left, g.Bottom - g.Top), colour);
    }
  }
  frame(FOutline, QPen(QColor(0, 0, 160), 1, Qt::DashLine));
  frame(FBand, QPen(Qt::black, 1, Qt::DotLine));
}

// Takes every pointer and key event of the form's window before the
// toolkit's widgets and the pointer router see it.
class TDesignSurface::TInputFilter : public QObject {
public:
  explicit TInputFilter(TDesignSurface& Surface) : FSurface(Surface) {}

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    auto* widget = qobject_cast<QWidget*>(Watched);
    QWidget* window = WindowOf(FSurface.FForm);
    if (!widget || !window || widget->window() != window) return false;
    switch (Event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: Pointer(static_cast<QMouseEvent*>(Event)); return true;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(Event);
        const unsigned code = KeyCodeOf(key->key());
        const TShiftState shift = ShiftOf(key->modifiers(), Qt::NoButton);
        Platform::Guarded(&FSurface.FForm, [&] { FSurface.FListener.DesignKey(code, shift); });
        return true;
      }
      case QEvent::Close:
        if (widget == window) {
          Event->ignore();
          return true;
        }
        return false;
      case QEvent::Paint:
        if (widget != FSurface.FMarks && widget != FSurface.FZoomView) PaintedSoon();
        return false;
      case QEvent::Wheel:
        if (FSurface.FZoomView) FSurface.FZoomView->Wheel(*static_cast<QWheelEvent*>(Event));
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverMove:
      case QEvent::HoverLeave:
      case QEvent::ToolTip: return true;
      case QEvent::Resize:
        if (widget == ClientOf(FSurface.FForm) && FSurface.FMarks) FSurface.FMarks->setGeometry(widget->rect());
        if (widget == window) FSurface.WindowResized();
        return false;
      default: return false;
    }
  }

private:
  void Pointer(const QMouseEvent* Event) {
    TDesignPointer p;
    switch (Event->type()) {
      case QEvent::MouseButtonPress: p.Kind = TDesignPointerKind::Press; break;
      case QEvent::MouseButtonRelease: p.Kind = TDesignPointerKind::Release; break;
      case QEvent::MouseButtonDblClick: p.Kind = TDesignPointerKind::DoubleClick; break;
      default: p.Kind = TDesignPointerKind::Move; break;
    }
    p.Button = Event->button() == Qt::RightButton ? mbRight : Event->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    p.Shift = ShiftOf(Event->modifiers(), Event->buttons());
    const QPoint g = Event->globalPosition().toPoint();
    if (TZoomView* zoomed = FSurface.FZoomView) {
      const QPoint at = zoomed->mapFromGlobal(g) + zoomed->Scroll();
      p.Shown = {at.x(), at.y()};
      p.Client = PageOf(p.Shown, FSurface.FZoom);
    } else {
      p.Client = FSurface.FForm.ScreenToClient({g.x(), g.y()});
      p.Shown = p.Client;
    }
    Platform::Guarded(&FSurface.FForm, [&] { FSurface.FListener.DesignPointer(p); });
  }

  // One notice after the paints the toolkit has queued now.
  void PaintedSoon() {
    if (FPaintPending) return;
    FPaintPending = true;
    QTimer::singleShot(0, this, [this] {
      FPaintPending = false;
      Platform::Guarded(&FSurface.FForm, [&] { FSurface.FListener.DesignPainted(); });
    });
  }

  TDesignSurface& FSurface;
  bool FPaintPending = false;
};

namespace {
// A window manager sizes a window in many steps while the user drags its
// frame: the size counts once it has held this long.
constexpr int SizeRestMs = 250;
}  // namespace

TDesignSurface::TDesignSurface(TForm& Form, TDesignListener& Listener)
    : FForm(Form),
      FListener(Listener),
      FFilter(std::make_unique<TInputFilter>(*this)),
      FSizeRest(std::make_unique<QTimer>()) {
  FSizeRest->setSingleShot(true);
  FSizeRest->setInterval(SizeRestMs);
  QObject::connect(FSizeRest.get(), &QTimer::timeout, [this] { TellSizeAtRest(); });
  QCoreApplication::instance()->installEventFilter(FFilter.get());
  if (QWidget* client = ClientOf(FForm)) {
    FMarks = new TMarksWidget(client, *this);
    FMarks->setGeometry(client->rect());
    FMarks->show();
    FMarks->raise();
  }
}

TDesignSurface::~TDesignSurface() {
  QCoreApplication::instance()->removeEventFilter(FFilter.get());
  // The form may end before or after its surface: the marks go with the
  // client widget when the form ends first.
  if (QWidget* client = ClientOf(FForm); client && FMarks && FMarks->parent() == client) delete FMarks;
  if (auto* window = dynamic_cast<TFormWindow*>(WindowOf(FForm));
      window && FZoomView && FZoomView->parent() == window) {
    delete FZoomView;
    window->LaidOutSize = QSize();
  }
}

void TDesignSurface::WindowResized() {
  // Sizes given while the window is not yet on the screen are the window
  // manager's placing it, not the user's.
  const auto* window = static_cast<const TFormWindowBase*>(WindowOf(FForm));
  if (!window || !window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()) return;
  FSizeRest->start();
}

void TDesignSurface::TellSizeAtRest() {
  const auto* window = static_cast<const TFormWindowBase*>(WindowOf(FForm));
  // Maximised or minimised, the window's size is not one for the page.
  if (!window || !window->isVisible() || window->windowState() != Qt::WindowNoState) return;
  if (FZoom != ActualSizePercent) {
    // Zoomed, the window's size is the zoom's: a size the user gives it would
    // be a page size only after rounding, so it is given back once (a window
    // manager that keeps its own size is not fought).
    const bool kept = window->width() == FZoomedSize.X && window->height() == FZoomedSize.Y;
    if (!kept && !FZoomRestored) FitWindowToZoom();
    FZoomRestored = !kept;
    return;
  }
  const QSize outer = window->OuterGeometry().size();
  if (outer.width() == FForm.Width() && outer.height() == FForm.Height()) return;
  Platform::Guarded(&FForm, [&] { FListener.DesignSized(outer.width(), outer.height()); });
}

TPoint TDesignSurface::WindowPlace() const {
  const auto* window = static_cast<const TFormWindowBase*>(WindowOf(FForm));
  if (!window) return {FForm.Left(), FForm.Top()};
  const QPoint corner = window->OuterGeometry().topLeft();
  return {corner.x(), corner.y()};
}

void TDesignSurface::Show(std::optional<TPoint> Place) {
  // The window is shown without the form's Visible, which belongs to the page.
  auto* window = static_cast<TFormWindowBase*>(WindowOf(FForm));
  if (!window) return;
  if (Place && !window->isVisible()) {
    const QMargins frame = window->Frame();
    window->setGeometry(QRect(QPoint(Place->X + frame.left(), Place->Y + frame.top()), window->size()));
  }
  window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  window->show();
  window->raise();
  window->activateWindow();
  if (TWindowSystem* system = TWindowSystem::Current()) system->FormRaised(FForm);
  if (FMarks) FMarks->raise();
}

TControl* TDesignSurface::ControlAt(TPoint Client) const {
  return Platform::ControlAtClientPoint(&FForm, Client, true);
}

TRect TDesignSurface::BoundsInForm(const TControl& Control) const {
  if (&Control == &FForm) return Rect(0, 0, FForm.ClientWidth(), FForm.ClientHeight());
  const TPoint origin = FForm.ScreenToClient(Control.ClientToScreen({0, 0}));
  return Rect(origin.X, origin.Y, origin.X + Control.Width(), origin.Y + Control.Height());
}

void TDesignSurface::SetMarks(const std::vector<TRect>& Chosen, const TRect& Band) {
  FChosen = Chosen;
  FBand = Band;
  if (!FMarks) return;
  // Windowed controls added since come above the marks otherwise.
  FMarks->raise();
  FMarks->update();
  // Zoomed, every change of the page comes with new marks: its picture is
  // taken again (the page's widgets under the view are not painted).
  if (FZoomView) FitWindowToZoom();
}

void TDesignSurface::SetGrid(int Step) {
  if (Step == FGridStep) return;
  FGridStep = Step;
  if (FMarks) FMarks->update();
  if (FZoomView) FZoomView->update();
}

void TDesignSurface::SetOutline(const TRect& Outline) {
  if (Outline == FOutline) return;
  FOutline = Outline;
  if (FMarks) FMarks->update();
  if (FZoomView) FZoomView->update();
}

namespace {
// The page's client area below the menu bar, when the window has its page's size.
QSize PageClientSize(const TForm& Form, const QMargins& Frame, int MenuHeight) {
  return QSize(std::max(0, Form.Width() - Frame.left() - Frame.right()),
               std::max(0, Form.Height() - Frame.top() - Frame.bottom() - MenuHeight));
}

// Room for the window's client area below its menu bar, on its screen's work area.
TPoint ClientRoom(const QWidget& Window, const QMargins& Frame, int MenuHeight) {
  const QScreen* screen = Window.screen();
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QRect area = screen->availableGeometry();
  return {area.width() - Frame.left() - Frame.right(), area.height() - Frame.top() - Frame.bottom() - MenuHeight};
}

// A zoomed window that would reach past the work area is moved onto it: the
// zoom is for seeing the page, and its place is no value of the page.
void KeepOnWorkArea(TFormWindow& Window) {
  const QScreen* screen = Window.screen();
  if (!screen || !Window.isVisible()) return;
  const QRect area = screen->availableGeometry(), outer = Window.OuterGeometry();
  const TPoint by = MoveOntoArea(Bounds(outer.x(), outer.y(), outer.width(), outer.height()),
                                 Bounds(area.x(), area.y(), area.width(), area.height()));
  if (by.X != 0 || by.Y != 0) Window.move(Window.pos() + QPoint(by.X, by.Y));
}
}  // namespace

void TDesignSurface::SetZoom(int Percent) {
  Percent = std::max(1, Percent);
  if (Percent == FZoom) return;
  FZoom = Percent;
  FZoomRestored = false;
  FitWindowToZoom();
}

int TDesignSurface::FitZoom() const {
  const auto* window = dynamic_cast<const TFormWindow*>(WindowOf(FForm));
  if (!window) return ActualSizePercent;
  // The page's client area and the controls reaching past it (not the
  // window's, which a window manager may have made smaller).
  const QMargins frame = window->Frame();
  const QSize page = PageClientSize(FForm, frame, window->MenuHeight);
  const TPoint extent = FForm.AutoScroll() ? FForm.ScrollExtent() : TPoint{0, 0};
  const TPoint whole{std::max(page.width(), extent.X), std::max(page.height(), extent.Y)};
  return FitPercent(whole, ClientRoom(*window, frame, window->MenuHeight));
}

void TDesignSurface::FitWindowToZoom() {
  auto* window = dynamic_cast<TFormWindow*>(WindowOf(FForm));
  if (!window) return;
  const QMargins frame = window->Frame();
  const int menu = window->MenuHeight;
  const QSize page = PageClientSize(FForm, frame, menu);
  if (FZoom == ActualSizePercent) {
    delete FZoomView;
    FZoomView = nullptr;
    window->LaidOutSize = QSize();
    window->resize(page.width(), page.height() + menu);
    window->LayoutFrame();
    if (FMarks) FMarks->show();
    return;
  }
  window->LaidOutSize = QSize(page.width(), page.height() + menu);
  window->LayoutFrame();
  // The zoomed view shows the whole client from its origin, scrolling by
  // itself: controls that reach past the page's client area are shown too.
  QWidget* client = ClientOf(FForm);
  const QSize whole = client ? client->size() : page;
  if (!FZoomView) {
    FZoomView = new TZoomView(window, *this);
    FZoomView->show();
  }
  // The marks are the zoomed view's now; they would be in its picture of the page.
  if (FMarks) FMarks->hide();
  const TPoint shown = ShownOf(TPoint{whole.width(), whole.height()}, FZoom);
  const TPoint room = ClientRoom(*window, frame, menu);
  const QSize wanted(std::min(shown.X, room.X), menu + std::min(shown.Y, room.Y));
  FZoomedSize = {wanted.width(), wanted.height()};
  if (window->size() != wanted) window->resize(wanted);
  KeepOnWorkArea(*window);
  FZoomView->setGeometry(0, menu, wanted.width(), wanted.height() - menu);
  FZoomView->SetWhole(QSize(shown.X, shown.Y));
  FZoomView->raise();
  if (client) FZoomView->PictureSoon(client);
}

int TDesignSurface::HandleUnder(const TRect& Marked, TPoint Shown) const {
  return HandleAt(Marked, Shown, FZoomView ? FZoom : ActualSizePercent);
}

int TDesignSurface::HandleAt(const TRect& Marked, TPoint Shown, int Percent) {
  return HandleAt(ShownOf(Marked, Percent), Shown);
}

TRect TDesignSurface::HandleRect(const TRect& Marked, int Handle, int Percent) {
  return HandleRect(ShownOf(Marked, Percent), Handle);
}

TRect TDesignSurface::HandleRect(const TRect& Marked, int Handle) {
  const int left = Marked.Left - HandleOutside, right = Marked.Right + HandleOutside - HandleSize;
  const int top = Marked.Top - HandleOutside, bottom = Marked.Bottom + HandleOutside - HandleSize;
  const int midX = (Marked.Left + Marked.Right - HandleSize) / 2, midY = (Marked.Top + Marked.Bottom - HandleSize) / 2;
  const TPoint corners[8] = {{left, top},     {midX, top},    {right, top},   {right, midY},
                             {right, bottom}, {midX, bottom}, {left, bottom}, {left, midY}};
  const TPoint c = corners[Handle & 7];
  return Rect(c.X, c.Y, c.X + HandleSize, c.Y + HandleSize);
}

int TDesignSurface::HandleAt(const TRect& Marked, TPoint Client) {
  for (int h = 0; h < 8; ++h)
    if (HandleRect(Marked, h).Contains(Client)) return h;
  return -1;
}
