/*
 * Backs a control with toolkit widgets and manages its children, their alignment and their
 * painting. The widget handle pairs an outer widget with a client surface: windowed children have
 * widgets placed inside that surface, while graphic children have none and are drawn by PaintInto
 * into the same buffer as their parent. Changes of parent, visibility and enabling go through the
 * base class first and are then mirrored onto the widget, with forms left out of the placing and
 * showing. A change of bounds runs AlignControls, which shares the client rectangle out among the
 * children. The window system must exist before a control is constructed.
 */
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

#include "platform/controls/WindowSystem.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/WindowRegistry.h"
#include "platform/toolkit/KeptPicture.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/TextRecorder.h"
#include "platform/toolkit/WidgetHandle.h"

// ---- TWinControl ----

namespace {
bool IsForm(const TWinControl* Control) { return Control->InheritsFrom("TForm"); }
}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, nullptr) {}

TWinControl::TWinControl(TComponent* AOwner, TWidgetMaker MakeWidget) : TControl(AOwner) {
  FAsWinControl = this;
  TWindowSystem* system = TWindowSystem::Current();
  if (!system) throw Exception("Windowed controls need the application: call InitPlatform first");
  if (MakeWidget) {
    FWidget = MakeWidget(*this);
    SetControlOfWidget(FWidget->Widget, this);
    SetControlOfWidget(FWidget->Client, this);
  } else {
    FWidget = system->CreateHostWidget(*this);
  }
  FWidget->Widget->hide();
  // The registered closure calls the virtual WndProc, so messages for the handle reach the derived
  // class's override. It captures this, which is why the destructor has to unregister the handle.
  FHandleId = TWindowRegistry::Instance().RegisterControl(this, [this](TMessage& Message) { WndProc(Message); });
}

void TWinControl::DestroyChildren() {
  // The list is read afresh on each turn, because deleting one child may take others with it. The
  // pop below guarantees progress if the child did not remove itself; c is then only compared, not
  // dereferenced.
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
  // Children are destroyed while this control's handle and widgets still exist. Only then is the
  // handle unregistered and the widget pair released.
  DestroyChildren();
  TWindowRegistry::Instance().UnregisterControl(FHandleId);
  FHandleId = 0;
  if (FWidget) {
    // From here on the widgets' events (those their deletion causes among
    // them) no longer reach the control.
    SetControlOfWidget(FWidget->Widget, nullptr);
    SetControlOfWidget(FWidget->Client, nullptr);
    FWidget.reset();
  }
  FAsWinControl = nullptr;
}

namespace {
// Puts a windowed control's widget into its parent's client area (no parent
// widget without a parent) at the control's bounds, shown when the control is.
void PlaceWidgetInParent(const TWinControl& Control) {
  QWidget* widget = Control.Widget()->Widget;
  const TWinControl* parent = Control.Parent();
  // Qt hides a widget when its parent changes, so the visibility has to be set again after this
  // call. Without a parent the widget stays hidden; shown, it would become a top-level window of
  // its own.
  widget->setParent(parent && parent->Widget() ? parent->Widget()->Client.data() : nullptr);
  widget->setGeometry(Control.Left(), Control.Top(), Control.Width(), Control.Height());
  widget->setVisible(Control.ShownOnParent() && parent);
}
}  // namespace

void TWinControl::SetFocusedGraphicChild(TGraphicControl* Child) {
  TGraphicControl* old = FFocusedGraphicChild;
  if (old == Child) return;
  // Stored before the calls below, so that code they reach already sees the new child as the
  // recorded one.
  FFocusedGraphicChild = Child;
  // The old child may be on its way out: repaint its area through the host.
  if (old && !HasState(csDestroying)) Invalidate();
  if (Child) {
    Child->Invalidate();
    Child->NotifyAccessibleChange();
    if (TWindowSystem* system = TWindowSystem::Current()) system->GraphicFocusMoved(*this, *Child);
  }
}

void TWinControl::SetAccessibleDescription(const std::string& Value) {
  if (Widget() && Widget()->Widget) Widget()->Widget->setAccessibleDescription(QString::fromStdString(Value));
}

