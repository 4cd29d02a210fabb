// The DIP switch's text and number writers, driven by a stream of operations:
// after every write with a count from 1 to 32 the text has exactly that many
// '0'/'1' characters and is the value in base 2; painting never fails, whatever
// the count (0 and above 32 included).
#include <cstddef>
#include <cstdint>
#include <string>

#include "SetupCtrls/settingcontrols/DipSwitch.h"

namespace {
TForm* Host = nullptr;

void CheckInvariant(const TDipSwitch& Dip) {
  const int n = Dip.NumSwitches();
  if (n < 1 || n > 32) return;
  const std::string& text = Dip.BinaryValueStr();
  if (static_cast<int>(text.size()) != n) __builtin_trap();
  std::uint64_t value = 0;
  for (char c : text) {
    if (c != '0' && c != '1') __builtin_trap();
    value = value * 2 + static_cast<std::uint64_t>(c - '0');
  }
  if (value != Dip.Value()) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  InitPlatform(*argc, *argv);
  Host = new TForm(nullptr);
  Host->SetBounds(0, 0, 200, 200);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  auto* dip = new TDipSwitch(Host);
  dip->SetParent(Host);
  std::size_t at = 0;
  auto byte = [&]() -> std::uint8_t { return at < Size ? Data[at++] : 0; };
  while (at < Size) {
    switch (byte() % 6) {
      case 0: dip->SetNumSwitches(byte()); break;
      case 1: {  // a text of up to 63 bytes, taken as is
        const std::size_t length = byte() % 64;
        std::string text;
        while (text.size() < length && at < Size) text.push_back(static_cast<char>(byte()));
        dip->SetBinaryValueStr(text);
        break;
      }
      case 2: {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        dip->SetValue(value);
        break;
      }
      case 3: dip->SetOrientation(static_cast<TOrientationType>(byte() % 4)); break;
      case 4: dip->SetBounds(0, 0, 1 + byte() % 120, 1 + byte() % 120); break;
      case 5: {
        TBitmap shot;
        Host->PaintTo(shot);
        break;
      }
    }
    CheckInvariant(*dip);
  }
  delete dip;
  return 0;
}
