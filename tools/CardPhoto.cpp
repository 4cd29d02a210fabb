// Renders the photograph of the QX-400A card that the board page shows:
// 600 x 559 pixels, a progressive JPEG with JFIF and Exif headers.
//
//   CardPhoto <output.jpg>
//
// The parts the page's highlight circles point at sit exactly under the
// circles' rectangles (board-image coordinates):
//   IN2 connector           544, 51, 57 x 37
//   programming pins (2x3)  510, 106, 60 x 50
//   3.3-volt header + cap   510, 160, 60 x 28
//   temperature trimmer     231, 409, 65 x 71
//   position DIP switch     122, 528, 57 x 33
// The picture is drawn at twice the size, reduced, then given light fall-off,
// a little blur and grain so that it reads as a photograph. The output is
// the same on every run (fixed random seed).
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Width = 600;
constexpr int Height = 559;
constexpr int S = 2;  // supersampling factor
constexpr int SampledWidth = Width * S;
constexpr int SampledHeight = Height * S;

struct RGB {
  double R, G, B;
};
RGB Mix(RGB a, RGB b, double t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }
RGB Scale(RGB a, double f) { return {a.R * f, a.G * f, a.B * f}; }

// A layer at supersampled resolution; coordinates given to the drawing
// calls are in final-image pixels (doubles).
class TImage {
public:
  TImage(int W, int H) : W(W), H(H), Px(static_cast<size_t>(W) * H) {}
  int W, H;
  std::vector<RGB> Px;
  RGB& At(int x, int y) { return Px[static_cast<size_t>(y) * W + x]; }

  // Calls Fn(x, y, u, v) for every sample inside the box, (u, v) = final coordinates.
  template <class F> void ForBox(double x0, double y0, double x1, double y1, F Fn) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 * S)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 * S)));
    int ix1 = std::min(W, static_cast<int>(std::ceil(x1 * S)));
    int iy1 = std::min(H, static_cast<int>(std::ceil(y1 * S)));
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) {
        double u = (x + 0.5) / S, v = (y + 0.5) / S;
        Fn(x, y, u, v);
      }
  }
  void Blend(int x, int y, RGB c, double a) {
    if (a <= 0) return;
    RGB& p = At(x, y);
    p = Mix(p, c, std::min(1.0, a));
  }
};

TImage Img(SampledWidth, SampledHeight);
std::vector<double> Shadow(static_cast<size_t>(SampledWidth) * SampledHeight, 0.0);
std::mt19937 Rng(0x400A);

// --- Shapes ---------------------------------------------------------------

bool InRoundRect(double u, double v, double x0, double y0, double x1, double y1, double r) {
  if (u < x0 || u >= x1 || v < y0 || v >= y1) return false;
  double cx = std::clamp(u, x0 + r, x1 - r), cy = std::clamp(v, y0 + r, y1 - r);
  return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
}

// A box lit from the upper left: lighter top and left edges, darker bottom and right.
void Box(double x0, double y0, double x1, double y1, RGB c, double r = 0.0, double bevel = 1.2, double gloss = 0.10) {
  Img.ForBox(x0, y0, x1, y1, [&](int x, int y, double u, double v) {
    if (!InRoundRect(u, v, x0, y0, x1, y1, r)) return;
    double f = 1.0 + gloss * (1.0 - 2.0 * (v - y0) / std::max(1.0, y1 - y0)) * 0.5 -
               gloss * 0.3 * (u - x0) / std::max(1.0, x1 - x0);
    RGB col = Scale(c, f);
    if (u < x0 + bevel || v < y0 + bevel) col = Mix(col, RGB{255, 255, 255}, 0.22);
    if (u > x1 - bevel || v > y1 - bevel) col = Scale(col, 0.62);
    Img.At(x, y) = col;
  });
}

void Fill(double x0, double y0, double x1, double y1, RGB c, double a = 1.0) {
  Img.ForBox(x0, y0, x1, y1, [&](int x, int y, double, double) { Img.Blend(x, y, c, a); });
}

