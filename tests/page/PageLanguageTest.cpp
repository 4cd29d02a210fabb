// Pages in several languages: shown texts given per language ("Lines@de")
// are read as strictly as the text itself, written back in a fixed place,
// shown in the language chosen (with the page's own text as the fallback),
// while comparisons and names keep to the page's own text.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "app/template.h"
#include "platform/Vcl.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

// Written as the writer writes it: keys after their property, languages
// sorted, so the page reads and writes back byte for byte.
const char* TranslatedPage = R"({
  "class": "TForm",
  "name": "Probe",
  "properties": {
    "Caption": "Setup",
    "Caption@de": "Einrichtung",
    "Menu": "Menu1"
  },
  "children": [
    {
      "class": "TLabel",
      "name": "Label1",
      "properties": {
        "Width": 120,
        "Height": 13,
        "AutoSize": false,
        "Caption": "Close the jumper",
        "Caption@de": "Steckbrücke stecken",
        "Caption@de-AT": "Steckbrücke schließen",
        "Hint@de": "Nur im Werk"
      }
    },
    {
      "class": "TMemo",
      "name": "Memo1",
      "properties": {
        "Lines": [
          "one",
          "two"
        ],
        "Lines@de": [
          "eins",
          "zwei"
        ]
      }
    },
    {
      "class": "TRadioGroup",
      "name": "Group1",
      "properties": {
        "Items": [
          "1st",
          "2nd"
        ],
        "Items@fr": [
          "1er",
          "2e"
        ]
      }
    },
    {
      "class": "TMainMenu",
      "name": "Menu1",
      "children": [
        {
          "class": "TMenuItem",
          "name": "File1",
          "properties": {
            "Caption": "&File",
            "Caption@de": "&Datei"
          }
        }
      ]
    }
  ]
}
)";

// A page without pictures.
class TNoPictures : public TPagePictures {
public:
  // Throwing makes any lookup of a picture show up as a page error. TranslatedPage names no
  // picture, so reading it for the designer must get by without one.
  const std::vector<unsigned char>& Find(const std::string& Name) override { throw EPageError("no picture " + Name); }
};

// The chosen languages are global state that outlives a form, so each test ends by clearing them;
// otherwise the next test would begin in the language of the last one.
class PageLanguageTest : public ::testing::Test {
protected:
  void TearDown() override {
    SetPageLanguages({});
    TestInput::ProcessEvents();
  }
};

// Gives null both for an unknown name and for a component of another class.
template <class T> T* Find(TComponent& Root, const char* Name) { return dynamic_cast<T*>(Root.FindComponent(Name)); }

TEST_F(PageLanguageTest, ATranslatedPageWritesBackByteForByteInEveryLanguage) {
  // The first element spells out its type because the nested braces after it give the loop nothing
  // to deduce a type from.
  for (const std::vector<std::string>& languages : {std::vector<std::string>{}, {"de"}, {"de_AT.UTF-8"}, {"fr"}}) {
    SCOPED_TRACE(languages.empty() ? std::string("own texts") : languages.front());
    SetPageLanguages(languages);
    TForm form(nullptr);
    ReadPage(form, TranslatedPage);
    // Under "de" the form shows "Einrichtung", yet "Caption" must still be written as "Setup". The
    // writer therefore has to take the page's own text and not the shown one.
    EXPECT_EQ(WritePage(form), TranslatedPage);
  }
  // And so does a page read for the designer.
  TForm design(nullptr);
  TNoPictures none;
  ReadPageForDesign(design, TranslatedPage, none);
  EXPECT_EQ(WritePage(design), TranslatedPage);
}

// The input has both translations ahead of the caption, French before German, and an unrelated
// property in between. The order written is Caption, Caption@de, Caption@fr, Color.
TEST_F(PageLanguageTest, KeysInAnyOrderAreWrittenAfterTheirPropertyLanguagesSorted) {
  TForm form(nullptr);
  ReadPage(form, R"({"class": "TForm", "name": "Probe", "properties": {"Caption@fr": "Réglage",
      "Caption@de": "Einrichtung", "Color": "clWhite", "Caption": "Setup"}})");
  const std::string written = WritePage(form);
  const auto own = written.find("\"Caption\": \"Setup\"");
  const auto de = written.find("\"Caption@de\"");
  const auto fr = written.find("\"Caption@fr\"");
  const auto color = written.find("\"Color\"");
  // A translation that was not written would give npos, the largest position, and so fail the
  // comparison with the key that should follow it.
  ASSERT_NE(own, std::string::npos) << written;
  EXPECT_LT(own, de);
  EXPECT_LT(de, fr);
  EXPECT_LT(fr, color);
}

