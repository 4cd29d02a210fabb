// Drawing into the pixels of a bitmap. Shapes come from our own integer rasteriser so every
// pixel is deterministic; only text and smooth scaling go through Qt.
//
// Shapes, FillRect, FrameRect and SetPixel write blue, green and red and leave
// each pixel's fourth byte as it was. Text keeps the fourth byte too (Qt would
// set it to 0xFF). A straight copy (CopyRect, an unscaled Draw) moves all four
// bytes; a smoothly scaled Draw leaves 0xFF there.
#include "platform/graphics/TCanvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/Raster.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TPixels.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/TextRecorder.h"

namespace {

struct Bgr {
  std::uint8_t B, G, R;
};

Bgr ToBgr(TColor Color) {
  const TColor c = ColorToRGB(Color);
  return {GetBValue(c), GetGValue(c), GetRValue(c)};
}

inline void Put(TPixels& Target, int X, int Y, Bgr C) {
  std::uint8_t* p = Target.ScanLine(Y) + static_cast<size_t>(X) * 4;
  p[0] = C.B;
  p[1] = C.G;
  p[2] = C.R;
}

// Writes a run of columns [X1, X2) of row Y, clipped to Clip.
void PutRun(TPixels& Target, const TRect& Clip, int Y, int X1, int X2, Bgr C) {
  if (Y < Clip.Top || Y >= Clip.Bottom) return;
  X1 = std::max(X1, Clip.Left);
  X2 = std::min(X2, Clip.Right);
  if (X1 >= X2) return;
  // Whole pixels at a time (blue, green, red in the low three bytes of a
  // little-endian word), keeping the fourth byte.
  static_assert(std::endian::native == std::endian::little);
  const std::uint32_t colour = C.B | static_cast<std::uint32_t>(C.G) << 8 | static_cast<std::uint32_t>(C.R) << 16;
  std::uint8_t* p = Target.ScanLine(Y) + static_cast<size_t>(X1) * 4;
  int n = X2 - X1;
  // Four pixels at a time in one vector (the compiler's own vectoriser
  // leaves a loop of unknown length alone at -O2).
  using TFour = std::uint32_t __attribute__((vector_size(16)));
  const TFour fourColours = {colour, colour, colour, colour};
  for (; n >= 4; n -= 4, p += 16) {
    TFour four;
    std::memcpy(&four, p, 16);
    four = (four & 0xFF000000u) | fourColours;
    std::memcpy(p, &four, 16);
  }
  for (; n > 0; --n, p += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, p, 4);
    pixel = (pixel & 0xFF000000u) | colour;
    std::memcpy(p, &pixel, 4);
  }
}

// Fills a shape of Rows rows at (X, Y) in target coordinates; Span(i) gives
// the covered columns of row i. Only rows inside the clip are visited. The
// outline is every covered pixel with a 4-neighbour outside the shape.
template <class SpanOf>
void DrawSpans(TPixels& Target, const TRect& Clip, int X, int Y, int Rows, const SpanOf& Span, bool Outline, Bgr Pen,
               bool Fill, Bgr Brush) {
  const long long firstRow = std::max(0LL, static_cast<long long>(Clip.Top) - Y);
  const long long lastRow = std::min(static_cast<long long>(Rows), static_cast<long long>(Clip.Bottom) - Y);
  for (int i = static_cast<int>(firstRow); i < lastRow; ++i) {
    const TSpan s = Span(i);
    if (s.Right <= s.Left) continue;
    const int ty = Y + i;
    if (!Outline) {
      if (Fill) PutRun(Target, Clip, ty, X + s.Left, X + s.Right, Brush);
      continue;
    }
    // The inner run: columns whose four neighbours all lie inside the shape.
    int innerL = s.Left + 1, innerR = s.Right - 1;
    if (i == 0 || i == Rows - 1) {
      innerL = s.Right;
      innerR = s.Right;
    } else {
      const TSpan up = Span(i - 1), down = Span(i + 1);
      innerL = std::max({innerL, up.Left, down.Left});
      innerR = std::min({innerR, up.Right, down.Right});
      if (innerR < innerL) innerR = innerL;
    }
    innerL = std::min(innerL, s.Right);
    innerR = std::max(innerR, innerL);
    PutRun(Target, Clip, ty, X + s.Left, X + innerL, Pen);
    if (Fill) PutRun(Target, Clip, ty, X + innerL, X + innerR, Brush);
    PutRun(Target, Clip, ty, X + innerR, X + s.Right, Pen);
  }
}

