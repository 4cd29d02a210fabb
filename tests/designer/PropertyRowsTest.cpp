// What the property grid shows, without its widgets: the rows of a class, the
// values that differ from a fresh instance's (checked against the page
// writer on the whole board page), links, and the changes made through Edit.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "designer/document/PropertyRows.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

// Checks the rows built for a selection, the texts they show, which of them count as changed, and
// what edits do to the page. A fixture holds a fake page, small or the whole board, and RowsOf
// turns components of it into rows; the helpers then pick rows out by depth or by dotted path.
// Changes run inside Page->Edit, which returns whether they went through, and the reason for a
// refusal is read from the application's message box log.
std::vector<std::string> TopLevelPaths(const std::vector<TPropertyRow>& Rows) {
  std::vector<std::string> paths;
  for (const TPropertyRow& row : Rows)
    if (row.Depth == 0) paths.push_back(row.Path);
  return paths;
}

// Starting the search at 0 accepts a match only at the front of the path, and the added dot keeps
// a name that merely begins with Parent out. Descendants of every depth are returned, so "Font"
// yields Font.Style.fsBold too, but not Font itself.
std::vector<std::string> PathsUnder(const std::vector<TPropertyRow>& Rows, const std::string& Parent) {
  std::vector<std::string> paths;
  for (const TPropertyRow& row : Rows)
    if (row.Path.rfind(Parent + ".", 0) == 0) paths.push_back(row.Path);
  return paths;
}

// The reference points into Rows, so it is valid only as long as that vector. A temporary from
// RowsOf is fine within a single expression. A missing row throws, which fails the test and names
// the path.
const TPropertyRow& RowAt(const std::vector<TPropertyRow>& Rows, const std::string& Path) {
  for (const TPropertyRow& row : Rows)
    if (row.Path == Path) return row;
  throw std::runtime_error("no row " + Path);
}

// Label1 changes plain values, a nested font and one anchor; Label2 changes only its position;
// Group1 adds a list and an integer. The expected values in the tests below depend on these
// numbers.
const char* const SmallPage = R"({"class": "TForm", "name": "Form1", "properties": {"Width": 400, "Height": 300},
  "children": [
    {"class": "TLabel", "name": "Label1", "properties": {"Left": 10, "Caption": "Hello",
       "Font": {"Height": -20, "Style": ["fsBold"]}, "ParentFont": false, "Anchors": ["akLeft", "akTop", "akRight"]}},
    {"class": "TLabel", "name": "Label2", "properties": {"Left": 10, "Top": 40}},
    {"class": "TRadioGroup", "name": "Group1", "properties": {"Items": ["One", "Two"], "Columns": 2}}
  ]})";

class PropertyRowsTest : public ::testing::Test {
protected:
  TComponent* Find(const std::string& Name) { return Page->Root()->FindComponent(Name); }
  std::vector<TPropertyRow> RowsOf(std::vector<TComponent*> Selection) {
    return PropertyRows(*Page, Selection, Initial);
  }
  std::unique_ptr<TFakeDesignPage> Page =
      std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), std::string(SmallPage));
  // Handed to the row builder, the reset and the difference check alike, so within a test they
  // measure against the same initial values.
  TInitialValues Initial;
};

class BoardPageRowsTest : public PropertyRowsTest {
protected:
  TBoardPageFiles Files;
  // The base class's initialiser has already built the small page by now; this replaces it, and
  // Find and RowsOf then work on the board page.
  void SetUp() override { Page = std::make_unique<TFakeDesignPage>(Files.Factory(), Files.EmbeddedPage()); }
};

}  // namespace

TEST_F(BoardPageRowsTest, ACircleShowsItsNameThePublishedPropertiesAndItsOwnAtTheEnd) {
  const std::vector<TPropertyRow> rows = RowsOf({Find("InHighlight")});
  // The vectors are compared whole, so the order of the rows is checked as well as their presence.
  const std::vector<std::string> expected = {
      "Name",          "Tag",         "Left",    "Top",         "Width",       "Height",    "Align",
      "Anchors",       "Constraints", "Enabled", "Visible",     "Hint",        "ShowHint",  "ParentShowHint",
      "Cursor",        "HelpContext", "OnClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "CreatePopup",
      "HighlightType", "RadioPanel",  "Title"};
  EXPECT_EQ(TopLevelPaths(rows), expected);
  // A set gets a row for each possible member, also for those that are off; the text of the set's
  // own row, checked below, lists only the two that are on.
  EXPECT_EQ(PathsUnder(rows, "Anchors"),
            (std::vector<std::string>{"Anchors.akLeft", "Anchors.akTop", "Anchors.akRight", "Anchors.akBottom"}));
  // A link to another component is shown as that component's name.
  EXPECT_EQ(RowAt(rows, "RadioPanel").Text, "InPanel");
  EXPECT_EQ(RowAt(rows, "Title").Text, "&In 2");
  EXPECT_EQ(RowAt(rows, "HighlightType").Text, "htSettings");
  EXPECT_EQ(RowAt(rows, "Anchors").Text, "[akLeft, akTop]");
}

