// A form's top-level window: menu bar, scrolling client area, frame and
// placement on the screen, keyboard shortcuts of the form.
#include "platform/host/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/controls/StdCtrls.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/host/GraphicFocus.h"
#include "platform/host/PointerRouter.h"
#include "platform/host/StayOnTopPause.h"
#include "platform/toolkit/WidgetHandle.h"
#include "platform/toolkit/WindowFrames.h"

TFormWindow::TFormWindow(TForm* AForm, QWidget* AClient) {
  Form = AForm;
  View = new QWidget(this);
  Client = AClient;
  Client->setParent(View);
  SetControlOfWidget(this, AForm);
  setFocusPolicy(Qt::NoFocus);
  FRefill.setSingleShot(true);
  FRefill.setInterval(50);
  QObject::connect(&FRefill, &QTimer::timeout, this, [this] { RefillWorkArea(); });
}

QMargins TFormWindow::Frame() const {
  // A maximised window's frame says nothing about its frame once restored.
  const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (FFrameSeen && (maximised || !FRealFrameMaximised)) return FRealFrame;
  if (!FEstimate) FEstimate = TWindowFrames::Instance().Estimate(windowFlags());
  return *FEstimate;
}

QRect TFormWindow::OuterGeometry() const {
  // The client rectangle is placed by us (and kept by the window manager,
  // which frames it where it is); the frame grows around it.
  return geometry().marginsAdded(Frame());
}

QMargins TFormWindow::FrameNow() const {
  if (windowHandle())
    if (std::optional<QMargins> published = TWindowFrames::Instance().Published(*windowHandle())) return *published;
  const QRect fg = frameGeometry(), g = geometry();
  return QMargins(g.left() - fg.left(), g.top() - fg.top(), fg.right() - g.right(), fg.bottom() - g.bottom());
}

void TFormWindow::FlagsChanged() {
  FFrameSeen = false;
  FRealFrame = QMargins();
  FEstimate.reset();
}

namespace {
TRect Widths(QMargins Frame) { return Rect(Frame.left(), Frame.top(), Frame.right(), Frame.bottom()); }
}  // namespace

void TFormWindow::FrameArrived(QMargins Assumed, QMargins Real) {
  // The client area keeps its size; the outer size changes by the
  // difference. The placement made with the assumed frame holds: flush with
  // the work area's edge, or wholly on the area.
  QScreen* s = screen();
  if (!s || windowState() != Qt::WindowNoState) return;
  const QRect area = s->availableGeometry(), g = geometry();
  const TPoint at = ClientPlaceForFrame(Bounds(g.x(), g.y(), g.width(), g.height()), Widths(Assumed), Widths(Real),
                                        Bounds(area.x(), area.y(), area.width(), area.height()));
  if (at.X != g.x() || at.Y != g.y()) setGeometry(QRect(QPoint(at.X, at.Y), g.size()));
}

QScrollBar* TFormWindow::MakeBar(Qt::Orientation Direction) {
  QScrollBar*& bar = Direction == Qt::Horizontal ? HorzBar : VertBar;
  if (bar) return bar;
  bar = new QScrollBar(Direction, this);
  bar->hide();
  bar->setRange(0, 0);
  bar->setFocusPolicy(Qt::NoFocus);
  QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
  return bar;
}

int TFormWindow::ScrollX() const { return HorzBar ? HorzBar->value() : 0; }
int TFormWindow::ScrollY() const { return VertBar ? VertBar->value() : 0; }