void DrawSpans(TPixels& Target, const TRect& Clip, int X, int Y, const std::vector<TSpan>& Spans, bool Outline, Bgr Pen,
               bool Fill, Bgr Brush) {
  const auto span = [&Spans](int i) { return Spans[static_cast<size_t>(i)]; };
  DrawSpans(Target, Clip, X, Y, static_cast<int>(Spans.size()), span, Outline, Pen, Fill, Brush);
}

QString ToQ(const std::string& S) { return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size())); }

QImage ImageOf(TPixels& Target) {
  return ImageOverBits(Target.ScanLine(0), Target.Width(), Target.Height(), Target.BytesPerLine());
}

// Saves the fourth bytes of a rectangle and puts them back when it goes. Rows
// are saved whole and put back in whole words (a text's box is thousands of
// pixels; byte by byte it cost about as much as drawing the letters).
class FourthBytes {
public:
  FourthBytes(TPixels& Target, const TRect& R) : FTarget(Target), FRect(R) {
    if (IsEmpty(R)) return;
    const size_t width = static_cast<size_t>(R.Width());
    // Every word is written below: no clearing first.
    FSaved.reset(new std::uint32_t[width * static_cast<size_t>(R.Height())]);
    std::uint32_t* out = FSaved.get();
    for (int y = R.Top; y < R.Bottom; ++y, out += width)
      std::memcpy(out, Target.ScanLine(y) + static_cast<size_t>(R.Left) * 4, width * 4);
  }
  ~FourthBytes() {
    if (!FSaved) return;
    const size_t width = static_cast<size_t>(FRect.Width());
    const std::uint32_t* saved = FSaved.get();
    for (int y = FRect.Top; y < FRect.Bottom; ++y, saved += width)
      PutBack(FTarget.ScanLine(y) + static_cast<size_t>(FRect.Left) * 4, saved, width);
  }
  FourthBytes(const FourthBytes&) = delete;
  FourthBytes& operator=(const FourthBytes&) = delete;

private:
  // The saved fourth bytes of N pixels put back under their new colours, four
  // pixels at a time in one vector as PutRun does.
  static void PutBack(std::uint8_t* P, const std::uint32_t* Saved, size_t N) {
    using TFour = std::uint32_t __attribute__((vector_size(16)));
    for (; N >= 4; N -= 4, P += 16, Saved += 4) {
      TFour four, kept;
      std::memcpy(&four, P, 16);
      std::memcpy(&kept, Saved, 16);
      four = (four & 0x00FFFFFFu) | (kept & 0xFF000000u);
      std::memcpy(P, &four, 16);
    }
    for (; N > 0; --N, P += 4, ++Saved) {
      std::uint32_t pixel;
      std::memcpy(&pixel, P, 4);
      pixel = (pixel & 0x00FFFFFFu) | (*Saved & 0xFF000000u);
      std::memcpy(P, &pixel, 4);
    }
  }
  TPixels& FTarget;
  TRect FRect;
  std::unique_ptr<std::uint32_t[]> FSaved;
};

