/*
 * Joins a form to its Qt top-level window, which holds an optional menu bar above a client widget
 * for the controls. Form bounds are outer sizes, frame included. BoundsChanged pushes them to the
 * window, and SyncFromWindow pulls back what the user or window system did. Window events enter
 * through TFormWindow and reach the form through its Form pointer, which the form's destructor
 * clears first so that late events find nothing. Closing passes through DoClose, which may change
 * the action, before the form is hidden, minimized or released by a posted message.
 */
#include "platform/TForm.h"

#include <QApplication>
#include <QWindow>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <functional>

#include "platform/HostWidget.h"
#include "platform/MenuImpl.h"
#include "platform/Menus.h"
#include "platform/PlatformInternal.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/Windows.h"

// ---- TFormWindow ----

TFormWindow::TFormWindow(TForm* AForm) : QWidget(nullptr, Qt::Window), Form(AForm) {
  Client = new THostWidget(AForm, this);
  SetControlOfWidget(this, AForm);
  setFocusPolicy(Qt::NoFocus);
}

// The frame's share of the outer size, both sides added together. Qt does not know the frame
// before the window is first shown, which is why SetVisible syncs the bounds again after showing.
int TFormWindow::FrameExtraWidth() const { return frameGeometry().width() - width(); }
int TFormWindow::FrameExtraHeight() const { return frameGeometry().height() - height(); }

// Has to run after any change of window size or menu bar, because ClientHeight reads the
// MenuHeight stored here. With a window height of 300 and a bar of 22, the client starts at y = 22
// and is 278 high.
void TFormWindow::LayoutFrame() {
  MenuHeight = 0;
  if (MenuBar) {
    MenuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), MenuHeight);
  }
  Client->setGeometry(0, MenuHeight, width(), std::max(0, height() - MenuHeight));
}

namespace {
// Milliseconds on the toolkit's elapsed-time clock. Values from separate calls can be subtracted
// from each other, but they are not a time of day.
qint64 NowMs() {
  QElapsedTimer clock;
  clock.start();
  return clock.msecsSinceReference();
}
}  // namespace

bool TFormWindow::event(QEvent* Event) {
  if (Event->type() == QEvent::Show) ShownAtMs = NowMs();
  if (Form && (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::WindowDeactivate)) {
    const bool active = Event->type() == QEvent::WindowActivate;
    // An activation that was only handed back by SetVisible uses up one count and leaves the
    // z-order alone. The form still gets its WM_ACTIVATE below.
    if (active && KeepPlaceOnActivate > 0)
      --KeepPlaceOnActivate;
    else if (active)
      Platform::FormRaised(Form);
    TForm* form = Form;
    Platform::Guarded(form, [form, active] { form->Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0); });
  }
  return QWidget::event(Event);
}