// One row is a choice of languages and every text the page must then show.
struct TShownCase {
  std::vector<std::string> Languages;
  const char* FormCaption;
  const char* LabelCaption;
  const char* Hint;
  std::vector<std::string> Lines;
  std::vector<std::string> Items;
  const char* FileCaption;
};

// The language is chosen for each text by itself, not once for the page. With French before
// German, the group's items appear as "1er" and "2e", while the captions have no French and come
// out German. With de_AT the label takes its Austrian text and the form's caption falls back to
// plain German. Hint has no text of its own, so without a match it is empty.
TEST_F(PageLanguageTest, ShownInTheChosenLanguageWithThePagesOwnTextAsFallback) {
  const TShownCase cases[] = {
      {{}, "Setup", "Close the jumper", "", {"one", "two"}, {"1st", "2nd"}, "&File"},
      {{"de"}, "Einrichtung", "Steckbrücke stecken", "Nur im Werk", {"eins", "zwei"}, {"1st", "2nd"}, "&Datei"},
      {{"de_AT.UTF-8"},
       "Einrichtung",
       "Steckbrücke schließen",
       "Nur im Werk",
       {"eins", "zwei"},
       {"1st", "2nd"},
       "&Datei"},
      {{"fr_FR", "de"}, "Einrichtung", "Steckbrücke stecken", "Nur im Werk", {"eins", "zwei"}, {"1er", "2e"}, "&Datei"},
      {{"en_US"}, "Setup", "Close the jumper", "", {"one", "two"}, {"1st", "2nd"}, "&File"},
  };
  for (const TShownCase& c : cases) {
    SCOPED_TRACE(c.Languages.empty() ? std::string("own texts") : c.Languages.front());
    SetPageLanguages(c.Languages);
    TForm form(nullptr);
    ReadPage(form, TranslatedPage);
    EXPECT_EQ(form.Caption(), c.FormCaption);
    auto* label = Find<TLabel>(form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), c.LabelCaption);
    EXPECT_EQ(label->Hint(), c.Hint);
    EXPECT_EQ(Find<TMemo>(form, "Memo1")->Lines()->Items(), c.Lines);
    EXPECT_EQ(Find<TRadioGroup>(form, "Group1")->Items()->Items(), c.Items);
    auto* file = Find<TMenuItem>(form, "File1");
    EXPECT_EQ(file->Caption(), c.FileCaption);
    // Found by its own caption in every language.
    EXPECT_EQ(file->OwnCaption(), "&File");
  }
}

// Message need only be the beginning of the error, so a row may leave off the tail.
struct TBrokenTranslation {
  const char* Label;
  const char* Properties;  // of the component Label1
  const char* Message;
  // Rows leave this out unless they need a property a label lacks, as the Items row does with
  // TRadioGroup.
  const char* Class = "TLabel";
};

// The rows cover the tag, the type of the value, the property it belongs to, the number of items
// and repeated languages. In the last row de_AT and de-AT are spelled differently but count as one
// language, so the second is a duplicate, and the message names it with a hyphen.
const TBrokenTranslation BrokenTranslations[] = {
    {"capital language", R"({"Caption@DE": "x"})",
     R"(Page error: Label1.Caption@DE: "DE" is no language tag (a language of 2 or 3 lowercase letters)"},
    {"lowercase region", R"({"Caption@de-at": "x"})",
     R"(Page error: Label1.Caption@de-at: "de-at" is no language tag)"},
    {"a word", R"({"Caption@german": "x"})", R"(Page error: Label1.Caption@german: "german" is no language tag)"},
    {"no tag", R"({"Caption@": "x"})", R"(Page error: Label1.Caption@: "" is no language tag)"},
    {"a second subtag", R"({"Caption@de-AT-1996": "x"})",
     R"(Page error: Label1.Caption@de-AT-1996: "de-AT-1996" is no language tag)"},
    {"lines for a string", R"({"Caption@de": ["x"]})",
     "Page error: Label1.Caption@de: expected a string, found an array"},
    {"a number for a string", R"({"Hint@de": 3})",
     "Page error: Label1.Hint@de: expected a string, found the integer 3"},
    {"not a shown text", R"({"Left@de": 3})",
     "Page error: Label1.Left@de: Left is no shown text, so it has no translations"},
    {"a nested value", R"({"Font": {"Name@de": "Arial"}})",
     "Page error: Label1.Font.Name@de: Name is no shown text, so it has no translations"},
    {"items of another count", R"({"Items": ["1st", "2nd"], "Items@de": ["1."]})",
     "Page error: Label1.Items@de: expected 2 items, one for each of Items, found 1", "TRadioGroup"},
    {"unknown property", R"({"Titel@de": "x"})", R"(Page error: Label1.Titel@de: TLabel has no property "Titel")"},
    {"one language twice", R"({"Caption@de_AT": "x", "Caption@de-AT": "y"})",
     "Page error: Label1.Caption@de-AT: Caption is given twice in the language de-AT"},
};

