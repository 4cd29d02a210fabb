/*
 * Owns one block of four-byte pixels together with its size and capacity. Resize builds a zeroed
 * block and copies the overlap, Reshape keeps the block when it is large enough, and TakeBits
 * moves it between objects. Row and pixel access compute offsets from the current width, so size
 * and buffer have to change together.
 */
#include "platform/graphics/TPixels.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/core/Exceptions.h"

TPixels::~TPixels() = default;

// The blocks come from calloc and malloc, so they must go back through free, not delete[].
void TPixels::TFreeBits::operator()(std::uint8_t* Bits) const { std::free(Bits); }

bool TPixels::Resize(int Width, int Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  if (Width == FWidth && Height == FHeight) return false;
  // Widened before multiplying: 40000 x 20000 x 4 is 3,200,000,000 bytes, too much for a 32-bit
  // int.
  const size_t bytes = static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
  std::unique_ptr<std::uint8_t[], TFreeBits> bits;
  if (bytes) {
    bits.reset(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
    if (!bits) throw std::bad_alloc();
  }
  const int keepW = std::min(Width, FWidth);
  const int keepH = std::min(Height, FHeight);
  // Copied row by row because the stride changes: going from 2 to 3 pixels wide, row 1 moves from
  // byte 8 to byte 12.
  for (int y = 0; keepW > 0 && y < keepH; ++y)
    std::memcpy(bits.get() + static_cast<size_t>(y) * Width * 4, FBits.get() + static_cast<size_t>(y) * FWidth * 4,
                static_cast<size_t>(keepW) * 4);
  // Replaced only after the allocation succeeded, so a throw above leaves the image as it was.
  FBits = std::move(bits);
  FCapacity = bytes;
  FWidth = Width;
  FHeight = Height;
  return true;
}

void TPixels::Reshape(int Width, int Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  const size_t bytes = static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
  if (bytes > FCapacity) {
    FBits.reset();
    FCapacity = 0;
    FBits.reset(static_cast<std::uint8_t*>(std::malloc(bytes)));
    if (!FBits) throw std::bad_alloc();
    FCapacity = bytes;
  }
  FWidth = Width;
  FHeight = Height;
}

void TPixels::TakeBits(TPixels& Source) {
  if (&Source == this) return;
  FBits = std::move(Source.FBits);
  FCapacity = std::exchange(Source.FCapacity, 0);
  FWidth = std::exchange(Source.FWidth, 0);
  FHeight = std::exchange(Source.FHeight, 0);
}

std::uint8_t* TPixels::ScanLine(int Row) {
  if (Row < 0 || Row >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FBits.get() + static_cast<size_t>(Row) * FWidth * 4;
}

const std::uint8_t* TPixels::ScanLine(int Row) const {
  if (Row < 0 || Row >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FBits.get() + static_cast<size_t>(Row) * FWidth * 4;
}

TColor TPixels::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clBlack;
  const std::uint8_t* p = FBits.get() + (static_cast<size_t>(Y) * FWidth + X) * 4;
  return RGB(p[2], p[1], p[0]);
}

void TPixels::SetPixel(int X, int Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  const TColor c = ColorToRGB(Color);
  std::uint8_t* p = FBits.get() + (static_cast<size_t>(Y) * FWidth + X) * 4;
  // The fourth byte keeps its value.
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}
