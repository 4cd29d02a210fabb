#pragma once
#include <cstdint>
#include <memory>

#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TPixels.h"

class TCanvas;

enum TPixelFormat { pfDevice, pf24bit, pf32bit };

// An off-screen image: its pixels (TPixels) as a graphic, with a canvas that
// draws on them.
class TBitmap : public TGraphic, public TPixels {
  T_CLASS(TBitmap, TGraphic)
  TBitmap();
  TBitmap(int Width, int Height);
  ~TBitmap() override;

  int Width() const override { return TPixels::Width(); }
  int Height() const override { return TPixels::Height(); }
  // Keeps the pixels that still fit; new pixels are black.
  void SetSize(int Width, int Height);
  void SetWidth(int Value) { SetSize(Value, Height()); }
  void SetHeight(int Value) { SetSize(Width(), Value); }
  // Another size whose pixels are left unspecified, reusing the memory when
  // it is large enough: for a buffer about to be painted whole.
  void Reshape(int Width, int Height);
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat Value) { FPixelFormat = Value; }
  bool Empty() const override { return TPixels::Empty(); }

  TCanvas* Canvas();
  void Assign(const TPersistent& Source) override;
  // Takes Source's pixels and size without copying them; Source is left empty.
  void TakePixels(TBitmap& Source);
  void Draw(TCanvas& Target, const struct TRect& Dest) const override;

private:
  TPixelFormat FPixelFormat = pf32bit;
  std::unique_ptr<TCanvas> FCanvas;
};
