#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TBitmap.h"
#include "TGraphic.h"

// A JPEG image, decoded by libjpeg-turbo (baseline and progressive) into a
// 32-bit bitmap. The encoded bytes are kept so the page writer can store them.
class TJPEGImage : public TGraphic {
  T_CLASS(TJPEGImage, TGraphic)
  TJPEGImage();
  ~TJPEGImage() override;
  // Throws EInvalidGraphic when the data is not a decodable JPEG.
  void LoadFromData(const std::vector<unsigned char>& Data);
  int Width() const override;
  int Height() const override;
  bool Empty() const override;
  const TBitmap& Bitmap() const { return FBitmap; }
  const std::vector<unsigned char>& Data() const { return FData; }
  void Assign(const TPersistent& Source) override;
  void Draw(TCanvas& Target, const TRect& Dest) const override;

private:
  TBitmap FBitmap;
  std::vector<unsigned char> FData;
};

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
  void LoadFromResource(const std::string& Name);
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