void Disc(double cx, double cy, double r, RGB c, double a = 1.0) {
  Img.ForBox(cx - r, cy - r, cx + r, cy + r, [&](int x, int y, double u, double v) {
    if ((u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r) Img.Blend(x, y, c, a);
  });
}

// A metal dome or ring lit from the upper left.
void ShinyDisc(double cx, double cy, double r, RGB c) {
  Img.ForBox(cx - r, cy - r, cx + r, cy + r, [&](int x, int y, double u, double v) {
    double dx = (u - cx) / r, dy = (v - cy) / r, d2 = dx * dx + dy * dy;
    if (d2 > 1.0) return;
    double nz = std::sqrt(1.0 - d2);
    double light = 0.55 + 0.45 * (-dx * 0.5 - dy * 0.6 + nz * 0.62);
    double specular = std::pow(std::max(0.0, -dx * 0.45 - dy * 0.55 + nz * 0.7), 18.0);
    RGB col = Scale(c, light);
    col = Mix(col, RGB{255, 250, 235}, std::min(1.0, specular * 0.9));
    Img.At(x, y) = col;
  });
}

void Ring(double cx, double cy, double r0, double r1, RGB c) {
  Img.ForBox(cx - r1, cy - r1, cx + r1, cy + r1, [&](int x, int y, double u, double v) {
    double d = std::hypot(u - cx, v - cy);
    if (d >= r0 && d <= r1) {
      double t = (u - cx + v - cy) / (2 * r1);
      Img.At(x, y) = Scale(c, 1.05 - 0.25 * t);
    }
  });
}

void Line(double x0, double y0, double x1, double y1, double w, RGB c, double a = 1.0) {
  double lx = x1 - x0, ly = y1 - y0, len2 = lx * lx + ly * ly;
  Img.ForBox(std::min(x0, x1) - w, std::min(y0, y1) - w, std::max(x0, x1) + w, std::max(y0, y1) + w,
             [&](int x, int y, double u, double v) {
               double t = len2 > 0 ? std::clamp(((u - x0) * lx + (v - y0) * ly) / len2, 0.0, 1.0) : 0.0;
               double px = x0 + t * lx - u, py = y0 + t * ly - v;
               if (px * px + py * py <= w * w / 4) Img.Blend(x, y, c, a);
             });
}

// A part's shadow on the board: soft, cast to the lower right.
void CastShadow(double x0, double y0, double x1, double y1, double h, double strength = 0.55) {
  double dx = h * 0.6, dy = h * 0.8;
  Img.ForBox(x0 + dx, y0 + dy, x1 + dx, y1 + dy, [&](int x, int y, double, double) {
    double& s = Shadow[static_cast<size_t>(y) * Img.W + x];
    s = std::max(s, strength);
  });
}

// --- Silkscreen text: a 5 x 7 dot font ------------------------------------

struct TGlyph {
  char C;
  std::array<std::uint8_t, 7> Rows;
};
const TGlyph Font[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},
    {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},   {'-', {0, 0, 0, 31, 0, 0, 0}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {'/', {1, 1, 2, 4, 8, 16, 16}},      {'+', {0, 4, 4, 31, 4, 4, 0}},
};

const RGB Silk{226, 232, 222};

// Text with its top-left at (x, y); Dot is the size of one font dot.
void Text(double x, double y, const std::string& s, double Dot = 1.0, RGB c = Silk, double a = 0.92) {
  for (char ch : s) {
    for (const auto& g : Font)
      if (g.C == ch)
        for (int r = 0; r < 7; ++r)
          for (int col = 0; col < 5; ++col)
            if (g.Rows[static_cast<size_t>(r)] & (16 >> col))
              Fill(x + col * Dot, y + r * Dot, x + (col + 1) * Dot, y + (r + 1) * Dot, c, a);
    x += 6 * Dot;
  }
}

void SilkFrame(double x0, double y0, double x1, double y1) {
  const double w = 0.9;
  Fill(x0, y0, x1, y0 + w, Silk, 0.85);
  Fill(x0, y1 - w, x1, y1, Silk, 0.85);
  Fill(x0, y0, x0 + w, y1, Silk, 0.85);
  Fill(x1 - w, y0, x1, y1, Silk, 0.85);
}

// --- The board --------------------------------------------------------------

const RGB Mask{30, 92, 54};     // green solder mask
const RGB Copper{42, 112, 64};  // copper under the mask shows lighter
const RGB Gold{212, 168, 72};
const RGB Tin{196, 198, 200};
const RGB BlackPlastic{30, 30, 33};
const double BoardX0 = 5, BoardY0 = 3, BoardX1 = 595, BoardY1 = 557;

// Smooth value noise for the mottled solder mask and the table.
double Noise(double u, double v, double cell, unsigned seed) {
  auto h = [seed](int i, int j) {
    std::uint32_t n = static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u + seed;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0;
  };
  double x = u / cell, y = v / cell;
  int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  double fx = x - i, fy = y - j;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double a = h(i, j) + (h(i + 1, j) - h(i, j)) * fx;
  double b = h(i, j + 1) + (h(i + 1, j + 1) - h(i, j + 1)) * fx;
  return a + (b - a) * fy;
}

void DrawTableAndBoard() {
  Img.ForBox(0, 0, Width, Height, [&](int x, int y, double u, double v) {
    double n = Noise(u, v, 40, 7) * 0.5 + Noise(u, v, 9, 11) * 0.5;
    Img.At(x, y) = Scale(RGB{52, 54, 58}, 0.85 + 0.3 * n);
  });
  // The board's own shadow on the table.
  Img.ForBox(0, 0, Width, Height, [&](int x, int y, double u, double v) {
    if (InRoundRect(u, v, BoardX0 + 3, BoardY0 + 4, BoardX1 + 3, BoardY1 + 4, 9))
      Img.At(x, y) = Scale(Img.At(x, y), 0.55);
  });
  Img.ForBox(BoardX0, BoardY0, BoardX1, BoardY1, [&](int x, int y, double u, double v) {
    if (!InRoundRect(u, v, BoardX0, BoardY0, BoardX1, BoardY1, 9)) return;
    double n = Noise(u, v, 60, 3) * 0.6 + Noise(u, v, 13, 5) * 0.4;
    RGB c = Scale(Mask, 0.92 + 0.16 * n);
    // The cut edge of the laminate shows pale.
    double edge = std::min({u - BoardX0, v - BoardY0, BoardX1 - u, BoardY1 - v});
    if (edge < 1.2) c = Mix(c, RGB{170, 176, 130}, 0.55);
    // The broad reflection of a ceiling light on the glossy mask.
    double gx = (u - 380) / 260, gy = (v - 150) / 200;
    c = Mix(c, RGB{150, 190, 160}, 0.16 * std::exp(-(gx * gx + gy * gy)));
    Img.At(x, y) = c;
  });
}

void Trace(std::vector<std::pair<double, double>> pts, double w = 1.6) {
  for (size_t i = 1; i < pts.size(); ++i)
    Line(pts[i - 1].first, pts[i - 1].second, pts[i].first, pts[i].second, w, Copper, 0.85);
}

void Via(double x, double y) {
  Disc(x, y, 2.4, Scale(Copper, 1.15));
  Disc(x, y, 1.1, RGB{20, 40, 26});
}

void DrawTraces() {
  // The PCI bus from the stack connector to the bridge chip.
  for (int i = 0; i < 22; ++i) {
    double y = 92 + i * 15.5;
    double ty = 142 + i * 4.6;
    if (ty > 246) ty = 246 - (ty - 246) * 0.2;
    Trace({{80, y}, {104 + i * 1.5, y}, {132 + i * 0.6, ty}, {150, ty}});
  }
  // Isolated inputs: from the bridge chip across to the isolators and connectors.
  for (int i = 0; i < 10; ++i) {
    double y = 150 + i * 9.0;
    Trace({{290, y}, {340, y}, {350 + i * 3, y + 10 + i * 2}, {425, y + 80 + i * 4}});
  }
  for (int i = 0; i < 6; ++i) Trace({{470, 238 + i * 22}, {500, 238 + i * 22}, {560, 160 - i * 4}, {560, 96}}, 1.3);
  for (int i = 0; i < 4; ++i) Trace({{420, 40 + i * 6}, {500, 40 + i * 6}, {540, 64 + i * 4}, {552, 64 + i * 4}}, 1.3);
  // Programming lines to the header, the 3.3 V rail to the regulator.
  Trace({{290, 175}, {380, 175}, {430, 125}, {516, 125}}, 1.3);
  Trace({{290, 185}, {390, 185}, {440, 140}, {516, 143}}, 1.3);
  Trace({{490, 176}, {516, 176}}, 3.2);
  Trace({{470, 190}, {470, 300}, {380, 390}, {380, 420}}, 3.2);
  // Sensor and trimmer.
  Trace({{283, 436}, {330, 436}}, 1.4);
  Trace({{283, 452}, {330, 452}}, 1.4);
  Trace({{263, 464}, {263, 500}, {340, 500}, {360, 480}}, 1.4);
  // Position switch to the bus.
  Trace({{150, 531}, {150, 505}, {110, 470}, {82, 455}}, 1.4);
  Trace({{160, 531}, {160, 500}, {120, 460}, {82, 440}}, 1.4);
  // Ground pour stitching along the edges.
  for (int i = 0; i < 24; ++i) Via(100 + i * 20.0, 542);
  for (int i = 0; i < 18; ++i) Via(584, 110 + i * 20.0);
  std::uniform_real_distribution<double> ux(95, 500), uy(270, 520);
  for (int i = 0; i < 70; ++i) {
    double x = ux(Rng), y = uy(Rng);
    if (x > 225 && x < 305 && y > 400) continue;  // keep the trimmer's surroundings clear
    Via(x, y);
  }
}

// --- Parts ------------------------------------------------------------------

void MountingHole(double cx, double cy) {
  Ring(cx, cy, 5.0, 9.5, Gold);
  Disc(cx, cy, 5.0, RGB{40, 42, 46});
}

// A stacking connector: 4 rows of 30 sockets in black plastic, seen from above.
const double J1X0 = 24, J1Y0 = 70, J1X1 = 80, J1Y1 = 470;
void StackConnector() {
  Box(J1X0, J1Y0, J1X1, J1Y1, BlackPlastic, 1.5, 1.4, 0.25);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 30; ++row) {
      double cx = J1X0 + 10 + col * 12, cy = J1Y0 + 10 + row * 13.1;
      Fill(cx - 3.2, cy - 3.2, cx + 3.2, cy + 3.2, RGB{10, 10, 12});
      ShinyDisc(cx, cy, 1.7, Gold);
    }
  // The key ridge down the middle.
  Fill(J1X0 + 27, J1Y0 + 4, J1X0 + 29, J1Y1 - 4, RGB{52, 52, 56});
}

