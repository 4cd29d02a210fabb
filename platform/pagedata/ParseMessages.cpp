#include "platform/pagedata/ParseMessages.h"

#include <iterator>
#include <regex>
#include <vector>

#include "platform/core/Translate.h"

// The parser builds its message from a few parts: "syntax error while parsing
// CONTEXT - unexpected TOKEN; expected TOKEN", or "- LEXER PROBLEM; last read:
// 'TEXT'" in the middle. Each part is one of the words below.

namespace {

// clang-format off
const char* const kContexts[] = {
    TRANSLATE_NOOP("TPageParser", "value"),
    TRANSLATE_NOOP("TPageParser", "object key"),
    TRANSLATE_NOOP("TPageParser", "object separator"),
    TRANSLATE_NOOP("TPageParser", "object"),
    TRANSLATE_NOOP("TPageParser", "array"),
};
const char* const kTokens[] = {
    TRANSLATE_NOOP("TPageParser", "'[', '{', or a literal"),
    TRANSLATE_NOOP("TPageParser", "true literal"),
    TRANSLATE_NOOP("TPageParser", "false literal"),
    TRANSLATE_NOOP("TPageParser", "null literal"),
    TRANSLATE_NOOP("TPageParser", "string literal"),
    TRANSLATE_NOOP("TPageParser", "number literal"),
    TRANSLATE_NOOP("TPageParser", "end of input"),
    TRANSLATE_NOOP("TPageParser", "<parse error>"),
    TRANSLATE_NOOP("TPageParser", "<uninitialized>"),
    TRANSLATE_NOOP("TPageParser", "unknown token"),
    "'['", "'{'", "']'", "'}'", "':'", "','",
};
const char* const kLexerProblems[] = {
    TRANSLATE_NOOP("TPageParser", "invalid literal"),
    TRANSLATE_NOOP("TPageParser", "invalid BOM; must be 0xEF 0xBB 0xBF if given"),
    TRANSLATE_NOOP("TPageParser", "invalid comment; expecting '/' or '*' after '/'"),
    TRANSLATE_NOOP("TPageParser", "invalid comment; missing closing '*/'"),
    TRANSLATE_NOOP("TPageParser", "invalid number; expected digit after '-'"),
    TRANSLATE_NOOP("TPageParser", "invalid number; expected digit after '.'"),
    TRANSLATE_NOOP("TPageParser", "invalid number; expected digit after exponent sign"),
    TRANSLATE_NOOP("TPageParser", "invalid number; expected '+', '-', or digit after exponent"),
    TRANSLATE_NOOP("TPageParser", "invalid string: '\\u' must be followed by 4 hex digits"),
    TRANSLATE_NOOP("TPageParser", "invalid string: forbidden character after backslash"),
    TRANSLATE_NOOP("TPageParser", "invalid string: ill-formed UTF-8 byte"),
    TRANSLATE_NOOP("TPageParser", "invalid string: missing closing quote"),
    TRANSLATE_NOOP("TPageParser", "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"),
    TRANSLATE_NOOP("TPageParser", "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF"),
};
// clang-format on

std::string Said(const char* Text) { return Translate("TPageParser", Text); }

std::string Escaped(const std::string& Text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(Text, special, R"(\$&)");
}

template <std::size_t N> std::string Alternatives(const char* const (&Words)[N]) {
  std::string out;
  for (const char* word : Words) out += (out.empty() ? "" : "|") + Escaped(word);
  return "(" + out + ")";
}

// A word of the table in the catalogue's language; a symbol stays itself.
template <std::size_t N> std::string WordOf(const char* const (&Words)[N], const std::string& English) {
  for (const char* word : Words)
    if (English == word) return English[0] == '\'' && English.size() == 3 ? English : Said(word);
  return English;
}

std::string LexerProblem(const std::string& English) {
  static const std::regex control(
      R"(invalid string: control character (U\+[0-9A-F]{4} \([A-Z0-9]+\)) must be escaped to (.+))");
  std::smatch m;
  if (std::regex_match(English, m, control))
    return WithValues(Said(TRANSLATE_NOOP("TPageParser", "invalid string: control character %1 must be escaped to %2")),
                      {m[1].str(), m[2].str()});
  return WordOf(kLexerProblems, English);
}

}  // namespace

std::string ParseProblemText(const std::string& Problem) {
  static const std::regex overflow(R"(number overflow parsing '(.*)')");
  static const std::regex syntax("syntax error while parsing " + Alternatives(kContexts) + " - (?:unexpected " +
                                 Alternatives(kTokens) + "|(.+?); last read: '(.*?)')(?:; expected " +
                                 Alternatives(kTokens) + ")?");
  std::smatch m;
  if (std::regex_match(Problem, m, overflow))
    return WithValues(Said(TRANSLATE_NOOP("TPageParser", "number overflow parsing '%1'")), {m[1].str()});
  if (!std::regex_match(Problem, m, syntax)) return Problem;
  std::string what =
      m[2].matched ? WithValues(Said(TRANSLATE_NOOP("TPageParser", "unexpected %1")), {WordOf(kTokens, m[2].str())})
                   : WithValues(Said(TRANSLATE_NOOP("TPageParser", "%1; last read: '%2'")),
                                {LexerProblem(m[3].str()), m[4].str()});
  if (m[5].matched)
    what = WithValues(Said(TRANSLATE_NOOP("TPageParser", "%1; expected %2")), {what, WordOf(kTokens, m[5].str())});
  return WithValues(Said(TRANSLATE_NOOP("TPageParser", "syntax error while parsing %1 - %2")),
                    {WordOf(kContexts, m[1].str()), what});
}
