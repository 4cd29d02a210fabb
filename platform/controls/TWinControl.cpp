#include "platform/controls/TWinControl.h"

#include <optional>

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <algorithm>

#include "platform/qt/HostWidget.h"
#include "platform/PlatformInternal.h"
#include "platform/qt/QtGraphics.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/controls/TForm.h"
#include "platform/qt/TextRecorder.h"

TWidgetHandle::~TWidgetHandle() {
  if (Widget) delete Widget.data();
}

namespace {
const char* const kControlProperty = "settingsControl";

bool IsForm(const TWinControl* Control) { return Control->InheritsFrom("TForm"); }
}  // namespace

TWinControl* ControlOfWidget(const QWidget* Widget) {
  if (!Widget) return nullptr;
  QVariant v = Widget->property(kControlProperty);
  return v.isValid() ? reinterpret_cast<TWinControl*>(v.value<quintptr>()) : nullptr;
}

void SetControlOfWidget(QWidget* Widget, TWinControl* Control) {
  if (Widget) Widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(Control)));
}

// ---- THostWidget ----

THostWidget::THostWidget(TWinControl* AControl, QWidget* Parent) : QWidget(Parent), Control(AControl) {
  // Every pixel comes from the back buffer: no toolkit erase in between.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  SetControlOfWidget(this, AControl);
  Platform::InstallAccessibility();
}

bool THostWidget::event(QEvent* Event) {
  // The picture does not depend on whether the window is active: pass the
  // change on to the child widgets without the whole-widget repaint the
  // toolkit would make for it.
  if (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::WindowDeactivate) {
    for (QObject* child : children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w->isVisible() && !w->isWindow()) QCoreApplication::sendEvent(w, Event);
    }
    return true;
  }
  return QWidget::event(Event);
}

namespace Platform {
namespace {
unsigned Invalidations = 0;
}
void NoteInvalidation() { ++Invalidations; }
unsigned InvalidationCount() { return Invalidations; }
}  // namespace Platform

namespace {
// The fourth byte of a buffer is data; what goes to the screen is opaque.
void OpaqueCopy(TBitmap& Buffer) {
  for (int y = 0; y < Buffer.Height(); ++y) {
    auto* row = reinterpret_cast<quint32*>(Buffer.ScanLine(y));
    for (int x = 0; x < Buffer.Width(); ++x) row[x] |= 0xFF000000u;
  }
}
}  // namespace

// Only the part the toolkit asks for is painted (a lit circle, not the whole
// board), each piece into a buffer of its own size that lives for the paint:
// the toolkit's backing store keeps the picture, so no window-sized copy of it
// stays resident. Pieces grow to whole graphic children, so a circle always
// reads back everything beneath it. Where a control shows only its colour,
// that colour goes straight to the screen.
std::vector<TRect> THostWidget::PiecesToPaint(QPainter& Painter, const QRect& Dirty) const {
  // Pieces grow no further than what the window shows of the widget (or the
  // part asked for, when nothing shows): a huge control costs what is seen.
  const QRect shown = visibleRegion().boundingRect().united(Dirty).intersected(rect());
  const TRect client = Rect(shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1);
  const TRect asked = Rect(Dirty.left(), Dirty.top(), Dirty.right() + 1, Dirty.bottom() + 1);
  if (!TControlAccess::PaintsBackgroundOnly(*Control))
    return {TControlAccess::GrowToGraphicChildren(*Control, asked, client)};
  std::vector<TRect> pieces;
  QRegion plain(Dirty);
  for (const TRect& bounds : TControlAccess::GraphicChildBounds(*Control, asked)) {
    const TRect piece = TControlAccess::GrowToGraphicChildren(*Control, bounds, client);
    pieces.push_back(piece);
    plain -= QRect(piece.Left, piece.Top, piece.Width(), piece.Height());
  }
  const QColor background = ToQColor(Control->Color());
  for (const QRect& r : plain) Painter.fillRect(r, background);
  return pieces;
}

