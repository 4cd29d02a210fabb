// The surface of custom-painted windowed controls: paints through buffers
// and turns the toolkit's pointer and key input into messages.
#include "platform/host/HostWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/controls/TForm.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/graphics/TBitmap.h"
#include "platform/host/Accessibility.h"
#include "platform/host/GraphicFocus.h"
#include "platform/host/PointerRouter.h"
#include "platform/toolkit/FormWindowBase.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/TextRecorder.h"

// ---- THostWidget ----

THostWidget::THostWidget(TWinControl* AControl, QWidget* Parent) : QWidget(Parent) {
  // Every pixel comes from the back buffer: no toolkit erase in between.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  SetControlOfWidget(this, AControl);
  TAccessibility::Instance();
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

namespace {
// The fourth byte of a buffer is data; what goes to the screen is opaque.
void OpaqueCopy(TBitmap& Buffer) {
  using TFour = quint32 __attribute__((vector_size(16)));
  for (int y = 0; y < Buffer.Height(); ++y) {
    std::uint8_t* p = Buffer.ScanLine(y);
    int n = Buffer.Width();
    for (; n >= 4; n -= 4, p += 16) {
      TFour four;
      std::memcpy(&four, p, 16);
      four |= 0xFF000000u;
      std::memcpy(p, &four, 16);
    }
    for (; n > 0; --n, p += 4) p[3] = 0xFF;
  }
}

// Pieces up to this many pixels are painted in one buffer kept from paint to
// paint: no allocation or clearing per piece, and memory the caches still
// hold. Larger pieces get a buffer of their own for the paint.
constexpr long long kKeptBufferPixels = 1 << 16;

// The buffer of one band: the kept one when the band fits and no other paint
// holds it (a paint may start another), else one of its own.
class TBandBuffer {
public:
  TBandBuffer(int Width, int Height) {
    if (static_cast<long long>(Width) * Height <= kKeptBufferPixels && !FKeptInUse) {
      Kept().Reshape(Width, Height);
      FBuffer = &Kept();
      FKeptInUse = true;
    } else {
      FBuffer = &FOwn;
      FOwn.SetSize(Width, Height);
    }
  }
  ~TBandBuffer() {
    if (FBuffer != &FOwn) FKeptInUse = false;
  }
  TBandBuffer(const TBandBuffer&) = delete;
  TBandBuffer& operator=(const TBandBuffer&) = delete;
  TBitmap& Buffer() { return *FBuffer; }

private:
  static TBitmap& Kept() {
    static TBitmap kept;
    return kept;
  }
  static inline bool FKeptInUse = false;
  TBitmap FOwn;
  TBitmap* FBuffer = nullptr;
};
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
  if (!Control()->PaintsBackgroundOnly()) return {Control()->GrowToGraphicChildren(asked, client)};
  std::vector<TRect> pieces;
  QRegion plain(Dirty);
  for (const TRect& bounds : Control()->GraphicChildBounds(asked)) {
    // A piece holds every child it touches: a child inside one is painted
    // with it. Overlapping children would otherwise each paint all of them.
    if (std::any_of(pieces.begin(), pieces.end(), [&](const TRect& P) { return Covers(P, bounds); })) continue;
    const TRect piece = Control()->GrowToGraphicChildren(bounds, client);
    pieces.push_back(piece);
    plain -= QRect(piece.Left, piece.Top, piece.Width(), piece.Height());
  }
  const QColor background = ToQColor(Control()->Color());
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
    FMovedPicture->Invalidations = TControl::InvalidationCount();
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
  if (!Control()) return;
  // The window's first paint pass: it routes the pointer once the pass is done.
  if (auto* form = TFormWindowBase::Of(window())) form->ClientPainted();
  const QRect dirty = Event->rect().intersected(rect());
  if (dirty.isEmpty()) return;
  QPainter painter(this);
  const std::vector<TRect> pieces = PiecesToPaint(painter, dirty);
  const QRect before = geometry();
  // The picture kept from a paint at the control's old place, if still good.
  const std::unique_ptr<TMovedPicture> moved = std::move(FMovedPicture);
  const bool movedStillGood = moved && moved->Size == size() && moved->Invalidations == TControl::InvalidationCount();
  for (const TRect& piece : pieces) {
    if (IsEmpty(piece)) continue;
    if (movedStillGood && Covers(moved->Piece, piece)) {
      const QImage shown(moved->Pixels.ScanLine(0), moved->Pixels.Width(), moved->Pixels.Height(),
                         moved->Pixels.Width() * 4, QImage::Format_RGB32);
      const QRect part(piece.Left - moved->Piece.Left, piece.Top - moved->Piece.Top, piece.Width(), piece.Height());
      painter.drawImage(QPoint(piece.Left, piece.Top), shown, part);
      continue;
    }
    // Bands of bounded size: a piece as large as a big screen costs no more
    // than a band. Each band paints the control with its clip, so every
    // control sees the pixels beneath it as on one buffer.
    const bool whole = piece == Rect(0, 0, width(), height());
    const std::vector<TRect> bands = PaintBands(piece, Control()->GraphicChildBounds(piece), kMaxPaintBandPixels);
    for (const TRect& band : bands)
      if (!PaintBand(painter, band, before, whole && bands.size() == 1)) return;
  }
}

bool THostWidget::PaintBand(QPainter& Painter, const TRect& Band, const QRect& Before, bool Whole) {
  // On a high-DPI screen the buffer's logical pixels are enlarged on the
  // way to the screen; its text is drawn onto the widget instead, at full
  // resolution.
  TTextRecorder text;
  std::optional<TBandBuffer> band;
  TBitmap none;
  try {
    // Even a band may not fit in memory: that is reported like any failed paint.
    band.emplace(Band.Width(), Band.Height());
    Control()->PaintInto(band->Buffer(), Band, {Band.Left, Band.Top}, devicePixelRatioF() > 1 ? &text : nullptr);
  } catch (...) {
    Platform::DeferBoundaryException();
  }
  TBitmap& buffer = band ? band->Buffer() : none;
  if (geometry() != Before) {
    MovedWhilePainting(Before, buffer, Band, Whole && text.Empty() && !buffer.Empty());
    return false;
  }
  if (buffer.Empty()) return true;
  OpaqueCopy(buffer);
  const QImage screen(buffer.ScanLine(0), buffer.Width(), buffer.Height(), buffer.Width() * 4, QImage::Format_RGB32);
  Painter.drawImage(QPoint(Band.Left, Band.Top), screen);
  text.Replay(Painter, {Band.Left, Band.Top});
  return true;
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
  if (const auto button = ButtonOf(Event); Control() && button && TPointerRouter::Current())
    TPointerRouter::Current()->Press(Control(), GlobalOf(Event), *button, ShiftOf(Event));
}

void THostWidget::mouseReleaseEvent(QMouseEvent* Event) {
  Event->accept();
  if (const auto button = ButtonOf(Event); Control() && button && TPointerRouter::Current())
    TPointerRouter::Current()->Release(Control(), GlobalOf(Event), *button, ShiftOf(Event));
}

void THostWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
  Event->accept();
  if (Control() && Event->button() == Qt::LeftButton && TPointerRouter::Current())
    TPointerRouter::Current()->DoubleClick(Control(), GlobalOf(Event), ShiftOf(Event));
}

