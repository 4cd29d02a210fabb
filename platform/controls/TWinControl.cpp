#include "platform/controls/TWinControl.h"

#include <optional>

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <algorithm>

#include "platform/controls/PaintPipeline.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/HostWidget.h"
#include "platform/qt/QtGraphics.h"
#include "platform/system/WindowRegistry.h"

// ---- TWinControl ----

namespace {
bool IsForm(const TWinControl* Control) { return Control->InheritsFrom("TForm"); }
}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  FWidget = std::make_unique<TWidgetHandle>(new THostWidget(this));
  FWidget->Widget->hide();
  FHandleId = TWindowRegistry::Instance().RegisterControl(this);
}

void TWinControl::DestroyChildren() {
  while (!FControls.empty()) {
    TControl* c = FControls.back();
    delete c;  // leaves the list in its destructor
    if (!FControls.empty() && FControls.back() == c) FControls.pop_back();
  }
  DestroyComponents();
}

TWinControl::~TWinControl() {
  BeginDestroy();
  TellGone();
  DestroyChildren();
  TWindowRegistry::Instance().UnregisterControl(FHandleId);
  FHandleId = 0;
  if (FWidget) {
    if (auto* host = dynamic_cast<THostWidget*>(FWidget->Widget.data())) host->Control = nullptr;
    if (auto* host = dynamic_cast<THostWidget*>(FWidget->Client.data())) host->Control = nullptr;
    SetControlOfWidget(FWidget->Widget, nullptr);
    SetControlOfWidget(FWidget->Client, nullptr);
    FWidget.reset();
  }
}

namespace {
// Puts a windowed control's widget into its parent's client area (no parent
// widget without a parent) at the control's bounds, shown when the control is.
void PlaceWidgetInParent(const TWinControl& Control) {
  QWidget* widget = Control.Widget()->Widget;
  const TWinControl* parent = Control.Parent();
  widget->setParent(parent && parent->Widget() ? parent->Widget()->Client.data() : nullptr);
  widget->setGeometry(Control.Left(), Control.Top(), Control.Width(), Control.Height());
  widget->setVisible(Control.Visible() && parent);
}
}  // namespace

void TWinControl::SetFocusedGraphicChild(TGraphicControl* Child) {
  TGraphicControl* old = FFocusedGraphicChild;
  if (old == Child) return;
  FFocusedGraphicChild = Child;
  // The old child may be on its way out: repaint its area through the host.
  if (old && !HasState(csDestroying)) Invalidate();
  if (Child) {
    Child->Invalidate();
    Child->NotifyAccessibleChange();
    TAccessibility::Instance().FocusMoved(this, Child);
  }
}

void TWinControl::SetAccessibleDescription(const std::string& Value) {
  if (Widget() && Widget()->Widget) Widget()->Widget->setAccessibleDescription(QString::fromStdString(Value));
}

void TWinControl::SetWidget(std::unique_ptr<TWidgetHandle> Widget) {
  std::unique_ptr<TWidgetHandle> old = std::move(FWidget);
  FWidget = std::move(Widget);
  SetControlOfWidget(FWidget->Widget, this);
  SetControlOfWidget(FWidget->Client, this);
  // Child controls' widgets move over to the new client area.
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->FWidget && w->FWidget->Widget) PlaceWidgetInParent(*w);
  if (!IsForm(this)) {
    FWidget->Widget->setEnabled(Enabled());
    PlaceWidgetInParent(*this);
  }
  if (old) {
    if (auto* host = dynamic_cast<THostWidget*>(old->Widget.data())) host->Control = nullptr;
    if (auto* host = dynamic_cast<THostWidget*>(old->Client.data())) host->Control = nullptr;
    old.reset();
  }
}

