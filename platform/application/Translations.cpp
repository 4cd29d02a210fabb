/*
 * Picks the display language from the environment and the system's language list, loads its
 * embedded catalogue and makes it available to Translate and to the toolkit. LoadCatalogue does
 * the work once and keeps the result in a function-local static; InstallTranslations calls it
 * first, then needs a running application object to register translators. An empty language means
 * untranslated text along the whole path.
 */
#include "platform/application/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "platform/core/Resources.h"
#include "platform/core/Translate.h"

namespace {
std::string CatalogueName(const std::string& Language) { return "settings_" + Language + ".qm"; }

const char* Set(const char* Value) { return Value && *Value ? Value : nullptr; }
}  // namespace

// An empty variable counts as unset, so LC_ALL="" with LANG="C.UTF-8" picks LANG, and the "C."
// prefix test makes the result true.
bool UntranslatedMessages(const char* LcAll, const char* LcMessages, const char* Lang) {
  const char* chosen = Set(LcAll) ? LcAll : Set(LcMessages) ? LcMessages : Set(Lang);
  if (!chosen) return true;
  const std::string value = chosen;
  return value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0;
}

// Tries the full name before its base: "de-DE" becomes "de_DE", then "de". An English or C entry
// ends the search, so {"en-US", "de"} gives "" even with a German catalogue.
std::string CatalogueLanguage(const std::vector<std::string>& UiLanguages,
                              const std::function<bool(const std::string& Language)>& Has) {
  for (std::string language : UiLanguages) {
    for (char& c : language)
      if (c == '-') c = '_';
    const std::string base = language.substr(0, language.find('_'));
    if (base == "en" || base == "C") return "";
    if (Has(language)) return language;
    if (Has(base)) return base;
  }
  return "";
}

namespace {
struct TLoaded {
  bool Tried = false;
  std::string Language;
};
TLoaded& Loaded() {
  static TLoaded loaded;
  return loaded;
}
// Lives to the end of the process: Translate may be asked after the toolkit is gone.
QTranslator& OwnCatalogue() {
  static QTranslator catalogue;
  return catalogue;
}
}  // namespace

std::string LoadCatalogue() {
  TLoaded& loaded = Loaded();
  if (loaded.Tried) return loaded.Language;
  // Set before the work, so a failed attempt is remembered too and later calls return "".
  loaded.Tried = true;
  if (UntranslatedMessages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))) return "";
  std::vector<std::string> languages;
  for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
  const std::string language = CatalogueLanguage(
      languages, [](const std::string& Language) { return FindResource(CatalogueName(Language)) != nullptr; });
  if (language.empty()) return "";
  const TResourceBytes& data = *FindResource(CatalogueName(language));
  // The translator uses these bytes in place, so they must stay valid as long as it does.
  if (!OwnCatalogue().load(data.data(), static_cast<int>(data.size()))) return "";
  SetCatalogue(&OwnCatalogue());
  SetTranslatedProgram(true);
  loaded.Language = language;
  return language;
}

std::string InstallTranslations() {
  const std::string language = LoadCatalogue();
  if (language.empty() || !QCoreApplication::instance()) return language;
  SetTranslatedProgram(true);
  QCoreApplication::installTranslator(&OwnCatalogue());
  // The toolkit's translator lives as long as the toolkit application.
  auto* toolkit = new QTranslator(QCoreApplication::instance());
  if (toolkit->load(QString::fromStdString("qtbase_" + language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(toolkit);
  else
    delete toolkit;
  return language;
}
