#pragma once
// The user's language for the program's words and the toolkit's dialogs.
#include <functional>
#include <string>
#include <vector>

// The messages category as the C library resolves it (LC_ALL, LC_MESSAGES,
// LANG, the first one set and not empty): C or POSIX (or none) means
// untranslated, whatever LANGUAGE lists.
bool UntranslatedMessages(const char* LcAll, const char* LcMessages, const char* Lang);

// The language of the first of UiLanguages ("de-DE", "de", ...) that has a
// catalogue (Has tells, given "de_DE" or "de"); "" when English comes first or
// none has one: English is the language the program is written in.
std::string CatalogueLanguage(const std::vector<std::string>& UiLanguages,
                              const std::function<bool(const std::string& Language)>& Has);

// Loads the embedded catalogue "settings_<language>.qm" of the user's
// language for Translate, once; before the toolkit starts too (the command
// line's words). Returns the language, "" for English.
std::string LoadCatalogue();
// After InitPlatform: the catalogue (loaded if it is not yet) also for the
// toolkit's tr, and the toolkit's own catalogue of that language (its
// dialogs' buttons). Returns the language, "" for English.
std::string InstallTranslations();
