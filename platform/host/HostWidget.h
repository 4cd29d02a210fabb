#pragma once
// Platform-internal: the Qt widgets behind windowed controls.
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/toolkit/WidgetHandle.h"

class TWinControl;
class TForm;
class QMenuBar;
class QScrollBar;

// The surface of a custom-painted windowed control (and a form's client area):
// paints the control (through a buffer per paint) and turns left-button input
// into messages.
class THostWidget : public QWidget, public TDrawnWidget {
public:
  THostWidget(TWinControl* Control, QWidget* Parent = nullptr);
  // The control this widget draws; nullptr once the control is gone.
  TWinControl* Control() const { return ControlOfWidget(this); }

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
  // Paints one band of a piece through a buffer of its size; false when the
  // control moved while it painted (the rest of the paint is left to the
  // repaint that follows).
  bool PaintBand(QPainter& Painter, const TRect& Band, const QRect& Before, bool Whole);
  void MovedWhilePainting(const QRect& Before, TBitmap& Picture, const TRect& Piece, bool Whole);
  struct TMovedPicture {
    TBitmap Pixels;
    TRect Piece;
    QSize Size;
    unsigned Invalidations = 0;
  };
  std::unique_ptr<TMovedPicture> FMovedPicture;
};
