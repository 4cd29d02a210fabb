// Keyboard focus for graphic controls: a windowed host keeps the Qt focus and
// remembers which of its graphic children holds the focus; Tab walks through
// those children before the window's own Tab order goes on.
#include "platform/host/GraphicFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "platform/controls/TWinControl.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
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

const char* const kAddedTabFocus = "settingsGraphicTabStop";

void RefreshHost(TWinControl* Host) {
  QWidget* w = HostWidgetOf(Host);
  if (!w || !dynamic_cast<TDrawnWidget*>(w)) return;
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

bool GraphicKeyDown(TWinControl* Host, unsigned VirtualKey) {
  TGraphicControl* g = Host->FocusedGraphicChild();
  if (!g) return false;
  return g->Perform(WM_KEYDOWN, VirtualKey, 0) != 0;
}

bool StepGraphicFocus(TWinControl* Host, bool Forward) {
  const std::vector<TGraphicControl*> stops = Stops(Host);
  if (stops.empty()) return false;
  TGraphicControl* current = Host->FocusedGraphicChild();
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
  Host->SetFocusedGraphicChild(next);
  return true;
}

void HostFocusIn(TWinControl* Host, int TabDirection) {
  if (TabDirection == 0) {
    if (TGraphicControl* g = Host->FocusedGraphicChild()) g->Invalidate();
    return;
  }
  const std::vector<TGraphicControl*> stops = Stops(Host);
  Host->SetFocusedGraphicChild(stops.empty() ? nullptr : TabDirection > 0 ? stops.front() : stops.back());
}

void HostFocusOut(TWinControl* Host, bool WindowStillActive) {
  // Focus that leaves inside the window ends the child's focus; a window
  // that only goes inactive keeps it for its return.
  if (WindowStillActive)
    Host->SetFocusedGraphicChild(nullptr);
  else if (TGraphicControl* g = Host->FocusedGraphicChild())
    g->Invalidate();
}

void RefreshGraphicTabStops(TWinControl* Root) { RefreshHost(Root); }

}  // namespace Platform