// A quad flat pack with gull-wing legs on all four sides.
void QuadFlatPack(double x0, double y0, double size, int legs, const std::string& mark) {
  double pitch = (size - 10) / legs;
  for (int i = 0; i < legs; ++i) {
    double p = 5 + pitch * (i + 0.5);
    Box(x0 - 7, y0 + p - pitch * 0.28, x0 + 1, y0 + p + pitch * 0.28, Tin, 0, 0.5, 0.3);
    Box(x0 + size - 1, y0 + p - pitch * 0.28, x0 + size + 7, y0 + p + pitch * 0.28, Tin, 0, 0.5, 0.3);
    Box(x0 + p - pitch * 0.28, y0 - 7, x0 + p + pitch * 0.28, y0 + 1, Tin, 0, 0.5, 0.3);
    Box(x0 + p - pitch * 0.28, y0 + size - 1, x0 + p + pitch * 0.28, y0 + size + 7, Tin, 0, 0.5, 0.3);
  }
  Box(x0, y0, x0 + size, y0 + size, RGB{36, 36, 40}, 2, 1.5, 0.22);
  Disc(x0 + 9, y0 + 9, 3.2, RGB{24, 24, 27});
  Text(x0 + size / 2 - mark.size() * 3.0 * 1.4, y0 + size / 2 - 12, mark, 1.4, RGB{150, 150, 152}, 0.7);
  Text(x0 + size / 2 - 4 * 6 * 1.0, y0 + size / 2 + 6, "2214-B3", 1.0, RGB{140, 140, 142}, 0.6);
}

