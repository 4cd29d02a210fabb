/*
 * Works out new positions and sizes for a set of rectangles and returns them as a new list,
 * leaving the input untouched. Arranged is the way in: it sends too short a list straight back,
 * hands distributing to Distributed, and otherwise fits each rectangle to the first one. Snapping
 * and drag rectangles stand apart from that and use integer arithmetic only. Nothing here keeps
 * state, so calls may come in any order.
 */
#include "designer/document/Arrange.h"

#include <algorithm>
#include <numeric>

namespace {
TRect Moved(const TRect& R, int Dx, int Dy) { return Rect(R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy); }

// Places each rectangle after the one before with the gaps of the span the
// first and last in order leave. Horizontal picks the axis.
std::vector<TRect> Distributed(const std::vector<TRect>& Rects, bool Horizontal) {
  // The two lambdas reduce a rectangle to its start and length on the chosen axis, so one
  // algorithm serves both directions.
  const auto start = [Horizontal](const TRect& R) { return Horizontal ? R.Left : R.Top; };
  const auto extent = [Horizontal](const TRect& R) { return Horizontal ? R.Width() : R.Height(); };
  std::vector<std::size_t> order(Rects.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indices rather than rectangles lets the result go back in the caller's order. Equal
  // starts keep their input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t A, std::size_t B) { return start(Rects[A]) < start(Rects[B]); });
  const TRect& first = Rects[order.front()];
  const TRect& last = Rects[order.back()];
  int occupied = 0;
  for (const TRect& r : Rects) occupied += extent(r);
  // Negative when the rectangles overlap more than they leave free; the gaps then become equal
  // overlaps. Lefts 0, 30 and 100 with widths 10, 20 and 10 give 110 - 40 = 70 free, so the middle
  // one goes to 10 + 35 = 45.
  const int free = start(last) + extent(last) - start(first) - occupied;
  // At least one gap is needed for the division below; Arranged passes on three or more
  // rectangles.
  const int gaps = static_cast<int>(order.size()) - 1;
  int at = start(first);
  std::vector<TRect> placed = Rects;
  for (int i = 0; i <= gaps; ++i) {
    const TRect& r = Rects[order[i]];
    // The gaps' pixels spread so that the last lands where it was.
    const int position = i == gaps ? start(last) : at + free * i / gaps;
    placed[order[i]] = Horizontal ? Moved(r, position - r.Left, 0) : Moved(r, 0, position - r.Top);
    at += extent(r);
  }
  return placed;
}
}  // namespace

std::vector<TRect> Arranged(const std::vector<TRect>& Rects, TArrangeKind Kind) {
  const bool distributing = Kind == TArrangeKind::DistributeHorizontally || Kind == TArrangeKind::DistributeVertically;
  // Distributing two would change nothing, as both are outermost.
  if (Rects.size() < (distributing ? 3u : 2u)) return Rects;
  if (distributing) return Distributed(Rects, Kind == TArrangeKind::DistributeHorizontally);
  const TRect& lead = Rects.front();
  std::vector<TRect> result;
  for (const TRect& r : Rects) {
    switch (Kind) {
      case TArrangeKind::AlignLefts: result.push_back(Moved(r, lead.Left - r.Left, 0)); break;
      case TArrangeKind::AlignRights: result.push_back(Moved(r, lead.Right - r.Right, 0)); break;
      case TArrangeKind::AlignTops: result.push_back(Moved(r, 0, lead.Top - r.Top)); break;
      case TArrangeKind::AlignBottoms: result.push_back(Moved(r, 0, lead.Bottom - r.Bottom)); break;
      case TArrangeKind::AlignHorizontalCentres:
        result.push_back(Moved(r, (lead.Left + lead.Right) / 2 - (r.Left + r.Right) / 2, 0));
        break;
      case TArrangeKind::AlignVerticalCentres:
        result.push_back(Moved(r, 0, (lead.Top + lead.Bottom) / 2 - (r.Top + r.Bottom) / 2));
        break;
      case TArrangeKind::SameWidth: result.push_back(Bounds(r.Left, r.Top, lead.Width(), r.Height())); break;
      case TArrangeKind::SameHeight: result.push_back(Bounds(r.Left, r.Top, r.Width(), lead.Height())); break;
      default: result.push_back(r); break;
    }
  }
  return result;
}

int SnapToGrid(int Value, int Step) {
  // Also keeps a zero or negative step out of the division.
  if (Step <= 1) return Value;
  const int half = Step / 2;
  // Integer division cuts towards zero, so negative values are mirrored to round like positive
  // ones. With Step 8, 11 gives 8, 12 gives 16 and -12 gives -16.
  return Value >= 0 ? (Value + half) / Step * Step : -((-Value + half) / Step * Step);
}

TRect DraggedRect(TPoint From, TPoint To, int Step) {
  // Corners that snap to the same line give a rectangle of zero width or height.
  const int x1 = SnapToGrid(From.X, Step), x2 = SnapToGrid(To.X, Step);
  const int y1 = SnapToGrid(From.Y, Step), y2 = SnapToGrid(To.Y, Step);
  return Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}
