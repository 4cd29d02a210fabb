#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/controls/WindowSystem.h"
#include "platform/core/TComponent.h"

class TPointerRouter;
class TPictureWatch;

using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;

// Message box flags and answers (the Windows values).
constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
// The application's own icon in the box (its About box).
constexpr unsigned MB_USERICON = 0x80;
constexpr unsigned MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_SETFOREGROUND = 0x10000, MB_TOPMOST = 0x40000;
constexpr int IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7;

struct TMessageBoxRequest {
  std::string Text;
  std::string Caption;
  unsigned Flags = 0;
  TForm* Owner = nullptr;
};
// Answers a message box instead of showing it (tests). Returns the button id.
using TMessageBoxHook = std::function<int(const TMessageBoxRequest&)>;

// The program: its message loop, idle moments, message boxes and exception
// reports; and the controls' window system, which it installs for its lifetime.
class TApplication : public TComponent, public TWindowSystem, private TControlGoneObserver {
  T_CLASS(TApplication, TComponent)
  TApplication();
  ~TApplication() override;

  // The form's constructor takes the application as its owner, then Args.
  template <class T, class... A> void CreateForm(T*& Reference, A&&... Args) {
    T* form = new T(this, std::forward<A>(Args)...);
    Reference = form;
    NewFormMade(form);
  }
  // Shows the main form (maximised when its WindowState says so) and runs the
  // message loop until the main form closes or Terminate is called.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Handles every pending message, then runs OnIdle once if the queue is empty.
  void ProcessMessages();
  TForm* MainForm() const override { return FMainForm; }

  // Runs when the message loop is about to wait: once per idle moment.
  TIdleEvent OnIdle;

  // A box with an Owner is that form's dialog: modal, and kept above the
  // form by the window manager; without one it belongs to no window.
  int MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags, TForm* Owner = nullptr);
  // The standard exception report: the current exception's message in a box
  // with the error icon; the program goes on. Call from inside a catch block.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception& E);
  // A test hook answers message boxes instead of the user. While one is
  // installed the requests are logged; removing it drops the log, so a program
  // that runs for weeks keeps nothing.
  void SetMessageBoxHook(TMessageBoxHook Hook);
  // Message boxes shown while the hook was installed (requests as made).
  const std::vector<TMessageBoxRequest>& MessageBoxLog() const { return FMessageBoxLog; }
  void ClearMessageBoxLog() { FMessageBoxLog.clear(); }

  // Internal: called by the idle hook of the event loop.
  void DoIdle();
  // Idle moments so far (tests wait for the next one).
  unsigned long long IdleCount() const { return FIdleCount; }
  // While set, every idle moment wakes the event loop again (tests that
  // step through idle moments must not block between them).
  void SetWakeAfterIdle(bool Wake) { FWakeAfterIdle = Wake; }
  // The pointer's way to the controls (hover, enter/leave, buttons).
  TPointerRouter& PointerRouter() { return *FPointerRouter; }
  // Tests that close a main form start the next one with a fresh flag.
  void ResetTerminatedForTesting() { FTerminated = false; }

  // The controls' window system.
  std::unique_ptr<TWidgetHandle> CreateHostWidget(TWinControl& Control) override;
  std::unique_ptr<TWidgetHandle> CreateFormWindow(TForm& Form) override;
  void WindowsChanged() override;
  void AccessibleChanged(const TControl& Control) override;
  void GraphicFocusMoved(TWinControl& Host, TGraphicControl& Child) override;
  void CursorChanged(TControl& Control) override;
  void PrepareWhenIdle(TControl& Control) override;
  void FormCreated(TForm& Form) override;
  void FormRaised(TForm& Form) override;
  void FormGone(TForm& Form) override;
  void MainFormClosed() override { Terminate(); }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  // A form made through CreateForm: the first becomes the main form.
  void NewFormMade(TForm* Form);
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FRunning = false;
  bool FInIdle = false;
  unsigned long long FIdleCount = 0;
  bool FWakeAfterIdle = false;
  std::unique_ptr<TPointerRouter> FPointerRouter;
  // Form windows shown again from their kept pictures.
  std::unique_ptr<TPictureWatch> FPictureWatch;
  // Controls whose first-show work waits for an idle moment.
  std::vector<TControl*> FToPrepare;
  void ControlGone(TControl* Control) override;
  void PrepareControls();
  TMessageBoxHook FMessageBoxHook;
  std::vector<TMessageBoxRequest> FMessageBoxLog;
};

extern TApplication* Application;

// Creates Application and Screen (and the toolkit application behind them);
// call once at program or test start. Without a usable display the program
// ends here with one line and status 1.
void InitPlatform(int& argc, char** argv);
// Frees the forms, Application, Screen and the toolkit application, in that
// order; call before main returns. Not at exit: the toolkit's own globals are
// destroyed then, some of them before anything registered at start.
void ReleasePlatform();