// A small-outline chip with legs on two sides (vertical: legs left and right).
void SmallOutline(double x0, double y0, double w, double h, int legsPerSide, bool vertical, const std::string& mark) {
  for (int i = 0; i < legsPerSide; ++i) {
    double span = vertical ? h : w;
    double p = (span / legsPerSide) * (i + 0.5);
    double lw = std::min(1.6, span / legsPerSide * 0.32);
    if (vertical) {
      Box(x0 - 5, y0 + p - lw, x0 + 1, y0 + p + lw, Tin, 0, 0.4, 0.3);
      Box(x0 + w - 1, y0 + p - lw, x0 + w + 5, y0 + p + lw, Tin, 0, 0.4, 0.3);
    } else {
      Box(x0 + p - lw, y0 - 5, x0 + p + lw, y0 + 1, Tin, 0, 0.4, 0.3);
      Box(x0 + p - lw, y0 + h - 1, x0 + p + lw, y0 + h + 5, Tin, 0, 0.4, 0.3);
    }
  }
  Box(x0, y0, x0 + w, y0 + h, RGB{38, 38, 42}, 1, 1.2, 0.2);
  Disc(x0 + 4, y0 + 4, 1.6, RGB{22, 22, 24});
  if (!mark.empty()) {
    double dot = 0.9;
    double tw = mark.size() * 6 * dot;
    Text(x0 + (w - tw) / 2, y0 + h / 2 - 3.5 * dot, mark, dot, RGB{150, 150, 152}, 0.65);
  }
}

