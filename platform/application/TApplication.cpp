#include "platform/application/TApplication.h"

#include <malloc.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <cstdlib>

#include <algorithm>

#include "platform/core/ExceptionBoundary.h"
#include "platform/core/Translate.h"
#include "platform/host/Accessibility.h"
#include "platform/host/ControlHints.h"
#include "platform/host/FormWindow.h"
#include "platform/host/HostWidget.h"
#include "platform/host/PointerRouter.h"
#include "platform/host/StayOnTopPause.h"
#include "platform/system/Display.h"
#include "platform/system/WindowRegistry.h"
#include "platform/toolkit/PictureWatch.h"

TApplication* Application = nullptr;

// ---- TApplication ----

TApplication::TApplication()
    : TComponent(nullptr),
      FPointerRouter(std::make_unique<TPointerRouter>()),
      FPictureWatch(std::make_unique<TPictureWatch>()) {
  Install(this);
  Platform::SetBoundaryHandler([this](TObject* Sender) { HandleException(Sender); });
  TControl::AddGoneObserver(this);
}

TApplication::~TApplication() {
  TControl::RemoveGoneObserver(this);
  FToPrepare.clear();  // from here on, controls that go no longer say so
  BeginDestroy();
  DestroyComponents();
  Platform::SetBoundaryHandler(nullptr);
  if (Current() == this) Install(nullptr);
}

// ---- the controls' window system ----

std::unique_ptr<TWidgetHandle> TApplication::CreateHostWidget(TWinControl& Control) {
  return std::make_unique<TWidgetHandle>(new THostWidget(&Control));
}

std::unique_ptr<TWidgetHandle> TApplication::CreateFormWindow(TForm& Form) {
  auto* window = new TFormWindow(&Form, new THostWidget(&Form));
  return std::make_unique<TWidgetHandle>(window, window->Client);
}

void TApplication::WindowsChanged() { TPointerRouter::RouteAgain(); }

void TApplication::AccessibleChanged(const TControl& Control) { TAccessibility::Instance().Changed(&Control); }

void TApplication::GraphicFocusMoved(TWinControl& Host, TGraphicControl& Child) {
  TAccessibility::Instance().FocusMoved(&Host, &Child);
}

void TApplication::CursorChanged(TControl& Control) { Platform::CursorChanged(&Control); }

void TApplication::PrepareWhenIdle(TControl& Control) { FToPrepare.push_back(&Control); }

void TApplication::ControlGone(TControl* Control) { std::erase(FToPrepare, Control); }

void TApplication::PrepareControls() {
  // One at a time from the front: a control's work may make or free others.
  while (!FToPrepare.empty()) {
    TControl* control = FToPrepare.front();
    FToPrepare.erase(FToPrepare.begin());
    Platform::Guarded(control, [control] { control->PrepareForShow(); });
  }
}

void TApplication::FormCreated(TForm& Form) {
  if (Screen) Screen->FormCreated(&Form);
}

void TApplication::FormRaised(TForm& Form) {
  if (Screen) Screen->FormRaised(&Form);
}

void TApplication::FormGone(TForm& Form) {
  if (Screen) Screen->FormGone(&Form);
}

void TApplication::NewFormMade(TForm* Form) {
  if (!FMainForm) {
    FMainForm = Form;
    Form->FreeNotification(this);
  }
  Form->DoCreate();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent == FMainForm) FMainForm = nullptr;
  TComponent::Notification(AComponent, Operation);
}

void TApplication::Run() {
  if (!FMainForm || FTerminated) return;
  FRunning = true;
  FMainForm->Show();
  if (!FTerminated) QApplication::exec();
  FRunning = false;
  // The run is over: every window leaves the screen now, while the toolkit is
  // whole, not while the forms are freed at exit (a shown window then moves
  // the focus into controls that are being torn down).
  for (int i = Screen->FormCount() - 1; i >= 0; --i)
    if (Screen->Forms(i)->Visible()) Screen->Forms(i)->Hide();
}

void TApplication::Terminate() {
  FTerminated = true;
  // Only the application's own loop ends; nested loops of tests keep going.
  // exit, not quit: the toolkit's quit first asks every window to close, and
  // a hidden popup or help window that only hides on close would cancel it.
  if (FRunning) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  DoIdle();
}

