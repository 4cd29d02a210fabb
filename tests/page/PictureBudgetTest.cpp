// The decoded pixels of a page's pictures, all together, within the page's
// budget: each picture's size is read from its header before it is decoded,
// so a few bytes that claim a huge picture cost nothing when refused. The
// claims are a tiny JPEG whose frame header (SOF0) names another size and
// whose quantisation tables are taken out: its header reads, its pixels never
// decode (and so cost no more than the claim's allocation).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/pagedata/PageReader.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {

using TBytes = std::vector<unsigned char>;

TBytes Fixture(const std::string& Name) {
  const std::string text = ReadText(std::filesystem::path(SETTINGS_TEST_DIR) / "fixtures" / Name);
  return TBytes(text.begin(), text.end());
}

// The baseline 32 x 32 fixture claiming Width x Height, without its DQT segments.
TBytes Claiming(int Width, int Height) {
  const TBytes jpeg = Fixture("baseline-32x32.jpg");
  TBytes out(jpeg.begin(), jpeg.begin() + 2);
  for (size_t at = 2; at + 4 <= jpeg.size();) {
    const unsigned char marker = jpeg[at + 1];
    const size_t length = size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
    if (marker == 0xDA) {  // the scan runs to the end of the file
      out.insert(out.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
      break;
    }
    const auto segment = jpeg.begin() + static_cast<std::ptrdiff_t>(at);
    if (marker != 0xDB) out.insert(out.end(), segment, segment + static_cast<std::ptrdiff_t>(length + 2));
    if (marker == 0xC0) {
      unsigned char* size = &out[out.size() - length - 2 + 5];
      size[0] = static_cast<unsigned char>(Height >> 8);
      size[1] = static_cast<unsigned char>(Height);
      size[2] = static_cast<unsigned char>(Width >> 8);
      size[3] = static_cast<unsigned char>(Width);
    }
    at += length + 2;
  }
  return out;
}

class TPictureFiles : public TPagePictures {
public:
  std::map<std::string, TBytes> Files;
  // Reading this one runs out of memory.
  const TBytes& Find(const std::string& Name) override {
    if (Name == "no-memory.jpg") throw std::bad_alloc();
    return Files.at(Name);
  }
};

// A plain form holding one board image per picture name, in this order.
std::string PageNaming(const std::vector<std::string>& Pictures) {
  std::string children;
  for (size_t i = 0; i < Pictures.size(); ++i)
    children += std::string(i ? ", " : "") + R"({"class": "TBoardImage", "name": "Image)" + std::to_string(i + 1) +
                R"(", "properties": {"Picture": ")" + Pictures[i] + R"("}})";
  return R"({"class": "TForm", "name": "Budget", "children": [)" + children + "]}";
}

const std::string NoDecode = "JPEG error: Quantization table 0x00 was not defined";

TEST(PictureBudget, APageIsRefusedFromTheHeadersOncePastItsPictureBudget) {
  struct TCase {
    const char* Case;
    std::vector<std::string> Pictures;
    std::string Error;  // empty: the page reads
  };
  TPictureFiles files;
  files.Files = {{"small.jpg", Fixture("baseline-32x32.jpg")}, {"full.jpg", Claiming(8192, 8192)},
                 {"over.jpg", Claiming(8192, 8193)},           {"half.jpg", Claiming(4096, 8192)},
                 {"nearly-half.jpg", Claiming(4096, 8191)},    {"rest.jpg", Claiming(64, 64)}};
  const TCase cases[] = {
      {"real pictures well within", {"small.jpg", "small.jpg"}, ""},
      // Within the budget the pixels are decoded, and these claims cannot be.
      {"one picture of the whole budget", {"full.jpg"}, "Page error: Image1.Picture: " + NoDecode},
      {"one picture a row past it", {"over.jpg"}, "Page error: Image1.Picture: JPEG image too large (8192 x 8193)"},
      {"three adding up to it exactly",
       {"half.jpg", "nearly-half.jpg", "rest.jpg"},
       "Page error: Image1.Picture: " + NoDecode},
      {"three adding up past it: the one that crosses is named",
       {"half.jpg", "half.jpg", "small.jpg"},
       "Page error: Image3.Picture: picture \"small.jpg\" (32 x 32) would take the page's pictures past 64 Mpixel"},
      {"memory running out while a picture is read",
       {"small.jpg", "no-memory.jpg"},
       "Page error: Image2.Picture: not enough memory"},
      {"one picture named by eight images",
       {"full.jpg", "full.jpg", "full.jpg", "full.jpg", "full.jpg", "full.jpg", "full.jpg", "full.jpg"},
       "Page error: Image2.Picture: picture \"full.jpg\" (8192 x 8192) would take the page's pictures past 64 Mpixel"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Case);
    TForm form(nullptr);
    std::string error;
    try {
      ReadPage(form, PageNaming(c.Pictures), files);
    } catch (const EPageError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.Error);
    // A refused page leaves no component behind.
    EXPECT_EQ(form.ComponentCount(), error.empty() ? static_cast<int>(c.Pictures.size()) : 0);
  }
}

// The claims read as the sizes they claim: the budget counts what decoding
// would take.
TEST(PictureBudget, AClaimReadsAsItsSizeFromTheHeaderAlone) {
  const TBytes claim = Claiming(8192, 8192);
  EXPECT_LT(claim.size(), 400u);
  const TPoint size = PictureSize(claim, "claim.jpg");
  EXPECT_EQ(size.X, 8192);
  EXPECT_EQ(size.Y, 8192);
  EXPECT_EQ(std::uint64_t(size.X) * std::uint64_t(size.Y), kPagePicturePixels);
  const TPoint real = PictureSize(Fixture("progressive-32x32.jpg"), "progressive.jpg");
  EXPECT_EQ(real.X, 32);
  EXPECT_EQ(real.Y, 32);
}

}  // namespace