// An 0805 resistor or capacitor with tinned ends.
void Chip0805(double cx, double cy, bool vertical, bool capacitor) {
  double l = 8, w = 4.5;
  double hx = vertical ? w / 2 : l / 2, hy = vertical ? l / 2 : w / 2;
  RGB body = capacitor ? RGB{168, 134, 92} : RGB{26, 26, 28};
  Box(cx - hx, cy - hy, cx + hx, cy + hy, body, 0.5, 0.6, 0.2);
  double e = 2.0;
  if (vertical) {
    Box(cx - hx, cy - hy, cx + hx, cy - hy + e, Tin, 0, 0.4, 0.4);
    Box(cx - hx, cy + hy - e, cx + hx, cy + hy, Tin, 0, 0.4, 0.4);
  } else {
    Box(cx - hx, cy - hy, cx - hx + e, cy + hy, Tin, 0, 0.4, 0.4);
    Box(cx + hx - e, cy - hy, cx + hx, cy + hy, Tin, 0, 0.4, 0.4);
  }
}

// The IN2 connector: a cream two-way wire-to-board housing at the board's right edge.
void In2Connector() {
  const double x0 = 551, y0 = 56, x1 = 596, y1 = 84;
  Box(x0, y0, x1, y1, RGB{226, 218, 192}, 1.5, 1.5, 0.18);
  for (int i = 0; i < 2; ++i) {
    double cy = y0 + 8 + i * 12;
    Fill(x0 + 14, cy - 4, x1 - 4, cy + 4, RGB{96, 90, 74});
    Box(x0 + 26, cy - 1.5, x1 - 6, cy + 1.5, Gold, 0, 0.5, 0.4);
  }
  Fill(x0 + 4, y0 + 4, x0 + 10, y1 - 4, RGB{204, 196, 170});  // latch
}

// Bare gold pins in a black strip (the programming header, the 3.3 V header).
void PinStrip(double x0, double y0, int pins) {
  Box(x0, y0, x0 + pins * 16.0, y0 + 15, BlackPlastic, 0.8, 1.2, 0.25);
  for (int i = 0; i < pins; ++i) {
    double cx = x0 + 8 + i * 16.0, cy = y0 + 7.5;
    Box(cx - 2.8, cy - 2.8, cx + 2.8, cy + 2.8, Gold, 0, 1.0, 0.5);
    Fill(cx - 1.2, cy - 1.2, cx + 0.2, cy + 0.2, RGB{255, 240, 190}, 0.7);
  }
}

// The shunt cap over two pins: a dark blue box with a grip.
void JumperCap(double x0, double y0, double x1, double y1) {
  Box(x0, y0, x1, y1, RGB{34, 58, 150}, 1.5, 1.6, 0.35);
  Fill(x0 + 3, y0 + 3, x1 - 3, y0 + 5, RGB{70, 100, 200}, 0.7);
  for (int i = 0; i < 3; ++i) Fill(x0 + 5 + i * 8, y1 - 6, x0 + 9 + i * 8, y1 - 4, RGB{20, 36, 100}, 0.8);
}

// The temperature trimmer: a blue square body with a round rotor and a cross slot.
void Trimmer(double cx, double cy) {
  const double h = 19;
  // Three solder joints under the body.
  for (int i = 0; i < 3; ++i) ShinyDisc(cx - 12 + i * 12, cy + h + 5, 3.2, Tin);
  Box(cx - h, cy - h, cx + h, cy + h, RGB{40, 86, 196}, 3, 1.6, 0.25);
  ShinyDisc(cx, cy, 13.5, RGB{66, 118, 224});
  Disc(cx, cy, 9.5, RGB{50, 100, 210});
  // The cross slot, turned a little.
  double a = 0.5;
  for (int k = 0; k < 2; ++k) {
    double ang = a + k * M_PI / 2;
    Line(cx - std::cos(ang) * 10, cy - std::sin(ang) * 10, cx + std::cos(ang) * 10, cy + std::sin(ang) * 10, 2.6,
         RGB{18, 36, 92});
  }
  Text(cx - h + 3, cy - h + 3, "103", 0.8, RGB{220, 228, 246}, 0.8);
}