int TWinControl::IndexOfControl(const TControl* Control) const {
  auto it = std::find(FControls.begin(), FControls.end(), Control);
  return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  for (const TControl* c = Control ? Control->Parent() : nullptr; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint ClientPos, bool AllowDisabled, bool AllowWinControls) const {
  auto hit = [&](const TControl* c) {
    return c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(ClientPos);
  };
  if (AllowWinControls)
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if (dynamic_cast<TWinControl*>(*it) && hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!dynamic_cast<TWinControl*>(*it) && hit(*it)) return *it;
  return nullptr;
}

void TWinControl::BoundsChanged() {
  if (FWidget && FWidget->Widget && !IsForm(this)) FWidget->Widget->setGeometry(Left(), Top(), Width(), Height());
  AlignControls();
}

void TWinControl::SetParent(TWinControl* AParent) {
  TControl::SetParent(AParent);
  if (IsForm(this) || !FWidget || !FWidget->Widget) return;
  PlaceWidgetInParent(*this);
}

void TWinControl::SetVisible(bool Value) {
  TControl::SetVisible(Value);
  if (IsForm(this) || !FWidget || !FWidget->Widget) return;
  FWidget->Widget->setVisible(Value && FParent);
}

void TWinControl::SetEnabled(bool Value) {
  TControl::SetEnabled(Value);
  if (FWidget && FWidget->Widget) FWidget->Widget->setEnabled(Value);
}

void TWinControl::Invalidate() {
  TPaintPipeline::NoteInvalidation();
  if (FWidget && FWidget->Client) FWidget->Client->update();
}

void TWinControl::Update() {
  if (FWidget && FWidget->Client && FWidget->Client->isVisible()) FWidget->Client->repaint();
}

void TWinControl::BringToFront() {
  TControl::BringToFront();
  if (FWidget && FWidget->Widget) FWidget->Widget->raise();
}

void TWinControl::SendToBack() {
  TControl::SendToBack();
  if (FWidget && FWidget->Widget) FWidget->Widget->lower();
}

void TWinControl::SetTabOrder(int Value) { FTabOrder = Value; }

void TWinControl::SetTabStop(bool Value) {
  FTabStop = Value;
  if (FWidget && FWidget->Widget && dynamic_cast<THostWidget*>(FWidget->Widget.data()))
    FWidget->Widget->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetBorderWidth(int Value) {
  Value = std::clamp(Value, 0, MaxCoordinate);
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  AlignControls();
  Invalidate();
}

bool TWinControl::Ctl3D() const {
  if (FParentCtl3D && FParent) return FParent->Ctl3D();
  return FCtl3D;
}

// Tells the control and the windowed children that follow it that Ctl3D changed.
void TWinControl::PropagateCtl3D() {
  Ctl3DChanged();
  for (TControl* c : FControls)
    if (auto* child = dynamic_cast<TWinControl*>(c); child && child->FParentCtl3D) child->PropagateCtl3D();
}

void TWinControl::SetCtl3D(bool Value) {
  const bool before = Ctl3D();
  FCtl3D = Value;
  FParentCtl3D = false;
  if (Ctl3D() != before) PropagateCtl3D();
}

void TWinControl::SetParentCtl3D(bool Value) {
  const bool before = Ctl3D();
  FParentCtl3D = Value;
  if (Ctl3D() != before) PropagateCtl3D();
}

void TWinControl::BiDiModeChanged() {
  // The toolkit lays text out from the right in a right-to-left widget (and
  // its own children follow); our children that follow us are told too.
  if (FWidget && FWidget->Widget)
    FWidget->Widget->setLayoutDirection(UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
  for (TControl* c : FControls)
    if (c->ParentBiDiMode()) c->BiDiModeChanged();
  Invalidate();
}

bool TWinControl::CanFocus() const { return Enabled() && Showing(); }

void TWinControl::SetFocus() {
  if (FWidget && FWidget->Widget) FWidget->Widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  return FWidget && FWidget->Widget &&
         (FWidget->Widget->hasFocus() || (FWidget->Client && FWidget->Client->hasFocus()));
}

void TWinControl::PaintTo(TBitmap& Target) {
  Target.SetSize(ClientWidth(), ClientHeight());
  TPaintPipeline::PaintInto(*this, Target);
}

void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::AlignControls() {
  if (FAligning) return;
  FAligning = true;
  try {
    TRect r = ClientRect();
    const int inset = FBorderWidth + EdgeWidth();
    r.Left += inset;
    r.Top += inset;
    r.Right -= inset;
    r.Bottom -= inset;
    auto aligned = [&](TAlign a) {
      std::vector<TControl*> list;
      for (TControl* c : FControls)
        if (c->Visible() && c->Align() == a) list.push_back(c);
      // Edge-aligned controls stack in the order of their position toward that edge.
      std::stable_sort(list.begin(), list.end(), [a](TControl* x, TControl* y) {
        switch (a) {
          case alTop: return x->Top() < y->Top();
          case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
          case alLeft: return x->Left() < y->Left();
          case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
          default: return false;
        }
      });
      return list;
    };
    for (TControl* c : aligned(alTop)) {
      c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
      r.Top += c->Height();
    }
    for (TControl* c : aligned(alBottom)) {
      c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
      r.Bottom -= c->Height();
    }
    for (TControl* c : aligned(alLeft)) {
      c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
      r.Left += c->Width();
    }
    for (TControl* c : aligned(alRight)) {
      c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
      r.Right -= c->Width();
    }
    for (TControl* c : aligned(alClient)) c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    for (TControl* c : std::vector<TControl*>(FControls))
      if (c->Align() == alNone) c->ApplyAnchorRules();
  } catch (...) {
    FAligning = false;
    throw;
  }
  FAligning = false;
  ControlsChanged();
}

void TWinControl::FontChanged() {
  Invalidate();
  for (TControl* c : std::vector<TControl*>(FControls)) c->ParentFontChanged();
}

void TWinControl::InsertControl(TControl* Control) {
  FControls.push_back(Control);
  Control->FParent = this;
  ControlsChanged();
}

void TWinControl::UpdateChildAnchorRules() {
  for (TControl* c : FControls) c->UpdateAnchorRules();
}

void TWinControl::RemoveControl(TControl* Control) {
  // Children leave last first when their parent or owner goes: look from the end.
  auto it = std::find(FControls.rbegin(), FControls.rend(), Control);
  if (it == FControls.rend()) return;
  FControls.erase(std::next(it).base());
  Control->FParent = nullptr;
  if (Control == FFocusedGraphicChild) FFocusedGraphicChild = nullptr;
  if (!HasState(csDestroying)) ControlsChanged();
}

// ---- TCustomControl ----

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
}

void TCustomControl::PaintWindow(TCanvas&) { Paint(); }
