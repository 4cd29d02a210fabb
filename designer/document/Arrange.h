#pragma once
// The layout tools' arithmetic, on rectangles in one coordinate system: the
// first rectangle is the reference (the control chosen first, drawn with
// black handles) that aligning and sizing follow; distributing keeps the
// outermost two where they are and spaces the others evenly between them.
// Also the grid's snapping and the rectangle a drag spans.
#include <vector>

#include "platform/core/Graphics.h"

enum class TArrangeKind {
  AlignLefts,
  AlignRights,
  AlignTops,
  AlignBottoms,
  AlignHorizontalCentres,  // one vertical line through every centre
  AlignVerticalCentres,    // one horizontal line through every centre
  DistributeHorizontally,  // equal gaps from left to right
  DistributeVertically,    // equal gaps from top to bottom
  SameWidth,
  SameHeight
};

// Rects arranged as Kind says, in the same order. Fewer than two (three to
// distribute) come back as they are.
std::vector<TRect> Arranged(const std::vector<TRect>& Rects, TArrangeKind Kind);

// Value on the nearest multiple of Step (halves away from zero); Step 1 or
// less leaves it as it is.
int SnapToGrid(int Value, int Step);

// The rectangle between two corners of a drag, both snapped to the grid,
// never inverted.
TRect DraggedRect(TPoint From, TPoint To, int Step);