// The stack-position switch: a red two-way DIP switch, levers moving left and right
// (ON at the right). Both switches are ON, as the card leaves the factory.
void DipSwitch() {
  const double x0 = 133, y0 = 531, x1 = 169, y1 = 556;
  Box(x0, y0, x1, y1, RGB{196, 32, 34}, 1.2, 1.4, 0.28);
  for (int i = 0; i < 2; ++i) {
    double ty = y0 + 4 + i * 10;
    Fill(x0 + 5, ty, x1 - 5, ty + 7, RGB{92, 12, 14});
    Box(x1 - 15, ty + 0.5, x1 - 5.5, ty + 6.5, RGB{238, 236, 230}, 0.5, 1.0, 0.3);
  }
  Text(x1 - 12, y0 - 9, "ON", 0.9);
  Text(x0 - 30, y0 + 1, "SEL2", 0.9);
  Text(x0 - 30, y0 + 12, "SEL1", 0.9);
}

void TantalumCap(double x0, double y0, bool vertical) {
  double w = vertical ? 9 : 14, h = vertical ? 14 : 9;
  Box(x0, y0, x0 + w, y0 + h, RGB{208, 160, 40}, 0.8, 1.0, 0.3);
  if (vertical)
    Fill(x0, y0, x0 + w, y0 + 3, RGB{120, 84, 22});
  else
    Fill(x0, y0, x0 + 3, y0 + h, RGB{120, 84, 22});
}

void CrystalCan(double x0, double y0) {
  Box(x0, y0, x0 + 30, y0 + 18, RGB{186, 188, 192}, 3, 1.4, 0.45);
  Box(x0 + 2, y0 + 2, x0 + 28, y0 + 16, RGB{200, 202, 206}, 3, 0.8, 0.3);
  Text(x0 + 5, y0 + 6, "33.3", 0.9, RGB{90, 90, 96}, 0.7);
}

// A shrouded 2 x 8 header for the isolated inputs (IN1).
void ShroudedHeader(double x0, double y0) {
  const double w = 8 * 13.0 + 10, h = 36;
  Box(x0, y0, x0 + w, y0 + h, BlackPlastic, 1.5, 1.6, 0.28);
  Fill(x0 + 4, y0 + 4, x0 + w - 4, y0 + h - 4, RGB{14, 14, 16});
  Fill(x0 + w / 2 - 8, y0 + h - 4, x0 + w / 2 + 8, y0 + h, RGB{14, 14, 16});  // key slot
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c) {
      double cx = x0 + 11 + c * 13.0, cy = y0 + 12 + r * 12.0;
      Box(cx - 2.4, cy - 2.4, cx + 2.4, cy + 2.4, Gold, 0, 0.8, 0.5);
    }
}

void Regulator(double x0, double y0) {
  Box(x0 + 4, y0 - 6, x0 + 26, y0 + 2, Tin, 0.5, 0.8, 0.4);  // tab
  Box(x0, y0, x0 + 30, y0 + 18, RGB{40, 40, 44}, 1, 1.2, 0.2);
  for (int i = 0; i < 3; ++i) Box(x0 + 5 + i * 9, y0 + 17, x0 + 8 + i * 9, y0 + 23, Tin, 0, 0.4, 0.4);
  Text(x0 + 4, y0 + 6, "1117", 0.9, RGB{150, 150, 152}, 0.6);
}

struct TPart {
  double X0, Y0, X1, Y1, Height;
};