TEST_F(PageLanguageTest, AMalformedTranslationIsOneClearPageError) {
  SetPageLanguages({"de"});
  for (const TBrokenTranslation& row : BrokenTranslations) {
    SCOPED_TRACE(row.Label);
    // A correct label with a translation comes before the broken component, so the error strikes
    // when the page is already partly read.
    const std::string page =
        std::string(R"({"class": "TForm", "name": "Probe", "children": [)") +
        R"({"class": "TLabel", "name": "Ok", "properties": {"Caption": "a", "Caption@de": "b"}},)" + R"({"class": ")" +
        row.Class + R"(", "name": "Label1", "properties": )" + row.Properties + "}]}";
    TForm form(nullptr);
    // Stays empty if nothing is thrown, and then matches no row, so a page read without complaint
    // fails too.
    std::string message;
    try {
      ReadPage(form, page);
    } catch (const EPageError& e) {
      message = e.what();
    }
    // Cut to the length of the expected text before comparing; the whole message is printed on a
    // mismatch.
    EXPECT_EQ(message.substr(0, std::string(row.Message).size()), row.Message) << message;
    // The correct label must not stay behind either: a page that fails leaves the form without
    // components.
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

struct TTagCase {
  const char* Tag;
  bool Valid;
};

// A tag is a language of two or three lowercase letters, alone or followed by a region of two
// capitals or three digits, joined by a hyphen or an underscore. So "es-419" passes, while
// "es-41", "de-at" and "de-" do not.
TEST_F(PageLanguageTest, LanguageTagsAndTheChoiceAmongThem) {
  const TTagCase tags[] = {{"de", true},     {"gsw", true},    {"de-AT", true},  {"pt_BR", true},
                           {"es-419", true}, {"d", false},     {"deut", false},  {"De", false},
                           {"de-A", false},  {"de-at", false}, {"es-41", false}, {"de-", false}};
  for (const TTagCase& t : tags) EXPECT_EQ(IsPageLanguageTag(t.Tag), t.Valid) << t.Tag;

  struct TChoice {
    std::vector<std::string> Wanted;
    std::vector<std::string> Available;
    const char* Chosen;
  };
  // An encoding or modifier after the tag is ignored, and the region's own text is preferred to
  // the plain language: de_AT.UTF-8 picks de-AT when offered, and de otherwise. The answer is
  // spelled as in the available list, not as wanted, and is empty when nothing fits.
  const TChoice choices[] = {
      {{"de_AT.UTF-8"}, {"de", "de-AT"}, "de-AT"},
      {{"de_AT"}, {"de", "fr"}, "de"},
      {{"de_CH@euro"}, {"de_CH"}, "de_CH"},
      {{"fr_FR", "de"}, {"de"}, "de"},
      {{"it"}, {"de", "fr"}, ""},
      {{}, {"de"}, ""},
  };
  for (const TChoice& c : choices) EXPECT_EQ(ChooseLanguage(c.Wanted, c.Available), c.Chosen);
}

