// The inspector's editors driven as a user drives them (typing and Enter,
// a list entry chosen, a box ticked, a dialog accepted): each change is one
// Edit of the page, and the written page shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "designer/Inspector.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

// The values differ on purpose. Both labels have Left 10 but only Label1 has a Caption, so
// selecting both gives one shared value and one that differs. Label1 states no Top, which leaves
// it a row with nothing to reset. The two panels give Circle1's RadioPanel a choice.
const char* const SmallPage = R"({"class": "TForm", "name": "Form1", "properties": {"Width": 400, "Height": 300},
  "children": [
    {"class": "TLabel", "name": "Label1", "properties": {"Left": 10, "Caption": "Hello",
       "Font": {"Height": -20}, "ParentFont": false}},
    {"class": "TLabel", "name": "Label2", "properties": {"Left": 10, "Top": 40}},
    {"class": "TRadioGroup", "name": "Group1", "properties": {"Items": ["One", "Two"], "Columns": 2}},
    {"class": "TRadioPanel", "name": "PanelA"},
    {"class": "TRadioPanel", "name": "PanelB"},
    {"class": "TBoardImage", "name": "Board", "children": [{"class": "TBoardHighlight", "name": "Circle1"}]}
  ]})";

// The properties the written page states for one component.
QJsonObject WrittenProperties(TComponent& Root, const std::string& Name) {
  // A lambda can't call itself by name, so the search is held in a std::function that it captures
  // by reference. It goes depth first through "children" and compares names as written.
  std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& Node) -> QJsonObject {
    if (Node["name"].toString().toStdString() == Name) return Node["properties"].toObject();
    for (const QJsonValue child : Node["children"].toArray()) {
      QJsonObject found = find(child.toObject());
      // An empty result counts as not found and the search goes on. A component that states no
      // properties and a name that isn't on the page therefore both come back as an empty object,
      // so a check that a key is absent would also pass for a misspelt name.
      if (!found.isEmpty()) return found;
    }
    return {};
  };
  // Reads the text WritePage produces, not the live component, so a value left out of the page is
  // missing here too.
  return find(QJsonDocument::fromJson(QByteArray::fromStdString(WritePage(Root))).object());
}

// A null editor or one that isn't a combo box gives no entries at all, while a combo offering only
// the blank choice gives one empty string. The event test depends on that difference.
std::vector<std::string> ComboEntries(QWidget* Editor) {
  auto* combo = qobject_cast<QComboBox*>(Editor);
  std::vector<std::string> entries;
  if (!combo) return entries;
  for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
  return entries;
}

class InspectorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Answers each message box at once, because a refused edit reports itself through
    // Application->MessageBox from inside Edit.
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Open(TFakeDesignPage::PlainForm(), SmallPage);
  }
  void TearDown() override {
    // The inspector was built on *Page, so it goes first.
    Inspector.reset();
    Page.reset();
    Application->SetMessageBoxHook(nullptr);
    TestInput::ProcessEvents();
  }
  void Open(TFakeDesignPage::TRootFactory Factory, const std::string& Text) {
    // Without this reset, assigning Page below would destroy the old page while the old inspector
    // still refers to it.
    Inspector.reset();
    Page = std::make_unique<TFakeDesignPage>(std::move(Factory), Text);
    Inspector = std::make_unique<TInspector>(*Page);
    Inspector->resize(500, 900);
    Inspector->show();
  }
  // Looks the name up in the current root on each call. A rolled-back edit deletes the root and
  // builds another, so a component pointer kept across a refused edit dangles.
  TComponent* Find(const std::string& Name) { return Page->Root()->FindComponent(Name); }
  // Select tells listeners only through Page->Changed, which is unset unless a test sets it, so
  // the inspector is refreshed by hand.
  void SelectNamed(const std::vector<std::string>& Names) {
    std::vector<TComponent*> selection;
    for (const std::string& name : Names) selection.push_back(Find(name));
    Page->Select(selection);
    Inspector->Refresh();
  }
  // Opens the rows above Path, so its editor is on screen.
  QWidget* ShownEditor(const std::string& Path) {
    // Works from the outside in: "Font.Style.fsItalic" expands "Font", then "Font.Style". A path
    // without a dot expands nothing.
    for (std::size_t dot = Path.find('.'); dot != std::string::npos; dot = Path.find('.', dot + 1))
      if (QTreeWidgetItem* item = Inspector->RowItem(Path.substr(0, dot))) item->setExpanded(true);
    TestInput::ProcessEvents();
    return Inspector->Editor(Path);
  }

