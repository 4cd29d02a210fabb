// JPEG images (libjpeg-turbo) and the picture that holds a graphic.
#include "platform/graphics/TPicture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <new>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/core/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/core/Translate.h"

namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
// Unwinding C++ exceptions through the C library is not safe, so error_exit
// jumps back to DecodeJpeg, which cleans up and reports; the caller throws.
struct JpegErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
  bool Truncated;
};

extern "C" void JpegErrorExit(j_common_ptr Info) {
  auto* err = reinterpret_cast<JpegErrorManager*>(Info->err);
  (*Info->err->format_message)(Info, err->Message);
  std::longjmp(err->Jump, 1);
}

// Warnings are not printed; a premature end of data makes the image invalid
// (a truncated picture would otherwise be shown half grey).
extern "C" void JpegEmitMessage(j_common_ptr Info, int Level) {
  auto* err = reinterpret_cast<JpegErrorManager*>(Info->err);
  if (Level < 0 && Info->err->msg_code == JWRN_JPEG_EOF) err->Truncated = true;
}

// Beyond this the data is more likely damaged than a real picture.
constexpr unsigned long kMaxPixels = 64UL * 1024 * 1024;

// Sizes the target before decoding starts; false when memory runs out.
bool AllocateTarget(TBitmap* Target, int Width, int Height) {
  try {
    Target->SetSize(Width, Height);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Decodes into Target (four bytes per pixel: blue, green, red, 0xFF; CMYK
// converted); without a Target only the header is read and the size given
// back. Returns false with Message filled on failure. Only trivially
// destructible locals live here because libjpeg leaves through longjmp.
bool DecodeJpeg(const unsigned char* Data, unsigned long Size, TBitmap* Target, char* Message, size_t MessageSize,
                int* Width = nullptr, int* Height = nullptr) {
  jpeg_decompress_struct info;
  JpegErrorManager err;
  std::memset(&info, 0, sizeof info);
  std::memset(&err, 0, sizeof err);
  info.err = jpeg_std_error(&err.Base);
  err.Base.error_exit = JpegErrorExit;
  err.Base.emit_message = JpegEmitMessage;
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, MessageSize, "JPEG error: %s", err.Message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, Data, Size);
  jpeg_read_header(&info, TRUE);
  if (static_cast<unsigned long>(info.image_width) * info.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, MessageSize, "JPEG image too large (%u x %u)", info.image_width, info.image_height);
    return false;
  }
  // Print-ready pictures come as CMYK (or YCCK); everything else converts straight to BGRX.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_calc_output_dimensions(&info);
  if (!Target) {
    *Width = static_cast<int>(info.output_width);
    *Height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
  }
  if (!AllocateTarget(Target, static_cast<int>(info.output_width), static_cast<int>(info.output_height))) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, MessageSize, "Not enough memory for a %u x %u JPEG image", info.output_width,
                  info.output_height);
    return false;
  }
  jpeg_start_decompress(&info);
  // CMYK rows go through a buffer from libjpeg's own pool (freed with the decompressor).
  JSAMPARRAY cmykRow =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
           : nullptr;
  while (info.output_scanline < info.output_height) {
    unsigned char* out = Target->ScanLine(static_cast<int>(info.output_scanline));
    if (!cmyk) {
      JSAMPROW row = out;
      jpeg_read_scanlines(&info, &row, 1);
      continue;
    }
    jpeg_read_scanlines(&info, cmykRow, 1);
    // Adobe's files store the inks inverted; others store them as they are.
    const bool inverted = info.saw_Adobe_marker;
    const unsigned char* in = cmykRow[0];
    for (JDIMENSION x = 0; x < info.output_width; ++x, in += 4, out += 4) {
      const unsigned c = inverted ? in[0] : 255u - in[0], m = inverted ? in[1] : 255u - in[1];
      const unsigned y = inverted ? in[2] : 255u - in[2], k = inverted ? in[3] : 255u - in[3];
      out[0] = static_cast<unsigned char>((y * k + 127) / 255);
      out[1] = static_cast<unsigned char>((m * k + 127) / 255);
      out[2] = static_cast<unsigned char>((c * k + 127) / 255);
      out[3] = 0xFF;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (err.Truncated) {
    std::snprintf(Message, MessageSize, "JPEG error: %s", "Premature end of JPEG file");
    return false;
  }
  return true;
}

std::unique_ptr<TGraphic> CloneGraphic(const TGraphic& Source) {
  std::unique_ptr<TGraphic> copy;
  if (Source.ClassNameIs("TJPEGImage"))
    copy = std::make_unique<TJPEGImage>();
  else if (Source.ClassNameIs("TBitmap"))
    copy = std::make_unique<TBitmap>();
  else
    ThrowCannotAssign(Source, "TPicture");
  copy->Assign(Source);
  return copy;
}

}  // namespace

// ---------------------------------------------------------------------------
// TJPEGImage

// A decode running on a worker thread: its own pixels and error message.
struct TJPEGImage::TDecoding {
  std::vector<unsigned char> Bytes;  // the worker's own, freed once the pixels are taken
  TBitmap Pixels;
  std::string Error;
  std::future<void> Done;
};

TJPEGImage::TJPEGImage() = default;

TJPEGImage::~TJPEGImage() {
  if (FDecoding) FDecoding->Done.wait();
}

void TJPEGImage::LoadFromData(const std::vector<unsigned char>& Data) {
  if (Data.empty()) throw EInvalidGraphic("JPEG error: empty data");
  Wait();
  TBitmap decoded;
  char message[JMSG_LENGTH_MAX + 64];
  if (!DecodeJpeg(Data.data(), static_cast<unsigned long>(Data.size()), &decoded, message, sizeof message))
    throw EInvalidGraphic(message);
  FBitmap.TakePixels(decoded);
  Changed();
}

