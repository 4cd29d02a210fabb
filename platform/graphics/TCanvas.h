#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Graphics.h"

class TPixels;
class TGraphic;
class TTextRecorder;

enum TTextAlign { taLeftJustify, taRightJustify, taCenter };
inline constexpr auto TextAlignNames = std::to_array<std::string_view>({"taLeftJustify", "taRightJustify", "taCenter"});
static_assert(TextAlignNames.size() == taCenter + 1);
enum TTextLayout { tlTop, tlCenter, tlBottom };
inline constexpr auto TextLayoutNames = std::to_array<std::string_view>({"tlTop", "tlCenter", "tlBottom"});
static_assert(TextLayoutNames.size() == tlBottom + 1);

// Text broken into the lines TextRect draws, each with its width, as measured
// once in one font; kept by whoever draws the same text again.
struct TMeasuredText {
  std::vector<std::string> Lines;
  std::vector<int> Widths;  // of each line, in pixels
  int LineHeight = 0;
  int Ascent = 0;
  // What it was measured for: the text, the font's name, height and style,
  // the width (only with WordWrap) and the wrap.
  std::string Text;
  std::string FontName;
  int FontHeight = 0;
  TFontStyles FontStyle = 0;
  int Width = 0;
  bool WordWrap = false;
  bool Measured = false;
  bool IsFor(const std::string& AText, const TFont& AFont, int AWidth, bool AWordWrap) const;
};

// Draws into a bitmap's pixels. Shapes follow one convention, pixel-exact and without
// anti-aliasing: (x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1;
// the outline is 1 pixel wide in Pen.Color (none when Pen.Style is psClear),
// the inside is filled with Brush.Color (not when Brush.Style is bsClear).
// Coordinates are relative to Origin; nothing is drawn outside ClipRect (given
// in target coordinates). A graphic control's canvas is its parent's back
// buffer with the origin at the control and the clip to its bounds, so it can
// read back what the parent painted beneath it.
class TCanvas {
public:
  explicit TCanvas(TPixels* Target);
  TPixels* Target() const { return FTarget; }

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint Origin() const { return FOrigin; }
  void SetOrigin(TPoint Value) { FOrigin = Value; }
  TRect ClipRect() const { return FClip; }  // target coordinates
  void SetClipRect(const TRect& Value) { FClip = Value; }
  void ResetClip();  // the whole target, origin (0, 0)
  // The part of the target that drawing may touch: ClipRect within the
  // target's bounds (target coordinates).
  TRect DrawableRect() const;

  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  // Corners are quarter ellipses CornerW wide and CornerH high.
  void RoundRect(int X1, int Y1, int X2, int Y2, int CornerW, int CornerH);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  void FillRect(const TRect& R);   // Brush only, no outline
  void FrameRect(const TRect& R);  // 1-pixel frame in Brush.Color
  TColor Pixel(int X, int Y) const;
  void SetPixel(int X, int Y, TColor Color);

  // Text through the toolkit's font engine in Font. With Brush.Style bsClear
  // no background box is drawn behind the letters.
  void TextOut(int X, int Y, const std::string& Text);
  int TextWidth(const std::string& Text) const;
  int TextHeight(const std::string& Text) const;
  // Text laid out in R: alignment, vertical layout and optional word wrap
  // (CR LF or LF start a new line).
  void TextRect(const TRect& R, const std::string& Text, TTextAlign Align, TTextLayout Layout, bool WordWrap);
  // The same from lines measured before in this Font (no measuring again).
  void TextRect(const TRect& R, const TMeasuredText& Text, TTextAlign Align, TTextLayout Layout);
  // With a recorder (set by the platform on a high-DPI host's back buffer)
  // TextOut and TextRect still fill their background box but hand their
  // letters to the recorder instead of drawing them into the target.
  TTextRecorder* TextRecorder() const { return FTextRecorder; }
  // The lines TextRect draws for Text in Width pixels: CR LF, LF and CR end a
  // line; with WordWrap lines are broken at blanks (a word wider than Width
  // stands alone). Measured with Font.
  std::vector<std::string> TextLines(const std::string& Text, int Width, bool WordWrap) const;
  // Those lines with their widths and the font's line height, for TextRect and sizing.
  static TMeasuredText MeasureText(const TFont& Font, const std::string& Text, int Width, bool WordWrap);
  void SetTextRecorder(TTextRecorder* Value) { FTextRecorder = Value; }

  // Straight pixel copy of Source's SourceRect into DestRect of this canvas
  // (scaled when the sizes differ). Source may be this canvas' own target.
  void CopyRect(const TRect& DestRect, const TCanvas& Source, const TRect& SourceRect);
  // Puts W x H pixels (four bytes each, rows top to bottom) into Dest (canvas
  // coordinates): a straight copy of all four bytes when Dest is W x H, smooth
  // scaling otherwise. Bits may be the canvas' own target.
  void DrawPixels(const TRect& Dest, const std::uint8_t* Bits, int W, int H);
  void Draw(int X, int Y, const TGraphic& Graphic);
  void StretchDraw(const TRect& R, const TGraphic& Graphic);

private:
  TPixels* FTarget;
  TPoint FOrigin;
  TRect FClip;
  TTextRecorder* FTextRecorder = nullptr;
};
