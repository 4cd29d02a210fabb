// The RTF reader on any bytes: it must never fail, hang or read out of bounds,
// and what it reads must always turn into HTML.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/controls/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const TRtfDocument document = ReadRtf(std::string_view(reinterpret_cast<const char*>(Data), Size));
  if (document.Paragraphs.empty()) __builtin_trap();  // the reader promises at least one paragraph
  const std::string html = RtfToHtml(document, [](const std::string& Name) { return Name + " fallback"; });
  (void)document.PlainText();
  (void)html;
  return 0;
}