void TJPEGImage::LoadFromDataInBackground(const std::vector<unsigned char>& Data) {
  if (Data.empty()) throw EInvalidGraphic("JPEG error: empty data");
  Wait();
  char message[JMSG_LENGTH_MAX + 64];
  int width = 0, height = 0;
  if (!DecodeJpeg(Data.data(), static_cast<unsigned long>(Data.size()), nullptr, message, sizeof message, &width,
                  &height))
    throw EInvalidGraphic(message);
  FBitmap.SetSize(0, 0);
  FHeaderWidth = width;
  FHeaderHeight = height;
  auto decoding = std::make_unique<TDecoding>();
  TDecoding* job = decoding.get();
  job->Bytes = Data;
  job->Done = std::async(std::launch::async, [job] {
    char error[JMSG_LENGTH_MAX + 64];
    if (!DecodeJpeg(job->Bytes.data(), static_cast<unsigned long>(job->Bytes.size()), &job->Pixels, error,
                    sizeof error))
      job->Error = error;
  });
  FDecoding = std::move(decoding);
  Changed();
}

void TJPEGImage::Wait() const {
  if (!FDecoding) return;
  const std::unique_ptr<TDecoding> decoding = std::move(FDecoding);
  decoding->Done.get();
  if (!decoding->Error.empty()) {
    FBitmap.SetSize(0, 0);
    throw EInvalidGraphic(decoding->Error);
  }
  FBitmap.TakePixels(decoding->Pixels);
}

const TBitmap& TJPEGImage::Bitmap() const {
  Wait();
  return FBitmap;
}

int TJPEGImage::Width() const { return FDecoding ? FHeaderWidth : FBitmap.Width(); }
int TJPEGImage::Height() const { return FDecoding ? FHeaderHeight : FBitmap.Height(); }
bool TJPEGImage::Empty() const { return Width() <= 0 || Height() <= 0; }

void TJPEGImage::Assign(const TPersistent& Source) {
  if (IsSelf(Source)) return;
  const auto* other = dynamic_cast<const TJPEGImage*>(&Source);
  if (!other) {
    TGraphic::Assign(Source);
    return;
  }
  Wait();
  FBitmap.Assign(other->Bitmap());
  SetTransparent(other->Transparent());
  Changed();
}

void TJPEGImage::Draw(TCanvas& Target, const TRect& Dest) const { Bitmap().Draw(Target, Dest); }

// ---------------------------------------------------------------------------
// TPicture

TPicture::TPicture() = default;

TPicture::~TPicture() {
  if (FGraphic) FGraphic->OnChange.Clear();
}

void TPicture::Install(std::unique_ptr<TGraphic> Value, std::string ResourceName) {
  if (FGraphic) FGraphic->OnChange.Clear();
  FGraphic = std::move(Value);
  FResourceName = std::move(ResourceName);
  if (FGraphic) FGraphic->OnChange = TNotifyEvent::Of(this, &TPicture::GraphicChanged);
  if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Value) { Install(std::move(Value), {}); }

void TPicture::LoadFromResource(const std::string& Name, bool InBackground) {
  const TResourceBytes* data = FindResource(Name);
  if (!data) throw EInvalidGraphic(WithValues(Translate("TPicture", "Picture resource not found: %1"), {Name}));
  if (data->size() < 2 || (*data)[0] != 0xFF || (*data)[1] != 0xD8)
    throw EInvalidGraphic(WithValues(Translate("TPicture", "Unknown picture format in resource %1"), {Name}));
  LoadFromData(std::vector<unsigned char>(data->begin(), data->end()), Name, InBackground);
}

void TPicture::LoadFromData(const std::vector<unsigned char>& Data, const std::string& Name, bool InBackground) {
  if (Data.size() < 2 || Data[0] != 0xFF || Data[1] != 0xD8)
    throw EInvalidGraphic(WithValues(Translate("TPicture", "Unknown picture format in %1"), {Name}));
  auto jpeg = std::make_unique<TJPEGImage>();
  if (InBackground)
    jpeg->LoadFromDataInBackground(Data);
  else
    jpeg->LoadFromData(Data);
  Install(std::move(jpeg), Name);
}

TPoint PictureSize(const std::vector<unsigned char>& Data, const std::string& Name) {
  if (Data.size() < 2 || Data[0] != 0xFF || Data[1] != 0xD8)
    throw EInvalidGraphic(WithValues(Translate("TPicture", "Unknown picture format in %1"), {Name}));
  char message[JMSG_LENGTH_MAX + 64];
  int width = 0, height = 0;
  if (!DecodeJpeg(Data.data(), static_cast<unsigned long>(Data.size()), nullptr, message, sizeof message, &width,
                  &height))
    throw EInvalidGraphic(message);
  return {width, height};
}

void TPicture::WaitLoaded() const {
  if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(FGraphic.get())) jpeg->Wait();
}

void TPicture::Assign(const TPersistent& Source) {
  if (IsSelf(Source)) return;
  if (const auto* other = dynamic_cast<const TPicture*>(&Source)) {
    Install(other->FGraphic ? CloneGraphic(*other->FGraphic) : nullptr, other->FResourceName);
    return;
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
    Install(CloneGraphic(*graphic), {});
    return;
  }
  TPersistent::Assign(Source);
}

void TPicture::GraphicChanged(TObject* /*Sender*/) {
  if (OnChange) OnChange(this);
}
