#pragma once
// Platform-internal: the toolkit's view of our fonts and colours. Only
// platform .cpp files include this header.
#include <QColor>
#include <QFont>
#include <string>

#include "platform/graphics/Graphics.h"

// The toolkit font for a TFont: pinned installed family, pixel size from Height, styles.
QFont ToQFont(const TFont& Font);
// The installed family that stands in for a desktop family name.
std::string PinnedFontFamily(const std::string& Name);
QColor ToQColor(TColor Color);
