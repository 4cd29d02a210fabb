// Which language the program speaks, chosen from the environment as the C
// library and the toolkit read it, and how translated texts take values.
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/application/LocalePaper.h"
#include "platform/application/Translations.h"
#include "platform/core/Translate.h"

namespace {

struct TMessagesCase {
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
  bool Untranslated;
};

TEST(LanguageChoice, TheMessagesCategoryDecidesUntranslated) {
  const TMessagesCase cases[] = {
      {nullptr, nullptr, nullptr, true},
      {nullptr, nullptr, "C", true},
      {nullptr, nullptr, "POSIX", true},
      {nullptr, nullptr, "C.UTF-8", true},
      {nullptr, nullptr, "de_DE.UTF-8", false},
      {nullptr, nullptr, "en_US.UTF-8", false},
      // LC_ALL wins over both, LC_MESSAGES over LANG; empty counts as unset.
      {"C", nullptr, "de_DE.UTF-8", true},
      {"de_DE.UTF-8", nullptr, "C", false},
      {nullptr, "C", "de_DE.UTF-8", true},
      {nullptr, "de_DE.UTF-8", "C", false},
      {"", "", "de_DE.UTF-8", false},
      {"", "", "C", true},
      {"C", "de_DE.UTF-8", "de_DE.UTF-8", true},
  };
  for (const TMessagesCase& c : cases)
    EXPECT_EQ(UntranslatedMessages(c.LcAll, c.LcMessages, c.Lang), c.Untranslated)
        << (c.LcAll ? c.LcAll : "-") << " " << (c.LcMessages ? c.LcMessages : "-") << " " << (c.Lang ? c.Lang : "-");
}

struct TLanguageCase {
  std::vector<std::string> UiLanguages;
  std::string Chosen;
};

TEST(LanguageChoice, TheFirstLanguageWithACatalogueUnlessEnglishComesFirst) {
  const std::set<std::string> catalogues = {"de", "pt_BR"};
  const auto has = [&](const std::string& Language) { return catalogues.count(Language) > 0; };
  const TLanguageCase cases[] = {
      {{"de-DE", "de"}, "de"},  {{"de-AT"}, "de"}, {{"de"}, "de"},        {{"fr-FR", "de-DE"}, "de"},
      {{"en-US", "de-DE"}, ""}, {{"en"}, ""},      {{"fr-FR", "fr"}, ""}, {{"pt-BR"}, "pt_BR"},
      {{"pt-PT"}, ""},          {{}, ""},          {{"C"}, ""},
  };
  for (const TLanguageCase& c : cases) {
    std::string shown;
    for (const std::string& l : c.UiLanguages) shown += l + " ";
    EXPECT_EQ(CatalogueLanguage(c.UiLanguages, has), c.Chosen) << shown;
  }
}

struct TValuesCase {
  std::string Text;
  std::vector<std::string> Values;
  std::string Result;
};

TEST(LanguageChoice, ValuesGoWhereTheTranslationPutsThem) {
  const TValuesCase cases[] = {
      {"Display %1 Cards Installed", {"QX-400A"}, "Display QX-400A Cards Installed"},
      {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
      // A value's own markers stay as they are.
      {"%1 and %2", {"%2", "b"}, "%2 and b"},
      // A marker without a value, a lone percent and a trailing one stay.
      {"%1 %3 100% %", {"x"}, "x %3 100% %"},
      {"no markers", {"x"}, "no markers"},
  };
  for (const TValuesCase& c : cases) EXPECT_EQ(WithValues(c.Text, c.Values), c.Result) << c.Text;
}

}  // namespace

namespace {

// Sets an environment variable (unsets it for nullptr) for its lifetime.
class TEnvironmentEntry {
public:
  TEnvironmentEntry(const char* Name, const char* Value) : FName(Name) {
    if (const char* old = std::getenv(Name)) FSaved = old;
    Set(Value);
  }
  ~TEnvironmentEntry() { Set(FSaved ? FSaved->c_str() : nullptr); }
  TEnvironmentEntry(const TEnvironmentEntry&) = delete;
  TEnvironmentEntry& operator=(const TEnvironmentEntry&) = delete;
  void Set(const char* Value) {
    if (Value)
      setenv(FName, Value, 1);
    else
      unsetenv(FName);
  }

private:
  const char* FName;
  std::optional<std::string> FSaved;
};

TEST(LocalePaper, OnlyTheLetterSizeIsLetter) {
  EXPECT_TRUE(IsLetterPaper({216, 279}));
  EXPECT_FALSE(IsLetterPaper({210, 297}));
  EXPECT_FALSE(IsLetterPaper({279, 216}));
  EXPECT_FALSE(IsLetterPaper({}));
}

// A printer's own paper first, whatever it is; then LC_PAPER's, which only
// tells Letter from A4; the measurement units only where neither names one.
TEST(LocalePaper, ThePrinterThenLcPaperThenTheUnitsChooseTheSheetsPaper) {
  struct TCase {
    TPaperMm Printer, Locale;
    bool UsUnits;
    TPaperMm Sheet;
  };
  const TPaperMm legal{216, 356}, a5{148, 210}, none{};
  // clang-format off
  const TCase cases[] = {
      {kLetterPaper, kA4Paper,     false, kLetterPaper},  // a Letter printer in Germany
      {kA4Paper,     kLetterPaper, true,  kA4Paper},      // an A4 printer in the US
      {legal,        kA4Paper,     false, legal},         // any size the printer names
      {none,         kLetterPaper, false, kLetterPaper},  // en_CA: metric units, Letter paper
      {none,         kA4Paper,     true,  kA4Paper},      // LC_PAPER before the units
      {none,         a5,           true,  kA4Paper},      // a locale's other paper prints on A4
      {none,         none,         true,  kLetterPaper},
      {none,         none,         false, kA4Paper},
      {{216, 0},     none,         false, kA4Paper},      // half a size names nothing
      {none,         {0, 279},     true,  kLetterPaper},
  };
  // clang-format on
  for (const TCase& c : cases) {
    const TPaperMm sheet = SheetPaper(c.Printer, c.Locale, c.UsUnits);
    EXPECT_EQ(sheet.Width, c.Sheet.Width) << c.Printer.Width << "x" << c.Printer.Height << " " << c.Locale.Width << "x"
                                          << c.Locale.Height << " us=" << c.UsUnits;
    EXPECT_EQ(sheet.Height, c.Sheet.Height) << c.Printer.Width << "x" << c.Printer.Height << " " << c.Locale.Width
                                            << "x" << c.Locale.Height << " us=" << c.UsUnits;
  }
}

// The paper comes from LC_PAPER, not from the measurement units (en_CA:
// metric units, Letter paper). A locale not installed here is left out.
TEST(LocalePaper, TheLocalesPaperDataDecides) {
  struct TCase {
    const char* Locale;
    int Width, Height;
  };
  const TCase cases[] = {{"de_DE.UTF-8", 210, 297}, {"en_CA.UTF-8", 216, 279}, {"en_US.UTF-8", 216, 279}};
  const TEnvironmentEntry all("LC_ALL", nullptr);
  TEnvironmentEntry paperVariable("LC_PAPER", nullptr);
  int checked = 0;
  for (const TCase& c : cases) {
    locale_t installed = newlocale(LC_PAPER_MASK, c.Locale, static_cast<locale_t>(nullptr));
    if (!installed) continue;
    freelocale(installed);
    paperVariable.Set(c.Locale);
    const TPaperMm paper = LocalePaperMm();
    EXPECT_EQ(paper.Width, c.Width) << c.Locale;
    EXPECT_EQ(paper.Height, c.Height) << c.Locale;
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "none of the locales is installed";
}

}  // namespace
