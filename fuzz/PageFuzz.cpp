// The page reader on any text, into a throwaway form: it either reads the page
// or throws its page error, and in both cases leaves nothing behind (the
// reader frees what it created on failure; the form frees the rest).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/PageData.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  InitPlatform(*argc, *argv);
  RegisterSetupCtrls();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string page(reinterpret_cast<const char*>(Data), Size);
  auto* form = new TForm(nullptr);
  const int before = form->ComponentCount();
  try {
    ReadPage(*form, page);
  } catch (const EPageError&) {
    // A failed read takes back every component it created.
    if (form->ComponentCount() != before) __builtin_trap();
  } catch (const std::exception&) {
    // Only the page error may leave the reader.
    __builtin_trap();
  }
  delete form;
  return 0;
}
