// The parser's explanations, rebuilt from the catalogue's words: untranslated
// every one the parser gives comes back byte for byte, whatever the page text
// it quotes; with the German catalogue none keeps an English word.
#include <gtest/gtest.h>

#include <QTranslator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Resources.h"
#include "platform/core/Translate.h"
#include "platform/pagedata/ParseMessages.h"
#include "translations/RegisterTranslations.h"

namespace {

// What the parser says of Text, without its id and position.
std::string ParserSays(const std::string& Text) {
  try {
    const auto page = nlohmann::ordered_json::parse(Text);
    return "parsed: " + page.dump();
  } catch (const nlohmann::json::exception& e) {
    std::string what = e.what();
    const std::size_t bracket = what.find("] ");
    if (bracket != std::string::npos) what = what.substr(bracket + 2);
    const std::size_t colon = what.find(": ");
    if (what.rfind("parse error", 0) == 0 && colon != std::string::npos) what = what.substr(colon + 2);
    return what;
  }
  return "";
}

// The German catalogue for Translate while it lives.
class TGermanWords {
public:
  TGermanWords() {
    RegisterTranslations();
    const TResourceBytes* data = FindResource("settings_de.qm");
    Loaded = data && FCatalogue.load(data->data(), static_cast<int>(data->size()));
    SetCatalogue(&FCatalogue);
    SetTranslatedProgram(true);
  }
  ~TGermanWords() {
    SetTranslatedProgram(false);
    SetCatalogue(nullptr);
  }
  TGermanWords(const TGermanWords&) = delete;
  TGermanWords& operator=(const TGermanWords&) = delete;
  bool Loaded = false;

private:
  QTranslator FCatalogue;
};

TEST(ParseMessages, EveryExplanationOfTheParserAsWrittenOrInGerman) {
  const std::string huge = "{\"class\": \"" + std::string(4 * 1024 * 1024, 'k');  // quoted whole by the parser
  const std::string pages[] = {
      huge,
      "tru",
      "{",
      "[1,",
      "{\"a\" 1}",
      "{\"a\": 1 \"b\"}",
      "[1 2]",
      "{1: 2}",
      "\"abc",
      "\"a\nb\"",
      "\"\x01\"",
      "-",
      "1.",
      "1e",
      "1e+",
      "\"\\u12\"",
      "\"\\x\"",
      "/",
      "/* open",
      "\xFF",
      "\"\xC3\"",
      "\"\\uDC00\"",
      "\"\\uD800x\"",
      "1e999",
      "",
      "]",
      "{\"a\": 1}}",
      "[1, 2]  ,",
      "{\"it's\": '; expected ']'}",
  };
  for (const std::string& page : pages) {
    const std::string says = ParserSays(page);
    SCOPED_TRACE(page.substr(0, 40));
    ASSERT_EQ(says.rfind("parsed: ", 0), std::string::npos) << says;
    EXPECT_EQ(ParseProblemText(says), says);
    const TGermanWords german;
    ASSERT_TRUE(german.Loaded);
    const std::string text = ParseProblemText(says);
    for (const char* english : {"syntax error", "while parsing", "unexpected", "last read", "expected", "invalid",
                                "literal", "end of input", "overflow", "string", "value"})
      EXPECT_EQ(text.find(english), std::string::npos) << text.substr(0, 300);
  }
  // A wording the parser did not use stays itself.
  EXPECT_EQ(ParseProblemText("syntax error while parsing value - something new"),
            "syntax error while parsing value - something new");
}

}  // namespace
