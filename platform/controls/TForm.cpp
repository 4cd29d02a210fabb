#include "platform/controls/TForm.h"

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
#include <functional>
#include <utility>

#include "platform/controls/Menus.h"
#include "platform/controls/StdCtrls.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/core/Exceptions.h"
#include "platform/system/Windows.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/MenuImpl.h"
#include "platform/toolkit/WidgetHandle.h"
#include "platform/toolkit/WindowFrames.h"

TScrollLayout LayOutScrollBars(TPoint Area, TPoint Extent, int BarSize) {
  TScrollLayout l;
  // Each bar takes room from the other direction, which may then need its bar too.
  for (int pass = 0; pass < 2; ++pass) {
    l.Horz = Extent.X > Area.X - (l.Vert ? BarSize : 0);
    l.Vert = Extent.Y > Area.Y - (l.Horz ? BarSize : 0);
  }
  l.ViewWidth = std::max(0, Area.X - (l.Vert ? BarSize : 0));
  l.ViewHeight = std::max(0, Area.Y - (l.Horz ? BarSize : 0));
  l.RangeX = l.Horz ? std::max(0, Extent.X - l.ViewWidth) : 0;
  l.RangeY = l.Vert ? std::max(0, Extent.Y - l.ViewHeight) : 0;
  return l;
}

TPoint BoundedWindowSize(TPoint Wanted, TPoint Desktop, TPoint FrameExtra) {
  const auto bound = [](int Size, int Room, int Frame) {
    return Room > 0 ? std::min(Size, Room + std::max(0, Frame)) : Size;
  };
  return {bound(Wanted.X, Desktop.X, FrameExtra.X), bound(Wanted.Y, Desktop.Y, FrameExtra.Y)};
}

namespace {
// One axis of ClientPlaceForFrame: the client's start and length, the
// frame's widths before and after it (assumed and real), the area's ends.
struct TFrameAxis {
  int Start, Length, AssumedBefore, AssumedAfter, RealBefore, RealAfter, AreaStart, AreaEnd;
};

int ClientStartForFrame(const TFrameAxis& A, bool OnArea) {
  const int outerStart = A.Start - A.AssumedBefore, outerEnd = A.Start + A.Length + A.AssumedAfter;
  if (outerStart == A.AreaStart) return A.AreaStart + A.RealBefore;
  if (outerEnd == A.AreaEnd) return A.AreaEnd - A.RealAfter - A.Length;
  if (!OnArea) return A.Start;
  // Kept on the area: the end comes inside, the start never passes the area's.
  const int start = std::min(A.Start, A.AreaEnd - A.RealAfter - A.Length);
  return std::max(start, A.AreaStart + A.RealBefore);
}
}  // namespace

TPoint ClientPlaceForFrame(const TRect& Client, const TRect& Assumed, const TRect& Real, const TRect& Area) {
  const TRect outer{Client.Left - Assumed.Left, Client.Top - Assumed.Top, Client.Right + Assumed.Right,
                    Client.Bottom + Assumed.Bottom};
  const bool onArea = Covers(Area, outer);
  return {ClientStartForFrame(
              {Client.Left, Client.Width(), Assumed.Left, Assumed.Right, Real.Left, Real.Right, Area.Left, Area.Right},
              onArea),
          ClientStartForFrame(
              {Client.Top, Client.Height(), Assumed.Top, Assumed.Bottom, Real.Top, Real.Bottom, Area.Top, Area.Bottom},
              onArea)};
}

TPoint MoveOntoArea(const TRect& Window, const TRect& Area) {
  TPoint by{0, 0};
  if (Window.Right > Area.Right) by.X = std::max(Area.Left - Window.Left, Area.Right - Window.Right);
  if (Window.Bottom > Area.Bottom) by.Y = std::max(Area.Top - Window.Top, Area.Bottom - Window.Bottom);
  return by;
}

// ---- TForm ----