// A control that moves itself while it paints (the board image centres
// itself) was painted at its old place: that picture is not shown there.
// Once this paint is over, the control is painted at its new place and the
// parent where the control was (the toolkit misses a move made inside a
// paint). The picture does not depend on where the control is: unless
// something is invalidated meanwhile, that repaint shows it.
void THostWidget::MovedWhilePainting(const QRect& Before, TBitmap& Picture, const TRect& Piece, bool Whole) {
  if (Whole) {
    OpaqueCopy(Picture);
    FMovedPicture = std::make_unique<TMovedPicture>();
    FMovedPicture->Pixels.TakePixels(Picture);
    FMovedPicture->Piece = Piece;
    FMovedPicture->Size = size();
    FMovedPicture->Invalidations = Platform::InvalidationCount();
  }
  QPointer<QWidget> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, Before] {
        if (!self) return;
        self->update();
        if (QWidget* parent = self->parentWidget()) parent->update(Before);
      },
      Qt::QueuedConnection);
}

void THostWidget::paintEvent(QPaintEvent* Event) {
  if (!Control) return;
  // The window's first paint pass: it routes the pointer once the pass is done.
  if (auto* form = dynamic_cast<TFormWindow*>(window())) form->ClientPainted();
  const QRect dirty = Event->rect().intersected(rect());
  if (dirty.isEmpty()) return;
  QPainter painter(this);
  const std::vector<TRect> pieces = PiecesToPaint(painter, dirty);
  const QRect before = geometry();
  // The picture kept from a paint at the control's old place, if still good.
  const std::unique_ptr<TMovedPicture> moved = std::move(FMovedPicture);
  const bool movedStillGood = moved && moved->Size == size() && moved->Invalidations == Platform::InvalidationCount();
  for (const TRect& piece : pieces) {
    if (IsEmpty(piece)) continue;
    if (movedStillGood && Covers(moved->Piece, piece)) {
      const QImage shown(moved->Pixels.ScanLine(0), moved->Pixels.Width(), moved->Pixels.Height(),
                         moved->Pixels.Width() * 4, QImage::Format_RGB32);
      const QRect part(piece.Left - moved->Piece.Left, piece.Top - moved->Piece.Top, piece.Width(), piece.Height());
      painter.drawImage(QPoint(piece.Left, piece.Top), shown, part);
      continue;
    }
    TBitmap buffer(piece.Width(), piece.Height());
    // On a high-DPI screen the buffer's logical pixels are enlarged on the
    // way to the screen; its text is drawn onto the widget instead, at full
    // resolution.
    TTextRecorder text;
    try {
      TControlAccess::PaintInto(*Control, buffer, piece, {piece.Left, piece.Top},
                                devicePixelRatioF() > 1 ? &text : nullptr);
    } catch (...) {
      Platform::DeferBoundaryException();
    }
    if (geometry() != before) {
      MovedWhilePainting(before, buffer, piece, text.Empty() && piece == Rect(0, 0, width(), height()));
      return;
    }
    OpaqueCopy(buffer);
    const QImage screen(buffer.ScanLine(0), buffer.Width(), buffer.Height(), buffer.Width() * 4,
                        QImage::Format_RGB32);
    painter.drawImage(QPoint(piece.Left, piece.Top), screen);
    text.Replay(painter, {piece.Left, piece.Top});
  }
}

namespace {
TPoint GlobalOf(const QMouseEvent* Event) {
  const QPoint g = Event->globalPosition().toPoint();
  return {g.x(), g.y()};
}

// The keys and buttons held during a mouse event.
TShiftState ShiftOf(const QMouseEvent* Event) {
  TShiftState shift = 0;
  const Qt::KeyboardModifiers keys = Event->modifiers();
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  const Qt::MouseButtons buttons = Event->buttons();
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

std::optional<TMouseButton> ButtonOf(const QMouseEvent* Event) {
  switch (Event->button()) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
  }
}
}  // namespace

void THostWidget::mousePressEvent(QMouseEvent* Event) {
  Event->accept();
  if (const auto button = ButtonOf(Event); Control && button)
    Platform::MousePress(Control, GlobalOf(Event), *button, ShiftOf(Event));
}

void THostWidget::mouseReleaseEvent(QMouseEvent* Event) {
  Event->accept();
  if (const auto button = ButtonOf(Event); Control && button)
    Platform::MouseRelease(Control, GlobalOf(Event), *button, ShiftOf(Event));
}

void THostWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
  Event->accept();
  if (Control && Event->button() == Qt::LeftButton) Platform::MouseDoubleClick(Control, GlobalOf(Event), ShiftOf(Event));
}

void THostWidget::mouseMoveEvent(QMouseEvent* Event) {
  Event->accept();
  if (Control) Platform::MouseMove(Control, GlobalOf(Event), ShiftOf(Event));
}