void TWinControl::SetWidget(std::unique_ptr<TWidgetHandle> Widget) {
  // The old handle is held until the end because the children's widgets still sit in its client
  // area, and Qt deletes child widgets together with their parent. They move to the new client
  // area first. The new handle must not be null, as it is dereferenced unchecked.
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
    // The new handle may reuse one of the old widgets. Such a widget keeps its link to this
    // control; only those left behind are detached.
    for (QWidget* w : {old->Widget.data(), old->Client.data()})
      if (w != FWidget->Widget && w != FWidget->Client) SetControlOfWidget(w, nullptr);
    old.reset();
  }
}

int TWinControl::IndexOfControl(const TControl* Control) const {
  auto it = std::find(FControls.begin(), FControls.end(), Control);
  return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  // The walk starts at the parent, so a control does not contain itself, and a null Control gives
  // false.
  for (const TControl* c = Control ? Control->Parent() : nullptr; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint ClientPos, bool AllowDisabled, bool AllowWinControls) const {
  auto hit = [&](const TControl* c) {
    return c->ShownOnParent() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(ClientPos);
  };
  // Both searches run last to first, because later children are painted over earlier ones.
  // Windowed children win over graphic ones whatever their place in the list, since their widgets
  // lie above the surface the graphic ones are drawn on.
  if (AllowWinControls)
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if ((*it)->AsWinControl() && hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!(*it)->AsWinControl() && hit(*it)) return *it;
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
  FWidget->Widget->setVisible(ShownOnParent() && FParent);
}

void TWinControl::SetEnabled(bool Value) {
  TControl::SetEnabled(Value);
  if (FWidget && FWidget->Widget) FWidget->Widget->setEnabled(Value);
}

void TWinControl::Invalidate() {
  // The count rises even when there is no widget to repaint.
  ++FInvalidations;
  if (!FWidget || !FWidget->Client) return;
  // A picture kept from before the change would show stale content, so it is dropped along with
  // the repaint request.
  TKeptPicture::DropFor(*FWidget->Client);
  FWidget->Client->update();
}

void TWinControl::Update() {
  // repaint() paints before it returns, whereas the update() used by Invalidate waits for the
  // event loop.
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
  // Other kinds of widget keep their own focus policy. StrongFocus accepts both Tab and clicks,
  // ClickFocus leaves the widget out of the Tab order.
  if (FWidget && FWidget->Widget && dynamic_cast<TDrawnWidget*>(FWidget->Widget.data()))
    FWidget->Widget->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
  TabStopChanged();
}

void TWinControl::SetBorderWidth(int Value) {
  // Clamping comes before the comparison, so asking for -3 when the width is already 0 changes
  // nothing and repaints nothing.
  Value = std::clamp(Value, 0, MaxCoordinate);
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  AlignControls();
  Invalidate();
}

bool TWinControl::Ctl3D() const {
  // While the control follows its parent, FCtl3D is ignored and the answer comes from further up;
  // without a parent the control's own field decides.
  if (FParentCtl3D && FParent) return FParent->Ctl3D();
  return FCtl3D;
}

// Tells the control and the windowed children that follow it that Ctl3D changed.
void TWinControl::PropagateCtl3D() {
  Ctl3DChanged();
  // A child with its own setting ends the descent, since whatever follows that child does not
  // depend on this control's value.
  for (TControl* c : FControls)
    if (auto* child = dynamic_cast<TWinControl*>(c); child && child->FParentCtl3D) child->PropagateCtl3D();
}

void TWinControl::SetCtl3D(bool Value) {
  // The effective value is compared, not the field: a control that inherits True and is then set
  // to True stops following its parent, but nobody is notified.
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
  // The control itself takes the focus, not a graphic child it held it for.
  SetFocusedGraphicChild(nullptr);
  if (FWidget && FWidget->Widget) FWidget->Widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  // Either widget may hold the focus. A focused graphic child puts it in the client surface, so
  // this control reports True then as well.
  return FWidget && FWidget->Widget &&
         (FWidget->Widget->hasFocus() || (FWidget->Client && FWidget->Client->hasFocus()));
}

void TWinControl::PaintTo(TBitmap& Target) {
  Target.SetSize(ClientWidth(), ClientHeight());
  // Origin (0, 0) makes buffer pixels equal client coordinates. PaintInto draws this control and
  // its graphic children but passes over windowed children.
  PaintInto(Target, Rect(0, 0, Target.Width(), Target.Height()), {0, 0});
}

void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::AlignControls() {
  // A call that arrives while the children are being moved returns at once. The flag is also
  // cleared when an exception passes through, or alignment would stay off for good.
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
        // Equal positions compare false both ways, so the stable sort leaves such controls in list
        // order.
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
    // Each group takes its strip from what the earlier ones left. If r is 200 x 100 at (0, 0), a
    // top control 20 high leaves 80 rows; a left control 50 wide then gets 50 x 80 at (0, 20), and
    // a client control 150 x 80 at (50, 20).
    for (TControl* c : aligned(alTop)) {
      c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
      // The height is read again after SetBounds, so the next control starts at the edge this one
      // really got.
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
    // r is not reduced here, so several alClient controls all get the same rectangle.
    for (TControl* c : aligned(alClient)) c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // A copy is walked, so that a change to FControls during the loop cannot invalidate the
    // iteration.
    for (TControl* c : std::vector<TControl*>(FControls))
      if (c->Align() == alNone) c->ApplyAnchorRules();
  } catch (...) {
    FAligning = false;
    throw;
  }
  // Cleared before ControlsChanged, so that an alignment requested from there is not turned away
  // by the guard.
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
  // base() of a reverse iterator points one element further on, so stepping once first yields the
  // forward iterator for the same child.
  FControls.erase(std::next(it).base());
  // PaintInto watches this count to notice children that leave while it is painting.
  ++FControlsRemoved;
  Control->FParent = nullptr;
  if (Control == FFocusedGraphicChild) FFocusedGraphicChild = nullptr;
  if (!HasState(csDestroying)) ControlsChanged();
}

// ---- TCustomControl ----

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
}