void THostWidget::mouseMoveEvent(QMouseEvent* Event) {
  Event->accept();
  if (Control() && TPointerRouter::Current())
    TPointerRouter::Current()->Move(Control(), GlobalOf(Event), ShiftOf(Event));
}

void THostWidget::keyPressEvent(QKeyEvent* Event) {
  // Space and Enter go to a focused graphic child; everything else goes on
  // to the parent widgets (the form's Default and Cancel buttons).
  unsigned key = 0;
  if (Event->key() == Qt::Key_Space) key = VK_SPACE;
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) key = VK_RETURN;
  bool handled = false;
  if (Control() && key && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
    TWinControl* host = Control();
    Platform::Guarded(host, [&] { handled = Platform::GraphicKeyDown(host, key); });
  }
  if (handled)
    Event->accept();
  else
    Event->ignore();
}

void THostWidget::focusInEvent(QFocusEvent* Event) {
  if (!Control()) return;
  const int direction = Event->reason() == Qt::TabFocusReason ? 1 : Event->reason() == Qt::BacktabFocusReason ? -1 : 0;
  TWinControl* host = Control();
  Platform::Guarded(host, [host, direction] { Platform::HostFocusIn(host, direction); });
}

void THostWidget::focusOutEvent(QFocusEvent* Event) {
  if (!Control()) return;
  const bool stillActive = Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
  TWinControl* host = Control();
  Platform::Guarded(host, [host, stillActive] { Platform::HostFocusOut(host, stillActive); });
}