// Draws lines of text into Target within Clip, or hands them to Recorder to
// be drawn later at the screen's own resolution.
void DrawLines(TPixels& Target, TTextRecorder* Recorder, const QFont& Font, const QColor& Color, const TRect& Clip,
               std::vector<TTextRecorder::TLine> Lines) {
  if (Recorder) {
    Recorder->Add(Font, Color, Clip, std::move(Lines));
    return;
  }
  FourthBytes keep(Target, Clip);
  QImage image = ImageOf(Target);
  QPainter p(&image);
  p.setClipRect(QRect(Clip.Left, Clip.Top, Clip.Width(), Clip.Height()));
  p.setFont(Font);
  p.setPen(Color);
  for (const TTextRecorder::TLine& line : Lines) p.drawText(line.Baseline, line.Text);
}
}  // namespace

// ---------------------------------------------------------------------------
// Text lines, drawable area and pixel transfers

namespace {
// The text's lines as written: CR LF, LF and CR each end one.
std::vector<std::string> WrittenLines(const std::string& Text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

int Advance(const QFontMetrics& Metrics, const std::string& Text) { return Metrics.horizontalAdvance(ToQ(Text)); }

// Greedy wrap of one written line at blanks into Measured; a line's width is
// kept from the measuring that accepted it (-1 where no measuring was needed).
void WrapLine(const QFontMetrics& Metrics, const std::string& Line, int Width, TMeasuredText& Measured) {
  std::string current;
  int currentWidth = -1;
  size_t i = 0;
  do {
    size_t end = Line.find(' ', i);
    if (end == std::string::npos) end = Line.size();
    const std::string word = Line.substr(i, end - i);
    if (current.empty()) {
      current = word;
      currentWidth = -1;
    } else {
      std::string candidate = current + " " + word;
      const int w = Advance(Metrics, candidate);
      if (w > Width) {
        Measured.Lines.push_back(std::move(current));
        Measured.Widths.push_back(currentWidth);
        current = word;
        currentWidth = -1;
      } else {
        current = std::move(candidate);
        currentWidth = w;
      }
    }
    i = end + 1;
  } while (i < Line.size());
  Measured.Lines.push_back(std::move(current));
  Measured.Widths.push_back(currentWidth);
}
}  // namespace

bool TMeasuredText::IsFor(const std::string& AText, const TFont& AFont, int AWidth, bool AWordWrap) const {
  return Measured && WordWrap == AWordWrap && (!AWordWrap || Width == AWidth) && FontHeight == AFont.Height() &&
         FontStyle == AFont.Style() && FontName == AFont.Name() && Text == AText;
}

TMeasuredText TCanvas::MeasureText(const TFont& Font, const std::string& Text, int Width, bool WordWrap) {
  const QFontMetrics metrics(ToQFont(Font));
  TMeasuredText measured;
  measured.LineHeight = metrics.height();
  measured.Ascent = metrics.ascent();
  measured.Text = Text;
  measured.FontName = Font.Name();
  measured.FontHeight = Font.Height();
  measured.FontStyle = Font.Style();
  measured.Width = Width;
  measured.WordWrap = WordWrap;
  measured.Measured = true;
  std::vector<std::string> written = WrittenLines(Text);
  if (WordWrap) {
    for (const std::string& line : written) WrapLine(metrics, line, Width, measured);
  } else {
    measured.Lines = std::move(written);
    measured.Widths.assign(measured.Lines.size(), -1);
  }
  for (size_t i = 0; i < measured.Lines.size(); ++i)
    if (measured.Widths[i] < 0) measured.Widths[i] = Advance(metrics, measured.Lines[i]);
  return measured;
}

std::vector<std::string> TCanvas::TextLines(const std::string& Text, int Width, bool WordWrap) const {
  if (!WordWrap) return WrittenLines(Text);
  return MeasureText(Font, Text, Width, WordWrap).Lines;
}

TRect TCanvas::DrawableRect() const {
  if (!FTarget) return {};
  return Intersect(FClip, Rect(0, 0, FTarget->Width(), FTarget->Height()));
}

void TCanvas::DrawPixels(const TRect& Dest, const std::uint8_t* Bits, int W, int H) {
  TPixels* target = FTarget;
  if (!target || !Bits || W <= 0 || H <= 0) return;
  const TRect d = Offset(Dest, FOrigin);
  if (IsEmpty(d)) return;
  const TRect vis = Intersect(d, DrawableRect());
  if (IsEmpty(vis)) return;
  // Drawing a bitmap onto itself reads from a copy.
  std::vector<std::uint8_t> copy;
  const std::uint8_t* tb = target->ScanLine(0);
  const size_t targetBytes = static_cast<size_t>(target->BytesPerLine()) * target->Height();
  if (std::greater_equal<const std::uint8_t*>()(Bits, tb) && std::less<const std::uint8_t*>()(Bits, tb + targetBytes)) {
    copy.assign(Bits, Bits + static_cast<size_t>(W) * H * 4);
    Bits = copy.data();
  }
  if (d.Width() == W && d.Height() == H) {
    for (int y = vis.Top; y < vis.Bottom; ++y) {
      const std::uint8_t* src = Bits + (static_cast<size_t>(y - d.Top) * W + (vis.Left - d.Left)) * 4;
      std::memcpy(target->ScanLine(y) + static_cast<size_t>(vis.Left) * 4, src, static_cast<size_t>(vis.Width()) * 4);
    }
    return;
  }
  const QImage src(Bits, W, H, W * 4, QImage::Format_RGB32);
  QImage dst = ImageOf(*target);
  QPainter p(&dst);
  p.setClipRect(QRect(vis.Left, vis.Top, vis.Width(), vis.Height()));
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRect(d.Left, d.Top, d.Width(), d.Height()), src);
}

