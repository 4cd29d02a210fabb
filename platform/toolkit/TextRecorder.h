#pragma once
// Platform-internal: text kept out of a logical-pixel back buffer and drawn
// straight onto the screen afterwards. On a screen with more device pixels
// than logical ones the buffer is enlarged block by block on its way to the
// screen; letters drawn into it would come out blocky, while letters drawn
// by the toolkit onto the widget use every device pixel. Only platform .cpp
// files include this header.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

#include "platform/core/Graphics.h"

class QPainter;

class TTextRecorder {
public:
  struct TLine {
    QPoint Baseline;  // where the line starts, on its baseline (buffer coordinates)
    QString Text;
  };

  // Lines in one font and colour, shown only within Clip (buffer coordinates).
  void Add(const QFont& Font, const QColor& Color, const TRect& Clip, std::vector<TLine> Lines);
  bool Empty() const { return FRecords.empty(); }
  // Painting that fills all of Area (buffer coordinates) after the text
  // recorded so far hides that text there, as it would in the buffer.
  void Cover(const TRect& Area);

  // Draws everything in the order it was recorded. Offset is where the
  // buffer's (0, 0) lies on the painter's device (the buffer may cover only
  // part of the widget); the painter's own clip (the region being painted)
  // stays in force.
  void Replay(QPainter& Painter, TPoint Offset) const;

private:
  struct TRecord {
    QFont Font;
    QColor Color;
    QRegion Clip;
    std::vector<TLine> Lines;
  };
  std::vector<TRecord> FRecords;
};
