// The page reader on any text, into a throwaway form: it either reads the page
// or throws its page error, and in both cases leaves nothing behind (the
// reader frees what it created on failure; the form frees the rest). A page
// that reads is shown and painted (offscreen), so what a page's values do to
// layout and drawing is fuzzed too: no paint may fail, and no box may open.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/core/Resources.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/pagedata/PageReader.h"
#include "platform/testing/TestInput.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  InitPlatform(*argc, *argv);
  RegisterSetupCtrls();
  // A box would wait for a click that never comes: record it instead.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  // Pages show their German texts where they have them (de_AT falls back to de).
  SetPageLanguages({"de_AT", "de"});
  return 0;
}

namespace {
// The window stays within the screen whatever size the page gives it (the
// platform bounds a top-level form by the desktop): what is painted is then
// bounded by the window, however large the controls in it.
void ShowAndPaint(TForm& Form) {
  Form.Show();
  TestInput::ProcessEvents();
  TBitmap shot;
  TestInput::GrabClient(&Form, Rect(0, 0, Form.ClientWidth(), Form.ClientHeight()), shot);
  Form.Hide();
}

// The pictures a page may name besides the embedded ones: "grey.jpg", an 8 x 8 grey JPEG, and
// "claim.jpg", the same with a frame header that claims 8192 x 8192 (a page
// naming it twice is past its picture budget).
class TFuzzPictures : public TPagePictures {
public:
  TFuzzPictures() {
    static const unsigned char grey[] = {
        0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01,
        0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03, 0x02, 0x02, 0x02, 0x03,
        0x03, 0x03, 0x03, 0x04, 0x06, 0x04, 0x04, 0x04, 0x04, 0x04, 0x08, 0x06, 0x06, 0x05, 0x06, 0x09, 0x08, 0x0A,
        0x0A, 0x09, 0x08, 0x09, 0x09, 0x0A, 0x0C, 0x0F, 0x0C, 0x0A, 0x0B, 0x0E, 0x0B, 0x09, 0x09, 0x0D, 0x11, 0x0D,
        0x0E, 0x0F, 0x10, 0x10, 0x11, 0x10, 0x0A, 0x0C, 0x12, 0x13, 0x12, 0x10, 0x13, 0x0F, 0x10, 0x10, 0x10, 0xFF,
        0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xC4,
        0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x3F, 0xFF, 0xD9};
    FGrey.assign(std::begin(grey), std::end(grey));
    // The claim has no quantisation table (FF DB, bytes 20 to 88): its header
    // reads, its pixels fail at once instead of costing a decode of the claim.
    FClaim = FGrey;
    FClaim.erase(FClaim.begin() + 20, FClaim.begin() + 89);
    // The frame header (FF C0), now at byte 20: height and width follow its length and precision.
    constexpr std::size_t size = 20 + 5;
    FClaim[size] = FClaim[size + 2] = 0x20;
    FClaim[size + 1] = FClaim[size + 3] = 0x00;
  }
  const std::vector<unsigned char>& Find(const std::string& Name) override {
    if (Name == "grey.jpg") return FGrey;
    if (Name == "claim.jpg") return FClaim;
    // Else an embedded resource, as for a page built into a program.
    if (const TResourceBytes* data = FindResource(Name))
      return FEmbedded[Name] = std::vector<unsigned char>(data->begin(), data->end());
    throw std::runtime_error("no picture of that name");
  }

private:
  std::vector<unsigned char> FGrey, FClaim;
  std::map<std::string, std::vector<unsigned char>> FEmbedded;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string page(reinterpret_cast<const char*>(Data), Size);
  auto* form = new TForm(nullptr);
  const int before = form->ComponentCount();
  Application->ClearMessageBoxLog();
  try {
    static TFuzzPictures pictures;
    ReadPage(*form, page, pictures);
    ShowAndPaint(*form);
  } catch (const EPageError&) {
    // A failed read takes back every component it created.
    if (form->ComponentCount() != before) __builtin_trap();
  } catch (const std::exception&) {
    // Only the page error may leave the reader, and painting throws nothing.
    __builtin_trap();
  }
  delete form;
  TestInput::ProcessEvents();
  // An exception inside a paint or a handler ends in the application's report box.
  if (!Application->MessageBoxLog().empty()) __builtin_trap();
  return 0;
}
