#pragma once
// The language a page's texts are shown in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The languages a page read at run time shows its texts in, most wanted first
// (locale names such as "de_AT" or tags such as "de-AT"); empty, as at
// start, shows the page's own texts. A page read for a designer always keeps
// its own texts in its properties.
void SetPageLanguages(std::vector<std::string> Languages);
const std::vector<std::string>& PageLanguages();

// The user's languages as the locale names them: the first of LC_ALL,
// LC_MESSAGES and LANG that is set; none for C or POSIX (or none set);
// otherwise the LANGUAGE list ("de_AT:de") when set, else that locale.
// Variable reads the environment (std::getenv by default; a test's table).
std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& Variable);
std::vector<std::string> LocaleLanguages();

// A language tag a page may give a text in: a language of 2 or 3 lowercase
// letters, optionally "-" or "_" and a region of 2 capital letters or 3
// digits ("de", "de-AT", "pt_BR", "es-419").
bool IsPageLanguageTag(std::string_view Tag);
// The tag in the form compared: "_" as "-" ("de_AT" and "de-AT" are one language).
std::string NormalLanguageTag(std::string_view Tag);
// Which of Available (tags as a page spells them) Wanted chooses: for each
// wanted language in turn, the tag with its region, then the language alone
// (de_AT falls back to de). Empty when none fits: the page's own text.
std::string ChooseLanguage(const std::vector<std::string>& Wanted, const std::vector<std::string>& Available);
