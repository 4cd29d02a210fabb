// The designer in the user's language: its menus, commands, property grid and
// messages German under a German locale, English as written under C with LANGUAGE set.
// Each case runs in a process of its own with those locale variables.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <cstdlib>
#include <string>
#include <vector>

#include "designer/document/PropertyRows.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/application/Translations.h"
#include "platform/core/TComponent.h"
#include "tests/fixtures/ChildTest.h"
#include "translations/RegisterTranslations.h"

namespace {

// The menu bar's titles and a few commands, as the window shows them.
std::vector<std::string> ShownCommands() {
  TDesignerWindow window;
  std::vector<std::string> shown;
  for (QAction* menu : window.menuBar()->actions()) shown.push_back(menu->text().toStdString());
  for (const char* name : {"about", "quit"})
    if (QAction* command = window.Command(name)) shown.push_back(command->text().toStdString());
  return shown;
}

// What the document says when a component is renamed to nothing, and to a
// name that is no identifier.
std::vector<std::string> RenameRefusals() {
  TComponent root(nullptr);
  TComponent child(&root);
  std::vector<std::string> said;
  for (const char* name : {"", "1st"}) {
    try {
      RenameComponent(root, child, name);
    } catch (const std::exception& e) {
      said.emplace_back(e.what());
    }
  }
  return said;
}

TEST(DesignerLanguageChild, DISABLED_Shown) {
  const char* expected = std::getenv("DESIGNER_LANGUAGE_CHILD");
  if (!expected) GTEST_SKIP();
  RegisterTranslations();
  const std::string language = InstallTranslations();
  EXPECT_EQ(language, expected);
  const std::vector<std::string> german = {
      "&Datei", "&Bearbeiten", "&Ansicht", "&Anordnen", "&Hilfe", "&Über Settings Designer", "&Beenden"};
  const std::vector<std::string> english = {"&File", "&Edit", "&View", "&Arrange", "&Help", "&About Settings Designer",
                                            "&Quit"};
  EXPECT_EQ(ShownCommands(), language == "de" ? german : english);
  const std::vector<std::string> germanRefusals = {"Eine Komponente der Seite braucht einen Namen",
                                                   "„1st“ ist kein gültiger Komponentenname"};
  const std::vector<std::string> englishRefusals = {"A component on the page needs a name",
                                                    "'1st' is not a valid component name"};
  EXPECT_EQ(RenameRefusals(), language == "de" ? germanRefusals : englishRefusals);
}

TEST(DesignerLanguage, GermanUnderAGermanLocaleEnglishUnderC) {
  struct TCase {
    std::string Lang, Language, Expected;
  };
  const TCase cases[] = {{"de_DE.UTF-8", "", "de"}, {"C", "de", ""}, {"C", "", ""}};
  for (const TCase& c : cases) {
    const TChildResult r = RunChildTest({"DesignerLanguageChild.DISABLED_Shown",
                                         {{"DESIGNER_LANGUAGE_CHILD", c.Expected},
                                          {"LANG", c.Lang},
                                          {"LANGUAGE", c.Language},
                                          {"LC_ALL", ""},
                                          {"LC_MESSAGES", ""}}});
    EXPECT_TRUE(r.Passed) << "LANG=" << c.Lang << " LANGUAGE=" << c.Language << "\n" << r.Output;
  }
}

}  // namespace
