#pragma once
// Platform-internal: the Qt widgets behind windowed controls.
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/TBitmap.h"
#include "platform/WidgetHandle.h"

class TWinControl;
class TForm;
class QMenuBar;

// The surface of a custom-painted windowed control (and a form's client area):
// paints the control (through a buffer per paint) and turns left-button input
// into messages.
class THostWidget : public QWidget {
public:
  THostWidget(TWinControl* Control, QWidget* Parent = nullptr);
  TWinControl* Control;

protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  // A graphic child may hold the keyboard focus through this widget.
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  std::vector<TRect> PiecesToPaint(QPainter& Painter, const QRect& Dirty) const;
  void MovedWhilePainting(const QRect& Before, TBitmap& Picture, const TRect& Piece, bool Whole);
  struct TMovedPicture {
    TBitmap Pixels;
    TRect Piece;
    QSize Size;
    unsigned Invalidations = 0;
  };
  std::unique_ptr<TMovedPicture> FMovedPicture;
};

// A form's top-level window: optional menu bar on top, the client host below.
class TFormWindow : public QWidget {
public:
  explicit TFormWindow(TForm* Form);
  TForm* Form;
  THostWidget* Client = nullptr;
  QPointer<QMenuBar> MenuBar;
  int MenuHeight = 0;
  // The activations that give the window back its activation and does not
  // raise it in the z-order (the platform, not the user, asked for it).
  int KeepPlaceOnActivate = 0;
  // When the window was last shown (QElapsedTimer::msecsSinceReference).
  qint64 ShownAtMs = 0;
  // Places the menu bar and the client host in the current size.
  void LayoutFrame();
  // Frame size minus widget size (0 where the toolkit draws no frame).
  int FrameExtraWidth() const;
  int FrameExtraHeight() const;

protected:
  bool event(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  // Tab and Shift+Tab: through the graphic controls of the focused host first.
  bool focusNextPrevChild(bool Next) override;
};

// The control a widget belongs to (set on every control's widget), or nullptr.
TWinControl* ControlOfWidget(const QWidget* Widget);
void SetControlOfWidget(QWidget* Widget, TWinControl* Control);
