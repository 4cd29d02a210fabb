// The property grid's language chooser: the texts of the chosen language
// shown and edited, the missing ones shown as the page's own (grey, italic),
// each change one Edit, undone with the page; File > Run's locale.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "designer/windows/DesignerWindow.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

// The page every test here loads. Label1 has a German caption but no German hint, so one component
// shows both a translated text and a missing one. Only Label2 has a French text. A translation is
// stored beside the own text, under the property's name with "@" and the language added.
const char* const TranslatedPage = R"({"class": "TForm", "name": "Form1", "properties": {"Width": 400, "Height": 300},
  "children": [
    {"class": "TLabel", "name": "Label1", "properties": {"Caption": "Hello", "Caption@de": "Hallo", "Hint": "Tip"}},
    {"class": "TLabel", "name": "Label2", "properties": {"Top": 40, "Caption": "Close", "Caption@fr": "Fermer"}}
  ]})";

class LanguageChooserTest : public ::testing::Test {
protected:
  // The grid is built on *Page, so the page has to exist first. Refresh follows Select so that the
  // rows are Label1's before a test asks for them.
  void SetUp() override {
    Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), TranslatedPage);
    PropertyGrid = std::make_unique<TPropertyGrid>(*Page);
    PropertyGrid->resize(500, 900);
    PropertyGrid->show();
    Page->Select({Page->Root()->FindComponent("Label1")});
    PropertyGrid->Refresh();
  }
  // Reverse order of SetUp: the grid goes while its page still exists. Events still waiting are
  // run here and not in the next test.
  void TearDown() override {
    PropertyGrid.reset();
    Page.reset();
    TestInput::ProcessEvents();
  }
  void PickLanguage(const QString& Entry) {
    QComboBox* chooser = PropertyGrid->LanguageChooser();
    const int index = chooser->findText(Entry);
    // A missing entry gives -1. The assertion leaves only this helper, so the calling test goes on
    // in the language it had.
    ASSERT_GE(index, 0) << Entry.toStdString();
    chooser->setCurrentIndex(index);
    TestInput::ProcessEvents();
  }
  // Path must name a row edited in a line edit, as the cast is not checked. The editor is looked
  // up at each call because an edit can rebuild the grid.
  QString Shown(const std::string& Path) { return qobject_cast<QLineEdit*>(PropertyGrid->Editor(Path))->text(); }
  void TypeAndEnter(const std::string& Path, const QString& Text) {
    auto* line = qobject_cast<QLineEdit*>(PropertyGrid->Editor(Path));
    // With the old text selected, the typed text replaces it and is not added to it.
    line->selectAll();
    QTest::keyClicks(line, Text);
    QTest::keyClick(line, Qt::Key_Return);
    TestInput::ProcessEvents();
  }
  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TPropertyGrid> PropertyGrid;
};

}  // namespace

TEST_F(LanguageChooserTest, OffersThePagesOwnTextsAndItsLanguages) {
  QComboBox* chooser = PropertyGrid->LanguageChooser();
  std::vector<std::string> entries;
  for (int i = 0; i < chooser->count(); ++i) entries.push_back(chooser->itemText(i).toStdString());
  // The languages come from the whole page, not from the selection: "fr" is offered though only
  // Label2 has it and Label1 is selected.
  EXPECT_EQ(entries, (std::vector<std::string>{"Page's own texts", "de", "fr"}));
  EXPECT_EQ(chooser->currentIndex(), 0);
  EXPECT_EQ(Shown("Caption"), "Hello");
}

TEST_F(LanguageChooserTest, ShowsTheChosenLanguageAndMarksTheMissingTexts) {
  PickLanguage("de");
  EXPECT_EQ(PropertyGrid->Language(), "de");
  EXPECT_EQ(Shown("Caption"), "Hallo");
  // Column 1 holds the value, and italic there marks a text borrowed from the page's own.
  EXPECT_FALSE(PropertyGrid->RowItem("Caption")->font(1).italic());
  // No German hint: the page's own, grey and italic.
  EXPECT_EQ(Shown("Hint"), "Tip");
  EXPECT_TRUE(PropertyGrid->RowItem("Hint")->font(1).italic());
  // What is no shown text is the same in every language.
  EXPECT_FALSE(PropertyGrid->RowItem("Left")->font(1).italic());
  PickLanguage("Page's own texts");
  EXPECT_EQ(Shown("Caption"), "Hello");
  // The same "Tip" is no longer italic, since among the own texts it is not missing.
  EXPECT_FALSE(PropertyGrid->RowItem("Hint")->font(1).italic());
}

TEST_F(LanguageChooserTest, EditsTheChosenLanguagesTextInOneEditAndLeavesTheOwnOne) {
  PickLanguage("de");
  TypeAndEnter("Hint", "Hinweis");
  // The whole list is compared, so choosing the language must not have counted as an edit.
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Hint in de"});
  const std::string written = WritePage(*Page->Root());
  // The match includes the line break and the indentation, so it also fixes the place of the
  // translation, right after its own text. A change in how WritePage lays out its lines shows up
  // here.
  EXPECT_NE(written.find("\"Hint\": \"Tip\",\n        \"Hint@de\": \"Hinweis\""), std::string::npos) << written;
  EXPECT_EQ(Shown("Hint"), "Hinweis");
  EXPECT_FALSE(PropertyGrid->RowItem("Hint")->font(1).italic());
  // Reset in a language takes the translation away, not the own text.
  PropertyGrid->Grid()->setCurrentItem(PropertyGrid->RowItem("Caption"));
  // Reset works on the current row, hence setCurrentItem first. It is enabled because Caption has
  // a German text to remove.
  ASSERT_TRUE(PropertyGrid->ResetAction()->isEnabled());
  PropertyGrid->ResetAction()->trigger();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits.back(), "Reset Caption in de");
  const std::string reset = WritePage(*Page->Root());
  // Searching the whole page is enough, as Label1 had the only German caption.
  EXPECT_EQ(reset.find("Caption@de"), std::string::npos) << reset;
  EXPECT_NE(reset.find("\"Caption\": \"Hello\""), std::string::npos);
  EXPECT_EQ(Shown("Caption"), "Hello");
  EXPECT_TRUE(PropertyGrid->RowItem("Caption")->font(1).italic());
}

TEST_F(LanguageChooserTest, RunStartsTheProgramInTheChosenLanguage) {
  const QProcessEnvironment german = TDesignerWindow::RunEnvironment("de");
  const QProcessEnvironment own = TDesignerWindow::RunEnvironment("");
  auto languagesOf = [](const QProcessEnvironment& Environment) {
    // The lookup behaves like getenv: a null pointer for a variable that is not set. The static
    // string keeps the returned text alive after the lambda ends, but only until the next variable
    // is found.
    return LocaleLanguages([&](const char* Name) -> const char* {
      static std::string value;
      if (!Environment.contains(Name)) return nullptr;
      value = Environment.value(Name).toStdString();
      return value.c_str();
    });
  };
  EXPECT_EQ(ChooseLanguage(languagesOf(german), {"de", "fr"}), "de");
  // The exact regional language wins over plain "de", though "de" stands first in the list.
  EXPECT_EQ(ChooseLanguage(languagesOf(TDesignerWindow::RunEnvironment("de-AT")), {"de", "de-AT"}), "de-AT");
  EXPECT_TRUE(languagesOf(own).empty());
}