public:
  // What a user does to an editor (the case table calls these).
  void TypeAndEnter(QWidget* Editor, const QString& Text) {
    // Selecting the old text first makes the typed keys replace it; otherwise "25" would be added
    // to the digits already there. Callers fetch the editor again after an edit instead of reusing
    // the pointer.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(Editor)) spin->selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(Editor)) line->selectAll();
    QTest::keyClicks(Editor, Text);
    QTest::keyClick(Editor, Qt::Key_Return);
    TestInput::ProcessEvents();
  }
  void Choose(QWidget* Editor, const QString& Entry) {
    auto* combo = qobject_cast<QComboBox*>(Editor);
    ASSERT_NE(combo, nullptr);
    // The entry's text must match in full. A failed ASSERT leaves only this helper, so the calling
    // test runs on to its own checks.
    const int index = combo->findText(Entry);
    ASSERT_GE(index, 0) << Entry.toStdString();
    combo->setCurrentIndex(index);
    TestInput::ProcessEvents();
  }
  // Space flips the box, so the outcome depends on where it starts: Visible goes from true to
  // false, and Anchors.akBottom joins akLeft and akTop.
  void Tick(QWidget* Editor) {
    ASSERT_NE(qobject_cast<QCheckBox*>(Editor), nullptr);
    QTest::keyClick(Editor, Qt::Key_Space);
    TestInput::ProcessEvents();
  }

protected:
  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TInspector> Inspector;
};

}  // namespace

TEST_F(InspectorTest, EachKindOfEditorChangesTheComponentInOneEditAndTheWrittenPageShowsIt) {
  // The cases run in order on one page and their edits add up, so a later row sees what earlier
  // rows changed. Path is the row in the grid and Key the place in the written page; they differ
  // for set members, where ticking Font.Style.fsItalic is written as the whole array under
  // Font.Style.
  const struct {
    const char* Component;
    const char* Path;
    std::function<void(InspectorTest&, QWidget*)> Use;
    const char* Key;  // in the written properties; "Font.Height" inside Font
    QJsonValue Written;
  } cases[] = {
      {"Label1", "Left", [](InspectorTest& T, QWidget* E) { T.TypeAndEnter(E, "25"); }, "Left", 25},
      {"Label1", "Caption", [](InspectorTest& T, QWidget* E) { T.TypeAndEnter(E, "World"); }, "Caption", "World"},
      {"Label1", "Visible", [](InspectorTest& T, QWidget* E) { T.Tick(E); }, "Visible", false},
      {"Label1", "Alignment", [](InspectorTest& T, QWidget* E) { T.Choose(E, "taCenter"); }, "Alignment", "taCenter"},
      {"Label1", "Anchors.akBottom", [](InspectorTest& T, QWidget* E) { T.Tick(E); }, "Anchors",
       QJsonArray{"akLeft", "akTop", "akBottom"}},
      {"Label1", "Font.Height", [](InspectorTest& T, QWidget* E) { T.TypeAndEnter(E, "-16"); }, "Font.Height", -16},
      {"Label1", "Font.Color", [](InspectorTest& T, QWidget* E) { T.Choose(E, "clRed"); }, "Font.Color", "clRed"},
      {"Label1", "Font.Style.fsItalic", [](InspectorTest& T, QWidget* E) { T.Tick(E); }, "Font.Style",
       QJsonArray{"fsItalic"}},
      {"Label1", "Color", [](InspectorTest& T, QWidget* E) { T.Choose(E, "clYellow"); }, "Color", "clYellow"},
      {"Circle1", "RadioPanel", [](InspectorTest& T, QWidget* E) { T.Choose(E, "PanelB"); }, "RadioPanel", "PanelB"},
      {"Circle1", "HighlightType", [](InspectorTest& T, QWidget* E) { T.Choose(E, "htOptions"); }, "HighlightType",
       "htOptions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    SelectNamed({c.Component});
    QWidget* editor = ShownEditor(c.Path);
    ASSERT_NE(editor, nullptr);
    const std::size_t editsBefore = Page->Edits.size();
    c.Use(*this, editor);
    // Edits records a description only after the change has gone through, so a rolled-back edit
    // fails here just as a second edit would.
    EXPECT_EQ(Page->Edits.size(), editsBefore + 1);
    EXPECT_EQ(Page->Edits.back(), std::string("Set ") + c.Path);
    const QJsonObject written = WrittenProperties(*Page->Root(), c.Component);
    const std::string key = c.Key;
    const std::size_t dot = key.find('.');
    // Splits at the first dot: "Font.Height" reads "Height" inside the "Font" object, while "Left"
    // is read directly.
    const QJsonValue value = dot == std::string::npos ? written[QString::fromStdString(key)]
                                                      : written[QString::fromStdString(key.substr(0, dot))]
                                                            .toObject()[QString::fromStdString(key.substr(dot + 1))];
    EXPECT_EQ(value, c.Written);
    // The grid shows the new value, in bold.
    ASSERT_NE(Inspector->RowItem(c.Path), nullptr);
    EXPECT_TRUE(Inspector->RowItem(c.Path)->font(0).bold());
  }
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

TEST_F(InspectorTest, TextIsAppliedWhenTheFocusLeavesItAndNotBefore) {
  SelectNamed({"Label1"});
  Inspector->activateWindow();
  // Qt gives keyboard focus only within the active window, so without this wait the focus change
  // below might never reach the caption.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Inspector->isActiveWindow(); }));
  auto* caption = qobject_cast<QLineEdit*>(Inspector->Editor("Caption"));
  caption->setFocus();
  caption->selectAll();
  // No Return is typed, so leaving the field is the only thing that can apply the text.
  QTest::keyClicks(caption, "Bye");
  TestInput::ProcessEvents();
  EXPECT_TRUE(Page->Edits.empty());
  Inspector->Editor("Hint")->setFocus();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Caption"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Caption"], "Bye");
}

