#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TGraphic.h"

// A JPEG image, decoded by libjpeg-turbo (baseline and progressive) into a
// 32-bit bitmap. Only the pixels are kept: the page writer names a picture by
// where it came from (TPicture::ResourceName), never by its bytes.
class TJPEGImage : public TGraphic {
  T_CLASS(TJPEGImage, TGraphic)
  TJPEGImage();
  ~TJPEGImage() override;
  // Throws EInvalidGraphic when the data is not a decodable JPEG.
  void LoadFromData(const std::vector<unsigned char>& Data);
  // Reads the size now and decodes the pixels on a worker thread, so the
  // caller goes on meanwhile; every use of the pixels waits for them. A bad
  // header throws at once, damaged pixel data from Wait or the first use
  // (the image is then empty).
  void LoadFromDataInBackground(const std::vector<unsigned char>& Data);
  void Wait() const;
  int Width() const override;
  int Height() const override;
  bool Empty() const override;
  const TBitmap& Bitmap() const;
  void Assign(const TPersistent& Source) override;
  void Draw(TCanvas& Target, const TRect& Dest) const override;

private:
  struct TDecoding;
  mutable TBitmap FBitmap;
  int FHeaderWidth = 0, FHeaderHeight = 0;
  mutable std::unique_ptr<TDecoding> FDecoding;
};

// The size (width, height) of the picture that Data holds, read from its
// header alone, without decoding a pixel; throws EInvalidGraphic as
// TPicture::LoadFromData would for the same bytes (Name says where they came from).
TPoint PictureSize(const std::vector<unsigned char>& Data, const std::string& Name);

// Holds one graphic (or none). Every change of the graphic, including Assign,
// raises OnChange. ResourceName remembers where the picture came from so the
// page writer can name it.
class TPicture : public TPersistent {
  T_CLASS(TPicture, TPersistent)
  TPicture();
  ~TPicture() override;
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Takes ownership; nullptr clears the picture.
  void SetGraphic(std::unique_ptr<TGraphic> Value);
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }
  // Loads an embedded resource (see Resources.h); throws EInvalidGraphic.
  // With InBackground the pixels are decoded while the caller goes on; see
  // TJPEGImage::LoadFromDataInBackground. WaitLoaded reports their errors.
  void LoadFromResource(const std::string& Name, bool InBackground = false);
  // Loads encoded picture bytes that came from elsewhere (a file beside a
  // page); Name is what the page writer names the picture by.
  void LoadFromData(const std::vector<unsigned char>& Data, const std::string& Name, bool InBackground = false);
  void WaitLoaded() const;
  const std::string& ResourceName() const { return FResourceName; }
  void Assign(const TPersistent& Source) override;
  TNotifyEvent OnChange;

private:
  // Takes the graphic and the name it came from, then raises OnChange once.
  void Install(std::unique_ptr<TGraphic> Value, std::string ResourceName);
  void GraphicChanged(TObject* Sender);
  std::unique_ptr<TGraphic> FGraphic;
  std::string FResourceName;
};