void TApplication::DoIdle() {
  if (FInIdle) return;
  FInIdle = true;
  ++FIdleCount;
  bool done = true;
  if (OnIdle) {
    try {
      OnIdle(this, done);
    } catch (...) {
      HandleException(this);
    }
  }
  // Then what the controls left for their first show: the page's own idle
  // work (and the first picture, which idle moments wait for) comes first.
  PrepareControls();
  FInIdle = false;
  // Done = false asks for another idle call without waiting for an event.
  if (!done || FWakeAfterIdle)
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void TApplication::SetMessageBoxHook(TMessageBoxHook Hook) {
  FMessageBoxHook = std::move(Hook);
  if (!FMessageBoxHook) FMessageBoxLog.clear();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags, TForm* Owner) {
  TMessageBoxRequest request{Text, Caption, Flags, Owner};
  // Above every window of the program, the stay-on-top ones included.
  TStayOnTopPause pause;
  if (FMessageBoxHook) {
    FMessageBoxLog.push_back(request);
    return FMessageBoxHook(request);
  }

  QWidget* ownerWindow =
      Owner && Owner->Widget() && Owner->Widget()->Widget ? Owner->Widget()->Widget->window() : nullptr;
  QMessageBox box(ownerWindow);
  box.setText(QString::fromStdString(Text));
  box.setWindowTitle(QString::fromStdString(Caption));
  switch (Flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    case MB_USERICON: box.setIconPixmap(QApplication::windowIcon().pixmap(64)); break;
    default: break;
  }
  if (Flags & MB_TOPMOST) box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
  struct Choice {
    QMessageBox::StandardButton Button;
    int Id;
  };
  std::vector<Choice> choices;
  switch (Flags & 0xF) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.Button;
  box.setStandardButtons(buttons);
  const size_t def = (Flags & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
  box.setDefaultButton(choices[def].Button);
  const int answer = box.exec();
  for (const Choice& c : choices)
    if (answer == c.Button) return c.Id;
  return choices.size() > 1 ? IDCANCEL : IDOK;
}

void TApplication::HandleException(TObject*) {
  std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    MessageBox(Translate("TApplication", "An unknown error occurred."),
               QCoreApplication::applicationName().toStdString(), MB_OK | MB_ICONERROR);
  }
}

void TApplication::ShowException(const std::exception& E) {
  MessageBox(E.what(), QCoreApplication::applicationName().toStdString(), MB_OK | MB_ICONERROR);
}

// ---- start-up and release ----

void ReleasePlatform() {
  if (!Application) return;
  // Forms first (they are owned by the application), then the screen, the
  // message windows and last the toolkit application they all live in.
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
  TWindowRegistry::Instance().ReleaseMessageWindows();
  Platform::StopDisplayWatch();
  delete QCoreApplication::instance();
  SetTranslatedProgram(false);
}

void InitPlatform(int& argc, char** argv) {
  if (Application) return;
  // The plain Unix event dispatcher reports "about to block" once per idle
  // moment, after the queue is drained; the glib one also reports before.
  setenv("QT_NO_GLIB", "1", 1);
  // Paint buffers live for one paint; window-sized ones must go straight
  // back to the system. A fixed threshold keeps large blocks out of the heap
  // (the allocator would otherwise raise it after the first such block is
  // freed and keep later ones resident).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The program keeps no settings. The toolkit's own user settings (the file
  // dialog's last folder and history, written to ~/.config/QtProject.conf
  // when a file dialog closes) go to a folder that cannot be made: /dev/null
  // is no folder, for the superuser either. Nothing is written, and nothing
  // another program left there is read.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
  Platform::StartToolkit(argc, argv);
  qApp->setQuitOnLastWindowClosed(false);
  Screen = new TScreen();
  Application = new TApplication();
  Platform::InstallHintFilter();
  // OnEnter and OnExit follow the keyboard focus between windowed controls
  // (a window losing the activation keeps its focused control).
  QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* Now) {
    TWinControl* control = nullptr;
    for (QWidget* w = Now; w && !control; w = w->parentWidget()) control = ControlOfWidget(w);
    TForm* form = control ? GetParentForm(control) : nullptr;
    if (form) Platform::Guarded(form, [form, control] { form->FocusMovedTo(control); });
  });
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
    // The window system's own queue (geometry, activation, exposure) is
    // handled after this signal; an idle moment comes after it too.
    QGuiApplication::sync();
    // Work done at an idle moment must not hold back the first picture of a
    // window that is about to appear: the idle moment comes once it is there.
    if (const int wait = TFormWindow::MsUntilShownWindowsAppear(); wait > 0) {
      QTimer::singleShot(wait, [] {});  // wakes the loop if the window never comes
      return;
    }
    if (Application) Application->DoIdle();
  });
}
