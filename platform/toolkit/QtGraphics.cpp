// The toolkit's view of our fonts, colours and pixels.
#include "platform/toolkit/QtGraphics.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <QThread>
#include <algorithm>
#include <vector>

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

namespace {
QFont MakeQFont(const TFont& Font) {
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

// A toolkit font made before from the same name, height and style.
struct TMadeFont {
  std::string Name;
  int Height;
  TFontStyles Style;
  QFont Made;
};
}  // namespace

// Every control and every text drawn asks for its font, and a page uses a
// handful: each is made once (the family's name is parsed and looked up in
// the making). On the application's thread only; kept to the end.
QFont ToQFont(const TFont& Font) {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return MakeQFont(Font);
  static auto* made = new std::vector<TMadeFont>;
  for (const TMadeFont& m : *made)
    if (m.Height == Font.Height() && m.Style == Font.Style() && m.Name == Font.Name()) return m.Made;
  constexpr size_t kMadeFonts = 16;
  if (made->size() == kMadeFonts) made->erase(made->begin());
  made->push_back({Font.Name(), Font.Height(), Font.Style(), MakeQFont(Font)});
  return made->back().Made;
}

QColor ToQColor(TColor Color) {
  const TColor c = ColorToRGB(Color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QImage ImageOverBits(std::uint8_t* Bits, int Width, int Height, int BytesPerLine) {
  return QImage(Bits, Width, Height, BytesPerLine, QImage::Format_RGB32);
}
