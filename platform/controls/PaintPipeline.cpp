/*
 * Paints in client coordinates and converts them to buffer pixels by one shift, so a caller can
 * repaint a small area into a small buffer. GrowToGraphicChildren and GraphicChildBounds only
 * compute rectangles, leaving out invisible children and those that aren't graphic. PaintInto
 * draws, and its order matters: the background fill comes first, and later children land on top of
 * earlier ones. A text recorder, if given, is attached to the control's canvas and to each
 * child's.
 */
#include "platform/controls/PaintPipeline.h"

#include <algorithm>
#include <vector>

#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/GraphicFocus.h"
#include "platform/qt/TextRecorder.h"

// The back-buffer pipeline: background, the control's own painting, then each
// visible graphic child on the same buffer with its origin and clip.
void TPaintPipeline::PaintInto(TWinControl& Control, TBitmap& Buffer) {
  PaintInto(Control, Buffer, Rect(0, 0, Buffer.Width(), Buffer.Height()), {0, 0});
}

std::vector<TRect> TPaintPipeline::GraphicChildBounds(const TWinControl& Control, const TRect& Area) {
  std::vector<TRect> result;
  for (TControl* c : Control.FControls) {
    if (!c->Visible() || !dynamic_cast<TGraphicControl*>(c)) continue;
    const TRect b = Intersect(c->BoundsRect(), Area);
    if (!IsEmpty(b)) result.push_back(b);
  }
  return result;
}

bool TPaintPipeline::PaintsBackgroundOnly(const TWinControl& Control) { return Control.PaintsBackgroundOnly(); }

// The union is a bounding rectangle, so it can take in space no child covers. With Area
// (0,0,10,10) and a child at (5,5,20,20) it becomes (0,0,20,20), which may now touch a child
// already passed over. Clipping each child to Client keeps the growth bounded, so the loop ends.
TRect TPaintPipeline::GrowToGraphicChildren(const TWinControl& Control, TRect Area, const TRect& Client) {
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

void TPaintPipeline::PaintInto(TWinControl& Control, TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin,
                               TTextRecorder* Text) {
  // Client coordinates throughout; the buffer's pixel (0, 0) is BufferOrigin.
  const TPoint shift{-BufferOrigin.X, -BufferOrigin.Y};
  // Limits the work to pixels the buffer has. With BufferOrigin (100,50) the shift is (-100,-50),
  // so client point (120,60) lands on pixel (20,10).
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
  // The canvas lives on this stack frame, so the control's pointer to it must be cleared on both
  // the normal and the throwing path.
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
    // The origin is the child's own corner even when that lies outside the clip, so a partial
    // repaint cuts the drawing without moving it.
    child.SetOrigin({b.Left + shift.X, b.Top + shift.Y});
    child.SetClipRect(Offset(clip, shift));
    child.Font.Assign(*g->Font());
    child.Brush.Color = g->Color();
    g->PaintControl(child);
    Platform::PaintGraphicFocus(Control, *g, child);
  }
}