void Draw() {
  DrawTableAndBoard();
  DrawTraces();

  // Silkscreen that lies under the parts or beside them.
  Text(300, 520, "QX-400A", 1.6);
  Text(430, 523, "REV B", 1.2);
  Text(300, 500, "TORVEX", 1.2);
  Text(28, 58, "J1", 1.0);
  Text(88, 478, "PCI/104", 1.0);
  Text(517, 48, "IN2", 0.9);
  Text(318, 14, "IN1", 1.0);
  Text(488, 100, "JP2", 0.9);
  Text(488, 164, "JP1", 0.9);
  Text(512, 188, "INT", 0.8);
  Text(546, 188, "PCI", 0.8);
  Text(302, 430, "CAL", 1.0);
  Text(302, 440, "R12", 0.9);
  Text(170, 112, "U1", 1.0);
  Text(136, 520, "S1", 0.9);
  SilkFrame(512, 110, 568, 154);
  SilkFrame(512, 162, 568, 186);
  SilkFrame(238, 419, 290, 476);
  SilkFrame(129, 527, 173, 557);

  // Parts: shadows first, all softened together, then the parts over them.
  const TPart parts[] = {
      {J1X0, J1Y0, J1X1, J1Y1, 9}, {160, 130, 290, 260, 3}, {551, 56, 596, 84, 7},   {516, 114, 564, 129, 6},
      {516, 134, 564, 149, 6},     {516, 167, 564, 182, 6}, {531, 163, 565, 186, 9}, {244, 425, 282, 463, 7},
      {133, 531, 169, 556, 4},     {340, 12, 454, 48, 8},   {430, 220, 470, 260, 2}, {430, 275, 470, 315, 2},
      {430, 330, 470, 370, 2},     {320, 395, 370, 425, 2}, {300, 280, 330, 298, 4}, {455, 166, 485, 184, 3},
      {330, 150, 380, 172, 2},     {160, 330, 230, 360, 2},
  };
  for (const auto& p : parts) CastShadow(p.X0, p.Y0, p.X1, p.Y1, p.Height);
  // Soften the shadow mask (three box passes ~ a Gaussian) and darken the board with it.
  for (int pass = 0; pass < 3; ++pass) {
    const int r = 5;
    std::vector<double> tmp(Shadow.size());
    for (int y = 0; y < Img.H; ++y) {
      double acc = 0;
      for (int x = -r; x < Img.W + r; ++x) {
        if (x + r < Img.W) acc += Shadow[static_cast<size_t>(y) * Img.W + x + r];
        if (x - r - 1 >= 0) acc -= Shadow[static_cast<size_t>(y) * Img.W + x - r - 1];
        if (x >= 0 && x < Img.W) tmp[static_cast<size_t>(y) * Img.W + x] = acc / (2 * r + 1);
      }
    }
    for (int x = 0; x < Img.W; ++x) {
      double acc = 0;
      for (int y = -r; y < Img.H + r; ++y) {
        if (y + r < Img.H) acc += tmp[static_cast<size_t>(y + r) * Img.W + x];
        if (y - r - 1 >= 0) acc -= tmp[static_cast<size_t>(y - r - 1) * Img.W + x];
        if (y >= 0 && y < Img.H) Shadow[static_cast<size_t>(y) * Img.W + x] = acc / (2 * r + 1);
      }
    }
  }
  for (size_t i = 0; i < Shadow.size(); ++i) Img.Px[i] = Scale(Img.Px[i], 1.0 - Shadow[i]);

  MountingHole(20, 18);
  MountingHole(580, 18);
  MountingHole(20, 541);
  MountingHole(580, 541);

  StackConnector();
  QuadFlatPack(160, 130, 130, 24, "QX400");
  ShroudedHeader(340, 12);
  In2Connector();
  PinStrip(516, 114, 3);
  PinStrip(516, 134, 3);
  PinStrip(516, 167, 3);
  JumperCap(531, 163, 565, 186);  // on the right pair: 3.3 V taken from the bus
  Regulator(455, 166);
  for (int i = 0; i < 3; ++i) SmallOutline(430, 220 + i * 55.0, 40, 40, 8, true, i == 0 ? "ISO" : "");
  SmallOutline(330, 150, 50, 22, 8, false, "LVC");
  SmallOutline(320, 395, 50, 30, 8, false, "ADC");
  SmallOutline(160, 330, 70, 30, 12, false, "FLASH");
  CrystalCan(300, 280);
  Trimmer(263, 444);
  DipSwitch();
  TantalumCap(492, 200, true);
  TantalumCap(400, 70, false);
  TantalumCap(110, 500, false);
  TantalumCap(250, 300, true);

  // Decoupling parts around the chips, and resistor rows at the isolators.
  for (int i = 0; i < 6; ++i) Chip0805(150, 150 + i * 20.0, true, i % 2 == 0);
  for (int i = 0; i < 6; ++i) Chip0805(305, 150 + i * 20.0, true, i % 2 == 1);
  for (int i = 0; i < 5; ++i) Chip0805(185 + i * 22.0, 280, false, true);
  for (int i = 0; i < 6; ++i) Chip0805(492, 228 + i * 25.0, false, false);
  for (int i = 0; i < 4; ++i) Chip0805(395 + i * 14.0, 110, true, i % 2 == 0);
  Chip0805(318, 466, false, true);
  Chip0805(215, 444, true, false);
  Chip0805(200, 520, false, false);
  Chip0805(220, 520, false, true);
  Chip0805(500, 125, true, true);
  Chip0805(500, 150, true, false);
  for (int i = 0; i < 4; ++i) Chip0805(110 + i * 16.0, 385, true, i % 2 == 0);
  for (int i = 0; i < 4; ++i) Chip0805(390 + i * 16.0, 470, false, i % 2 == 1);

  // Dust and lint on the board, as on any card that has been handled.
  std::uniform_real_distribution<double> ux(BoardX0 + 4, BoardX1 - 4), uy(BoardY0 + 4, BoardY1 - 4), ur(0.4, 1.2);
  for (int i = 0; i < 140; ++i) Disc(ux(Rng), uy(Rng), ur(Rng), RGB{205, 210, 200}, 0.35);
  for (int i = 0; i < 6; ++i) {
    double x = ux(Rng), y = uy(Rng), a = ur(Rng) * 3;
    Line(x, y, x + 9 * std::cos(a), y + 9 * std::sin(a), 0.6, RGB{210, 214, 206}, 0.3);
  }
}

