// Keyboard focus for graphic controls: a windowed host keeps the Qt focus and
// remembers which of its graphic children holds the focus; Tab walks through
// those children before the window's own Tab order goes on.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVariant>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/qt/HostWidget.h"
#include "platform/PlatformInternal.h"
#include "platform/graphics/TCanvas.h"
#include "platform/controls/TForm.h"

namespace {
std::unordered_map<const TWinControl*, TGraphicControl*>& FocusMap() {
  static std::unordered_map<const TWinControl*, TGraphicControl*> map;
  return map;
}

QWidget* HostWidgetOf(const TWinControl* Host) {
  return Host && Host->Widget() ? Host->Widget()->Client.data() : nullptr;
}

bool Focusable(const TGraphicControl* Control) { return Control->CanFocus(); }

// The host's focusable graphic children in reading order (top to bottom, then
// left to right): stable, unlike the z-order, which bringing to front changes.
std::vector<TGraphicControl*> Stops(const TWinControl* Host) {
  std::vector<TGraphicControl*> stops;
  for (int i = 0; i < Host->ControlCount(); ++i)
    if (auto* g = dynamic_cast<TGraphicControl*>(Host->Controls(i)); g && Focusable(g)) stops.push_back(g);
  std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  return stops;
}

void InvalidateFocusOf(TGraphicControl* Control) {
  if (Control) Control->Invalidate();
}

const char* const kAddedTabFocus = "settingsGraphicTabStop";

void RefreshHost(TWinControl* Host) {
  QWidget* w = HostWidgetOf(Host);
  if (!w || !dynamic_cast<THostWidget*>(w)) return;
  const bool wanted = !Stops(Host).empty();
  const bool added = w->property(kAddedTabFocus).toBool();
  if (wanted && !(w->focusPolicy() & Qt::TabFocus)) {
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() | Qt::TabFocus));
    w->setProperty(kAddedTabFocus, true);
  } else if (!wanted && added) {
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
    w->setProperty(kAddedTabFocus, false);
  }
  for (int i = 0; i < Host->ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(Host->Controls(i))) RefreshHost(child);
}
}  // namespace

namespace Platform {

TGraphicControl* FocusedGraphic(const TWinControl* Host) {
  auto it = FocusMap().find(Host);
  return it == FocusMap().end() ? nullptr : it->second;
}

void SetFocusedGraphic(TWinControl* Host, TGraphicControl* Control) {
  if (!Host) return;
  TGraphicControl* old = FocusedGraphic(Host);
  if (old == Control) return;
  if (Control)
    FocusMap()[Host] = Control;
  else
    FocusMap().erase(Host);
  // The old control may be on its way out: repaint its area through the host.
  if (old && !Host->HasState(csDestroying)) Host->Invalidate();
  InvalidateFocusOf(Control);
  if (Control) {
    Control->NotifyAccessibleChange();
    AccessibleFocusMoved(Host, Control);
  }
}

bool GraphicKeyDown(TWinControl* Host, unsigned VirtualKey) {
  TGraphicControl* g = FocusedGraphic(Host);
  if (!g) return false;
  return g->Perform(WM_KEYDOWN, VirtualKey, 0) != 0;
}

bool StepGraphicFocus(TWinControl* Host, bool Forward) {
  const std::vector<TGraphicControl*> stops = Stops(Host);
  if (stops.empty()) return false;
  TGraphicControl* current = FocusedGraphic(Host);
  const auto it = std::find(stops.begin(), stops.end(), current);
  TGraphicControl* next = nullptr;
  if (it == stops.end()) {
    // The host itself has the focus: Tab enters its first child.
    if (Forward) next = stops.front();
  } else if (Forward) {
    if (it + 1 != stops.end()) next = *(it + 1);
  } else if (it != stops.begin()) {
    next = *(it - 1);
  }
  if (!next) return false;
  SetFocusedGraphic(Host, next);
  return true;
}

void HostFocusIn(TWinControl* Host, int TabDirection) {
  if (TabDirection == 0) {
    InvalidateFocusOf(FocusedGraphic(Host));
    return;
  }
  const std::vector<TGraphicControl*> stops = Stops(Host);
  SetFocusedGraphic(Host, stops.empty() ? nullptr : TabDirection > 0 ? stops.front() : stops.back());
}

void HostFocusOut(TWinControl* Host, bool WindowStillActive) {
  // Focus that leaves inside the window ends the child's focus; a window
  // that only goes inactive keeps it for its return.
  if (WindowStillActive)
    SetFocusedGraphic(Host, nullptr);
  else
    InvalidateFocusOf(FocusedGraphic(Host));
}

void RefreshGraphicTabStops(TWinControl* Root) { RefreshHost(Root); }

void PaintGraphicFocus(TWinControl& Host, TGraphicControl& Control, TCanvas& Canvas) {
  if (!Control.Focused() || FocusedGraphic(&Host) != &Control) return;
  // Every other pixel of the outermost ring, inverted: visible on any colour.
  const int w = Control.Width(), h = Control.Height();
  auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) Canvas.SetPixel(x, y, static_cast<TColor>(~Canvas.Pixel(x, y) & 0xFFFFFF));
  };
  for (int x = 0; x < w; ++x) {
    dot(x, 0);
    if (h > 1) dot(x, h - 1);
  }
  for (int y = 1; y < h - 1; ++y) {
    dot(0, y);
    if (w > 1) dot(w - 1, y);
  }
}

}  // namespace Platform

// ---- TGraphicControl's focus ----

void TGraphicControl::SetTabStop(bool Value) {
  if (FTabStop == Value) return;
  FTabStop = Value;
  if (!Value && Parent() && Platform::FocusedGraphic(Parent()) == this) Platform::SetFocusedGraphic(Parent(), nullptr);
}

bool TGraphicControl::CanFocus() const {
  // A disabled control may hold the focus too, so that its state can be read;
  // it ignores the keys.
  return FTabStop && Visible() && Parent() && Parent()->Showing();
}

void TGraphicControl::SetFocus() {
  TWinControl* host = Parent();
  if (!host || !CanFocus()) return;
  Platform::SetFocusedGraphic(host, this);
  if (TForm* form = GetParentForm(this)) form->SetFocus();
  if (QWidget* w = HostWidgetOf(host)) w->setFocus(Qt::OtherFocusReason);
}

bool TGraphicControl::Focused() const {
  const TWinControl* host = Parent();
  QWidget* w = HostWidgetOf(host);
  return w && w->hasFocus() && Platform::FocusedGraphic(host) == this;
}

// ---- Host widget and window glue ----

void THostWidget::focusInEvent(QFocusEvent* Event) {
  if (!Control) return;
  const int direction = Event->reason() == Qt::TabFocusReason ? 1 : Event->reason() == Qt::BacktabFocusReason ? -1 : 0;
  TWinControl* host = Control;
  Platform::Guarded(host, [host, direction] { Platform::HostFocusIn(host, direction); });
}

void THostWidget::focusOutEvent(QFocusEvent* Event) {
  if (!Control) return;
  const bool stillActive = Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
  TWinControl* host = Control;
  Platform::Guarded(host, [host, stillActive] { Platform::HostFocusOut(host, stillActive); });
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