// ---------------------------------------------------------------------------
// TCanvas

TCanvas::TCanvas(TPixels* Target) : FTarget(Target) { ResetClip(); }

void TCanvas::ResetClip() {
  FOrigin = {};
  FClip = FTarget ? Rect(0, 0, FTarget->Width(), FTarget->Height()) : TRect{};
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (!FTarget || X2 <= X1 || Y2 <= Y1) return;
  const TRect clip = DrawableRect();
  const int x = X1 + FOrigin.X, y = Y1 + FOrigin.Y;
  const int w = X2 - X1, h = Y2 - Y1;
  const bool fill = Brush.Style != bsClear;
  if (Pen.Style != psDash && Pen.Style != psDot) {
    const auto wholeRow = [w](int) { return TSpan{0, w}; };
    DrawSpans(*FTarget, clip, x, y, h, wholeRow, Pen.Style != psClear, ToBgr(Pen.Color), fill, ToBgr(Brush.Color));
    return;
  }
  if (fill) {
    const TRect inner = Intersect(Rect(x + 1, y + 1, x + w - 1, y + h - 1), clip);
    for (int row = inner.Top; row < inner.Bottom; ++row)
      PutRun(*FTarget, clip, row, inner.Left, inner.Right, ToBgr(Brush.Color));
  }
  // Dashes run clockwise round the outline from the top-left corner: 6 on, 3 off
  // (dots: 1 on, 1 off); the gaps keep what lies beneath.
  const int on = Pen.Style == psDash ? 6 : 1, period = Pen.Style == psDash ? 9 : 2;
  const Bgr pen = ToBgr(Pen.Color);
  int step = 0;
  auto plot = [&](int px, int py) {
    if (step++ % period < on && TRect(clip).Contains({px, py})) Put(*FTarget, px, py, pen);
  };
  for (int i = 0; i < w; ++i) plot(x + i, y);
  for (int j = 1; j < h; ++j) plot(x + w - 1, y + j);
  if (h > 1)
    for (int i = w - 2; i >= 0; --i) plot(x + i, y + h - 1);
  if (w > 1)
    for (int j = h - 2; j >= 1; --j) plot(x, y + j);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int CornerW, int CornerH) {
  if (!FTarget || X2 <= X1 || Y2 <= Y1) return;
  DrawSpans(*FTarget, DrawableRect(), X1 + FOrigin.X, Y1 + FOrigin.Y,
            RoundRectSpans(X2 - X1, Y2 - Y1, CornerW, CornerH), Pen.Style != psClear, ToBgr(Pen.Color),
            Brush.Style != bsClear, ToBgr(Brush.Color));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (!FTarget || X2 <= X1 || Y2 <= Y1) return;
  DrawSpans(*FTarget, DrawableRect(), X1 + FOrigin.X, Y1 + FOrigin.Y, EllipseSpans(X2 - X1, Y2 - Y1),
            Pen.Style != psClear, ToBgr(Pen.Color), Brush.Style != bsClear, ToBgr(Brush.Color));
}

