#pragma once
#include <cstdint>
#include <memory>

#include "platform/graphics/TGraphic.h"

class TCanvas;

enum TPixelFormat { pfDevice, pf24bit, pf32bit };

// An off-screen image. Each pixel is four bytes in the order blue, green, red,
// fourth byte; the fourth byte is data, never alpha. Rows are top to bottom.
class TBitmap : public TGraphic {
  T_CLASS(TBitmap, TGraphic)
  TBitmap();
  TBitmap(int Width, int Height);
  ~TBitmap() override;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  // Keeps the pixels that still fit; new pixels are black.
  void SetSize(int Width, int Height);
  void SetWidth(int Value) { SetSize(Value, FHeight); }
  void SetHeight(int Value) { SetSize(FWidth, Value); }
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat Value) { FPixelFormat = Value; }
  bool Empty() const override { return FWidth <= 0 || FHeight <= 0; }

  std::uint8_t* ScanLine(int Row);
  const std::uint8_t* ScanLine(int Row) const;
  int BytesPerLine() const { return FWidth * 4; }
  TColor Pixel(int X, int Y) const;           // clBlack outside
  void SetPixel(int X, int Y, TColor Color);  // ignored outside

  TCanvas* Canvas();
  void Assign(const TPersistent& Source) override;
  // Takes Source's pixels and size without copying them; Source is left empty.
  void TakePixels(TBitmap& Source);
  void Draw(TCanvas& Target, const struct TRect& Dest) const override;

private:
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pf32bit;
  // Zeroed allocation: large blocks come straight from the system already
  // black, with no pass over them.
  struct TFreeBits {
    void operator()(std::uint8_t* Bits) const;
  };
  std::unique_ptr<std::uint8_t[], TFreeBits> FBits;
  std::unique_ptr<TCanvas> FCanvas;
};
