#pragma once
// What the controls ask of the layer above them: the toolkit glue and the
// application. A windowed control gets its widget here, a form its top-level
// window, and the notices that the pointer, assistive technology and the form
// list must hear go up through it. The application is the one implementation
// and installs itself for its lifetime, so the controls never include the
// glue that in turn hands the toolkit's events down to them.
#include <memory>

class TControl;
class TForm;
class TGraphicControl;
class TWinControl;
struct TWidgetHandle;

class TWindowSystem {
public:
  // nullptr before the application exists and after it is gone.
  static TWindowSystem* Current() { return FCurrent; }

  // The widget a control draws on, and a form's top-level window with the
  // client area its children sit on.
  virtual std::unique_ptr<TWidgetHandle> CreateHostWidget(TWinControl& Control) = 0;
  virtual std::unique_ptr<TWidgetHandle> CreateFormWindow(TForm& Form) = 0;

  // Windows appeared, moved, raised or went: the control under the pointer
  // may be another one now.
  virtual void WindowsChanged() = 0;
  // What assistive technology reads of the control changed.
  virtual void AccessibleChanged(const TControl& Control) = 0;
  // The host's focused graphic child is now Child.
  virtual void GraphicFocusMoved(TWinControl& Host, TGraphicControl& Child) = 0;
  // The control's Cursor changed (the pointer's shape may follow).
  virtual void CursorChanged(TControl& Control) = 0;
  // The control left work for its first show (a group inside a hidden
  // panel): it is done at an idle moment instead (PrepareForShow), so that
  // the first show, a popup's at the pointer's arrival, does not wait for it.
  virtual void PrepareWhenIdle(TControl& Control) = 0;

  // The form list: every form from its creation to its end, and which came
  // to the top last.
  virtual void FormCreated(TForm& Form) = 0;
  virtual void FormRaised(TForm& Form) = 0;
  virtual void FormGone(TForm& Form) = 0;
  // The program's main form (the first form made through the application).
  virtual TForm* MainForm() const = 0;
  // The main form closed: the program ends its message loop.
  virtual void MainFormClosed() = 0;

protected:
  TWindowSystem() = default;
  ~TWindowSystem() = default;
  TWindowSystem(const TWindowSystem&) = delete;
  TWindowSystem& operator=(const TWindowSystem&) = delete;
  static void Install(TWindowSystem* System) { FCurrent = System; }

private:
  static inline TWindowSystem* FCurrent = nullptr;
};