void THostWidget::keyPressEvent(QKeyEvent* Event) {
  // Space and Enter go to a focused graphic child; everything else goes on
  // to the parent widgets (the form's Default and Cancel buttons).
  unsigned key = 0;
  if (Event->key() == Qt::Key_Space) key = VK_SPACE;
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) key = VK_RETURN;
  bool handled = false;
  if (Control && key && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
    TWinControl* host = Control;
    Platform::Guarded(host, [&] { handled = Platform::GraphicKeyDown(host, key); });
  }
  if (handled)
    Event->accept();
  else
    Event->ignore();
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  FWidget = std::make_unique<TWidgetHandle>(new THostWidget(this));
  FWidget->Widget->hide();
  FHandleId = Platform::RegisterControlHandle(this);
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
  Platform::ControlDestroyed(this);
  DestroyChildren();
  Platform::UnregisterControlHandle(FHandleId);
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
  Platform::NoteInvalidation();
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
    if (c->ParentBiDiMode()) TControlAccess::BiDiModeChanged(*c);
  Invalidate();
}

bool TWinControl::CanFocus() const { return Enabled() && Showing(); }

void TWinControl::SetFocus() {
  if (FWidget && FWidget->Widget) FWidget->Widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  return FWidget && FWidget->Widget && (FWidget->Widget->hasFocus() || (FWidget->Client && FWidget->Client->hasFocus()));
}

