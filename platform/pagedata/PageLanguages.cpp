/*
 * Holds the program's list of page languages and matches wanted languages against available ones.
 * LocaleLanguages derives the wanted names from environment variables, and ChooseLanguage accepts
 * such names with codeset and modifier still attached. Tags are compared with a dash as separator,
 * whichever of "-" and "_" they were written with.
 */
#include "platform/pagedata/PageLanguages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace {
std::vector<std::string>& Languages() {
  static std::vector<std::string> languages;
  return languages;
}

// True for an empty text, so callers check the length as well.
bool AllOf(std::string_view S, int (*Test)(int)) {
  return std::all_of(S.begin(), S.end(), [Test](char c) { return Test(static_cast<unsigned char>(c)) != 0; });
}

// A wanted language (a locale name, perhaps "de_at.UTF-8@euro") in the form
// compared: lowercase language, capital region, no codeset or modifier.
std::string WantedTag(std::string_view Locale) {
  Locale = Locale.substr(0, Locale.find_first_of(".@"));
  std::string tag = NormalLanguageTag(Locale);
  const std::size_t dash = tag.find('-');
  for (std::size_t i = 0; i < tag.size(); ++i) {
    const auto c = static_cast<unsigned char>(tag[i]);
    // For "de_at.UTF-8@euro" the tag is "de-at" with dash 2, giving "de-AT". Without a dash the
    // position is npos and the whole tag becomes lowercase.
    tag[i] = static_cast<char>(i < dash ? std::tolower(c) : std::toupper(c));
  }
  return tag;
}
}  // namespace

void SetPageLanguages(std::vector<std::string> Value) { Languages() = std::move(Value); }

const std::vector<std::string>& PageLanguages() { return Languages(); }

bool IsPageLanguageTag(std::string_view Tag) {
  // Accepts "de", "pt_BR" and "es-419"; refuses "DE", "de-" and "zh-Hans".
  const std::size_t split = Tag.find_first_of("-_");
  const std::string_view language = Tag.substr(0, split);
  if (language.size() < 2 || language.size() > 3 ||
      !AllOf(language, [](int c) { return c >= 'a' && c <= 'z' ? 1 : 0; }))
    return false;
  if (split == std::string_view::npos) return true;
  const std::string_view region = Tag.substr(split + 1);
  return (region.size() == 2 && AllOf(region, [](int c) { return c >= 'A' && c <= 'Z' ? 1 : 0; })) ||
         (region.size() == 3 && AllOf(region, [](int c) { return c >= '0' && c <= '9' ? 1 : 0; }));
}

std::string NormalLanguageTag(std::string_view Tag) {
  std::string tag(Tag);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::string ChooseLanguage(const std::vector<std::string>& Wanted, const std::vector<std::string>& Available) {
  auto find = [&](const std::string& Tag) {
    return std::find_if(Available.begin(), Available.end(),
                        [&](const std::string& A) { return NormalLanguageTag(A) == Tag; });
  };
  // The order of Wanted decides, and a language's plain form comes before the next wish: {"de_AT",
  // "fr"} with {"fr", "de"} available gives "de". The result keeps the spelling in Available. A
  // wanted "pt" does not match "pt_BR".
  for (const std::string& w : Wanted) {
    const std::string tag = WantedTag(w);
    if (tag.empty()) continue;
    if (auto it = find(tag); it != Available.end()) return *it;
    if (auto it = find(tag.substr(0, tag.find('-'))); it != Available.end()) return *it;
  }
  return {};
}

std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& Variable) {
  auto value = [&](const char* Name) {
    const char* v = Variable(Name);
    return std::string(v ? v : "");
  };
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = value(name); !locale.empty()) break;
  const std::string plain = locale.substr(0, locale.find_first_of(".@"));
  // "C.UTF-8" counts as "C" here. Such a locale asks for no translation, so LANGUAGE is not even
  // read.
  if (plain.empty() || plain == "C" || plain == "POSIX") return {};
  std::vector<std::string> languages;
  const std::string list = value("LANGUAGE");
  for (std::size_t begin = 0; begin < list.size();) {
    // At the last entry find gives npos, which min turns into the list's size, and begin then
    // passes the end. Empty entries are dropped: "de::fr" gives "de" and "fr".
    const std::size_t end = std::min(list.find(':', begin), list.size());
    if (end > begin) languages.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  if (languages.empty()) languages.push_back(locale);
  return languages;
}

std::vector<std::string> LocaleLanguages() {
  return LocaleLanguages([](const char* Name) { return std::getenv(Name); });
}