TEST_F(PageLanguageTest, TheLocaleNamesTheLanguagesLikeGettext) {
  struct TLocaleCase {
    std::map<std::string, std::string> Environment;
    std::vector<std::string> Languages;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE, a list split at colons,
  // replaces the result, but only where the locale is a real one: under C, POSIX or C.UTF-8 no
  // language is chosen whatever it says. A LANGUAGE of just ":" holds no entry, so the locale's
  // own name stands.
  const TLocaleCase cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
      {{{"LANG", "POSIX"}}, {}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
      {{}, {}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de_AT:de"}}, {"de_AT", "de"}},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LANGUAGE", ":"}}, {"de_CH.UTF-8"}},
  };
  for (const TLocaleCase& c : cases) {
    // The environment is passed in as a function, so the test never touches the real one. Like
    // getenv, it returns null for a variable that is not set; the text it returns belongs to the
    // row and outlives the call.
    const auto languages = LocaleLanguages([&](const char* Name) -> const char* {
      auto it = c.Environment.find(Name);
      return it == c.Environment.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(languages, c.Languages);
  }
}

// The board page's menu bar after its first paint: entries by name, with
// the top menu and place they stand in, found by their own captions.
struct TMenuPlace {
  // The top menu is recorded by its own caption, so the value can be compared between languages.
  std::string Menu;
  int Index;
  std::string OwnCaption;
  std::string Caption;
};

// Goes through the entries directly below each top menu. The top menus themselves get no place of
// their own, and nothing deeper is visited. The key is the component name, so a later entry of the
// same name would replace an earlier one.
std::map<std::string, TMenuPlace> MenuPlaces(TMainForm& Form) {
  std::map<std::string, TMenuPlace> places;
  TMenuItem* bar = Form.MainMenu1->Items();
  for (int i = 0; i < bar->Count(); ++i)
    for (int j = 0; j < bar->Items(i)->Count(); ++j) {
      TMenuItem* item = bar->Items(i)->Items(j);
      places[item->Name()] = {bar->Items(i)->OwnCaption(), j, item->OwnCaption(), item->Caption()};
    }
  return places;
}

// Adds nothing to the fixture but a group name for the tests of the board page; the languages are
// still cleared after each.
class BoardPageInGerman : public PageLanguageTest {};

TEST_F(BoardPageInGerman, SameMenuOrderLinksAndNamesAsInEnglish) {
  RegisterBoardPageOnce();
  std::map<std::string, TMenuPlace> english, german;
  std::vector<std::string> englishTitles, germanTitles;
  // The same steps run first with the page's own texts and then in German, and the results are
  // compared after the loop.
  for (const std::vector<std::string>& languages : {std::vector<std::string>{}, {"de_DE.UTF-8"}}) {
    SetPageLanguages(languages);
    TMainForm* form = CreateBoardPage(Application);
    form->Show();
    // The menus are filled only after the form is shown, so their places are read once all five
    // top menus stand.
    ASSERT_TRUE(TestInput::WaitUntil([&] { return form->MainMenu1->Items()->Count() == 5; }));
    (languages.empty() ? english : german) = MenuPlaces(*form);
    std::vector<std::string>& titles = languages.empty() ? englishTitles : germanTitles;
    // Shown title, own title and the File menu's caption, in the order in which the two lists are
    // checked at the end.
    titles = {form->InHighlight->Title(), form->InHighlight->OwnTitle(), form->File1->Caption()};
    // The pointer on a circle lights it and its linked circles: itself only, as in English.
    TestInput::MoveMouse(TestInput::CenterOf(form->InHighlight));
    EXPECT_TRUE(TestInput::WaitUntil([&] { return Probe(form->InHighlight).Lit(); }));
    EXPECT_FALSE(Probe(form->V3Highlight).Lit());
    // The identifier comes from the own title "&In 2" without the ampersand and the blank. It must
    // be the same in the German round, where the shown title is "&Eingang 2".
    EXPECT_EQ(Probe(form->InHighlight).TitleIdent(), "In2");
    // The pointer leaves the circle and the events run before the form is deleted, so the second
    // round does not begin over a lit circle.
    TestInput::MoveMouse({1279, 1023});
    TestInput::ProcessEvents();
    delete form;
    TestInput::ProcessEvents();
  }
  // Equal sizes, together with every English name being found among the German ones, mean that
  // both menus hold the same entries.
  ASSERT_EQ(german.size(), english.size());
  for (const auto& [name, place] : english) {
    SCOPED_TRACE(name);
    // Checked before the lookups below, because operator[] would add an empty entry for a missing
    // name.
    ASSERT_EQ(german.count(name), 1u);
    EXPECT_EQ(german[name].Menu, place.Menu);
    EXPECT_EQ(german[name].Index, place.Index);
    EXPECT_EQ(german[name].OwnCaption, place.OwnCaption);
  }
  // Only the shown caption differs; the entry keeps the name In21 in both languages.
  EXPECT_EQ(german["In21"].Caption, "&Eingang 2");
  EXPECT_EQ(english["In21"].Caption, "&In 2");
  EXPECT_EQ(englishTitles, (std::vector<std::string>{"&In 2", "&In 2", "&File"}));
  EXPECT_EQ(germanTitles, (std::vector<std::string>{"&Eingang 2", "&In 2", "&Datei"}));
}

// What the board page shows, it shows in German too.
TEST_F(BoardPageInGerman, EveryShownTextHasAGermanOne) {
  RegisterBoardPageOnce();
  TMainForm* form = CreateBoardPage(Application);
  int shown = 0;
  // The lambda is called on the spot and returns the form followed by its components, so the
  // form's own caption is checked as well. The loop keeps the returned list alive until it ends.
  for (TComponent* c : [&] {
         std::vector<TComponent*> all{form};
         for (int i = 0; i < form->ComponentCount(); ++i) all.push_back(form->Components(i));
         return all;
       }()) {
    // Other forms among the components are passed over; only the page's own form counts.
    if (dynamic_cast<TForm*>(c) && c != form) continue;
    for (const TPropInfo* p : AllProperties(c->ClassName())) {
      if (!p->Shown) continue;
      const TPropValue v = p->Get(*c);
      // A shown text is either one string or a list of lines. Asking the variant for the other
      // type would throw, so the kind decides first.
      const bool empty = p->Kind == TPropKind::String ? std::get<std::string>(v).empty()
                                                      : std::get<std::vector<std::string>>(v).empty();
      // Nothing is asked of a text that is empty, of a component without a name, or of
      // HeaderLabel, which is exempt by name.
      if (empty || c->Name().empty() || c->Name() == "HeaderLabel") continue;
      ++shown;
      // The translation is looked up directly, so the test needs no language chosen and no form
      // shown.
      EXPECT_NE(c->PageTexts().Translation(p->Name, "de"), nullptr) << c->Name() << "." << p->Name;
    }
  }
  // Without this the test would also pass if the loop found no shown texts at all.
  EXPECT_GT(shown, 20);
  delete form;
}

// The popup of a circle shows the German title, and a linked circle finds it
// by the page's own.
TEST_F(BoardPageInGerman, ThePopupShowsTheGermanTitleAndTheMemoTheGermanLines) {
  RegisterBoardPageOnce();
  SetPageLanguages({"de"});
  TMainForm* form = CreateBoardPage(Application);
  form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return form->MainMenu1->Items()->Count() == 5; }));
  TestInput::MoveMouse(TestInput::CenterOf(form->CalHighlight));
  // The popup may not exist yet while waiting, so the pointer is tested before Visible is asked.
  ASSERT_TRUE(TestInput::WaitUntil(
      [&] { return Probe(form->CalHighlight).Popup() && Probe(form->CalHighlight).Popup()->Visible(); }));
  EXPECT_EQ(Probe(form->CalHighlight).Popup()->Caption(), "Temperaturkalibrierung");
  // The memo lines are read from the panel named by the page's member, not from the popup, and
  // must already be the German ones.
  EXPECT_EQ(form->CalPanel->Lines()->Items(),
            std::vector<std::string>{"Mit diesem Trimmpotentiometer wird der Temperatursensor kalibriert."});
  TestInput::MoveMouse({1279, 1023});
  TestInput::ProcessEvents();
  delete form;
}