void TCanvas::FillRect(const TRect& R) {
  if (!FTarget || Brush.Style == bsClear) return;
  const TRect clip = DrawableRect();
  const TRect r = Intersect(Offset(R, FOrigin), clip);
  const Bgr c = ToBgr(Brush.Color);
  for (int y = r.Top; y < r.Bottom; ++y) PutRun(*FTarget, clip, y, r.Left, r.Right, c);
}

void TCanvas::FrameRect(const TRect& R) {
  if (!FTarget || R.Width() <= 0 || R.Height() <= 0) return;
  const TRect r = Offset(R, FOrigin);
  const int w = r.Width();
  const auto wholeRow = [w](int) { return TSpan{0, w}; };
  DrawSpans(*FTarget, DrawableRect(), r.Left, r.Top, r.Height(), wholeRow, true, ToBgr(Brush.Color), false, {});
}

TColor TCanvas::Pixel(int X, int Y) const { return FTarget ? FTarget->Pixel(X + FOrigin.X, Y + FOrigin.Y) : clBlack; }

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (!FTarget) return;
  const TPoint p{X + FOrigin.X, Y + FOrigin.Y};
  if (DrawableRect().Contains(p)) Put(*FTarget, p.X, p.Y, ToBgr(Color));
}

int TCanvas::TextWidth(const std::string& Text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQ(Text));
}

int TCanvas::TextHeight(const std::string& /*Text*/) const { return QFontMetrics(ToQFont(Font)).height(); }

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  if (!FTarget || FTarget->Empty()) return;
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  const QString text = ToQ(Text);
  const TRect box = Offset(Bounds(X, Y, metrics.horizontalAdvance(text), metrics.height()), FOrigin);
  if (Brush.Style != bsClear) {
    const TRect clip = DrawableRect();
    const TRect r = Intersect(box, clip);
    for (int y = r.Top; y < r.Bottom; ++y) PutRun(*FTarget, clip, y, r.Left, r.Right, ToBgr(Brush.Color));
  }
  // Glyphs may overhang their advance box (italics): keep the whole drawable area's fourth bytes
  // within the line's rows.
  const TRect clip = DrawableRect();
  const TRect touched = Intersect(Rect(clip.Left, box.Top, clip.Right, box.Bottom), clip);
  if (IsEmpty(touched)) return;
  DrawLines(*FTarget, FTextRecorder, font, ToQColor(Font.Color()), touched,
            {{QPoint(box.Left, box.Top + metrics.ascent()), text}});
}

void TCanvas::TextRect(const TRect& R, const std::string& Text, TTextAlign Align, TTextLayout Layout, bool WordWrap) {
  if (!FTarget || FTarget->Empty()) return;
  const TRect clip = Intersect(Offset(R, FOrigin), DrawableRect());
  if (IsEmpty(clip) || Text.empty()) {
    TextRect(R, TMeasuredText{}, Align, Layout);  // the background box alone
    return;
  }
  TextRect(R, MeasureText(Font, Text, R.Width(), WordWrap), Align, Layout);
}

