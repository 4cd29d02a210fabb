// The toolkit's view of our fonts, colours and pixels.
#include "platform/toolkit/QtGraphics.h"

#include <QFontDatabase>
#include <QString>
#include <algorithm>

// Families Linux does not have are pinned to installed ones of similar
// metrics, so pictures do not depend on what fontconfig would substitute today.
std::string PinnedFontFamily(const std::string& Name) {
  const QString name = QString::fromStdString(Name);
  const QString key = name.toLower();
  if (key == "courier new" || key == "courier" || key == "lucida console" || key == "consolas" || key == "fixedsys")
    return "DejaVu Sans Mono";
  if (key == "times new roman" || key == "times" || key == "georgia") return "DejaVu Serif";
  if ((key.startsWith("dejavu") || key.startsWith("noto") || key.startsWith("liberation")) &&
      QFontDatabase::hasFamily(name))
    return Name;
  return "DejaVu Sans";  // MS Sans Serif, Tahoma, Verdana, Arial and other desktop families
}

QFont ToQFont(const TFont& Font) {
  QFont f(QString::fromStdString(PinnedFontFamily(Font.Name())));
  // Height < 0 is the character height in pixels; > 0 the cell height (about 13/11 of it).
  const long long h = Font.Height();
  const long long px = h < 0 ? -h : h > 0 ? h * 11 / 13 : 11;
  f.setPixelSize(static_cast<int>(std::clamp(px, 1LL, static_cast<long long>(MaxFontPixels))));
  f.setBold((Font.Style() & fsBold) != 0);
  f.setItalic((Font.Style() & fsItalic) != 0);
  f.setUnderline((Font.Style() & fsUnderline) != 0);
  f.setStrikeOut((Font.Style() & fsStrikeOut) != 0);
  return f;
}

QColor ToQColor(TColor Color) {
  const TColor c = ColorToRGB(Color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QImage ImageOverBits(std::uint8_t* Bits, int Width, int Height, int BytesPerLine) {
  return QImage(Bits, Width, Height, BytesPerLine, QImage::Format_RGB32);
}
