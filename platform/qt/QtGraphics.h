#pragma once
// Platform-internal: the toolkit's view of our fonts, colours and pixels. Only
// platform .cpp files include this header.
#include <QColor>
#include <QFont>
#include <QImage>
#include <string>

#include "platform/graphics/Graphics.h"

class TBitmap;

// The toolkit font for a TFont: pinned installed family, pixel size from Height, styles.
QFont ToQFont(const TFont& Font);
// The installed family that stands in for a desktop family name.
std::string PinnedFontFamily(const std::string& Name);
QColor ToQColor(TColor Color);
// A Qt image over the bitmap's own bytes (no copy).
QImage ImageOverBits(TBitmap& Target);
