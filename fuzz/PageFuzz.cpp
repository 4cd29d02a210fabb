// The page reader on any text, into a throwaway form: it either reads the page
// or throws its page error, and in both cases leaves nothing behind (the
// reader frees what it created on failure; the form frees the rest). A page
// that reads is shown and painted (offscreen), so what a page's values do to
// layout and drawing is fuzzed too: no paint may fail, and no box may open.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/pagedata/PageReader.h"
#include "platform/testing/TestInput.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  InitPlatform(*argc, *argv);
  RegisterSetupCtrls();
  // A box would wait for a click that never comes: record it instead.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  return 0;
}

namespace {
// The window stays within a screen whatever size the page gives it: what is
// painted is then bounded by the window, however large the controls in it.
constexpr int MaxWindowWidth = 800;
constexpr int MaxWindowHeight = 600;

void ShowAndPaint(TForm& Form) {
  Form.SetBounds(0, 0, std::min(Form.Width(), MaxWindowWidth), std::min(Form.Height(), MaxWindowHeight));
  Form.Show();
  TestInput::ProcessEvents();
  TBitmap shot;
  TestInput::GrabClient(
      &Form, Rect(0, 0, std::min(Form.ClientWidth(), MaxWindowWidth), std::min(Form.ClientHeight(), MaxWindowHeight)),
      shot);
  Form.Hide();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string page(reinterpret_cast<const char*>(Data), Size);
  auto* form = new TForm(nullptr);
  const int before = form->ComponentCount();
  Application->ClearMessageBoxLog();
  try {
    ReadPage(*form, page);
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
