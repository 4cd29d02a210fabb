// Tooltips and pointer shapes of controls. The toolkit decides when the
// pointer has rested long enough (its usual tooltip delay) and sends a
// tooltip request to the widget under it; the control under the pointer (a
// graphic one included) then answers with its Hint. Pointer shapes follow the
// control the routing says the pointer rests on.
#include "platform/host/ControlHints.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>

#include "platform/controls/TControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/host/HitTest.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {

Qt::CursorShape ShapeOf(int Cursor) {
  switch (Cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// The surface a graphic control is painted on.
QWidget* SurfaceOf(TControl* Control) {
  TWinControl* parent = Control->Parent();
  return parent && parent->Widget() ? parent->Widget()->Client.data() : nullptr;
}

void ApplyWindowedShape(TWinControl* Control) {
  TWidgetHandle* h = Control->Widget();
  if (!h || !h->Widget) return;
  if (Control->Cursor() == crDefault)
    h->Widget->unsetCursor();
  else
    h->Widget->setCursor(ShapeOf(Control->Cursor()));
  // A form's client area follows its window.
  if (h->Client && h->Client != h->Widget) h->Client->unsetCursor();
}

// The first control from Control up whose ShowHint holds; its Hint is shown.
TControl* HintControl(TControl* Control) {
  for (TControl* c = Control; c; c = c->Parent())
    if (c->ShowHint()) return c->Enabled() ? c : nullptr;
  return nullptr;
}

class THintFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType()) return false;
    auto* help = static_cast<QHelpEvent*>(Event);
    const TPoint screen{help->globalPos().x(), help->globalPos().y()};
    TForm* form = Platform::FormAt(screen);
    TControl* under = Platform::DeepestControlAt(form, screen, true);
    if (!under) return false;  // not one of ours: the toolkit's own tooltip
    TControl* owner = HintControl(under);
    if (!owner || owner->Hint().empty() || owner->HasState(csDesigning)) {
      QToolTip::hideText();
      Event->ignore();
      return true;
    }
    const TPoint topLeft = owner->ClientToScreen({0, 0});
    auto* widget = static_cast<QWidget*>(Watched);
    const QPoint origin = widget->mapFromGlobal(QPoint(topLeft.X, topLeft.Y));
    // The tip goes away once the pointer leaves the control it belongs to.
    QToolTip::showText(help->globalPos(), QString::fromStdString(owner->Hint()), widget,
                       QRect(origin, QSize(owner->Width(), owner->Height())));
    return true;
  }
};

}  // namespace

namespace Platform {

void InstallHintFilter() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new THintFilter(app));
}

void CursorChanged(TControl* Control) {
  if (auto* w = dynamic_cast<TWinControl*>(Control)) {
    ApplyWindowedShape(w);
    return;
  }
  // A graphic control shows its shape through its parent's surface while the
  // pointer rests on it.
  const QPoint p = QCursor::pos();
  const TPoint screen{p.x(), p.y()};
  if (Platform::DeepestControlAt(Platform::FormAt(screen), screen, true) == Control) HoverChanged(Control, Control);
}

void HoverChanged(TControl* Old, TControl* New) {
  // A graphic control's shape is lent to its parent's surface; the surface
  // gets its own control's shape back when the pointer moves on.
  if (Old && !dynamic_cast<TWinControl*>(Old) && Old->Parent()) ApplyWindowedShape(Old->Parent());
  if (New && !dynamic_cast<TWinControl*>(New) && New->Cursor() != crDefault)
    if (QWidget* surface = SurfaceOf(New)) surface->setCursor(ShapeOf(New->Cursor()));
}

}  // namespace Platform
