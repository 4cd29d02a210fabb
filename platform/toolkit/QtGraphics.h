#pragma once
// Platform-internal: the toolkit's view of our fonts, colours and pixels. Only
// platform .cpp files include this header.
#include <QColor>
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>

#include "platform/core/Graphics.h"

// The toolkit font for a TFont: pinned installed family, pixel size from Height, styles.
QFont ToQFont(const TFont& Font);
// The installed family that stands in for a desktop family name.
std::string PinnedFontFamily(const std::string& Name);
QColor ToQColor(TColor Color);
// A Qt image over a bitmap's own bytes (no copy).
QImage ImageOverBits(std::uint8_t* Bits, int Width, int Height, int BytesPerLine);
