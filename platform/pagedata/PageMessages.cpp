/*
 * Builds the text of page errors from outside input. ShownInMessage escapes and cuts;
 * QuotedInMessage and FailPage call it with their own limits. ProblemOf and ComponentLabel return
 * their text uncut, which leaves the bound to the code that builds the message.
 */
#include "platform/pagedata/PageMessages.h"

#include <new>

#include "platform/core/Exceptions.h"
#include "platform/core/TComponent.h"
#include "platform/core/Translate.h"

// A page is outside input; its names and values can be of any size and hold
// any byte.
std::string ShownInMessage(std::string_view S, std::size_t Max) {
  std::string out;
  std::size_t i = 0;
  // The limit is tested before a character goes in, so the result can pass Max by up to three
  // bytes: with 39 of 40 used, an escape still adds four.
  while (i < S.size() && out.size() < Max) {
    const auto b = static_cast<unsigned char>(S[i]);
    std::size_t length = b < 0x80                 ? 1
                         : b >= 0xC2 && b <= 0xDF ? 2
                         : b >= 0xE0 && b <= 0xEF ? 3
                         : b >= 0xF0 && b <= 0xF4 ? 4
                                                  : 0;
    // A broken or cut-off sequence gets length 0: its first byte alone is escaped, and reading
    // resumes at the next.
    for (std::size_t k = 1; k < length; ++k)
      if (i + k >= S.size() || (static_cast<unsigned char>(S[i + k]) & 0xC0) != 0x80) length = 0;
    if (length > 1) {
      out.append(S.substr(i, length));
      i += length;
      continue;
    }
    if (b == '\n')
      out += "\\n";
    else if (b == '\r')
      out += "\\r";
    else if (b == '\t')
      out += "\\t";
    else if (length == 1 && b >= 0x20 && b != 0x7F)
      out += static_cast<char>(b);
    else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
    }
    ++i;
  }
  if (i < S.size()) out += "...";
  return out;
}

std::string QuotedInMessage(std::string_view Text) { return "\"" + ShownInMessage(Text, kMessageQuoteBytes) + "\""; }

// Parts already escaped are not escaped twice, because ShownInMessage leaves a backslash as it is.
[[noreturn]] void FailPage(const std::string& Where, const std::string& Problem) {
  throw EPageError(
      WithValues(Translate("TPageReader", "Page error: %1: %2"),
                 {ShownInMessage(Where, kMessageWhereBytes), ShownInMessage(Problem, kMessageProblemBytes)}));
}

std::string ProblemOf(const std::exception& E) {
  if (dynamic_cast<const std::bad_alloc*>(&E)) return Translate("TPageReader", "not enough memory");
  return E.what();
}

std::string ComponentLabel(const TComponent& C) {
  return C.Name().empty() ? WithValues(Translate("TPageReader", "<unnamed %1>"), {C.ClassName()}) : C.Name();
}