TEST_F(BoardPageRowsTest, AJumperShowsRedeclaredPropertiesWhereItsClassDeclaresThem) {
  const std::vector<TPropertyRow> rows = RowsOf({Find("InJumper")});
  const std::vector<std::string> expected = {
      "Name",        "Tag",         "Left",        "Top",         "Width",    "Height",      "Hint",
      "Cursor",      "HelpContext", "Closed",      "BaseColor",   "PinColor", "JumperColor", "Orientation",
      "BorderStyle", "OnClick",     "Align",       "Anchors",     "Enabled",  "Constraints", "ParentShowHint",
      "ShowHint",    "Visible",     "OnMouseDown", "OnMouseMove", "OnMouseUp"};
  EXPECT_EQ(TopLevelPaths(rows), expected);
}

TEST_F(BoardPageRowsTest, ALabelShowsItsFontAsNestedRows) {
  const std::vector<TPropertyRow> rows = RowsOf({Find("Label1")});
  EXPECT_EQ(RowAt(rows, "Font").Text, "(TFont)");
  // Style is a set inside the font, so its members appear one level below it, at depth 2, while
  // Font.Name is at depth 1.
  EXPECT_EQ(PathsUnder(rows, "Font"),
            (std::vector<std::string>{"Font.Charset", "Font.Color", "Font.Height", "Font.Name", "Font.Style",
                                      "Font.Style.fsBold", "Font.Style.fsItalic", "Font.Style.fsUnderline",
                                      "Font.Style.fsStrikeOut"}));
  EXPECT_EQ(RowAt(rows, "Font.Style.fsBold").Depth, 2);
  EXPECT_EQ(RowAt(rows, "Font.Name").Depth, 1);
  // RowAt throws when the path is absent, so not throwing proves the row exists.
  for (const char* last : {"Alignment", "Layout", "Transparent", "WordWrap"})
    EXPECT_NO_THROW(RowAt(rows, last)) << last;
}

// The writer states exactly the values that differ from a fresh instance;
// the property grid's bold rows are the same ones, on every component of the page.
TEST_F(BoardPageRowsTest, BoldRowsAreExactlyThePropertiesTheWrittenPageStates) {
  const QJsonObject page = QJsonDocument::fromJson(QByteArray::fromStdString(WritePage(*Page->Root()))).object();
  std::map<std::string, QJsonObject> written;
  // A std::function, because the lambda has to call itself for the children. A node without
  // "children" gives an empty array, which ends the recursion.
  std::function<void(const QJsonObject&)> collect = [&](const QJsonObject& Node) {
    written[Node["name"].toString().toStdString()] = Node["properties"].toObject();
    for (const QJsonValue child : Node["children"].toArray()) collect(child.toObject());
  };
  collect(page);
  int compared = 0;
  for (auto& [name, properties] : written) {
    TComponent* c = name == Page->Root()->Name() ? Page->Root() : Find(name);
    ASSERT_NE(c, nullptr) << name;
    for (const TPropertyRow& row : RowsOf({c})) {
      // The page file keeps the name beside "properties", not inside it, so there is nothing to
      // look up for this row.
      if (row.Path == NameRowPath) continue;
      // Set members and deeper rows are checked by the small page's table.
      if (row.Bit >= 0 || row.Depth > 1) continue;
      // "Left" has no dot and is looked up directly; "Font.Height" is split into "Font" and
      // "Height" and looked up in the nested object.
      const std::size_t dot = row.Path.find('.');
      const bool stated = dot == std::string::npos
                              ? properties.contains(QString::fromStdString(row.Path))
                              : properties[QString::fromStdString(row.Path.substr(0, dot))].toObject().contains(
                                    QString::fromStdString(row.Path.substr(dot + 1)));
      EXPECT_EQ(row.Differs, stated) << name << "." << row.Path;
      ++compared;
    }
  }
  // Keeps the test from passing when the loops compared few rows or none.
  EXPECT_GT(compared, 500);
}

