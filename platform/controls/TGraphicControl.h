#pragma once
#include "platform/controls/TControl.h"

// A control without a window: painted by its parent onto the parent's surface
// (Canvas() is the parent's back buffer while Paint runs), hit-tested by the parent.
class TGraphicControl : public TControl {
  T_CLASS(TGraphicControl, TControl)
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  // Called by the parent's painting with Canvas() set up; public so the host can reach it.
  void PaintControl(TCanvas& Canvas);

  // Keyboard focus without a window: an enabled graphic control with TabStop
  // joins the Tab order through its parent's window, hears WM_KEYDOWN while
  // it is focused and then shows a dotted frame inside its bounds. The
  // pointer never moves this focus; a disabled control takes none.
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

private:
  bool FTabStop = false;

protected:
  virtual void Paint() {}
  void EnabledChanged() override;
};
