#include "platform/graphics/TBitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/graphics/TCanvas.h"

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int Width, int Height) { SetSize(Width, Height); }

TBitmap::~TBitmap() = default;

void TBitmap::TFreeBits::operator()(std::uint8_t* Bits) const { std::free(Bits); }

void TBitmap::SetSize(int Width, int Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  if (Width == FWidth && Height == FHeight) return;
  const size_t bytes = static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
  std::unique_ptr<std::uint8_t[], TFreeBits> bits;
  if (bytes) {
    bits.reset(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
    if (!bits) throw std::bad_alloc();
  }
  const int keepW = std::min(Width, FWidth);
  const int keepH = std::min(Height, FHeight);
  for (int y = 0; keepW > 0 && y < keepH; ++y)
    std::memcpy(bits.get() + static_cast<size_t>(y) * Width * 4, FBits.get() + static_cast<size_t>(y) * FWidth * 4,
                static_cast<size_t>(keepW) * 4);
  const TRect oldBounds = Rect(0, 0, FWidth, FHeight);
  FBits = std::move(bits);
  FWidth = Width;
  FHeight = Height;
  // A canvas that could draw everywhere keeps doing so at the new size.
  if (FCanvas && FCanvas->ClipRect() == oldBounds) FCanvas->SetClipRect(Rect(0, 0, FWidth, FHeight));
  Changed();
}

std::uint8_t* TBitmap::ScanLine(int Row) {
  if (Row < 0 || Row >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FBits.get() + static_cast<size_t>(Row) * FWidth * 4;
}

const std::uint8_t* TBitmap::ScanLine(int Row) const {
  if (Row < 0 || Row >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FBits.get() + static_cast<size_t>(Row) * FWidth * 4;
}

TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clBlack;
  const std::uint8_t* p = FBits.get() + (static_cast<size_t>(Y) * FWidth + X) * 4;
  return RGB(p[2], p[1], p[0]);
}

void TBitmap::SetPixel(int X, int Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  const TColor c = ColorToRGB(Color);
  std::uint8_t* p = FBits.get() + (static_cast<size_t>(Y) * FWidth + X) * 4;
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(this);
  return FCanvas.get();
}

void TBitmap::TakePixels(TBitmap& Source) {
  if (IsSelf(Source)) return;
  const TRect oldBounds = Rect(0, 0, FWidth, FHeight);
  const TRect sourceBounds = Rect(0, 0, Source.FWidth, Source.FHeight);
  FBits = std::move(Source.FBits);
  FWidth = std::exchange(Source.FWidth, 0);
  FHeight = std::exchange(Source.FHeight, 0);
  FPixelFormat = Source.FPixelFormat;
  if (FCanvas && FCanvas->ClipRect() == oldBounds) FCanvas->SetClipRect(Rect(0, 0, FWidth, FHeight));
  if (Source.FCanvas && Source.FCanvas->ClipRect() == sourceBounds) Source.FCanvas->SetClipRect(Rect(0, 0, 0, 0));
  Source.Changed();
  Changed();
}

void TBitmap::Assign(const TPersistent& Source) {
  if (IsSelf(Source)) return;
  if (const auto* other = dynamic_cast<const TBitmap*>(&Source)) {
    FPixelFormat = other->FPixelFormat;
    SetTransparent(other->Transparent());
    SetSize(other->FWidth, other->FHeight);
    if (FBits) std::memcpy(FBits.get(), other->FBits.get(), static_cast<size_t>(FWidth) * FHeight * 4);
    Changed();
    return;
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
    SetSize(graphic->Width(), graphic->Height());
    if (FBits) std::memset(FBits.get(), 0, static_cast<size_t>(FWidth) * FHeight * 4);
    if (!graphic->Empty()) {
      TCanvas canvas(this);
      graphic->Draw(canvas, Rect(0, 0, FWidth, FHeight));
    }
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmap::Draw(TCanvas& Target, const TRect& Dest) const {
  if (Empty()) return;
  Target.DrawPixels(Dest, FBits.get(), FWidth, FHeight);
}
