// Pixel-exact shape rows, text lines and pixel transfers.
#include "platform/graphics/Raster.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/QtGraphics.h"

namespace {
__extension__ typedef __int128 Wide;

// Half-width (in doubled units from the box centre) test for one row of the
// ellipse whose half-axes are a quarter pixel shorter than the box's: a pixel
// is covered when its centre lies inside. Everything is in integers.
std::vector<TSpan> SampledEllipse(int W, int H) {
  std::vector<TSpan> spans(static_cast<size_t>(H));
  // Pixel centre offsets from the box centre, in quarter pixels: 2 * (2x + 1 - W).
  const Wide a = 2 * static_cast<Wide>(W) - 1;  // half-axis in quarter pixels
  const Wide b = 2 * static_cast<Wide>(H) - 1;
  for (int y = 0; y < H; ++y) {
    const Wide dy = 2 * (2 * static_cast<Wide>(y) + 1 - H);
    const Wide rhs = a * a * (b * b - dy * dy);  // dx^2 * b^2 <= rhs
    int covered = 0;  // columns covered from column W / 2 rightwards
    if (rhs >= 0) {
      // The largest k (pixels from the middle outward) whose centre passes.
      int lo = 0, hi = (W + 1) / 2;
      while (lo < hi) {
        const int k = (lo + hi + 1) / 2;
        // The outermost of k columns counted from column W / 2 rightwards.
        const int x = W / 2 + k - 1;
        const Wide dx = 2 * (2 * static_cast<Wide>(x) + 1 - W);
        if (dx * dx * b * b <= rhs)
          lo = k;
        else
          hi = k - 1;
      }
      covered = lo;
    }
    // Mirrored about the box's centre line (which runs through column W / 2 when W is odd).
    const int mid = W / 2;
    if (W % 2)
      spans[static_cast<size_t>(y)] = covered ? TSpan{mid - (covered - 1), mid + covered} : TSpan{mid, mid};
    else
      spans[static_cast<size_t>(y)] = TSpan{mid - covered, mid + covered};
  }
  return spans;
}
}  // namespace

std::vector<TSpan> EllipseSpans(int W, int H) {
  if (W <= 0 || H <= 0) return {};
  std::vector<TSpan> spans = SampledEllipse(W, H);
  // Every row covers the middle column(s); the middle row(s) reach both sides.
  const int midL = (W - 1) / 2, midR = W / 2 + 1;
  for (auto& s : spans) {
    s.Left = std::min(s.Left, midL);
    s.Right = std::max(s.Right, midR);
  }
  spans[static_cast<size_t>((H - 1) / 2)] = TSpan{0, W};
  spans[static_cast<size_t>(H / 2)] = TSpan{0, W};
  return spans;
}

std::vector<TSpan> RoundRectSpans(int W, int H, int CornerW, int CornerH) {
  if (W <= 0 || H <= 0) return {};
  CornerW = std::min(CornerW, W);
  CornerH = std::min(CornerH, H);
  std::vector<TSpan> spans(static_cast<size_t>(H), TSpan{0, W});
  if (CornerW <= 0 || CornerH <= 0) return spans;
  const std::vector<TSpan> corner = EllipseSpans(CornerW, CornerH);
  const int cornerRows = CornerH / 2;
  for (int i = 0; i < cornerRows; ++i) {
    const int inset = corner[static_cast<size_t>(i)].Left;
    spans[static_cast<size_t>(i)] = TSpan{inset, W - inset};
    const int j = CornerH - 1 - i;  // the matching row of the corner ellipse's bottom half
    const int insetB = corner[static_cast<size_t>(j)].Left;
    spans[static_cast<size_t>(H - 1 - i)] = TSpan{insetB, W - insetB};
  }
  return spans;
}

std::vector<std::string> TextLines(const TCanvas& Canvas, const std::string& Text, int Width, bool WordWrap) {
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
  if (!WordWrap) return lines;
  // Greedy wrap at blanks.
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    std::string current;
    size_t i = 0;
    do {
      size_t end = line.find(' ', i);
      if (end == std::string::npos) end = line.size();
      const std::string word = line.substr(i, end - i);
      const std::string candidate = current.empty() ? word : current + " " + word;
      if (!current.empty() && Canvas.TextWidth(candidate) > Width) {
        wrapped.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      i = end + 1;
    } while (i < line.size());
    wrapped.push_back(current);
  }
  return wrapped;
}

TRect CanvasDrawableRect(const TCanvas& Canvas) {
  const TBitmap* t = Canvas.Target();
  if (!t) return {};
  return Intersect(Canvas.ClipRect(), Rect(0, 0, t->Width(), t->Height()));
}

void DrawPixels(TCanvas& Canvas, const TRect& Dest, const std::uint8_t* Bits, int W, int H) {
  TBitmap* target = Canvas.Target();
  if (!target || !Bits || W <= 0 || H <= 0) return;
  const TRect d = Offset(Dest, Canvas.Origin());
  if (IsEmpty(d)) return;
  const TRect vis = Intersect(d, CanvasDrawableRect(Canvas));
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
  QImage dst = ImageOverBits(*target);
  QPainter p(&dst);
  p.setClipRect(QRect(vis.Left, vis.Top, vis.Width(), vis.Height()));
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRect(d.Left, d.Top, d.Width(), d.Height()), src);
}