namespace Platform {
// The longest remaining wait counts. A window shown at 5000 and not yet exposed at 5300 gives 5000
// + 1000 - 5300 = 700; once its time is up the term turns negative and the clamp makes it 0.
int MsUntilShownWindowsAppear() {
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
}  // namespace Platform

void TFormWindow::closeEvent(QCloseEvent* Event) {
  // The close box goes through Close, which decides whether the window hides.
  Event->ignore();
  if (TForm* form = Form) Platform::Guarded(form, [form] { form->Close(); });
}

namespace {
// Keeps the form's fields in step with what the toolkit or the user did to the window.
void SyncFromWindow(TFormWindow* W) {
  TForm* form = W->Form;
  if (!form) return;
  // Runs even when the bounds turn out equal, since the menu bar and client must fill the window
  // whatever the form's fields say.
  W->LayoutFrame();
  const QRect f = W->frameGeometry();
  // Stops the echo: when BoundsChanged moves the window, the resulting events arrive here and find
  // the fields already matching.
  if (f.x() == form->Left() && f.y() == form->Top() && f.width() == form->Width() && f.height() == form->Height())
    return;
  // Compared before the fields are overwritten, because a pure move needs no alignment and no
  // OnResize.
  const bool sized = f.width() != form->Width() || f.height() != form->Height();
  TControlAccess::SetBoundsFields(*form, f.x(), f.y(), f.width(), f.height());
  if (sized) {
    Platform::Guarded(form, [form] {
      TControlAccess::AlignControls(*form);
      if (form->OnResize) form->OnResize(form);
    });
  }
}

// Searches depth first in child order, and the first match wins. A hidden or disabled container is
// skipped with everything inside it, so Enter cannot press a button the user could not click.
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

void TFormWindow::resizeEvent(QResizeEvent*) { SyncFromWindow(this); }
void TFormWindow::moveEvent(QMoveEvent*) { SyncFromWindow(this); }

// Keys arrive here when the focused widget has not accepted them. Alt+F4 closes the form, Enter
// clicks the Default button and Escape the Cancel button; without such a button the key takes Qt's
// normal path.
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

// ---- TForm ----

namespace {
// The cast relies on the constructor, which wraps a TFormWindow. The result can be null, so
// callers test it.
TFormWindow* Window(const TForm* Form) {
  return Form->Widget() ? static_cast<TFormWindow*>(Form->Widget()->Widget.data()) : nullptr;
}
}  // namespace

// Asks for activation. A window hidden while it had the focus stays the
// toolkit's focus window (seen on the offscreen platform), and the toolkit then
// ignores its activation when it is shown again: activate it directly.
namespace {
void ActivateWindow(TFormWindow* W) {
  W->activateWindow();
  if (!W->isActiveWindow() && W->windowHandle() && QGuiApplication::focusWindow() == W->windowHandle())
    QApplication::setActiveWindow(W);
}
}  // namespace

// The deferred release of a form closed with caFree.
constexpr unsigned CM_RELEASE = CM_BASE + 33;

// The handle gets both the outer window and its client widget. TControl::SetVisible is called by
// its qualified name to record the hidden state without running the form's own showing and hiding
// code. 320 by 240 is the outer size.
TForm::TForm(TComponent* AOwner) : TCustomControl(AOwner) {
  auto* window = new TFormWindow(this);
  SetWidget(std::make_unique<TWidgetHandle>(window, window->Client));
  TControl::SetVisible(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  if (Screen) Screen->FForms.push_back(this);
}

// The order matters: the form leaves the screen's list, its window stops reporting to it, the
// window hides, and only then are the children destroyed. Pointer routing is refreshed last, when
// nothing of this form can be hit any more.
TForm::~TForm() {
  BeginDestroy();
  if (Screen) {
    auto& forms = Screen->FForms;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  }
  TFormWindow* window = Window(this);
  // From here on the window's events (the activation changes that hiding
  // causes, among them) no longer reach the form.
  if (window) window->Form = nullptr;
  if (window && window->isVisible()) window->hide();
  Platform::FormDestroyed(this);
  // Children and owned components go while the form is still a form.
  DestroyChildren();
  if (window) {
    // The bar belongs to the menu component, which may outlive this form. Left as a child, it
    // would be deleted by Qt together with the window.
    if (window->MenuBar) {
      window->MenuBar->hide();
      window->MenuBar->setParent(nullptr);
    }
  }
  Platform::RefreshMouseRouting();
}

void TForm::SetCaption(const std::string& Value) {
  TControl::SetCaption(Value);
  if (TFormWindow* w = Window(this)) w->setWindowTitle(QString::fromStdString(Value));
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Qt's move takes the position of the frame but resize takes the size without it, so only the size
// is corrected: a Width of 320 with 8 pixels of frame resizes the window to 312.
void TForm::BoundsChanged() {
  if (TFormWindow* w = Window(this)) {
    const int dx = w->FrameExtraWidth(), dy = w->FrameExtraHeight();
    w->move(Left(), Top());
    w->resize(std::max(0, Width() - dx), std::max(0, Height() - dy));
    w->LayoutFrame();
    ApplyConstraintsToWindow();
  }
  // While SetAutoSize is fitting, aligning here would shift children that it has just placed.
  if (!FFitting) AlignControls();
}

// Constraints apply to the outer size and 0 means no limit. With 8 pixels of frame, a MinWidth of
// 200 becomes 192 for the window, and a MaxWidth of 0 becomes Qt's own maximum.
void TForm::ApplyConstraintsToWindow() {
  TFormWindow* w = Window(this);
  if (!w) return;
  const int dx = w->FrameExtraWidth(), dy = w->FrameExtraHeight();
  const TSizeConstraints* c = Constraints();
  w->setMinimumSize(c->MinWidth() > 0 ? std::max(0, c->MinWidth() - dx) : 0,
                    c->MinHeight() > 0 ? std::max(0, c->MinHeight() - dy) : 0);
  w->setMaximumSize(c->MaxWidth() > 0 ? std::max(0, c->MaxWidth() - dx) : QWIDGETSIZE_MAX,
                    c->MaxHeight() > 0 ? std::max(0, c->MaxHeight() - dy) : QWIDGETSIZE_MAX);
}

int TForm::ClientWidth() const {
  TFormWindow* w = Window(this);
  return std::max(0, Width() - (w ? w->FrameExtraWidth() : 0));
}

// An outer height of 240 with 30 pixels of frame and a menu bar of 22 leaves 188. SetClientHeight
// adds the same two amounts back, so the two must change together.
int TForm::ClientHeight() const {
  TFormWindow* w = Window(this);
  return std::max(0, Height() - (w ? w->FrameExtraHeight() + w->MenuHeight : 0));
}

void TForm::SetClientWidth(int Value) {
  TFormWindow* w = Window(this);
  SetBounds(Left(), Top(), Value + (w ? w->FrameExtraWidth() : 0), Height());
}

void TForm::SetClientHeight(int Value) {
  TFormWindow* w = Window(this);
  SetBounds(Left(), Top(), Width(), Value + (w ? w->FrameExtraHeight() + w->MenuHeight : 0));
}

void TForm::SetVisible(bool Value) {
  TFormWindow* w = Window(this);
  if (!w) return;
  // The stored flag and the real window can disagree, so the call is skipped only when both
  // already have the wanted state.
  if (Value == Visible() && Value == w->isVisible()) return;
  TControl::SetVisible(Value);
  if (Value) {
    // FPosition is applied at the first showing only; later ones leave the form where it was last.
    if (!FPlaced) {
      FPlaced = true;
      const int sw = Screen ? Screen->Width() : 0, sh = Screen ? Screen->Height() : 0;
      TForm* main = Application ? Application->MainForm() : nullptr;
      switch (FPosition) {
        // On a screen 1920 wide, a form 320 wide gets Left = 800.
        case poScreenCenter: SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height()); break;
        case poMainFormCenter:
          if (main && main != this && main->Visible())
            SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2,
                      Width(), Height());
          else
            SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
          break;
        // Earlier SetBounds calls have moved the window, and Qt treats a moved window as
        // explicitly placed until this attribute is cleared.
        case poDefault:
        case poDefaultPosOnly:
        case poDefaultSizeOnly:
          // Where the window system puts a new window.
          w->setAttribute(Qt::WA_Moved, false);
          break;
        case poDesigned: break;
      }
    }
    // A state set while the form was hidden was only stored in FWindowState, so it is put into
    // effect here. Other state bits of the window are kept.
    Qt::WindowStates state = w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (FWindowState == wsMaximized) state |= Qt::WindowMaximized;
    if (FWindowState == wsMinimized) state |= Qt::WindowMinimized;
    w->setWindowState(state);
    // Visible := True only shows; Show also activates.
    QWidget* previous = QApplication::activeWindow();
    w->setAttribute(Qt::WA_ShowWithoutActivating, !FActivateOnShow);
    w->show();
    // The offscreen platform activates every window it shows: give the
    // activation back to the window that had it.
    if (!FActivateOnShow && previous && previous != w && previous->isVisible() &&
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
      // The activation requested next must not raise that form above this one in our z-order;
      // TFormWindow::event uses up the count.
      if (auto* back = dynamic_cast<TFormWindow*>(previous)) ++back->KeepPlaceOnActivate;
      previous->activateWindow();
    }
    Platform::FormRaised(this);
    // Showing can add a frame or move the window, so the fields are brought up to date before
    // OnShow reads them.
    SyncFromWindow(w);
    if (OnShow) OnShow(this);
  } else {
    w->hide();
  }
  Platform::RefreshMouseRouting();
}

bool TForm::Showing() const {
  TFormWindow* w = Window(this);
  return w && w->isVisible();
}

void TForm::ApplyWindowFlags() {
  TFormWindow* w = Window(this);
  if (!w) return;
  Qt::WindowFlags flags = Qt::Window;
  switch (FBorderStyle) {
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    default: break;
  }
  if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // Qt hides a window when its flags change, so the visibility is noted beforehand and restored
  // afterwards.
  const bool shown = w->isVisible();
  w->setWindowFlags(flags);
  if (shown) w->show();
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

// For a hidden form the value is only stored, and SetVisible applies it at the next showing.
void TForm::SetWindowState(TWindowState Value) {
  FWindowState = Value;
  TFormWindow* w = Window(this);
  if (!w || !w->isVisible()) return;
  switch (Value) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->showNormal(); break;
  }
  SyncFromWindow(w);
}

void TForm::SetMenu(TMainMenu* Value) {
  if (FMenu == Value) return;
  TFormWindow* w = Window(this);
  // Taken before the bar changes, since LayoutFrame below updates MenuHeight and with it
  // ClientHeight.
  const int oldClientHeight = ClientHeight();
  if (FMenu) {
    // The old bar is detached, not deleted, because its menu still owns it and may be assigned
    // again.
    if (w && w->MenuBar) {
      w->MenuBar->hide();
      w->MenuBar->setParent(nullptr);
    }
    if (w) w->MenuBar = nullptr;
    FMenu->RemoveFreeNotification(this);
  }
  FMenu = Value;
  if (FMenu) {
    // Without this link, a menu destroyed before the form would leave FMenu and the window's bar
    // pointer dangling.
    FMenu->FreeNotification(this);
    if (w && FMenu->ImplPtr() && FMenu->ImplPtr()->Bar) {
      w->MenuBar = FMenu->ImplPtr()->Bar;
      w->MenuBar->setParent(w);
      // Changing a widget's parent hides it in Qt, so the bar has to be shown explicitly.
      w->MenuBar->show();
    }
  }
  if (w) w->LayoutFrame();
  // The outer size stays; the client area gives way to the menu bar.
  if (oldClientHeight != ClientHeight()) AlignControls();
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent && AComponent == FMenu) {
    if (TFormWindow* w = Window(this)) {
      // Cleared before LayoutFrame, which would otherwise measure a bar that may already be gone
      // with its menu. The layout then gives the bar's height back to the client area.
      w->MenuBar = nullptr;
      w->LayoutFrame();
    }
    FMenu = nullptr;
    // A form being destroyed is losing its children, so there is no point in arranging them.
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
    // Children at (10,20)-(60,40) and (30,50)-(110,80) give the box (10,20)-(110,80). Each then
    // moves by -10 and -20, and the client area becomes 100 by 60. With no visible child the form
    // keeps its size.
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
  // FFitting must be reset even when a SetBounds throws, or the form would not align on later
  // bounds changes.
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
  for (int i = 0; i < ControlCount(); ++i) TControlAccess::UpdateAnchorRules(*Controls(i));
}

// FActivateOnShow holds just for the SetVisible call and is reset when an OnShow handler throws.
// For a form already visible, SetVisible does nothing, but the form still comes to the front and
// is activated.
void TForm::Show() {
  FActivateOnShow = true;
  try {
    SetVisible(true);
  } catch (...) {
    FActivateOnShow = false;
    throw;
  }
  FActivateOnShow = false;
  BringToFront();
  if (TFormWindow* w = Window(this)) ActivateWindow(w);
}

// The default is caHide, and DoClose lets OnClose replace it; caNone keeps the form open. For the
// main form, whatever other action was chosen, closing hides it and ends the application.
void TForm::Close() {
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this) {
    Hide();
    Application->Terminate();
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
  TFormWindow* w = Window(this);
  if (!w) return;
  // The offscreen platform has no stacking (and says so); our z-order is kept below.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  Platform::FormRaised(this);
  Platform::RefreshMouseRouting();
}

bool TForm::Active() const {
  TFormWindow* w = Window(this);
  return w && w->isActiveWindow();
}

void TForm::SetFocus() {
  if (TFormWindow* w = Window(this)) {
    ActivateWindow(w);
    w->setFocus(Qt::OtherFocusReason);
  }
}

void TForm::FocusControl(TWinControl* Control) {
  if (Control && Control->CanFocus()) Control->SetFocus();
}

// Focus may sit on an inner widget of a control, so the walk goes up the parents to the first
// widget that maps to a control other than the form. Qt remembers the focus widget per window, so
// this also answers for an inactive form.
TWinControl* TForm::ActiveControl() const {
  TFormWindow* w = Window(this);
  if (!w) return nullptr;
  for (QWidget* f = w->focusWidget(); f && f != w; f = f->parentWidget()) {
    TWinControl* c = ControlOfWidget(f);
    if (c && c != this) return c;
  }
  return nullptr;
}

void TForm::DoCreate() {
  if (FCreateDone) return;
  // Set before the handler runs, so neither a nested call nor an exception makes OnCreate fire
  // twice.
  FCreateDone = true;
  if (OnCreate) OnCreate(this);
}

void TForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_ACTIVATE: WMActivate(Message); break;
    case WM_CLOSE: Close(); break;
    // The object is gone after this, so nothing later in the method may touch the form.
    case CM_RELEASE: delete this; break;
    default: TCustomControl::WndProc(Message); break;
  }
}

void TForm::WMActivate(TMessage& Message) {
  // Only the low word of WParam carries the activation state, so the high word is masked off.
  if ((Message.WParam & 0xFFFF) != WA_INACTIVE) {
    if (OnActivate) OnActivate(this);
  } else {
    if (OnDeactivate) OnDeactivate(this);
  }
}
