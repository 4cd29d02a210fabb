// Pixel-exact shape rows.
#include "platform/graphics/Raster.h"

#include <algorithm>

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
    int covered = 0;                             // columns covered from column W / 2 rightwards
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
