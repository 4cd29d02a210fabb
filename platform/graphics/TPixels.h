#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Graphics.h"

// The pixels of an off-screen image and nothing else: what a canvas draws on.
// Each pixel is four bytes in the order blue, green, red, fourth byte; the
// fourth byte is data, never alpha. Rows are top to bottom.
class TPixels {
public:
  TPixels() = default;
  TPixels(const TPixels&) = delete;
  TPixels& operator=(const TPixels&) = delete;
  virtual ~TPixels();

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  int BytesPerLine() const { return FWidth * 4; }
  std::uint8_t* ScanLine(int Row);
  const std::uint8_t* ScanLine(int Row) const;
  TColor Pixel(int X, int Y) const;           // clBlack outside
  void SetPixel(int X, int Y, TColor Color);  // ignored outside
  // Every pixel, row after row; nullptr when empty.
  const std::uint8_t* Bits() const { return FBits.get(); }

protected:
  // Keeps the pixels that still fit; new pixels are black. False when the
  // size was already that.
  bool Resize(int Width, int Height);
  // The new size with no regard for the pixels: the allocation stays when it
  // holds enough, and the pixels' values are whatever was in it. For a
  // buffer that is about to be painted whole.
  void Reshape(int Width, int Height);
  // Takes Source's pixels and size without copying them; Source is left empty.
  void TakeBits(TPixels& Source);
  std::uint8_t* Bits() { return FBits.get(); }

private:
  int FWidth = 0;
  int FHeight = 0;
  size_t FCapacity = 0;  // bytes of the allocation
  // Zeroed allocation: large blocks come straight from the system already
  // black, with no pass over them.
  struct TFreeBits {
    void operator()(std::uint8_t* Bits) const;
  };
  std::unique_ptr<std::uint8_t[], TFreeBits> FBits;
};
