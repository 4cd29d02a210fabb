#pragma once
// Colours, geometry and the drawing tools of a canvas.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Events.h"
#include "platform/core/TPersistent.h"

// 0x00BBGGRR. Values with the top bit set are system colours, resolved from the
// toolkit palette by ColorToRGB.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnText = clSystemColor | 18;

// The colours a page names ("clRed", "clBtnFace"); other colours are numbers.
struct TColorName {
  const char* Name;
  TColor Value;
};
// clang-format off
inline constexpr std::array<TColorName, 21> ColorNames{{
    {"clBlack", clBlack},   {"clMaroon", clMaroon},   {"clGreen", clGreen},
    {"clOlive", clOlive},   {"clNavy", clNavy},       {"clPurple", clPurple},
    {"clTeal", clTeal},     {"clGray", clGray},       {"clSilver", clSilver},
    {"clRed", clRed},       {"clLime", clLime},       {"clYellow", clYellow},
    {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
    {"clWhite", clWhite},   {"clNone", clNone},       {"clWindow", clWindow},
    {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText},
}};
// clang-format on

// A system colour becomes its current RGB value; other colours pass unchanged.
TColor ColorToRGB(TColor Color);
constexpr std::uint8_t GetRValue(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GetGValue(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

struct TPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};

// The window system's coordinate space (X11 keeps positions and sizes in 16
// bits): every position and size a control stores lies within it, so sums
// of a few of them stay far inside an int.
constexpr int MinCoordinate = -32768;
constexpr int MaxCoordinate = 32767;
// The largest character height drawn, in pixels.
constexpr int MaxFontPixels = 1000;

// (Left, Top, Right, Bottom) covers columns Left..Right-1 and rows Top..Bottom-1.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
  bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
inline TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }
// The common part of two rectangles (empty, never inverted, when they do not meet).
inline TRect Intersect(const TRect& A, const TRect& B) {
  TRect r{A.Left > B.Left ? A.Left : B.Left, A.Top > B.Top ? A.Top : B.Top, A.Right < B.Right ? A.Right : B.Right,
          A.Bottom < B.Bottom ? A.Bottom : B.Bottom};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}
inline bool IsEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }
// Whether Inner lies wholly within Outer.
inline bool Covers(const TRect& Outer, const TRect& Inner) {
  return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
         Inner.Bottom <= Outer.Bottom;
}
inline TRect Offset(const TRect& R, TPoint P) { return {R.Left + P.X, R.Top + P.Y, R.Right + P.X, R.Bottom + P.Y}; }
// A screen point in the window system's device pixels, from the toolkit's
// logical ones at device pixel Ratio: scaled about the screen's origin, which
// both measures share, and rounded as the toolkit rounds.
TPoint DevicePixels(TPoint Logical, TPoint ScreenOrigin, double Ratio);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// Page names of the enumerations, by ordinal (of a set's members, by bit).
inline constexpr auto FontStyleNames =
    std::to_array<std::string_view>({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
static_assert(1u << (FontStyleNames.size() - 1) == fsStrikeOut);
using TFontStyles = unsigned;

// Height < 0 is the character height in pixels (-11 is 8 points at 96 dpi);
// Size is in points. Setting one sets the other. Families Linux lacks
// ("MS Sans Serif", "Tahoma", "Verdana") are drawn with pinned installed families.
class TFont : public TPersistent {
  T_CLASS(TFont, TPersistent)
  TFont();
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value);
  int Size() const;
  void SetSize(int Points);
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  int Charset() const { return FCharset; }
  void SetCharset(int Value);
  void Assign(const TPersistent& Source) override;
  bool SameAs(const TFont& Other) const;
  TNotifyEvent OnChange;

private:
  void Changed();
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
  int FCharset = 1;  // DEFAULT_CHARSET
};

enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

class TPen : public TPersistent {
  T_CLASS(TPen, TPersistent)
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;
};

class TBrush : public TPersistent {
  T_CLASS(TBrush, TPersistent)
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