TEST_F(InspectorTest, StringListsAreEditedInTheirDialog) {
  SelectNamed({"Group1"});
  auto* button = qobject_cast<QPushButton*>(ShownEditor("Items"));
  ASSERT_NE(button, nullptr);
  // The two escaped bytes are the UTF-8 form of the pilcrow sign, which stands between the lines
  // on the button.
  EXPECT_EQ(button->text().toStdString(), "One \xc2\xb6 Two");
  QTest::mouseClick(button, Qt::LeftButton);
  // The click has already returned with the dialog open, so the dialog must not run an event loop
  // of its own; if it did, the test would hang in the click.
  auto* dialog = Inspector->findChild<QDialog*>("LinesEditor");
  ASSERT_NE(dialog, nullptr);
  auto* lines = dialog->findChild<QPlainTextEdit*>("Lines");
  EXPECT_EQ(lines->toPlainText(), "One\nTwo\n");
  // The newline at the end closes the last line and adds no fourth, empty entry.
  lines->setPlainText("Alpha\nBeta\nGamma\n");
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Items"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Group1")["Items"], (QJsonArray{"Alpha", "Beta", "Gamma"}));
}

TEST_F(InspectorTest, ACustomColourComesFromTheColourDialog) {
  SelectNamed({"Label1"});
  Choose(ShownEditor("Color"), "Custom...");
  auto* dialog = Inspector->findChild<QColorDialog*>("CustomColor");
  ASSERT_NE(dialog, nullptr);
  // Picking "Custom..." only opens the dialog; the edit comes when the dialog is accepted.
  EXPECT_TRUE(Page->Edits.empty());
  dialog->setCurrentColor(QColor(0x30, 0x20, 0x10));
  dialog->accept();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Color"});
  // Red is the lowest byte and blue the third: red 0x30, green 0x20 and blue 0x10 make 0x00102030.
  // With no identifier to write, the page holds the number.
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Color"], 0x00102030);
  EXPECT_EQ(qobject_cast<QComboBox*>(Inspector->Editor("Color"))->currentText(), "0x00102030");
}