void TCustomControl::PaintWindow(TCanvas&) { Paint(); }

// ---- painting ----

// The back-buffer pipeline: background, the control's own painting, then each
// visible graphic child on the same buffer with its origin and clip.
std::vector<TRect> TWinControl::GraphicChildBounds(const TRect& Area) const {
  std::vector<TRect> result;
  for (TControl* c : FControls) {
    if (!c->AsGraphicControl() || !c->ShownOnParent()) continue;
    const TRect b = Intersect(c->BoundsRect(), Area);
    if (!IsEmpty(b)) result.push_back(b);
  }
  return result;
}

TRect TWinControl::GrowToGraphicChildren(TRect Area, const TRect& Client) const {
  // The result covers whole every visible graphic child it touches, as far as Client allows, so
  // none is repainted in part.
  Area = Intersect(Area, Client);
  if (IsEmpty(Area)) return Area;
  // Growing may reach further children (overlapping circles): repeat until nothing grows.
  for (bool grown = true; grown;) {
    // With children spanning 15 to 30 and then 5 to 20 in list order, an area from 0 to 10 reaches
    // 20 in the first pass and 30 in the second. Growth stays inside Client, so the loop ends.
    grown = false;
    for (TControl* c : FControls) {
      if (!c->AsGraphicControl() || !c->ShownOnParent()) continue;
      const TRect b = Intersect(c->BoundsRect(), Client);
      if (IsEmpty(b) || IsEmpty(Intersect(b, Area))) continue;
      const TRect u = Rect(std::min(Area.Left, b.Left), std::min(Area.Top, b.Top), std::max(Area.Right, b.Right),
                           std::max(Area.Bottom, b.Bottom));
      if (u != Area) {
        Area = u;
        grown = true;
      }
    }
  }
  return Area;
}

std::vector<TRect> PaintBands(const TRect& Piece, const std::vector<TRect>& Children, int MaxPixels) {
  std::vector<TRect> bands;
  if (IsEmpty(Piece)) return bands;
  // The number of full-width rows that fit in MaxPixels, but at least one, so a very wide piece
  // still advances. The empty check above also rules out a division by zero.
  const int rows = std::max(1, MaxPixels / Piece.Width());
  for (int top = Piece.Top; top < Piece.Bottom;) {
    // With 100 rows allowed and a piece from 0 to 250, a child from 90 to 130 pulls the first edge
    // from 100 up to 90, giving bands 0-90, 90-190 and 190-250. A child taller than the allowed
    // rows cannot fit in one band, so it does not move the edge.
    int bottom = Piece.Bottom - top > rows ? top + rows : Piece.Bottom;
    // The edge only moves up and stays below the band's top: this ends.
    for (bool moved = true; moved && bottom < Piece.Bottom;) {
      moved = false;
      for (const TRect& c : Children)
        if (c.Top > top && c.Top < bottom && c.Bottom > bottom && c.Bottom - c.Top <= rows && c.Left < Piece.Right &&
            c.Right > Piece.Left) {
          bottom = c.Top;
          moved = true;
        }
    }
    bands.push_back(Rect(Piece.Left, top, Piece.Right, bottom));
    top = bottom;
  }
  return bands;
}