void TWinControl::PaintTo(TBitmap& Target) {
  Target.SetSize(ClientWidth(), ClientHeight());
  TControlAccess::PaintInto(*this, Target);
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

void TWinControl::RemoveControl(TControl* Control) {
  // Children leave last first when their parent or owner goes: look from the end.
  auto it = std::find(FControls.rbegin(), FControls.rend(), Control);
  if (it == FControls.rend()) return;
  FControls.erase(std::next(it).base());
  Control->FParent = nullptr;
  if (!HasState(csDestroying)) ControlsChanged();
}

void TControlAccess::AlignControls(TWinControl& Control) { Control.AlignControls(); }
void TControlAccess::BiDiModeChanged(TControl& Control) { Control.BiDiModeChanged(); }

// The back-buffer pipeline: background, the control's own painting, then each
// visible graphic child on the same buffer with its origin and clip.
void TControlAccess::PaintInto(TWinControl& Control, TBitmap& Buffer) {
  PaintInto(Control, Buffer, Rect(0, 0, Buffer.Width(), Buffer.Height()), {0, 0});
}

std::vector<TRect> TControlAccess::GraphicChildBounds(const TWinControl& Control, const TRect& Area) {
  std::vector<TRect> result;
  for (TControl* c : Control.FControls) {
    if (!c->Visible() || !dynamic_cast<TGraphicControl*>(c)) continue;
    const TRect b = Intersect(c->BoundsRect(), Area);
    if (!IsEmpty(b)) result.push_back(b);
  }
  return result;
}

bool TControlAccess::PaintsBackgroundOnly(const TWinControl& Control) { return Control.PaintsBackgroundOnly(); }

TRect TControlAccess::GrowToGraphicChildren(const TWinControl& Control, TRect Area, const TRect& Client) {
  Area = Intersect(Area, Client);
  if (IsEmpty(Area)) return Area;
  // Growing may reach further children (overlapping circles): repeat until nothing grows.
  for (bool grown = true; grown;) {
    grown = false;
    for (TControl* c : Control.FControls) {
      if (!c->Visible() || !dynamic_cast<TGraphicControl*>(c)) continue;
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

void TControlAccess::PaintInto(TWinControl& Control, TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin,
                               TTextRecorder* Text) {
  // Client coordinates throughout; the buffer's pixel (0, 0) is BufferOrigin.
  const TPoint shift{-BufferOrigin.X, -BufferOrigin.Y};
  const TRect area = Intersect(Area, Offset(Rect(0, 0, Buffer.Width(), Buffer.Height()), BufferOrigin));
  if (IsEmpty(area)) return;
  TCanvas canvas(&Buffer);
  canvas.SetTextRecorder(Text);
  canvas.ResetClip();
  canvas.SetOrigin(shift);
  canvas.SetClipRect(Offset(area, shift));
  canvas.Font.Assign(*Control.Font());
  canvas.Brush.Color = Control.Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(area);
  Control.SetCanvasForPaint(&canvas);
  try {
    Control.PaintWindow(canvas);
  } catch (...) {
    Control.SetCanvasForPaint(nullptr);
    throw;
  }
  Control.SetCanvasForPaint(nullptr);
  for (TControl* c : std::vector<TControl*>(Control.FControls)) {
    auto* g = dynamic_cast<TGraphicControl*>(c);
    if (!g || !g->Visible() || Control.IndexOfControl(g) < 0) continue;
    const TRect b = g->BoundsRect();
    const TRect clip = Intersect(b, area);
    if (IsEmpty(clip)) continue;
    if (Text && (g->ControlStyle() & csOpaque)) Text->Cover(Offset(clip, shift));
    TCanvas child(&Buffer);
    child.SetTextRecorder(Text);
    child.SetOrigin({b.Left + shift.X, b.Top + shift.Y});
    child.SetClipRect(Offset(clip, shift));
    child.Font.Assign(*g->Font());
    child.Brush.Color = g->Color();
    g->PaintControl(child);
    Platform::PaintGraphicFocus(Control, *g, child);
  }
}

// ---- TGraphicControl ----

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintControl(TCanvas& Canvas) {
  SetCanvasForPaint(&Canvas);
  try {
    Paint();
  } catch (...) {
    SetCanvasForPaint(nullptr);
    throw;
  }
  SetCanvasForPaint(nullptr);
}

// ---- TCustomControl ----

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
}

void TCustomControl::PaintWindow(TCanvas&) { Paint(); }

// ---- TCustomPanel ----

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                  csReplicatable);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
  Value = std::clamp(Value, 0, MaxCoordinate);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  AlignControls();
  Invalidate();
}

namespace {
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = clGray;
constexpr TColor kEdgeDarkShadow = clBlack;
constexpr TColor kEdgeFlat = clBlack;

// Lines of the given width: top and left in TopLeft, bottom and right in BottomRight; shrinks R.
void Frame3D(TCanvas& Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width) {
  for (int i = 0; i < Width && !IsEmpty(R); ++i) {
    Canvas.Brush.Color = TopLeft;
    Canvas.FillRect(Rect(R.Left, R.Top, R.Right, R.Top + 1));
    Canvas.FillRect(Rect(R.Left, R.Top, R.Left + 1, R.Bottom));
    Canvas.Brush.Color = BottomRight;
    Canvas.FillRect(Rect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
    Canvas.FillRect(Rect(R.Right - 1, R.Top, R.Right, R.Bottom));
    R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
  }
}

void Bevel(TCanvas& Canvas, TRect& R, TBevelCut Cut, int Width) {
  if (Cut == bvNone) return;
  if (Cut == bvSpace) {
    R = Rect(R.Left + Width, R.Top + Width, R.Right - Width, R.Bottom - Width);
    return;
  }
  const bool raised = Cut == bvRaised;
  Frame3D(Canvas, R, raised ? kBevelLight : kBevelShadow, raised ? kBevelShadow : kBevelLight, Width);
}
}  // namespace

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (Value != bsSingle) Value = bsNone;  // a panel has no other border
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  AlignControls();
  Invalidate();
}

int TCustomPanel::EdgeWidth() const {
  if (FBorderStyle != bsSingle) return 0;
  return Ctl3D() ? 2 : 1;
}

void TCustomPanel::Ctl3DChanged() {
  // The edge's width follows Ctl3D.
  if (FBorderStyle == bsSingle) AlignControls();
  Invalidate();
}

void TCustomPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      // A sunken edge: shadow outside, dark shadow inside, light at the bottom right.
      Frame3D(canvas, r, kBevelShadow, kBevelLight, 1);
      Frame3D(canvas, r, kEdgeDarkShadow, clBtnFace, 1);
    } else {
      Frame3D(canvas, r, kEdgeFlat, kEdgeFlat, 1);
    }
  }
  Bevel(canvas, r, FBevelOuter, FBevelWidth);
  r = Rect(r.Left + BorderWidth(), r.Top + BorderWidth(), r.Right - BorderWidth(), r.Bottom - BorderWidth());
  Bevel(canvas, r, FBevelInner, FBevelWidth);
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  if (!IsEmpty(r)) canvas.FillRect(r);
  if (!Caption().empty()) {
    canvas.Font.Assign(*Font());
    canvas.Brush.Style = bsClear;
    canvas.TextRect(ClientRect(), Caption(), taCenter, tlCenter, false);
  }
}
