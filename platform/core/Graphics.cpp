// Colours and fonts.
#include "platform/core/Graphics.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The palette role behind a system colour index (the Windows COLOR_* numbers).
bool SystemColorRole(int Index, QPalette::ColorGroup& Group, QPalette::ColorRole& Role) {
  // Active holds for every index but 17, which switches to Disabled. On a false return Role is
  // left unset, so the caller has to supply one.
  Group = QPalette::Active;
  switch (Index) {
    case 0:   // scroll bar
    case 4:   // menu
    case 15:  // button face
      Role = QPalette::Button;
      return true;
    case 1:  // desktop
    case 3:  // inactive caption
    case 2:  // active caption
      Role = QPalette::Window;
      return true;
    case 5:  // window background
      Role = QPalette::Base;
      return true;
    case 6:   // window frame
    case 21:  // 3D dark shadow
      Role = QPalette::Shadow;
      return true;
    case 7:  // menu text
    case 8:  // window text
    case 9:  // caption text
      Role = QPalette::WindowText;
      return true;
    case 13: Role = QPalette::Highlight; return true;
    case 14: Role = QPalette::HighlightedText; return true;
    case 16:  // button shadow
      Role = QPalette::Dark;
      return true;
    case 17:  // grey (disabled) text
      Group = QPalette::Disabled;
      Role = QPalette::Text;
      return true;
    case 18: Role = QPalette::ButtonText; return true;
    case 20:  // button highlight
      Role = QPalette::Light;
      return true;
    case 22:  // 3D light
      Role = QPalette::Midlight;
      return true;
    case 23: Role = QPalette::ToolTipText; return true;
    case 24: Role = QPalette::ToolTipBase; return true;
    default: return false;
  }
}

// Without a toolkit application there is no palette: the classic desktop values.
TColor FallbackSystemColor(int Index) {
  switch (Index) {
    case 5:
    case 14:
    case 20:
    case 24: return clWhite;
    case 7:
    case 8:
    case 9:
    case 18:
    case 21:
    case 23: return clBlack;
    // In 0x00BBGGRR order this is red 0, green 0x78, blue 0xD7.
    case 13: return 0xD77800;
    case 16:
    case 17: return clGray;
    default: return 0xF0F0F0;
  }
}

// Integer a * b / c rounded half away from zero (the desktop's MulDiv).
int MulDiv(int A, int B, int C) {
  // The product is formed in 64 bits because two large ints would overflow an int. C must be
  // positive, or adding half would round the wrong way.
  const long long p = static_cast<long long>(A) * B;
  const long long half = C / 2;
  // Division truncates toward zero, so half is added with the product's sign: -11 * 72 = -792,
  // less 48 is -840, and / 96 gives -8.
  const long long q = p >= 0 ? (p + half) / C : (p - half) / C;
  return static_cast<int>(q);
}

constexpr int kScreenDpi = 96;

}  // namespace

TColor ColorToRGB(TColor Color) {
  // clNone has its top bit clear, so it passes through here unchanged like a plain colour.
  if ((Color & clSystemColor) == 0) return Color;
  const int index = Color & 0xFF;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  // An index without a role takes the window background from the palette; with no application,
  // FallbackSystemColor applies its own default instead.
  if (!SystemColorRole(index, group, role)) role = QPalette::Base, group = QPalette::Active;
  if (!qGuiApp) return FallbackSystemColor(index);
  const QColor c = QGuiApplication::palette().color(group, role);
  return RGB(c.red(), c.green(), c.blue());
}

TFont::TFont() = default;

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::SetName(const std::string& Value) {
  if (Value == FName) return;
  FName = Value;
  Changed();
}

// Rounding makes several heights share a size: -10 and -11 both give 8 points, and SetSize(8)
// stores -11 (768 + 36 = 804, / 72 = 11). Writing Size back can therefore change the height.
int TFont::Size() const { return -MulDiv(FHeight, 72, kScreenDpi); }

void TFont::SetSize(int Points) { SetHeight(-MulDiv(Points, kScreenDpi, 72)); }

void TFont::SetHeight(int Value) {
  // An equal value returns before Changed, so OnChange fires only for a real change; the other
  // setters follow the same rule.
  if (Value == FHeight) return;
  FHeight = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TFont::SetCharset(int Value) {
  if (Value == FCharset) return;
  FCharset = Value;
  Changed();
}

bool TFont::SameAs(const TFont& Other) const {
  return FName == Other.FName && FHeight == Other.FHeight && FColor == Other.FColor && FStyle == Other.FStyle &&
         FCharset == Other.FCharset;
}

void TFont::Assign(const TPersistent& Source) {
  // A source that is not a TFont, or derived from it, goes to the base class's Assign.
  const auto* other = dynamic_cast<const TFont*>(&Source);
  if (!other) {
    TPersistent::Assign(Source);
    return;
  }
  // The fields are then written directly rather than through the setters, so OnChange fires once,
  // after all five hold their new values. The source's OnChange is not copied.
  if (SameAs(*other)) return;
  FName = other->FName;
  FHeight = other->FHeight;
  FColor = other->FColor;
  FStyle = other->FStyle;
  FCharset = other->FCharset;
  Changed();
}

TPoint DevicePixels(TPoint Logical, TPoint ScreenOrigin, double Ratio) {
  // Only the distance from the origin is scaled: with origin 1920 and ratio 1.5, logical 2020
  // becomes 1920 + 150 = 2070.
  return {ScreenOrigin.X + qRound((Logical.X - ScreenOrigin.X) * Ratio),
          ScreenOrigin.Y + qRound((Logical.Y - ScreenOrigin.Y) * Ratio)};
}