TEST_F(InspectorTest, AnIntegerOutsideItsRangeNeverReachesTheSetter) {
  SelectNamed({"Group1"});
  auto* spin = qobject_cast<QSpinBox*>(ShownEditor("Columns"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 16);
  TypeAndEnter(spin, "99");
  // Only the range is checked, because what the spin box makes of the keys "99" is its own affair.
  const std::int64_t columns = std::get<std::int64_t>(*PropertyValue(*Page, *Find("Group1"), "Columns"));
  EXPECT_GE(columns, 1);
  EXPECT_LE(columns, 16);
  TypeAndEnter(Inspector->Editor("Columns"), "0");
  EXPECT_GE(std::get<std::int64_t>(*PropertyValue(*Page, *Find("Group1"), "Columns")), 1);
  // A setter that threw would have been rolled back with a message box, so an empty log shows that
  // none did.
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

TEST_F(InspectorTest, ResetReturnsTheCurrentRowToItsInitialValueInOneEdit) {
  SelectNamed({"Label1"});
  Inspector->Grid()->setCurrentItem(Inspector->RowItem("Top"));
  // Label1 states no Top, so the row already has its initial value.
  EXPECT_FALSE(Inspector->ResetAction()->isEnabled());
  Inspector->Grid()->setCurrentItem(Inspector->RowItem("Caption"));
  ASSERT_TRUE(Inspector->ResetAction()->isEnabled());
  EXPECT_TRUE(Inspector->RowItem("Caption")->font(0).bold());
  Inspector->ResetAction()->trigger();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Reset Caption"});
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "Label1").contains("Caption"));
  EXPECT_FALSE(Inspector->RowItem("Caption")->font(0).bold());
  EXPECT_EQ(Inspector->Grid()->currentItem(), Inspector->RowItem("Caption"));
  // A whole object at once: the written label states no font any more.
  ShownEditor("Font.Height");
  Inspector->Grid()->setCurrentItem(Inspector->RowItem("Font"));
  Inspector->ResetAction()->trigger();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits.back(), "Reset Font");
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "Label1").contains("Font"));
}

TEST_F(InspectorTest, AnEditOfSeveralComponentsAppliesToAllInOneStep) {
  SelectNamed({"Label1", "Label2"});
  // Names are unique on a page, so a shared Name row could not be applied to both.
  EXPECT_EQ(Inspector->RowItem("Name"), nullptr);
  EXPECT_NE(Inspector->RowItem("Alignment"), nullptr);
  EXPECT_EQ(qobject_cast<QSpinBox*>(Inspector->Editor("Left"))->value(), 10);
  // The captions differ, so the editor is blank; that blank stands for no common value and must
  // not be written back.
  EXPECT_EQ(qobject_cast<QLineEdit*>(Inspector->Editor("Caption"))->text(), "");
  TypeAndEnter(Inspector->Editor("Top"), "77");
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Top"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Top"], 77);
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label2")["Top"], 77);
  // Leaving an editor untouched changes nothing.
  QTest::keyClick(Inspector->Editor("Caption"), Qt::Key_Return);
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits.size(), 1u);
  // Indexing this temporary object by a missing key yields a null value, which equals
  // QJsonValue(). A written empty string would not.
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label2")["Caption"], QJsonValue());
}

TEST_F(InspectorTest, ARenameToATakenNameIsRefusedAndTheGridReadsTheRestoredPage) {
  SelectNamed({"Label1"});
  // Kept only to compare addresses, since the refused rename deletes this root. Edit builds the
  // restored root before deleting the old one, so the new root can't have the same address.
  const TComponent* before = Page->Root();
  TypeAndEnter(Inspector->Editor("Name"), "Group1");
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text,
            "The page already has a component named Group1; names must be unique");
  EXPECT_NE(Page->Root(), before);  // the page was read back
  EXPECT_EQ(qobject_cast<QLineEdit*>(Inspector->Editor("Name"))->text(), "Label1");
  TypeAndEnter(Inspector->Editor("Name"), "Greeting");
  // The refused rename left no entry, so this is the only one.
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Rename to Greeting"});
  EXPECT_EQ(Find("Greeting"), Page->Selection().at(0));
}