namespace {
TFormWindowBase* Window(const TForm* Form) {
  return Form && Form->Widget() ? static_cast<TFormWindowBase*>(Form->Widget()->Widget.data()) : nullptr;
}

// Forms exist only while the application does (it makes their windows).
TWindowSystem& System() {
  TWindowSystem* system = TWindowSystem::Current();
  if (!system) throw Exception("Forms need the application: call InitPlatform first");
  return *system;
}

void TellWindowsChanged() {
  if (TWindowSystem* system = TWindowSystem::Current()) system->WindowsChanged();
}

TForm* MainFormOfProgram() {
  TWindowSystem* system = TWindowSystem::Current();
  return system ? system->MainForm() : nullptr;
}
}  // namespace

// Asks for activation. A window hidden while it had the focus stays the
// toolkit's focus window (seen on the offscreen platform), and the toolkit then
// ignores its activation when it is shown again: activate it directly.
namespace {
void ActivateWindow(TFormWindowBase* W) {
  W->activateWindow();
  if (!W->isActiveWindow() && W->windowHandle() && QGuiApplication::focusWindow() == W->windowHandle())
    QApplication::setActiveWindow(W);
}
}  // namespace

// The deferred release of a form closed with caFree.
constexpr unsigned CM_RELEASE = CM_BASE + 33;

TForm::TForm(TComponent* AOwner) : TCustomControl(AOwner) {
  SetWidget(System().CreateFormWindow(*this));
  TControl::SetVisible(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  System().FormCreated(*this);
}

namespace {
// Takes the main menu's bar out of a form window; the bar belongs to the menu.
void DetachMenuBar(TFormWindowBase& Window) {
  if (!Window.MenuBar) return;
  Window.MenuBar->hide();
  Window.MenuBar->setParent(nullptr);
}
}  // namespace

TForm::~TForm() {
  BeginDestroy();
  if (TWindowSystem* system = TWindowSystem::Current()) system->FormGone(*this);
  TFormWindowBase* window = Window(this);
  // From here on the window's events (the activation changes that hiding
  // causes, among them) no longer reach the form.
  if (window) window->Form = nullptr;
  if (window && window->isVisible()) window->hide();
  TellGone();
  // Children and owned components go while the form is still a form.
  DestroyChildren();
  if (window) DetachMenuBar(*window);
  TellWindowsChanged();
}

void TForm::SetCaption(const std::string& Value) {
  TControl::SetCaption(Value);
  if (TFormWindowBase* w = Window(this)) w->setWindowTitle(QString::fromStdString(Value));
}

void TForm::BoundsChanged() {
  if (TFormWindowBase* w = Window(this)) {
    // The client rectangle inside our own frame: the toolkit's frame-inclusive
    // move uses a frame it read earlier, stale right after a change of state.
    const QMargins frame = w->Frame();
    const QSize client(std::max(0, Width() - frame.left() - frame.right()),
                       std::max(0, Height() - frame.top() - frame.bottom()));
    // A form being designed keeps its window where the user or the window
    // manager put it once it is shown: its place on the screen is no value of the page.
    if (HasState(csDesigning) && w->isVisible())
      w->resize(client);
    else
      w->setGeometry(QRect(QPoint(Left() + frame.left(), Top() + frame.top()), client));
    w->LayoutFrame();
    ApplyConstraintsToWindow();
  }
  if (!FFitting) AlignControls();
}

namespace {
// The whole desktop, in the forms' pixels; 0 x 0 without a screen.
TPoint DesktopSize() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return {0, 0};
  const QSize size = primary->virtualSize();
  return {size.width(), size.height()};
}
}  // namespace

void TForm::BoundSize(int& AWidth, int& AHeight) const {
  const TFormWindowBase* w = Window(this);
  const TPoint frame = w ? TPoint{w->FrameExtraWidth(), w->FrameExtraHeight()} : TPoint{0, 0};
  const TPoint size = BoundedWindowSize({AWidth, AHeight}, DesktopSize(), frame);
  AWidth = size.X;
  AHeight = size.Y;
}

