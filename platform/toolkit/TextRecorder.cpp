/*
 * Keeps text as records whose clip regions shrink as later painting covers them, then draws what
 * is left, in order, moved to the painter's coordinates.
 */
#include "platform/toolkit/TextRecorder.h"

#include <QPainter>
#include <utility>

void TTextRecorder::Add(const QFont& Font, const QColor& Color, const TRect& Clip, std::vector<TLine> Lines) {
  if (IsEmpty(Clip) || Lines.empty()) return;
  FRecords.push_back({Font, Color, QRect(Clip.Left, Clip.Top, Clip.Width(), Clip.Height()), std::move(Lines)});
}

void TTextRecorder::Cover(const TRect& Area) {
  if (IsEmpty(Area)) return;
  const QRect covered(Area.Left, Area.Top, Area.Width(), Area.Height());
  // Text added later over the same area stays visible; a clip emptied here is skipped in Replay.
  for (TRecord& r : FRecords) r.Clip -= covered;
}

void TTextRecorder::Replay(QPainter& Painter, TPoint Offset) const {
  if (FRecords.empty()) return;
  const QPoint offset(Offset.X, Offset.Y);
  // Each record narrows the clip the painter came with, never widens it.
  const bool hadClip = Painter.hasClipping();
  const QRegion outer = Painter.clipRegion();
  Painter.save();
  for (const TRecord& r : FRecords) {
    if (r.Clip.isEmpty()) continue;
    const QRegion clip = r.Clip.translated(offset);
    // An unclipped painter reports an empty region, and intersecting with that would hide all the
    // text.
    if (hadClip)
      Painter.setClipRegion(outer.intersected(clip));
    else
      Painter.setClipRegion(clip);
    Painter.setFont(r.Font);
    Painter.setPen(r.Color);
    for (const TLine& line : r.Lines) Painter.drawText(line.Baseline + offset, line.Text);
  }
  Painter.restore();
}