void TWinControl::PaintInto(TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin, TTextRecorder* Text) {
  // Client coordinates throughout; the buffer's pixel (0, 0) is BufferOrigin.
  const TPoint shift{-BufferOrigin.X, -BufferOrigin.Y};
  // Only what the buffer covers is painted. With BufferOrigin (50, 20) and a 100 x 40 buffer that
  // is client (50, 20) to (150, 60), and client pixel (60, 25) lands on buffer pixel (10, 5).
  const TRect area = Intersect(Area, Offset(Rect(0, 0, Buffer.Width(), Buffer.Height()), BufferOrigin));
  if (IsEmpty(area)) return;
  TCanvas canvas(&Buffer);
  canvas.SetTextRecorder(Text);
  canvas.ResetClip();
  canvas.SetOrigin(shift);
  // The clip is given in buffer pixels and so needs the shift, while the drawing below uses client
  // coordinates and relies on the origin.
  canvas.SetClipRect(Offset(area, shift));
  canvas.Font.Assign(*Font());
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(area);
  SetCanvasForPaint(&canvas);
  try {
    PaintWindow(canvas);
  } catch (...) {
    SetCanvasForPaint(nullptr);
    throw;
  }
  SetCanvasForPaint(nullptr);
  // Comparing counts keeps the linear IndexOfControl search for the case where a child has really
  // left. The loop walks a copy that may then hold dead pointers, so the check comes before c is
  // dereferenced.
  const std::uint64_t removed = FControlsRemoved;
  for (TControl* c : std::vector<TControl*>(FControls)) {
    // A child's paint may take others away: those are not painted.
    if (FControlsRemoved != removed && IndexOfControl(c) < 0) continue;
    TGraphicControl* g = c->AsGraphicControl();
    if (!g || !g->ShownOnParent()) continue;
    const TRect b = g->BoundsRect();
    const TRect clip = Intersect(b, area);
    if (IsEmpty(clip)) continue;
    // The recorder hears of the covered area before the child records its own text, so only text
    // from beneath is affected.
    if (Text && (g->ControlStyle() & csOpaque)) Text->Cover(Offset(clip, shift));
    TCanvas child(&Buffer);
    child.SetTextRecorder(Text);
    // The child paints from its own (0, 0). With a buffer starting at client (50, 20), a child at
    // (60, 30) begins at buffer pixel (10, 10).
    child.SetOrigin({b.Left + shift.X, b.Top + shift.Y});
    child.SetClipRect(Offset(clip, shift));
    child.Font.Assign(*g->Font());
    child.Brush.Color = g->Color();
    g->PaintControl(child);
    // The ring inverts pixels already in the buffer, so it has to follow the child's own painting.
    PaintFocusRing(*g, child);
  }
}

// The focus mark of a graphic child: every other pixel of its outermost ring,
// inverted, so it shows on any colour.
void TWinControl::PaintFocusRing(TGraphicControl& Child, TCanvas& Canvas) const {
  if (!Child.Focused() || FFocusedGraphicChild != &Child) return;
  const int w = Child.Width(), h = Child.Height();
  auto dot = [&](int x, int y) {
    // Testing the sum of x and y carries the alternation round the corners. The mask keeps the
    // inverted value within 24 bits, so black becomes 0xFFFFFF.
    if ((x + y) % 2 == 0) Canvas.SetPixel(x, y, static_cast<TColor>(~Canvas.Pixel(x, y) & 0xFFFFFF));
  };
  // No pixel may be visited twice, as a second inversion would undo the first. The rows include
  // the corners, so the columns run from 1 to h - 2, and the tests on h and w cover children one
  // pixel high or wide.
  for (int x = 0; x < w; ++x) {
    dot(x, 0);
    if (h > 1) dot(x, h - 1);
  }
  for (int y = 1; y < h - 1; ++y) {
    dot(0, y);
    if (w > 1) dot(w - 1, y);
  }
}