// A changed part makes its parent bold but not its siblings: Font.Height marks Font and leaves
// Font.Name plain. Set members are judged one by one, so the added akRight is bold while akLeft,
// which a fresh label also has, is not.
TEST_F(PropertyRowsTest, BoldExactlyForChangedValues) {
  const struct {
    const char* Component;
    const char* Path;
    bool Bold;
  } cases[] = {
      {"Label1", "Left", true},
      {"Label1", "Top", false},
      {"Label1", "Caption", true},
      {"Label1", "Font", true},
      {"Label1", "Font.Height", true},
      {"Label1", "Font.Name", false},
      {"Label1", "Font.Style", true},
      {"Label1", "Font.Style.fsBold", true},
      {"Label1", "Font.Style.fsItalic", false},
      {"Label1", "Anchors.akRight", true},
      {"Label1", "Anchors.akLeft", false},
      {"Label1", "ParentFont", true},
      {"Label2", "Top", true},
      {"Label2", "Font", false},
      {"Label2", "Font.Height", false},
      {"Label2", "Anchors", false},
      {"Group1", "Items", true},
      {"Group1", "Columns", true},
      {"Group1", "ItemIndex", false},
      {"Form1", "Width", true},
      {"Form1", "ClientWidth", false},
      {"Form1", "OnCreate", false},
  };
  for (const auto& c : cases) {
    TComponent* component = std::string(c.Component) == "Form1" ? Page->Root() : Find(c.Component);
    EXPECT_EQ(RowAt(RowsOf({component}), c.Path).Differs, c.Bold) << c.Component << "." << c.Path;
  }
}

TEST_F(PropertyRowsTest, AFontThatFollowsTheParentIsNotBoldEvenWhenItDiffersFromAFreshLabel) {
  // The height is stated on the form only. The label takes over -30 and shows it, yet its rows
  // must not be bold, so comparing the shown value with a fresh label's is not enough.
  Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), std::string(R"({"class": "TForm",
    "properties": {"Font": {"Height": -30}}, "children": [{"class": "TLabel", "name": "Label1"}]})"));
  const std::vector<TPropertyRow> rows = RowsOf({Find("Label1")});
  EXPECT_EQ(RowAt(rows, "Font.Height").Text, "-30");
  EXPECT_FALSE(RowAt(rows, "Font.Height").Differs);
  EXPECT_FALSE(RowAt(rows, "Font").Differs);
}

TEST_F(PropertyRowsTest, ValueTexts) {
  // The info decides how a value reads: the same integer type prints as a set, a colour or an
  // enumeration name depending on the property.
  const TPropInfo* anchors = FindProperty("TLabel", "Anchors");
  const TPropInfo* color = FindProperty("TLabel", "Color");
  const TPropInfo* align = FindProperty("TLabel", "Align");
  const TPropInfo* items = FindProperty("TRadioGroup", "Items");
  const TPropInfo* visible = FindProperty("TLabel", "Visible");
  // An empty set still prints its brackets. A colour with a known constant prints as its name,
  // another as eight hex digits. The lines of a list are joined by a pilcrow, written here as its
  // two UTF-8 bytes.
  const struct {
    const TPropInfo* Info;
    TPropValue Value;
    std::string Text;
  } cases[] = {
      {anchors, std::int64_t{0}, "[]"},
      {anchors, std::int64_t{akLeft | akBottom}, "[akLeft, akBottom]"},
      {color, std::int64_t{clRed}, "clRed"},
      {color, std::int64_t{clBtnFace}, "clBtnFace"},
      {color, std::int64_t{0x00102030}, "0x00102030"},
      {align, std::int64_t{alClient}, "alClient"},
      {items, std::vector<std::string>{"One", "Two"}, "One \xc2\xb6 Two"},
      {visible, false, "False"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(*c.Info, c.Value), c.Text) << c.Text;
}

TEST_F(PropertyRowsTest, SeveralComponentsShowTheirSharedPropertiesWithAValueOnlyWhereTheyAgree) {
  const std::vector<std::string> paths = TopLevelPaths(RowsOf({Find("Label1"), Find("Group1")}));
  // Names are unique on a page, so a selection of several components has no Name row.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Name"), 0);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Alignment"), 0);  // labels only
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Items"), 0);      // radio groups only
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Caption"), 1);
  const std::vector<TPropertyRow> rows = RowsOf({Find("Label1"), Find("Label2")});
  // Both labels state Left as 10, so the value is shown. Top is 40 on Label2 only, so they
  // disagree and the text is empty.
  EXPECT_TRUE(RowAt(rows, "Left").Agreed);
  EXPECT_EQ(RowAt(rows, "Left").Text, "10");
  EXPECT_FALSE(RowAt(rows, "Top").Agreed);
  EXPECT_EQ(RowAt(rows, "Top").Text, "");
  // Bold when one of them differs from a fresh label.
  EXPECT_TRUE(RowAt(rows, "Top").Differs);
  EXPECT_FALSE(RowAt(rows, "Anchors.akLeft").Differs);
  EXPECT_TRUE(RowAt(rows, "Anchors.akRight").Differs);
  EXPECT_FALSE(RowAt(rows, "Anchors.akRight").Agreed);
}

TEST_F(BoardPageRowsTest, ACirclesRadioPanelLinkOffersRadioPanelsOnly) {
  std::vector<std::string> names;
  // The candidates follow from the page and the property's info alone; no particular circle is
  // passed in.
  for (TComponent* c : LinkCandidates(*Page->Root(), *FindProperty("TBoardHighlight", "RadioPanel")))
    names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"InPanel", "V3Panel", "ProgPanel", "CalPanel", "PosPanel"}));
  names.clear();
  for (TComponent* c : LinkCandidates(*Page->Root(), *FindProperty("TBoardImage", "Menu"))) names.push_back(c->Name());
  EXPECT_EQ(names, std::vector<std::string>{"MainMenu1"});
}