void TFormWindow::LayoutFrame() {
  MenuHeight = 0;
  if (MenuBar) {
    MenuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), MenuHeight);
  }
  const TPoint extent = Form && Form->AutoScroll() ? Form->ScrollExtent() : TPoint{0, 0};
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize area = LaidOutSize.isValid() ? LaidOutSize : size();
  const TScrollLayout layout = LayOutScrollBars({area.width(), std::max(0, area.height() - MenuHeight)}, extent, bar);
  View->setGeometry(0, MenuHeight, layout.ViewWidth, layout.ViewHeight);
  if (layout.Horz) MakeBar(Qt::Horizontal);
  if (layout.Vert) MakeBar(Qt::Vertical);
  if (HorzBar) {
    HorzBar->setVisible(layout.Horz);
    HorzBar->setGeometry(0, MenuHeight + layout.ViewHeight, layout.ViewWidth, bar);
    // A scroll position past the new range comes back to its end (the bar
    // clamps its value and reports the change).
    HorzBar->setRange(0, layout.RangeX);
    HorzBar->setPageStep(std::max(1, layout.ViewWidth));
    HorzBar->setSingleStep(ScrollLineStep);
  }
  if (VertBar) {
    VertBar->setVisible(layout.Vert);
    VertBar->setGeometry(layout.ViewWidth, MenuHeight, bar, layout.ViewHeight);
    VertBar->setRange(0, layout.RangeY);
    VertBar->setPageStep(std::max(1, layout.ViewHeight));
    VertBar->setSingleStep(ScrollLineStep);
  }
  Client->setGeometry(-ScrollX(), -ScrollY(), std::max(layout.ViewWidth, extent.X),
                      std::max(layout.ViewHeight, extent.Y));
}

void TFormWindow::Scrolled() {
  Client->move(-ScrollX(), -ScrollY());
  TPointerRouter::RouteAgain();
}

void TFormWindow::LayoutSoon() {
  if (FLayoutPending) return;
  FLayoutPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FLayoutPending = false;
        const QSize before = View->size();
        LayoutFrame();
        // A scroll bar came or went: the client area changed its size.
        if (View->size() != before)
          if (TForm* form = Form) Platform::Guarded(form, [form] { form->AlignControls(); });
      },
      Qt::QueuedConnection);
}

QRect TFormWindow::ViewOnScreen() const { return QRect(View->mapToGlobal(QPoint(0, 0)), View->size()); }

void TFormWindow::wheelEvent(QWheelEvent* Event) {
  // The wheel scrolls the form (sideways with Shift or a sideways wheel).
  const bool sideways =
      (Event->modifiers() & Qt::ShiftModifier) || std::abs(Event->angleDelta().x()) > std::abs(Event->angleDelta().y());
  // The other bar when the asked-for one is not shown.
  const auto shown = [](const QScrollBar* Bar) { return Bar && !Bar->isHidden(); };
  QScrollBar* bar = sideways ? HorzBar : VertBar;
  if (!shown(bar)) bar = sideways ? VertBar : HorzBar;
  if (!shown(bar))
    Event->ignore();
  else
    QCoreApplication::sendEvent(bar, Event);
}

namespace {
qint64 NowMs() {
  QElapsedTimer clock;
  clock.start();
  return clock.msecsSinceReference();
}
}  // namespace

bool TFormWindow::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Show:
      ShownAtMs = NowMs();
      // Behind an open dialog a stay-on-top form comes up below it.
      if (Form) TStayOnTopPause::FormWindowShowing(*Form);
      // Before the window is mapped: it comes back where the form says.
      if (FWithdrawn && !Event->spontaneous()) ReturnToForm();
      FWithdrawn = false;
      // The toolkit may still hold the window as active from an activation
      // that came while it was hidden: it sends no new one now.
      TellActive(isActiveWindow());
      break;
    case QEvent::Hide:
      if (!Event->spontaneous()) FWithdrawn = true;
      TellActive(false);
      break;
    // The window manager's answer to an activation asked for at a show can
    // arrive after a quick hide: a hidden window is never the active one.
    case QEvent::WindowActivate:
      if (!isVisible()) WithdrawSoon();
      TellActive(isVisible());
      break;
    case QEvent::WindowDeactivate: TellActive(false); break;
    default: break;
  }
  return QWidget::event(Event);
}

void TFormWindow::ReturnToForm() {
  // A maximised or minimised window is placed by the window manager.
  if (!Form || !windowHandle() || windowState() != Qt::WindowNoState) return;
  const QPoint client = QPoint(Form->Left(), Form->Top()) + QPoint(Frame().left(), Frame().top());
  if (pos() != client) setGeometry(QRect(client, size()));
  PlaceWithdrawnWindow(*windowHandle(), client);
}

bool TFormWindow::nativeEvent(const QByteArray& EventType, void* Message, qintptr* Result) {
  // X's MapNotify (19) for a window the program holds hidden.
  constexpr std::uint8_t kMapNotify = 19;
  if (!isVisible() && EventType == "xcb_generic_event_t" && Message &&
      (*static_cast<const std::uint8_t*>(Message) & 0x7F) == kMapNotify)
    WithdrawSoon();
  return QWidget::nativeEvent(EventType, Message, Result);
}