void TForm::ApplyConstraintsToWindow() {
  TFormWindowBase* w = Window(this);
  if (!w) return;
  const int dx = w->FrameExtraWidth(), dy = w->FrameExtraHeight();
  const TSizeConstraints* c = Constraints();
  // Neither the user nor the window manager makes the window larger than a
  // form may be: its client area at most the desktop, whatever the minimum.
  const TPoint desktop = DesktopSize();
  const int roomW = desktop.X > 0 ? desktop.X : QWIDGETSIZE_MAX, roomH = desktop.Y > 0 ? desktop.Y : QWIDGETSIZE_MAX;
  w->setMinimumSize(c->MinWidth() > 0 ? std::min(std::max(0, c->MinWidth() - dx), roomW) : 0,
                    c->MinHeight() > 0 ? std::min(std::max(0, c->MinHeight() - dy), roomH) : 0);
  w->setMaximumSize(std::min(c->MaxWidth() > 0 ? std::max(0, c->MaxWidth() - dx) : QWIDGETSIZE_MAX, roomW),
                    std::min(c->MaxHeight() > 0 ? std::max(0, c->MaxHeight() - dy) : QWIDGETSIZE_MAX, roomH));
}

namespace {
// The room a shown scroll bar takes from the client area.
int BarRoom(const QScrollBar* Bar) { return Bar && !Bar->isHidden() ? Bar->width() : 0; }
int BarRoomHeight(const QScrollBar* Bar) { return Bar && !Bar->isHidden() ? Bar->height() : 0; }
}  // namespace

int TForm::ClientWidth() const {
  TFormWindowBase* w = Window(this);
  return std::max(0, Width() - (w ? w->FrameExtraWidth() + BarRoom(w->VertBar) : 0));
}

int TForm::ClientHeight() const {
  TFormWindowBase* w = Window(this);
  return std::max(0, Height() - (w ? w->FrameExtraHeight() + w->MenuHeight + BarRoomHeight(w->HorzBar) : 0));
}

void TForm::SetClientWidth(int Value) {
  TFormWindowBase* w = Window(this);
  SetBounds(Left(), Top(), Value + (w ? w->FrameExtraWidth() + BarRoom(w->VertBar) : 0), Height());
}

void TForm::SetClientHeight(int Value) {
  TFormWindowBase* w = Window(this);
  SetBounds(Left(), Top(), Width(),
            Value + (w ? w->FrameExtraHeight() + w->MenuHeight + BarRoomHeight(w->HorzBar) : 0));
}

TPoint TForm::ScrollExtent() const {
  // Aligned controls, and anchored ones in the direction of their anchor,
  // follow the client area; the others may reach past it.
  TPoint extent{0, 0};
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != alNone) continue;
    if (!(c->Anchors() & akRight)) extent.X = std::max(extent.X, c->Left() + c->Width());
    if (!(c->Anchors() & akBottom)) extent.Y = std::max(extent.Y, c->Top() + c->Height());
  }
  return extent;
}

void TForm::SetAutoScroll(bool Value) {
  if (FAutoScroll == Value) return;
  FAutoScroll = Value;
  if (TFormWindowBase* w = Window(this)) w->LayoutSoon();
}

void TForm::ChildBoundsChanged() {
  if (FAutoScroll)
    if (TFormWindowBase* w = Window(this)) w->LayoutSoon();
}