void TCanvas::TextRect(const TRect& R, const TMeasuredText& Text, TTextAlign Align, TTextLayout Layout) {
  if (!FTarget || FTarget->Empty()) return;
  const TRect r = Offset(R, FOrigin);
  const TRect clip = Intersect(r, DrawableRect());
  if (Brush.Style != bsClear)
    for (int y = clip.Top; y < clip.Bottom; ++y) PutRun(*FTarget, clip, y, clip.Left, clip.Right, ToBgr(Brush.Color));
  if (IsEmpty(clip) || Text.Text.empty()) return;
  const int total = Text.LineHeight * static_cast<int>(Text.Lines.size());
  int y = r.Top;
  if (Layout == tlCenter) y = r.Top + (r.Height() - total) / 2;
  if (Layout == tlBottom) y = r.Bottom - total;

  std::vector<TTextRecorder::TLine> placed;
  placed.reserve(Text.Lines.size());
  for (size_t i = 0; i < Text.Lines.size(); ++i) {
    const int w = Text.Widths[i];
    int x = r.Left;
    if (Align == taRightJustify) x = r.Right - w;
    if (Align == taCenter) x = r.Left + (r.Width() - w) / 2;
    placed.push_back({QPoint(x, y + Text.Ascent), ToQ(Text.Lines[i])});
    y += Text.LineHeight;
  }
  DrawLines(*FTarget, FTextRecorder, ToQFont(Font), ToQColor(Font.Color()), clip, std::move(placed));
}

void TCanvas::CopyRect(const TRect& DestRect, const TCanvas& Source, const TRect& SourceRect) {
  const TPixels* src = Source.Target();
  if (!FTarget || !src || src->Empty()) return;
  const TRect d = Offset(DestRect, FOrigin);
  const TRect s = Offset(SourceRect, Source.Origin());
  if (d.Width() <= 0 || d.Height() <= 0 || s.Width() <= 0 || s.Height() <= 0) return;
  const TRect vis = Intersect(d, DrawableRect());
  if (IsEmpty(vis)) return;
  // The same bitmap on both sides reads from a copy taken before writing.
  std::vector<std::uint8_t> copy;
  const std::uint8_t* bits = src->ScanLine(0);
  const int sw = src->Width(), sh = src->Height();
  if (src == FTarget) {
    copy.assign(bits, bits + static_cast<size_t>(sw) * sh * 4);
    bits = copy.data();
  }
  const long long dw = d.Width(), dh = d.Height(), sWidth = s.Width(), sHeight = s.Height();
  if (dw == sWidth && dh == sHeight) {
    // One to one: whole row pieces, limited to what the source has.
    const int dx = s.Left - d.Left, dy = s.Top - d.Top;
    const TRect r = Intersect(vis, Rect(-dx, -dy, sw - dx, sh - dy));
    for (int y = r.Top; y < r.Bottom; ++y)
      std::memmove(FTarget->ScanLine(y) + static_cast<size_t>(r.Left) * 4,
                   bits + (static_cast<size_t>(y + dy) * sw + static_cast<size_t>(r.Left + dx)) * 4,
                   static_cast<size_t>(r.Width()) * 4);
    return;
  }
  for (int y = vis.Top; y < vis.Bottom; ++y) {
    // Nearest neighbour by pixel centres; the identity when the sizes match.
    const long long sy = s.Top + ((2LL * (y - d.Top) + 1) * sHeight) / (2 * dh);
    if (sy < 0 || sy >= sh) continue;
    std::uint8_t* out = FTarget->ScanLine(y);
    const std::uint8_t* in = bits + static_cast<size_t>(sy) * sw * 4;
    for (int x = vis.Left; x < vis.Right; ++x) {
      const long long sx = s.Left + ((2LL * (x - d.Left) + 1) * sWidth) / (2 * dw);
      if (sx < 0 || sx >= sw) continue;
      std::memcpy(out + static_cast<size_t>(x) * 4, in + static_cast<size_t>(sx) * 4, 4);
    }
  }
}

void TCanvas::Draw(int X, int Y, const TGraphic& Graphic) {
  if (Graphic.Empty()) return;
  Graphic.Draw(*this, Bounds(X, Y, Graphic.Width(), Graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& R, const TGraphic& Graphic) {
  if (Graphic.Empty()) return;
  Graphic.Draw(*this, R);
}