void TFormWindow::WithdrawSoon() {
  // Hidden right after its show, the window can still be mapped by a window
  // manager that had not yet handled the show (xfwm4, metacity): it stays on
  // the screen, empty, while the program holds it hidden. Its native window
  // goes; the next show makes a new one.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!isVisible() && windowHandle()) destroy(true, true);
      },
      Qt::QueuedConnection);
}

void TFormWindow::TellActive(bool Active) {
  if (Active == FToldActive || !Form) return;
  FToldActive = Active;
  if (Active && Screen) Screen->FormRaised(Form);
  TForm* form = Form;
  Platform::Guarded(form, [form, Active] { form->Perform(WM_ACTIVATE, Active ? WA_ACTIVE : WA_INACTIVE, 0); });
}

int TFormWindow::MsUntilShownWindowsAppear() {
  const qint64 now = NowMs();
  qint64 wait = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<TFormWindow*>(w);
    if (!window || !window->isVisible() || window->isMinimized()) continue;
    if (window->windowHandle() && window->windowHandle()->isExposed()) continue;
    wait = std::max(wait, window->ShownAtMs + kWindowAppearMs - now);
  }
  return static_cast<int>(std::clamp<qint64>(wait, 0, kWindowAppearMs));
}

void TFormWindow::closeEvent(QCloseEvent* Event) {
  // The close box goes through Close, which decides whether the window hides.
  Event->ignore();
  if (TForm* form = Form) Platform::Guarded(form, [form] { form->Close(); });
}

void TFormWindow::Sync() {
  TForm* form = Form;
  if (!form) return;
  if (NowMs() < FRefillUntilMs && windowState() == Qt::WindowNoState) FRefill.start();
  LayoutFrame();
  if (const std::optional<QMargins> framed = ScreenFrame()) {
    const QMargins real = *framed;
    // A maximised window's frame is not that of its kind.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
      TWindowFrames::Instance().Learn(windowFlags(), real);
    const bool first = !FFrameSeen;
    const QMargins assumed = Frame();
    FFrameSeen = true;
    FRealFrame = real;
    FRealFrameMaximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (first && real != assumed) {
      // Designed, the window takes the page's outer size with its real frame.
      if (form->HasState(csDesigning))
        form->BoundsChanged();
      else
        FrameArrived(assumed, real);
      form->ApplyConstraintsToWindow();
    }
  }
  // A hidden window stays where the form says: the window system may move a
  // withdrawn window (metacity leaves it at its frame's origin), the user cannot.
  if (!isVisible()) return;
  // A form being designed holds the page's values: where its window is, and
  // a size the user gives it, are the designer's business (its surface makes
  // a new size an edit of the page).
  if (form->HasState(csDesigning)) return;
  // Keeps the form's fields in step with what the toolkit or the user did to the window.
  const QRect f = OuterGeometry();
  if (f.x() == form->Left() && f.y() == form->Top() && f.width() == form->Width() && f.height() == form->Height())
    return;
  const bool sized = f.width() != form->Width() || f.height() != form->Height();
  form->SetBoundsFields(f.x(), f.y(), f.width(), f.height());
  if (sized) {
    // As a resized window is painted anew, children included: controls that
    // place themselves by the form's size at their paint see the new size.
    Client->update();
    Platform::Guarded(form, [form] {
      form->AlignControls();
      if (form->OnResize) form->OnResize(form);
    });
  }
}

std::optional<QMargins> TFormWindow::ScreenFrame() const {
  if (!isVisible() || !windowHandle()) return std::nullopt;
  QMargins real = FrameNow();
  // The frame already learned from this window, read again (every move and
  // resize): nothing new, and no need to hold the server for the full reading.
  if (FFrameSeen && real == FRealFrame) return real;
  if (const std::optional<TWindowFrames::THold> hold = TWindowFrames::Instance().Hold(*windowHandle())) {
    // A withdrawn window has no frame to learn, whatever its frame reads as.
    if (!hold->Held) return std::nullopt;
    if (hold->Published) real = *hold->Published;
  }
  // The frame is the window system's once the window is on the screen, or
  // as soon as the toolkit reads one (the window manager has reparented it).
  if (windowHandle()->isExposed() || !real.isNull()) return real;
  return std::nullopt;
}