void TForm::SetVisible(bool Value) {
  TFormWindowBase* w = Window(this);
  if (!w) return;
  if (Value == Visible() && Value == w->isVisible()) return;
  if (!Value && FKeepsPictureWhenHidden) w->Picture.Keep(*w);
  {
    // Coming and going, the form asks to be repainted whole: that changes
    // nothing its kept picture shows.
    TKeptPicture::TPause pause(w->Picture);
    TControl::SetVisible(Value);
  }
  if (Value) w->Picture.Shown();
  if (Value && HasState(csDesigning)) {
    // A form being designed shows where and as large as its page says, in
    // the normal state: placing, filling the work area or maximising it would
    // change the page's own values.
    w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    w->show();
    ActivateWindow(w);
    w->Sync();
  } else if (Value) {
    if (!FPlaced) {
      FPlaced = true;
      Place();
    }
    Qt::WindowStates state = w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (FWindowState == wsMaximized) state |= Qt::WindowMaximized;
    if (FWindowState == wsMinimized) state |= Qt::WindowMinimized;
    w->setWindowState(state);
    ShowOwnedWindow();
    TakeRepaintRequests();
    // The normal show command activates the window (the window manager may
    // leave a stay-on-top tool window inactive unless asked).
    if (FWindowState != wsMinimized) ActivateWindow(w);
    if (TWindowSystem* system = TWindowSystem::Current()) system->FormRaised(*this);
    w->Sync();
    if (OnShow) OnShow(this);
  } else {
    w->hide();
    // Minimised only along with the main window: shown again, it shows
    // normally (the show clears the toolkit's state; changing it now would
    // map the hidden window on X11).
    if (std::exchange(FMinimisedWithMain, false)) FWindowState = wsNormal;
  }
  TellWindowsChanged();
}

void TForm::Place() {
  TFormWindowBase* w = Window(this);
  // A top-level window aligned to the client fills the desktop's work area.
  if (Align() == alClient) {
    FillWorkArea();
    return;
  }
  const QScreen* primary = QGuiApplication::primaryScreen();
  const int sw = primary ? primary->geometry().width() : 0, sh = primary ? primary->geometry().height() : 0;
  TForm* main = MainFormOfProgram();
  switch (FPosition) {
    case poScreenCenter: SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height()); break;
    case poMainFormCenter:
      // Outer sizes on both sides, frames included.
      if (main && main != this && main->Visible())
        SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2, Width(),
                  Height());
      else
        SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
      break;
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly:
      // Where the window system puts a new window.
      if (w) w->setAttribute(Qt::WA_Moved, false);
      break;
    case poDesigned: break;
  }
}

void TForm::FillWorkArea() {
  TFormWindowBase* w = Window(this);
  QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  // The fields may already hold the area (a maximised window's outer
  // rectangle) while the window manager has just restored the window to
  // another size: the window is given the area in any case.
  if (Left() == area.x() && Top() == area.y() && Width() == area.width() && Height() == area.height())
    BoundsChanged();
  else
    SetBounds(area.x(), area.y(), area.width(), area.height());
}

// Every form but the main one belongs to the main window, as owned windows
// do: the window manager minimises and restores it with the main window,
// keeps it above it and gives it no taskbar entry of its own.
void TForm::SetOwnerWindow() {
  TFormWindowBase* w = Window(this);
  TForm* main = MainFormOfProgram();
  if (!w || !main || main == this) return;
  TFormWindowBase* owner = Window(main);
  // The owner's window exists once it has been shown; before that nothing to belong to.
  if (!owner || !owner->windowHandle()) return;
  w->createWinId();
  if (w->windowHandle()->transientParent() != owner->windowHandle())
    w->windowHandle()->setTransientParent(owner->windowHandle());
  MarkOwnedWindow(*w->windowHandle());
}

void TForm::ShowOwnedWindow() {
  TFormWindowBase* w = Window(this);
  SetOwnerWindow();
  w->show();
  if (w->windowHandle()) RestateTransientParent(*w->windowHandle());
}

