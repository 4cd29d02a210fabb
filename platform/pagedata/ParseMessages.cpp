/*
 * Puts the JSON parser's English error messages into the catalogue's language. ParseProblemText
 * strips the known opening and the context, Explained splits the remainder into problem, last read
 * text and expected token, and the pieces are translated and put together again. Matching is done
 * on the English words, and translation comes last, so the tables must repeat the parser's wording
 * exactly. A message of another shape comes back unchanged.
 */
#include "platform/pagedata/ParseMessages.h"

#include <algorithm>
#include <iterator>
#include <string_view>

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
// The quoted symbols at the end carry no translation mark because TokenWord returns them as they
// are.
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
// Compared as whole strings. The message about control characters is not among them, since it
// contains varying text; LexerProblem takes it apart itself.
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

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool StartsWith(const std::string& Text, const std::string& Start) { return Text.rfind(Start, 0) == 0; }

bool EndsWith(const std::string& Text, const std::string& End) {
  // The size test comes first, as the subtraction would wrap around for a Text shorter than End.
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// The word of the table that Text starts with followed by After (the longest
// such word), or nullptr.
template <std::size_t N>
const char* WordStarting(const char* const (&Words)[N], const std::string& Text, const std::string& After) {
  // After marks the end of the word: "object key - " does not match "object" followed by " - ", so
  // the short word cannot hide the long one.
  const char* found = nullptr;
  for (const char* word : Words)
    if (StartsWith(Text, word + After) && (!found || std::string_view(word).size() > std::string_view(found).size()))
      found = word;
  return found;
}

// A word of the table in the catalogue's language; a symbol stays itself.
std::string TokenWord(const std::string& English) {
  // Three characters with a leading quote are a symbol such as '['. The entry "'[', '{', or a
  // literal" also starts with a quote but is longer, so it is translated.
  for (const char* word : kTokens)
    if (English == word) return English.size() == 3 && English[0] == '\'' ? English : Said(word);
  return English;
}

std::string LexerProblem(const std::string& English) {
  const std::string control = "invalid string: control character ", escaped = " must be escaped to ";
  // The character and its escapes vary, so they are cut out and passed on as values. For "control
  // character U+000A (LF) must be escaped to" followed by the escapes, %1 is "U+000A (LF)" and %2
  // is everything after "to ".
  const std::size_t at = English.find(escaped);
  if (StartsWith(English, control) && at != std::string::npos)
    return WithValues(Said(TRANSLATE_NOOP("TPageParser", "invalid string: control character %1 must be escaped to %2")),
                      {English.substr(control.size(), at - control.size()), English.substr(at + escaped.size())});
  for (const char* problem : kLexerProblems)
    if (English == problem) return Said(problem);
  // An unknown problem stays English inside the otherwise translated sentence.
  return English;
}

// Rest, after the context: "unexpected TOKEN" or "PROBLEM; last read: 'TEXT'",
// then perhaps "; expected TOKEN". False when it is worded otherwise.
bool Explained(const std::string& Rest, std::string& Out) {
  const std::string expectedMark = "; expected ";
  std::string body = Rest, expected;
  // Looked for at the very end and only with a known token, so the same words inside the quoted
  // input are not mistaken for this part.
  for (const char* token : kTokens)
    if (EndsWith(Rest, expectedMark + token) && std::string_view(token).size() > expected.size()) expected = token;
  if (!expected.empty()) body = Rest.substr(0, Rest.size() - expectedMark.size() - expected.size());
  const std::string unexpected = "unexpected ", lastRead = "; last read: '";
  // The whole remainder must be a known token; otherwise the text is tried as a lexer problem.
  if (StartsWith(body, unexpected) &&
      std::find(std::begin(kTokens), std::end(kTokens), body.substr(unexpected.size())) != std::end(kTokens)) {
    Out = WithValues(Said(TRANSLATE_NOOP("TPageParser", "unexpected %1")), {TokenWord(body.substr(unexpected.size()))});
  } else {
    // Takes the first mark, so a repeat of it inside the quoted input stays part of that input.
    const std::size_t at = body.find(lastRead);
    // The last test demands a closing quote separate from the opening one that ends the mark. An
    // empty quotation passes.
    if (at == std::string::npos || !EndsWith(body, "'") || body.size() < at + lastRead.size() + 1) return false;
    // For "invalid literal; last read: 'x1'" the mark is at 15 and 14 long, so the quotation
    // starts at 29 and has 32 - 15 - 14 - 1 = 2 characters.
    Out = WithValues(
        Said(TRANSLATE_NOOP("TPageParser", "%1; last read: '%2'")),
        {LexerProblem(body.substr(0, at)), body.substr(at + lastRead.size(), body.size() - at - lastRead.size() - 1)});
  }
  // Wraps the sentence built so far, which therefore becomes %1 of the longer one.
  if (!expected.empty())
    Out = WithValues(Said(TRANSLATE_NOOP("TPageParser", "%1; expected %2")), {Out, TokenWord(expected)});
  return true;
}

}  // namespace

std::string ParseProblemText(const std::string& Problem) {
  const std::string overflow = "number overflow parsing '", syntax = "syntax error while parsing ";
  // The opening itself ends in a quote, so the size test makes sure that the final quote is
  // another one. "number overflow parsing '1e999'" gives the value 1e999.
  if (StartsWith(Problem, overflow) && EndsWith(Problem, "'") && Problem.size() > overflow.size())
    return WithValues(Said(TRANSLATE_NOOP("TPageParser", "number overflow parsing '%1'")),
                      {Problem.substr(overflow.size(), Problem.size() - overflow.size() - 1)});
  if (!StartsWith(Problem, syntax)) return Problem;
  const std::string rest = Problem.substr(syntax.size());
  const char* context = WordStarting(kContexts, rest, " - ");
  std::string what;
  // The 3 is the length of " - ". For "object key - unexpected end of input" the context has 10
  // characters, and Explained gets the text from position 13. If either step fails, the whole
  // English message is returned, never a half-translated frame.
  if (!context || !Explained(rest.substr(std::string_view(context).size() + 3), what)) return Problem;
  return WithValues(Said(TRANSLATE_NOOP("TPageParser", "syntax error while parsing %1 - %2")), {Said(context), what});
}