// --- Photograph look and output -------------------------------------------

std::vector<std::uint8_t> Develop() {
  // Reduce to the final size (box filter over the supersamples).
  std::vector<RGB> small(static_cast<size_t>(Width) * Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      RGB acc{0, 0, 0};
      for (int j = 0; j < S; ++j)
        for (int i = 0; i < S; ++i) {
          RGB p = Img.At(x * S + i, y * S + j);
          acc = {acc.R + p.R, acc.G + p.G, acc.B + p.B};
        }
      small[static_cast<size_t>(y) * Width + x] = Scale(acc, 1.0 / (S * S));
    }
  // A slight lens blur: 3 x 3 kernel 1-2-1.
  std::vector<RGB> blurred(small.size());
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      RGB acc{0, 0, 0};
      double wsum = 0;
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
          int xx = std::clamp(x + i, 0, Width - 1), yy = std::clamp(y + j, 0, Height - 1);
          double w = (i == 0 ? 2.0 : 1.0) * (j == 0 ? 2.0 : 1.0);
          RGB p = small[static_cast<size_t>(yy) * Width + xx];
          acc = {acc.R + p.R * w, acc.G + p.G * w, acc.B + p.B * w};
          wsum += w;
        }
      blurred[static_cast<size_t>(y) * Width + x] = Scale(acc, 1.0 / wsum);
    }
  // Light from the upper left, lens fall-off, a warm cast, grain.
  std::normal_distribution<double> grain(0.0, 1.0);
  std::vector<std::uint8_t> out(static_cast<size_t>(Width) * Height * 3);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      double nx = (x - Width / 2.0) / (Width / 2.0), ny = (y - Height / 2.0) / (Height / 2.0);
      double light = 1.06 - 0.07 * nx - 0.09 * ny;
      double vignette = 1.0 - 0.16 * (nx * nx + ny * ny);
      RGB p = Scale(blurred[static_cast<size_t>(y) * Width + x], light * vignette);
      p = {p.R * 1.03, p.G * 1.0, p.B * 0.95};
      double lum = grain(Rng) * 3.2;
      double v[3] = {p.R + lum + grain(Rng) * 1.4, p.G + lum + grain(Rng) * 1.4, p.B + lum + grain(Rng) * 1.8};
      for (int c = 0; c < 3; ++c)
        out[(static_cast<size_t>(y) * Width + x) * 3 + c] =
            static_cast<std::uint8_t>(std::clamp(std::lround(v[c]), 0L, 255L));
    }
  return out;
}

// A minimal Exif block: "Exif\0\0", a little-endian TIFF header and one IFD
// with the orientation (1: top-left) and the picture's size.
std::vector<JOCTET> ExifBlock() {
  std::vector<JOCTET> b = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
  auto u16 = [&](unsigned v) {
    b.push_back(static_cast<JOCTET>(v & 0xFF));
    b.push_back(static_cast<JOCTET>(v >> 8));
  };
  auto u32 = [&](unsigned v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  u16(3);  // entries
  // One entry a line: tag, type, count, value.
  // clang-format off
  u16(0x0112); u16(3); u32(1); u16(1); u16(0);         // Orientation, SHORT, 1
  u16(0xA002); u16(4); u32(1); u32(Width);             // PixelXDimension, LONG
  u16(0xA003); u16(4); u32(1); u32(Height);            // PixelYDimension, LONG
  // clang-format on
  u32(0);  // no further IFD
  return b;
}

bool WriteJpeg(const char* Path, const std::vector<std::uint8_t>& Pixels) {
  FILE* f = std::fopen(Path, "wb");
  if (!f) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = Width;
  cinfo.image_height = Height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 88, TRUE);
  cinfo.write_JFIF_header = TRUE;
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = 96;
  cinfo.Y_density = 96;
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JOCTET> exif = ExifBlock();
  jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&Pixels[static_cast<size_t>(cinfo.next_scanline) * Width * 3]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.jpg>\n", argv[0]);
    return 2;
  }
  Draw();
  if (!WriteJpeg(argv[1], Develop())) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
