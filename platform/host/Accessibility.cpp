// Assistive technology: painted controls without a window become accessible
// children of the host widget they are painted on. The host's interface is
// ours (installed as a factory); the children's interfaces have no QObject,
// are made on demand, registered with Qt's cache and deleted with their control.
#include "platform/host/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {

// Platform-added states, kept beside the control's own flags in one mask.
constexpr unsigned kDisabled = 1u << 16;
constexpr unsigned kInvisible = 1u << 17;
constexpr unsigned kFocusable = 1u << 18;
constexpr unsigned kFocused = 1u << 19;

QAccessible::Role RoleOf(TAccessibleRole Role) {
  switch (Role) {
    case TAccessibleRole::Button: return QAccessible::PushButton;
    case TAccessibleRole::CheckBox: return QAccessible::CheckBox;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::None: break;
  }
  return QAccessible::NoRole;
}

// The control's answer with the platform's states added; False when it gives none.
bool Snapshot(const TControl* Control, TAccessibleInfo& Info) {
  // Cleared first, so nothing from an earlier query stays in a variable the caller reuses.
  Info = TAccessibleInfo{};
  if (!Control || !Control->AccessibleInfo(Info)) return false;
  if (!Control->Enabled()) Info.States |= kDisabled;
  if (!Control->Showing()) Info.States |= kInvisible;
  // Only graphic controls report focus here; for other controls both focus bits stay clear.
  if (auto* g = dynamic_cast<const TGraphicControl*>(Control)) {
    if (g->CanFocus()) Info.States |= kFocusable;
    if (g->Focused()) Info.States |= kFocused;
  }
  return true;
}

// Also called by Changed with the XOR of two masks; a flag set in that result means "this state
// changed", not "this state holds".
QAccessible::State StateOf(unsigned Mask) {
  QAccessible::State s;
  s.checkable = (Mask & asCheckable) != 0;
  s.checked = (Mask & asChecked) != 0;
  s.pressed = (Mask & asPressed) != 0;
  s.expandable = (Mask & asExpandable) != 0;
  s.expanded = (Mask & asExpanded) != 0;
  s.readOnly = (Mask & asReadOnly) != 0;
  s.disabled = (Mask & kDisabled) != 0;
  s.invisible = (Mask & kInvisible) != 0;
  s.offscreen = (Mask & kInvisible) != 0;
  s.focusable = (Mask & kFocusable) != 0;
  s.focused = (Mask & kFocused) != 0;
  return s;
}

// Gives nullptr for a null control, one without a parent, or a parent that has no widget, so
// callers must test the result.
QWidget* HostOf(const TControl* Control) {
  const TWinControl* parent = Control ? Control->Parent() : nullptr;
  return parent && parent->Widget() ? parent->Widget()->Client.data() : nullptr;
}

