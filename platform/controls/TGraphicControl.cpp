/*
 * Lets a control with no window of its own paint on a canvas lent by its parent and hold the
 * keyboard focus through the parent's widget. The parent records which graphic child has the focus
 * while the toolkit's focus sits in the parent's client widget, so a child counts as focused when
 * both agree. Disabling the child or clearing its tab stop withdraws the record.
 */
#include "platform/controls/TGraphicControl.h"

#include <QWidget>

#include "platform/controls/TWinControl.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// The widget a graphic child's focus lives in: its parent's client surface.
QWidget* ClientWidgetOf(const TWinControl* Host) {
  return Host && Host->Widget() ? Host->Widget()->Client.data() : nullptr;
}
}  // namespace

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) { FAsGraphicControl = this; }
TGraphicControl::~TGraphicControl() { FAsGraphicControl = nullptr; }

void TGraphicControl::PaintControl(TCanvas& Canvas) {
  SetCanvasForPaint(&Canvas);
  try {
    Paint();
  } catch (...) {
    // The canvas belongs to the caller, so the pointer is cleared on the exception path too and
    // cannot outlive it.
    SetCanvasForPaint(nullptr);
    throw;
  }
  SetCanvasForPaint(nullptr);
}

// Keyboard focus without a window

void TGraphicControl::SetTabStop(bool Value) {
  if (FTabStop == Value) return;
  FTabStop = Value;
  if (!Value && Parent() && Parent()->FocusedGraphicChild() == this) Parent()->SetFocusedGraphicChild(nullptr);
}

bool TGraphicControl::CanFocus() const { return FTabStop && Enabled() && Visible() && Parent() && Parent()->Showing(); }

void TGraphicControl::EnabledChanged() {
  TControl::EnabledChanged();
  if (!Enabled() && Parent() && Parent()->FocusedGraphicChild() == this) Parent()->SetFocusedGraphicChild(nullptr);
}

void TGraphicControl::SetFocus() {
  TWinControl* host = Parent();
  if (!host || !CanFocus()) return;
  host->SetFocusedGraphicChild(this);
  // The focus reaches the child through its form's window.
  TWinControl* top = host;
  while (top->Parent()) top = top->Parent();
  if (top->InheritsFrom("TForm")) top->SetFocus();
  if (QWidget* w = ClientWidgetOf(host)) w->setFocus(Qt::OtherFocusReason);
}

bool TGraphicControl::Focused() const {
  const TWinControl* host = Parent();
  // A null host gives a null widget, so host is dereferenced only after w has been tested.
  QWidget* w = ClientWidgetOf(host);
  return w && w->hasFocus() && host->FocusedGraphicChild() == this;
}