void TFormWindow::ClientPainted() {
  if (FirstPaintDone || FPaintNoted) return;
  // A pointer already resting over the window meets its controls after they
  // have painted (and set themselves up) at the window's real frame.
  const QMargins atPaint = Frame();
  const QMargins real = FrameNow();
  if (FFrameSeen || real == atPaint) {
    FirstPaintDone = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          Sync();
          TPointerRouter::RouteAgain();
        },
        Qt::QueuedConnection);
    return;
  }
  FPaintNoted = true;
  QMetaObject::invokeMethod(
      this,
      [this, atPaint] {
        FPaintNoted = false;
        Sync();
        if (FFrameSeen && Frame() != atPaint) {
          // Painted at an assumed frame that was wrong: the next paint counts.
          Client->update();
          return;
        }
        FirstPaintDone = true;
        TPointerRouter::RouteAgain();
      },
      Qt::QueuedConnection);
}

void TFormWindow::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  TForm* form = Form;
  if (Event->type() != QEvent::WindowStateChange || !form) return;
  const Qt::WindowStates state = windowState();
  // Designed, the page's WindowState is its own, whatever the window shows.
  if (form->HasState(csDesigning)) return;
  // The form's WindowState follows the user and the window manager.
  form->FWindowState = (state & Qt::WindowMinimized)   ? wsMinimized
                       : (state & Qt::WindowMaximized) ? wsMaximized
                                                       : wsNormal;
  const auto* change = static_cast<QWindowStateChangeEvent*>(Event);
  if (bool(state & Qt::WindowMinimized) != bool(change->oldState() & Qt::WindowMinimized)) MinimisedChanged();
  if (form->FWindowState == wsNormal && (change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
      form->Align() == alClient) {
    // The window manager restores its own size in steps (one per axis, its
    // frame, its saved size) that may follow the new state: the work area is
    // filled again once it has been quiet for a moment, for a second.
    FRefillUntilMs = NowMs() + 1000;
    FRefill.start();
  }
}

void TFormWindow::MinimisedChanged() {
  TWindowSystem* system = TWindowSystem::Current();
  if (!Screen || !system || system->MainForm() != Form) return;
  const bool minimised = isMinimized();
  // By index: the list is read afresh at each step.
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TForm* form = Screen->Forms(i); form != Form)
      Platform::Guarded(form, [form, minimised] { form->FollowMainWindow(minimised); });
}

void TFormWindow::RefillWorkArea() {
  if (Form && Form->FWindowState == wsNormal && NowMs() < FRefillUntilMs + 100) Form->FillWorkArea();
}

namespace {
TButton* FindButton(TWinControl* Parent, const std::function<bool(TButton*)>& Match) {
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    TControl* c = Parent->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->InheritsFrom("TButton")) {
      auto* b = static_cast<TButton*>(c);
      if (Match(b)) return b;
    }
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TButton* b = FindButton(w, Match)) return b;
  }
  return nullptr;
}
}  // namespace

void TFormWindow::resizeEvent(QResizeEvent*) { Sync(); }
void TFormWindow::moveEvent(QMoveEvent*) { Sync(); }

void TFormWindow::keyPressEvent(QKeyEvent* Event) {
  TForm* form = Form;
  if (!form) return QWidget::keyPressEvent(Event);
  const int key = Event->key();
  if (key == Qt::Key_F4 && (Event->modifiers() & Qt::AltModifier)) {
    Event->accept();
    Platform::Guarded(form, [form] { form->Close(); });
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    const bool enter = key != Qt::Key_Escape;
    TButton* b = FindButton(form, [enter](TButton* x) { return enter ? x->Default() : x->Cancel(); });
    if (b) {
      Event->accept();
      Platform::Guarded(b, [b] { b->Click(); });
      return;
    }
  }
  QWidget::keyPressEvent(Event);
}

bool TFormWindow::focusNextPrevChild(bool Next) {
  if (Form) {
    // Within the focused host's graphic children first.
    if (TWinControl* host = ControlOfWidget(QApplication::focusWidget()); host && GetParentForm(host) == Form)
      if (Platform::StepGraphicFocus(host, Next)) return true;
    Platform::RefreshGraphicTabStops(Form);
  }
  return QWidget::focusNextPrevChild(Next);
}