// Speaks for one control. Its answers come from a fresh Snapshot at each call, so they are current
// even when no notice was sent; Last serves only as the baseline for Changed. ControlGone clears
// Control before deleting the interface, and the methods that use Control cope with null, directly
// or through Snapshot and HostOf.
class TGraphicAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  // Last is filled at creation, so the first Changed reports what differs from this moment instead
  // of every non-empty field.
  explicit TGraphicAccessible(TControl* Control) : Control(Control) { Snapshot(Control, Last); }
  TControl* Control;     // nullptr once the control is gone
  TAccessibleInfo Last;  // what assistive technology was last told

  bool isValid() const override { return Control != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QWidget* host = HostOf(Control);
    return host ? host->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QWidget* host = HostOf(Control);
    return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text Type) const override {
    TAccessibleInfo info;
    if (!Snapshot(Control, info)) return {};
    switch (Type) {
      case QAccessible::Name: return QString::fromStdString(info.Name);
      case QAccessible::Description: return QString::fromStdString(info.Description);
      case QAccessible::Value: return QString::fromStdString(info.Value);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!Control) return {};
    const TPoint origin = Control->ClientToScreen({0, 0});
    return QRect(origin.X, origin.Y, Control->Width(), Control->Height());
  }
  QAccessible::Role role() const override {
    TAccessibleInfo info;
    return Snapshot(Control, info) ? RoleOf(info.Role) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    TAccessibleInfo info;
    QAccessible::State s = Snapshot(Control, info) ? StateOf(info.States) : QAccessible::State();
    if (!Control) s.invalid = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    // The cast is needed because the action interface is the second base: its address differs from
    // that of this, and the caller turns the void* straight back into that type.
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    TAccessibleInfo info;
    if (!Snapshot(Control, info) || info.DefaultAction.empty()) return {};
    return {ActionName(info.DefaultAction)};
  }
  void doAction(const QString& Name) override {
    // Checked against what the control offers now, so an action it has since withdrawn is dropped.
    // This also covers a control that is gone, as the list is then empty.
    if (!actionNames().contains(Name)) return;
    // The lambda takes the control and not this: the action may destroy the control, and
    // ControlGone then deletes this interface while the call is still running.
    TControl* control = Control;
    Platform::Guarded(control, [control] { control->AccessibleAction(); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  // "Press" and "Toggle" become Qt's standard action names, which assistive technology knows; any
  // other name passes unchanged. doAction compares against these translated names, not the
  // control's own.
  static QString ActionName(const std::string& Name) {
    if (Name == "Press") return QAccessibleActionInterface::pressAction();
    if (Name == "Toggle") return QAccessibleActionInterface::toggleAction();
    return QString::fromStdString(Name);
  }
};

// A control's interface is registered with the toolkit's cache; the control keeps its id.
TGraphicAccessible* Existing(const TControl* Control) {
  // Zero means that no interface has been made yet. The cast holds because the ids come from
  // InterfaceOf, which registers nothing but TGraphicAccessible. Control must not be null.
  const QAccessible::Id id = Control->AccessibleId();
  return id ? static_cast<TGraphicAccessible*>(QAccessible::accessibleInterface(id)) : nullptr;
}

// Keeps to one interface per control: the first call registers it and stores the id, later calls
// find it by that id. Once registered it belongs to Qt's cache, so it is removed by id in
// ControlGone and never deleted through the pointer.
TGraphicAccessible* InterfaceOf(TControl* Control) {
  if (TGraphicAccessible* iface = Existing(Control)) return iface;
  auto* iface = new TGraphicAccessible(Control);
  Control->SetAccessibleId(QAccessible::registerAccessibleInterface(iface));
  return iface;
}

// The host's children: its visible graphic controls that answer, in reading
// order (the z-order changes whenever a circle comes to the front), then the
// toolkit's own children.
class THostAccessible : public QAccessibleWidget {
public:
  THostAccessible(QWidget* Widget, QAccessible::Role Role) : QAccessibleWidget(Widget, Role) {}

  // Built afresh at each call. childCount, child and indexOfChild all number the graphics by this
  // list, so their indices agree as long as the controls do not change in between.
  std::vector<TControl*> Graphics() const {
    std::vector<TControl*> list;
    TWinControl* host = ControlOfWidget(widget());
    if (!host) return list;
    TAccessibleInfo info;
    for (int i = 0; i < host->ControlCount(); ++i) {
      TControl* c = host->Controls(i);
      if (dynamic_cast<TGraphicControl*>(c) && c->Visible() && c->AccessibleInfo(info)) list.push_back(c);
    }
    // By Top, then Left: controls at (Left, Top) 50,10 and 10,10 and 90,5 come out as 90,5 then
    // 10,10 then 50,10. One pixel of Top outweighs any Left; equal positions keep their child
    // order.
    std::stable_sort(list.begin(), list.end(), [](const TControl* a, const TControl* b) {
      return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return list;
  }
  int childCount() const override { return static_cast<int>(Graphics().size()) + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int Index) const override {
    if (Index < 0) return nullptr;
    const std::vector<TControl*> list = Graphics();
    if (Index < static_cast<int>(list.size())) return InterfaceOf(list[static_cast<size_t>(Index)]);
    // The toolkit's children are numbered after the graphics: with 3 graphics, Index 4 is the
    // widget's own child 1.
    return QAccessibleWidget::child(Index - static_cast<int>(list.size()));
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    const std::vector<TControl*> list = Graphics();
    // Looks up with Existing, not InterfaceOf, so that a search does not create interfaces for
    // controls nobody has asked about.
    for (size_t i = 0; i < list.size(); ++i)
      if (Existing(list[i]) == Child) return static_cast<int>(i);
    const int base = QAccessibleWidget::indexOfChild(Child);
    // A miss must stay -1: with 3 graphics, adding the offset to it would give 2, the index of the
    // last graphic.
    return base < 0 ? -1 : base + static_cast<int>(list.size());
  }
  QAccessibleInterface* childAt(int X, int Y) const override {
    // Child widgets are asked first because they lie above the surface the graphic controls are
    // painted on.
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(X, Y)) return w;
    TWinControl* host = ControlOfWidget(widget());
    if (!host) return nullptr;
    const TPoint p = host->ScreenToClient({X, Y});
    // Topmost first: the end of the child list is painted last.
    TAccessibleInfo info;
    for (int i = host->ControlCount() - 1; i >= 0; --i) {
      TControl* c = host->Controls(i);
      if (dynamic_cast<TGraphicControl*>(c) && c->Visible() && c->BoundsRect().Contains(p) && c->AccessibleInfo(info))
        return InterfaceOf(c);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Being the host's focused graphic child is not enough: the control must itself report the
    // focus, otherwise the widget's own answer is used.
    if (TWinControl* host = ControlOfWidget(widget()))
      if (TGraphicControl* g = host->FocusedGraphicChild(); g && g->Focused()) return InterfaceOf(g);
    return QAccessibleWidget::focusChild();
  }
  QString text(QAccessible::Text Type) const override {
    TAccessibleInfo info;
    TWinControl* host = ControlOfWidget(widget());
    // A form is left out here, since TFormAccessible names its window. For other hosts the
    // control's text wins when it is not empty; everything else falls through to Qt.
    if (host && !host->InheritsFrom("TForm") && host->AccessibleInfo(info)) {
      if (Type == QAccessible::Name && !info.Name.empty()) return QString::fromStdString(info.Name);
      if (Type == QAccessible::Description && !info.Description.empty())
        return QString::fromStdString(info.Description);
    }
    return QAccessibleWidget::text(Type);
  }
};

// A form's window: named by its caption, described by its description.
class TFormAccessible : public QAccessibleWidget {
public:
  explicit TFormAccessible(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Window) {}
  QString text(QAccessible::Text Type) const override {
    // A name set explicitly on the widget takes precedence over the caption.
    if (Type == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle();
    if (Type == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(Type);
  }
};

// The form window is tested before the drawn widget, so it gets the interface that knows its
// caption. Returning nullptr declines the object, and Qt goes on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* Object) {
  if (!Object->isWidgetType()) return nullptr;
  auto* host = static_cast<QWidget*>(Object);
  if (auto* form = TFormWindowBase::Of(host)) return new TFormAccessible(form);
  if (dynamic_cast<TDrawnWidget*>(host)) {
    const auto* form = TFormWindowBase::Of(host->window());
    const bool client = form && form->Client == host;
    return new THostAccessible(host, client ? QAccessible::Client : QAccessible::Pane);
  }
  return nullptr;
}

}  // namespace

namespace {
// Hands a notice to Qt (and so to the accessibility bus) and to a test observer.
void Send(QAccessibleEvent& Event, const char* Kind) {
  // The observer runs before Qt is told, and the name it gets is read at that moment, not stored
  // in the event.
  if (auto& observer = TAccessibility::Instance().ChangeObserver; observer && Event.accessibleInterface())
    observer(Kind, Event.accessibleInterface()->text(QAccessible::Name).toStdString());
  QAccessible::updateAccessibility(&Event);
}

}  // namespace

TAccessibility& TAccessibility::Instance() {
  // Never deleted, so no destructor runs at exit while the factory and the gone observer are still
  // registered.
  static auto* bridge = new TAccessibility;
  return *bridge;
}

TAccessibility::TAccessibility() {
  QAccessible::installFactory(&Factory);
  TControl::AddGoneObserver(this);
}

void TAccessibility::FocusMoved(TWinControl* Host, TGraphicControl* Control) {
  // Queued: the toolkit tells of the host widget's own focus first, then the
  // child that really holds it is told.
  QWidget* widget = Host && Host->Widget() ? Host->Widget()->Client.data() : nullptr;
  if (!widget) return;
  // The host widget can be destroyed before the queued call runs.
  QPointer<QWidget> guard(widget);
  QMetaObject::invokeMethod(
      widget,
      [guard, Control] {
        TWinControl* host = guard ? ControlOfWidget(guard) : nullptr;
        // Control may be gone by now, so its address is compared with the host's current focused
        // child before it is dereferenced. The same test drops the notice when the focus has moved
        // on meanwhile.
        if (!host || host->FocusedGraphicChild() != Control || !Control->Focused()) return;
        QAccessibleEvent event(InterfaceOf(Control), QAccessible::Focus);
        Send(event, "Focus");
      },
      Qt::QueuedConnection);
}

void TAccessibility::ControlGone(TControl* Control) {
  const QAccessible::Id id = Control->AccessibleId();
  if (!id) return;
  // The id is cleared first, so Existing no longer finds the interface. Control is then set to
  // null before the deletion, so whatever still reads the interface during it sees an invalid
  // object and not a dying control.
  Control->SetAccessibleId(0);
  if (auto* iface = static_cast<TGraphicAccessible*>(QAccessible::accessibleInterface(id))) iface->Control = nullptr;
  QAccessible::deleteAccessibleInterface(id);
}

void TAccessibility::Changed(const TControl* Control) {
  TGraphicAccessible* iface = Existing(Control);
  // Without an interface, assistive technology has not been told anything about this control, so
  // there is nothing to correct.
  if (!iface) return;
  TAccessibleInfo now;
  // A control that gives no answer now sends nothing and keeps its old baseline for the next call.
  if (!Snapshot(Control, now)) return;
  const TAccessibleInfo before = iface->Last;
  // Stored before any notice goes out: if an observer or Qt causes a nested Changed, it compares
  // with the new values and does not send the same notices again.
  iface->Last = now;
  if (now.Name != before.Name) {
    QAccessibleEvent event(iface, QAccessible::NameChanged);
    Send(event, "NameChanged");
  }
  if (now.Description != before.Description) {
    QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
    Send(event, "DescriptionChanged");
  }
  if (now.Value != before.Value) {
    // No value interface: the value is text, so it changes as text does.
    QAccessibleEvent event(iface, QAccessible::NameChanged);
    // When the name changed too, the notice above has already gone out, so a change of both name
    // and value sends NameChanged once.
    if (now.Name == before.Name) Send(event, "NameChanged");
  }
  if (now.States != before.States) {
    // The event carries the states that differ, not the current ones: going from focused to
    // focused and disabled leaves only the disabled bit after the XOR. The new value itself is
    // read through state().
    QAccessibleStateChangeEvent event(iface, StateOf(now.States ^ before.States));
    Send(event, "StateChanged");
  }
}
