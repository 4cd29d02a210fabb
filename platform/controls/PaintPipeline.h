#pragma once
// Platform-internal: how a windowed control and its graphic children become
// pixels. A paint fills the asked area with the control's Color, runs the
// control's own painting, then paints each visible graphic child in z-order
// on the same buffer with its origin and clip, and the focus frame of a
// focused one.
#include <vector>

#include "platform/graphics/Graphics.h"

class TBitmap;
class TTextRecorder;
class TWinControl;

class TPaintPipeline {
public:
  // The whole client area into Buffer (client size).
  static void PaintInto(TWinControl& Control, TBitmap& Buffer);
  // Paints only Area (client coordinates) into a buffer whose pixel (0, 0)
  // is the client point BufferOrigin; the rest of the buffer is left alone.
  // With Text, the text goes to that recorder (in buffer coordinates)
  // instead of into the buffer (see TextRecorder.h).
  static void PaintInto(TWinControl& Control, TBitmap& Buffer, const TRect& Area, TPoint BufferOrigin,
                        TTextRecorder* Text = nullptr);
  // Area within Client, grown to the whole bounds of every visible graphic
  // child it touches.
  static TRect GrowToGraphicChildren(const TWinControl& Control, TRect Area, const TRect& Client);
  // The part of Area under each visible graphic child (in z-order).
  static std::vector<TRect> GraphicChildBounds(const TWinControl& Control, const TRect& Area);
  // The control shows only its Color outside its graphic children.
  static bool PaintsBackgroundOnly(const TWinControl& Control);

  // Every invalidation of a control is counted, so a picture kept from an
  // earlier paint can tell whether it is still good.
  static void NoteInvalidation() { ++FInvalidations; }
  static unsigned InvalidationCount() { return FInvalidations; }

private:
  static inline unsigned FInvalidations = 0;
};
