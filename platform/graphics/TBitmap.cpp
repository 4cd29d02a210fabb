/*
 * Keeps a bitmap's pixels, size and canvas in step. The canvas draws straight on the bitmap's
 * pixels but holds a clip of its own, so each change of size compares that clip with the earlier
 * bounds and carries it along if they were equal. Changed() is called after the clip has been
 * updated.
 */
#include "platform/graphics/TBitmap.h"

#include <cstring>

#include "platform/graphics/TCanvas.h"

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int Width, int Height) { SetSize(Width, Height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int Width, int Height) {
  // Read before the resize: on a 10 x 10 bitmap made 20 x 5, a clip of 0,0,10,10 becomes 0,0,20,5,
  // while 2,2,8,8 stays.
  const TRect oldBounds = Rect(0, 0, this->Width(), this->Height());
  if (!Resize(Width, Height)) return;
  // A canvas that could draw everywhere keeps doing so at the new size.
  if (FCanvas && FCanvas->ClipRect() == oldBounds) FCanvas->SetClipRect(Rect(0, 0, this->Width(), this->Height()));
  Changed();
}

void TBitmap::Reshape(int Width, int Height) {
  const TRect oldBounds = Rect(0, 0, this->Width(), this->Height());
  TPixels::Reshape(Width, Height);
  if (FCanvas && FCanvas->ClipRect() == oldBounds) FCanvas->SetClipRect(Rect(0, 0, this->Width(), this->Height()));
  Changed();
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(this);
  return FCanvas.get();
}

void TBitmap::TakePixels(TBitmap& Source) {
  if (IsSelf(Source)) return;
  const TRect oldBounds = Rect(0, 0, Width(), Height());
  const TRect sourceBounds = Rect(0, 0, Source.Width(), Source.Height());
  TakeBits(Source);
  FPixelFormat = Source.FPixelFormat;
  if (FCanvas && FCanvas->ClipRect() == oldBounds) FCanvas->SetClipRect(Rect(0, 0, Width(), Height()));
  // The empty clip equals the emptied Source's bounds, so a later SetSize there opens it again.
  if (Source.FCanvas && Source.FCanvas->ClipRect() == sourceBounds) Source.FCanvas->SetClipRect(Rect(0, 0, 0, 0));
  Source.Changed();
  Changed();
}

void TBitmap::Assign(const TPersistent& Source) {
  if (IsSelf(Source)) return;
  if (const auto* other = dynamic_cast<const TBitmap*>(&Source)) {
    FPixelFormat = other->FPixelFormat;
    SetTransparent(other->Transparent());
    SetSize(other->Width(), other->Height());
    if (Bits()) std::memcpy(Bits(), other->Bits(), static_cast<size_t>(Width()) * Height() * 4);
    Changed();
    return;
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
    SetSize(graphic->Width(), graphic->Height());
    // SetSize keeps old pixels that fit; without clearing, they would show wherever the graphic
    // draws nothing.
    if (Bits()) std::memset(Bits(), 0, static_cast<size_t>(Width()) * Height() * 4);
    if (!graphic->Empty()) {
      // A fresh canvas starts with no origin shift and a full clip, whatever state FCanvas is in.
      TCanvas canvas(this);
      graphic->Draw(canvas, Rect(0, 0, Width(), Height()));
    }
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmap::Draw(TCanvas& Target, const TRect& Dest) const {
  if (Empty()) return;
  Target.DrawPixels(Dest, Bits(), Width(), Height());
}