// A designer refreshes its windows as soon as the page changes, while the
// editor that asked is still in its own handler.
TEST_F(InspectorTest, ARefreshFromInsideTheEditIsSafeAndShowsTheResult) {
  // Edit calls this before it returns, both after a change and after a rollback, when the old
  // components are already deleted.
  Page->Changed = [this] { Inspector->Refresh(); };
  SelectNamed({"Label1"});
  TypeAndEnter(Inspector->Editor("Caption"), "Bye");
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Caption"});
  EXPECT_EQ(qobject_cast<QLineEdit*>(Inspector->Editor("Caption"))->text(), "Bye");
  TypeAndEnter(Inspector->Editor("Name"), "Label2");
  EXPECT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Inspector->Editor("Name"))->text(), "Label1");
  // The rollback goes back to the snapshot taken as the rename began, so the earlier caption edit
  // survives.
  EXPECT_EQ(qobject_cast<QLineEdit*>(Inspector->Editor("Caption"))->text(), "Bye");
}

class BoardInspectorTest : public InspectorTest {
protected:
  // Replaces the base SetUp, so the small page is never opened; the base TearDown still applies.
  void SetUp() override {
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Open(Files.Factory(), Files.EmbeddedPage());
  }
  // Constructed before SetUp runs, so the photograph is in the folder before the first page is
  // read, and the folder outlasts the page that TearDown destroys.
  TBoardPageFiles Files;
};

TEST_F(BoardInspectorTest, ACirclesRadioPanelOffersRadioPanelsOnly) {
  SelectNamed({"InHighlight"});
  EXPECT_EQ(ComboEntries(Inspector->Editor("RadioPanel")),
            (std::vector<std::string>{"", "InPanel", "V3Panel", "ProgPanel", "CalPanel", "PosPanel"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(Inspector->Editor("RadioPanel"))->currentText(), "InPanel");
  SelectNamed({"BoardImage1"});
  EXPECT_EQ(
      ComboEntries(Inspector->Editor("First")),
      (std::vector<std::string>{"", "InHighlight", "ProgHighlight", "V3Highlight", "CalHighlight", "PosHighlight"}));
}

TEST_F(BoardInspectorTest, EventsOfferTheMainFormsHandlersThatFit) {
  SelectNamed({"V3Jumper"});
  // After the blank choice come the handlers whose event type equals OnClick's exactly, sorted by
  // name.
  EXPECT_EQ(ComboEntries(Inspector->Editor("OnClick")),
            (std::vector<std::string>{"", "Exit2Click", "FormCreate", "Howtousethisprogram1Click", "PosRadiosClick",
                                      "TechnicalSupport1Click", "V3JumperClick", "V3RadioClick"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(Inspector->Editor("OnClick"))->currentText(), "V3JumperClick");
  // No published handler has this event's type, which leaves only the blank choice.
  EXPECT_EQ(ComboEntries(Inspector->Editor("OnMouseDown")), std::vector<std::string>{""});
  SelectNamed({"InJumper"});
  EXPECT_FALSE(Inspector->RowItem("OnClick")->font(0).bold());
  Choose(Inspector->Editor("OnClick"), "V3RadioClick");
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set OnClick"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "InJumper")["OnClick"], "V3RadioClick");
  EXPECT_TRUE(Inspector->RowItem("OnClick")->font(0).bold());
  // The blank entry clears the handler, and the key disappears from the written page instead of
  // staying as an empty name.
  Choose(Inspector->Editor("OnClick"), "");
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "InJumper").contains("OnClick"));
}

TEST_F(BoardInspectorTest, ThePhotographsNameIsShownReadOnly) {
  SelectNamed({"BoardImage1"});
  ASSERT_NE(Inspector->RowItem("Picture"), nullptr);
  EXPECT_EQ(Inspector->RowItem("Picture")->text(1), "BoardPhoto.jpg");
  // A read-only row still has its item and text in the grid, but its editor is null.
  EXPECT_EQ(Inspector->Editor("Picture"), nullptr);
  EXPECT_TRUE(Inspector->RowItem("Picture")->font(0).bold());
}
