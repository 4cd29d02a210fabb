#include "SetupCtrls/boardview/RingShading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
// Halves go to the even neighbour (the default rounding mode).
std::uint8_t RoundByte(float Value) { return static_cast<std::uint8_t>(std::nearbyint(Value)); }
}  // namespace

void ShadeRing(TBitmap& Bitmap, int MaxX, int MaxY, float Strength, TColor Color, bool WhiteCore) {
  if (MaxX >= Bitmap.Width()) MaxX = Bitmap.Width() - 1;
  if (MaxY >= Bitmap.Height()) MaxY = Bitmap.Height() - 1;
  ShadeRingPart(Bitmap, {0, 0}, MaxX, MaxY, Strength, Color, WhiteCore);
}

void ShadeRingPart(TBitmap& Bitmap, TPoint Origin, int MaxX, int MaxY, float Strength, TColor Color, bool WhiteCore) {
  // The step sizes divide by MaxX and MaxY: below 2 pixels there is no ring.
  if (MaxX < 1 || MaxY < 1) return;
  const int FirstX = std::max(Origin.X, 0), LastX = std::min(MaxX, Origin.X + Bitmap.Width() - 1);
  const int FirstY = std::max(Origin.Y, 0), LastY = std::min(MaxY, Origin.Y + Bitmap.Height() - 1);

  // The bitmap's byte order is blue, green, red.
  const float ColorBytes[3] = {static_cast<float>(GetBValue(Color)), static_cast<float>(GetGValue(Color)),
                               static_cast<float>(GetRValue(Color))};
  const float StepX = 2.0f / static_cast<float>(MaxX);
  const float StepY = 2.0f / static_cast<float>(MaxY);

  for (int Y = FirstY; Y <= LastY; ++Y) {
    std::uint8_t* Row = Bitmap.ScanLine(Y - Origin.Y);
    const float V = static_cast<float>(Y) * StepY - 1.0f;
    for (int X = FirstX; X <= LastX; ++X) {
      const float U = static_cast<float>(X) * StepX - 1.0f;
      const float D = U * U + V * V;
      if (D >= 1.0f) continue;
      std::uint8_t* Pixel = Row + static_cast<std::size_t>(X - Origin.X) * 4;
      float W;
      if (D < 0.5929f) {
        // Inside 0.77 of the half-axes: the light tint, never whitened.
        W = 0.16f;
      } else {
        // The ring peaks at 0.875 and falls by 8 per unit of radius.
        const float Root = std::sqrt(D);
        W = 1.0f - std::fabs(Root - 0.875f) * 8.0f;
        if (WhiteCore) {
          W = 2.0f * W;
          if (W > 1.0f) {
            Pixel[0] = Pixel[1] = Pixel[2] = 255;
            Pixel[3] = 0;
            W = 2.0f - W;
          }
        }
      }
      const float A = W * Strength;
      const float Keep = 1.0f - A;
      for (int C = 0; C < 3; ++C) {
        const float Base = static_cast<float>(Pixel[C]);
        const float Mixed = Base * Keep + ColorBytes[C] * A;
        Pixel[C] = RoundByte(Mixed);
      }
    }
  }
}
