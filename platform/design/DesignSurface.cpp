#include "platform/design/DesignSurface.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/controls/Accessible.h"
#include "platform/controls/TForm.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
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

// Draws the marks; the pointer passes through it to the filter below.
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
    PaintGrid(painter);
    bool first = true;
    for (const TRect& r : FSurface.FChosen) {
      const QColor colour = first ? QColor(Qt::black) : QColor(Qt::gray);
      first = false;
      for (int h = 0; h < 8; ++h) {
        const TRect g = HandleRect(r, h);
        painter.fillRect(QRect(g.Left, g.Top, g.Right - g.Left, g.Bottom - g.Top), colour);
      }
    }
    const TRect& outline = FSurface.FOutline;
    if (outline.Right > outline.Left && outline.Bottom > outline.Top) {
      painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(outline.Left, outline.Top, outline.Right - outline.Left - 1, outline.Bottom - outline.Top - 1);
    }
    const TRect& band = FSurface.FBand;
    if (band.Right > band.Left && band.Bottom > band.Top) {
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(band.Left, band.Top, band.Right - band.Left - 1, band.Bottom - band.Top - 1);
    }
  }

private:
  void PaintGrid(QPainter& Painter) {
    const int step = FSurface.FGridStep;
    if (step < FinestGridDrawn) return;
    QVector<QPoint> dots;
    for (int y = 0; y < height(); y += step)
      for (int x = 0; x < width(); x += step) dots.append(QPoint(x, y));
    Painter.setPen(QColor(96, 96, 96, 160));
    Painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
  }

  const TDesignSurface& FSurface;
};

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
        if (widget != FSurface.FMarks) PaintedSoon();
        return false;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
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
    p.Client = FSurface.FForm.ScreenToClient({g.x(), g.y()});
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
}

void TDesignSurface::SetGrid(int Step) {
  if (Step == FGridStep) return;
  FGridStep = Step;
  if (FMarks) FMarks->update();
}

void TDesignSurface::SetOutline(const TRect& Outline) {
  if (Outline == FOutline) return;
  FOutline = Outline;
  if (FMarks) FMarks->update();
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