TEST_F(PropertyRowsTest, AnIntegerOutsideItsRangeNeverReachesTheSetter) {
  // Answers the message box at once, so the refusal can be read from the log without anyone
  // pressing a button.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  // 40 lies above the limit of 16, so the edit reports failure and Columns keeps the 2 from the
  // small page.
  const bool done =
      Page->Edit("Set Columns", [&] { SetPropertyValue(*Page, *Find("Group1"), "Columns", std::int64_t{40}); });
  EXPECT_FALSE(done);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "Group1.Columns must lie between 1 and 16");
  EXPECT_EQ(std::get<std::int64_t>(*PropertyValue(*Page, *Find("Group1"), "Columns")), 2);
  Application->SetMessageBoxHook(nullptr);
}

TEST_F(PropertyRowsTest, ResetReturnsToTheInitialValueAndTheWrittenPageLosesTheProperty) {
  // Shows that the caption is in the file beforehand, so its absence after the reset means
  // something.
  ASSERT_NE(WritePage(*Page->Root()).find("\"Caption\": \"Hello\""), std::string::npos);
  ASSERT_TRUE(Page->Edit("Reset", [&] {
    // Covers a plain value, a whole nested object and a single member of a set, all within one
    // edit.
    for (const char* path : {"Caption", "Font", "Anchors.akRight", "Left"})
      ResetPropertyValue(*Page, Initial, *Find("Label1"), path);
  }));
  const std::string written = WritePage(*Page->Root());
  EXPECT_EQ(written.find("Hello"), std::string::npos);
  EXPECT_EQ(written.find("\"Height\": -20"), std::string::npos);
  EXPECT_EQ(written.find("akRight"), std::string::npos);
  // Asks about Anchors as a whole: with akRight taken out, the set equals a fresh label's again.
  for (const char* path : {"Caption", "Font", "Anchors", "Left"})
    EXPECT_FALSE(DiffersFromInitial(*Page, Initial, *Find("Label1"), path)) << path;
}

TEST_F(PropertyRowsTest, ARenameToANameThePageHoldsIsRefusedWithAClearMessage) {
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  // "label2" collides with Label2, so names are compared without regard to case, and the form's
  // own name counts as taken too. The message repeats the name as it was typed.
  for (const char* taken : {"Label2", "label2", "Form1"}) {
    // Emptied each round, so that the count of one below stands for this refusal only.
    Application->ClearMessageBoxLog();
    EXPECT_FALSE(Page->Edit("Rename", [&] { RenameComponent(*Page->Root(), *Find("Label1"), taken); }));
    ASSERT_EQ(Application->MessageBoxLog().size(), 1u) << taken;
    EXPECT_EQ(Application->MessageBoxLog()[0].Text,
              std::string("The page already has a component named ") + taken + "; names must be unique");
    EXPECT_NE(Find("Label1"), nullptr);
  }
  EXPECT_TRUE(Page->Edit("Rename", [&] { RenameComponent(*Page->Root(), *Find("Label1"), "Greeting"); }));
  EXPECT_EQ(Find("Label1"), nullptr);
  EXPECT_NE(WritePage(*Page->Root()).find("\"name\": \"Greeting\""), std::string::npos);
  Application->SetMessageBoxHook(nullptr);
}