void TForm::FollowMainWindow(bool Minimised) {
  TFormWindowBase* w = Window(this);
  if (!w || HasState(csDesigning)) return;
  if (Minimised) {
    // A window minimised by itself before stays as it is when the main window comes back.
    if (!Visible() || !w->isVisible() || w->isMinimized()) return;
    // openbox and metacity hide a transient window with its main window
    // themselves; asking openbox to minimise one minimises its whole family,
    // which would undo a restore of the main window that came in meanwhile.
    if (w->windowHandle() && ViewableNow(*w->windowHandle()) == false) return;
    FMinimisedWithMain = true;
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
  } else if (std::exchange(FMinimisedWithMain, false) && Visible() && w->isVisible()) {
    // Restored, not shown anew: the window manager puts it back where it was.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  }
}

bool TForm::Showing() const {
  TFormWindowBase* w = Window(this);
  return w && w->isVisible();
}

void TForm::ApplyWindowFlags() {
  TFormWindowBase* w = Window(this);
  if (!w) return;
  Qt::WindowFlags flags = Qt::Window;
  switch (FBorderStyle) {
    case bsToolWindow:
    case bsSizeToolWin:
      // A title with a close box only: no minimise or maximise button.
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    default: break;
  }
  if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  const bool shown = w->isVisible();
  w->setWindowFlags(flags);
  w->FlagsChanged();
  // The outer size stays; the client area gives way to the new frame.
  BoundsChanged();
  if (shown) ShowOwnedWindow();
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle Value) {
  if (FFormStyle == Value) return;
  FFormStyle = Value;
  ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState Value) {
  FWindowState = Value;
  TFormWindowBase* w = Window(this);
  // Designed, a maximised page is shown at its own size: the screen's is not the page's.
  if (!w || !w->isVisible() || HasState(csDesigning)) return;
  switch (Value) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->showNormal(); break;
  }
  w->Sync();
}

void TForm::SetMenu(TMainMenu* Value) {
  if (FMenu == Value) return;
  TFormWindowBase* w = Window(this);
  const int oldClientHeight = ClientHeight();
  if (FMenu) {
    if (w) {
      DetachMenuBar(*w);
      w->MenuBar = nullptr;
    }
    FMenu->RemoveFreeNotification(this);
  }
  FMenu = Value;
  if (FMenu) {
    FMenu->FreeNotification(this);
    if (w && FMenu->ImplPtr() && FMenu->ImplPtr()->Bar) {
      w->MenuBar = FMenu->ImplPtr()->Bar;
      w->MenuBar->setParent(w);
      w->MenuBar->show();
    }
  }
  if (w) w->LayoutFrame();
  // The outer size stays; the client area gives way to the menu bar.
  if (oldClientHeight != ClientHeight()) AlignControls();
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent) {
    // The focus is still inside the parents of a control going away: moving
    // on from there tells them, not the control.
    auto& chain = FFocusChain;
    chain.erase(std::remove(chain.begin(), chain.end(), AComponent), chain.end());
  }
  if (Operation == TOperation::opRemove && AComponent && AComponent == FMenu) {
    if (TFormWindowBase* w = Window(this)) {
      w->MenuBar = nullptr;
      w->LayoutFrame();
    }
    FMenu = nullptr;
    if (!HasState(csDestroying)) AlignControls();
  }
  TCustomControl::Notification(AComponent, Operation);
}

void TForm::SetAutoSize(bool Value) {
  TControl::SetAutoSize(Value);
  if (!Value) return;
  // Fit: the visible children move together so their enclosing rectangle
  // starts at the client origin, and the client area takes its size.
  bool any = false;
  TRect box;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    TRect b = c->BoundsRect();
    if (!any) {
      box = b;
      any = true;
    } else {
      box = Rect(std::min(box.Left, b.Left), std::min(box.Top, b.Top), std::max(box.Right, b.Right),
                 std::max(box.Bottom, b.Bottom));
    }
  }
  if (!any) return;
  FFitting = true;
  try {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->Visible()) c->SetBounds(c->Left() - box.Left, c->Top() - box.Top, c->Width(), c->Height());
    }
    SetClientWidth(box.Width());
    SetClientHeight(box.Height());
  } catch (...) {
    FFitting = false;
    throw;
  }
  FFitting = false;
  // Anchors follow the fitted client area from now on.
  UpdateChildAnchorRules();
}