// Two circles of the same own Title are linked whatever their translations
// say: the pointer on one lights both, and they share one popup and one
// menu entry, named from the own title.
TEST_F(PageLanguageTest, LinkedCirclesAreThoseOfTheSameOwnTitle) {
  RegisterBoardPageOnce();  // the photograph
  // Circle1 has only a "de" title and falls back to it, while Circle2 has one for "de-AT". The
  // shown titles therefore differ, though both own titles are "&In 2".
  SetPageLanguages({"de_AT"});
  TForm form(nullptr);
  ReadPage(form, R"({"class": "TForm", "name": "Linked", "properties": {"Width": 800, "Height": 700, "Menu": "Menu1"},
    "children": [
      {"class": "TBoardImage", "name": "Board", "properties": {"Width": 300, "Height": 200, "Menu": "Menu1",
        "Picture": "BoardPhoto.jpg"},
       "children": [
        {"class": "TBoardHighlight", "name": "Circle1", "properties": {"Left": 10, "Top": 10,
         "Title": "&In 2", "Title@de": "&Eingang 2", "RadioPanel": "Panel1"}},
        {"class": "TBoardHighlight", "name": "Circle2", "properties": {"Left": 150, "Top": 10,
         "Title": "&In 2", "Title@de-AT": "&Eingang zwei", "RadioPanel": "Panel1"}}]},
      {"class": "TRadioPanel", "name": "Panel1", "properties": {"Top": 600, "Lines": ["x"]}},
      {"class": "TMainMenu", "name": "Menu1"}]})");
  auto* first = Find<TBoardHighlight>(form, "Circle1");
  auto* second = Find<TBoardHighlight>(form, "Circle2");
  EXPECT_EQ(first->Title(), "&Eingang 2");
  EXPECT_EQ(second->Title(), "&Eingang zwei");
  form.Show();
  // Both circles must be prepared, since the pointer on the first is expected to light the second
  // too.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(first).Prepared() && Probe(second).Prepared(); }));
  TestInput::MoveMouse(TestInput::CenterOf(first));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(first).Lit(); }));
  // Asked without waiting: the linked circle lights together with the one under the pointer.
  EXPECT_TRUE(Probe(second).Lit());
  // The pointer leaves both circles first, so that the second is then lit by the pointer on it and
  // not left over from the first.
  TestInput::MoveMouse({1279, 1023});
  TestInput::ProcessEvents();
  TestInput::MoveMouse(TestInput::CenterOf(second));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(second).Lit(); }));
  // The popup the first built serves the second: it builds none of its own.
  EXPECT_NE(Probe(first).Popup(), nullptr);
  // Even with the pointer on the second circle, the popup stays with the first.
  EXPECT_EQ(Probe(second).Popup(), nullptr);
  // One entry, named from the own title.
  TMenuItem* bar = Find<TMainMenu>(form, "Menu1")->Items();
  // Both counts are asserted before indexing: two circles, but one menu with one entry.
  ASSERT_EQ(bar->Count(), 1);
  ASSERT_EQ(bar->Items(0)->Count(), 1);
  EXPECT_EQ(bar->Items(0)->Items(0)->Name(), "In21");
  EXPECT_EQ(bar->Items(0)->Items(0)->OwnCaption(), "&In 2");
  TestInput::MoveMouse({1279, 1023});
  TestInput::ProcessEvents();
}

