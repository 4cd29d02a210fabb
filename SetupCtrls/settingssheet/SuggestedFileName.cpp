#include "SetupCtrls/settingssheet/SuggestedFileName.h"

namespace {
bool IsControl(unsigned char C) { return C < 0x20 || C == 0x7f; }
bool IsContinuation(unsigned char C) { return (C & 0xc0) == 0x80; }

// Separators as spaces, no control characters, one space at a time.
std::string PlainText(const std::string& Text) {
  std::string plain;
  for (const char c : Text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (IsControl(byte)) continue;
    const char kept = c == '/' || c == '\\' ? ' ' : c;
    if (kept == ' ' && (plain.empty() || plain.back() == ' ')) continue;
    plain += kept;
  }
  return plain;
}

// Cut to at most Bytes without splitting a character, then without leading
// dots or spaces and trailing spaces.
std::string Trimmed(std::string Text, std::size_t Bytes) {
  if (Text.size() > Bytes) {
    std::size_t cut = Bytes;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(Text[cut]))) --cut;
    Text.resize(cut);
  }
  const std::size_t first = Text.find_first_not_of(". ");
  if (first == std::string::npos) return {};
  const std::size_t last = Text.find_last_not_of(' ');
  return Text.substr(first, last - first + 1);
}
}  // namespace

std::string SuggestedFileName(const std::string& Stem, const std::string& Extension, const std::string& Fallback) {
  const std::size_t room = MaxSuggestedNameBytes > Extension.size() ? MaxSuggestedNameBytes - Extension.size() : 0;
  std::string stem = Trimmed(PlainText(Stem), room);
  if (stem.empty()) stem = Trimmed(PlainText(Fallback), room);
  return stem + Extension;
}