void TForm::Show() {
  SetVisible(true);
  TFormWindowBase* w = Window(this);
  if (!w) return;
  // A form minimised by the window manager comes back.
  if (w->isMinimized() || FWindowState == wsMinimized) {
    FWindowState = wsNormal;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  }
  BringToFront();
  ActivateWindow(w);
}

void TForm::Close() {
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (TWindowSystem* system = TWindowSystem::Current(); system && system->MainForm() == this) {
    Hide();
    system->MainFormClosed();
    return;
  }
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: {
      Hide();
      const HWND h = Handle();
      // Released from the event loop, once the caller is done with the form.
      PostMessage(h, CM_RELEASE, 0, 0);
      break;
    }
    default: break;
  }
}

void TForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TForm::BringToFront() {
  TFormWindowBase* w = Window(this);
  if (!w) return;
  // The offscreen platform has no stacking (and says so); our z-order is kept below.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  if (TWindowSystem* system = TWindowSystem::Current()) system->FormRaised(*this);
  TellWindowsChanged();
}

bool TForm::Active() const {
  TFormWindowBase* w = Window(this);
  // The toolkit can hold a hidden window as active (an activation answered
  // after the hide); a hidden form never is.
  return w && w->isVisible() && w->isActiveWindow();
}

void TForm::SetFocus() {
  if (TFormWindowBase* w = Window(this)) {
    ActivateWindow(w);
    // The control that holds the focus inside the window keeps it.
    if (!w->focusWidget()) w->setFocus(Qt::OtherFocusReason);
  }
}

void TForm::FocusControl(TWinControl* Control) {
  if (Control && Control->CanFocus()) Control->SetFocus();
}

namespace {
// Control and its parents below Form, innermost first.
std::vector<TWinControl*> ChainBelow(TWinControl* Control, const TForm* Form) {
  std::vector<TWinControl*> chain;
  for (TWinControl* c = Control; c && c != Form; c = c->Parent()) chain.push_back(c);
  return chain;
}
}  // namespace

void TForm::FocusMovedTo(TWinControl* Control) {
  std::vector<TWinControl*> entered = ChainBelow(Control, this);
  if (entered == FFocusChain) return;
  const std::vector<TWinControl*> left = std::exchange(FFocusChain, entered);
  for (TWinControl* c : entered) c->FreeNotification(this);
  auto within = [](const std::vector<TWinControl*>& Chain, TWinControl* C) {
    return std::find(Chain.begin(), Chain.end(), C) != Chain.end();
  };
  // Innermost first out of the old chain, outermost first into the new one.
  for (TWinControl* c : left)
    if (!within(entered, c) && c->OnExit) c->OnExit(c);
  for (auto it = entered.rbegin(); it != entered.rend(); ++it)
    if (!within(left, *it) && (*it)->OnEnter) (*it)->OnEnter(*it);
}

TWinControl* TForm::ActiveControl() const {
  TFormWindowBase* w = Window(this);
  if (!w) return nullptr;
  for (QWidget* f = w->focusWidget(); f && f != w; f = f->parentWidget()) {
    TWinControl* c = ControlOfWidget(f);
    if (c && c != this) return c;
  }
  return nullptr;
}

void TForm::DoCreate() {
  if (FCreateDone) return;
  FCreateDone = true;
  if (OnCreate) OnCreate(this);
}

void TForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_ACTIVATE: WMActivate(Message); break;
    case WM_CLOSE: Close(); break;
    case CM_RELEASE: delete this; break;
    default: TCustomControl::WndProc(Message); break;
  }
}

void TForm::WMActivate(TMessage& Message) {
  if ((Message.WParam & 0xFFFF) != WA_INACTIVE) {
    if (OnActivate) OnActivate(this);
  } else {
    if (OnDeactivate) OnDeactivate(this);
  }
}

TForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c && c->Parent()) c = c->Parent();
  if (c && c->InheritsFrom("TForm")) return const_cast<TForm*>(static_cast<const TForm*>(c));
  return nullptr;
}