// The fuzz seeds with translations: the one reads, shows its German texts
// (de_AT before de) and writes back what it read; the other fails with one
// page error.
TEST_F(PageLanguageTest, TheFuzzSeedsWithTranslations) {
  // Reads a seed whole, line ends included, from the folder the page fuzzer starts from.
  auto read = [](const char* Name) {
    std::ifstream file(std::string(SETTINGS_TEST_DIR) + "/../fuzz/page/corpus/" + Name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  SetPageLanguages({"de_AT", "de"});
  TForm form(nullptr);
  ReadPage(form, read("translated.json"));
  EXPECT_EQ(form.Caption(), "Einstellung");
  // The empty line in the middle is part of the translation and is kept, so the list has three
  // entries and not two.
  EXPECT_EQ(Find<TRadioPanel>(form, "Panel1")->Lines()->Items(), (std::vector<std::string>{"eins", "", "drei"}));
  auto* second = Find<TBoardHighlight>(form, "Circle2");
  EXPECT_EQ(second->Title(), "&Eingang zwei");
  // The shown title is the Austrian one, yet the own title still equals that of Circle1, which is
  // what links the two.
  EXPECT_EQ(second->OwnTitle(), Find<TBoardHighlight>(form, "Circle1")->OwnTitle());
  const std::string written = WritePage(form);
  // The page was written while German was shown. Read again with no language chosen, it must give
  // "Setup", so no German text has slipped into the place of an own one.
  SetPageLanguages({});
  TForm own(nullptr);
  ReadPage(own, written);
  EXPECT_EQ(own.Caption(), "Setup");
  // Compared with the first writing and not with the seed, so the seed need not be laid out as the
  // writer would do it.
  EXPECT_EQ(WritePage(own), written);

  TForm broken(nullptr);
  EXPECT_THROW(ReadPage(broken, read("translated-broken.json")), EPageError);
}

}  // namespace
