// The property grid's editors driven as a user drives them (typing and Enter,
// a list entry chosen, a box ticked, a dialog accepted): each change is one
// Edit of the page, and the written page shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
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

#include "designer/windows/PropertyGrid.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

// Label1 and Label2 agree in Left (10) but differ in Top and Caption, which the test of several
// components needs. The two radio panels give Circle1 something to choose between, and Circle1
// lies inside Board, so searches by name must go deeper than the form's own children.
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
  // Searches depth first; it is a std::function because the lambda calls itself. A node without
  // children yields an empty array, which ends the descent.
  std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& Node) -> QJsonObject {
    if (Node["name"].toString().toStdString() == Name) return Node["properties"].toObject();
    for (const QJsonValue child : Node["children"].toArray()) {
      QJsonObject found = find(child.toObject());
      // An empty object counts as not found and the search goes on. The caller therefore gets the
      // same empty object for an unknown name and for a component that states no properties.
      if (!found.isEmpty()) return found;
    }
    return {};
  };
  // The page is written and parsed again, so the tests compare what would be saved, as JSON
  // values, whatever the layout of the text.
  return find(QJsonDocument::fromJson(QByteArray::fromStdString(WritePage(Root))).object());
}

std::vector<std::string> ComboEntries(QWidget* Editor) {
  auto* combo = qobject_cast<QComboBox*>(Editor);
  std::vector<std::string> entries;
  // No combo box, or no editor at all, gives an empty list, so the comparison in the test fails
  // without a crash.
  if (!combo) return entries;
  for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
  return entries;
}

// Owns one fake page and the grid on it. A test selects components by name, takes an editor by its
// row's path, uses it as a user would, then checks the recorded Edits and the written page. An
// edit can rebuild the rows, so editors and row items are looked up again after each change.
class PropertyGridTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Answers each message box with OK at once, so a refused edit does not wait for a user; the
    // tests read the messages from the log.
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Open(TFakeDesignPage::PlainForm(), SmallPage);
  }
  void TearDown() override {
    PropertyGrid.reset();
    Page.reset();
    // Application is shared beyond this fixture, so the hook is taken out again.
    Application->SetMessageBoxHook(nullptr);
    TestInput::ProcessEvents();
  }
  void Open(TFakeDesignPage::TRootFactory Factory, const std::string& Text) {
    // An older grid must go before the page it was built on is replaced in the next line.
    PropertyGrid.reset();
    Page = std::make_unique<TFakeDesignPage>(std::move(Factory), Text);
    PropertyGrid = std::make_unique<TPropertyGrid>(*Page);
    PropertyGrid->resize(500, 900);
    PropertyGrid->show();
  }
  // Looked up at each call: a refused edit reads the page back with new components, so a pointer
  // kept from before would no longer belong to it.
  TComponent* Find(const std::string& Name) { return Page->Root()->FindComponent(Name); }
  void SelectNamed(const std::vector<std::string>& Names) {
    std::vector<TComponent*> selection;
    for (const std::string& name : Names) selection.push_back(Find(name));
    Page->Select(selection);
    // The grid has to read the new selection before rows or editors are asked for.
    PropertyGrid->Refresh();
  }
  // Opens the rows above Path, so its editor is on screen.
  QWidget* ShownEditor(const std::string& Path) {
    // Expands from the outside in: for "Font.Style.fsItalic" first "Font", then "Font.Style". The
    // last part is the row wanted and is not expanded; a path without a dot expands nothing.
    for (std::size_t dot = Path.find('.'); dot != std::string::npos; dot = Path.find('.', dot + 1))
      if (QTreeWidgetItem* item = PropertyGrid->RowItem(Path.substr(0, dot))) item->setExpanded(true);
    TestInput::ProcessEvents();
    return PropertyGrid->Editor(Path);
  }

public:
  // What a user does to an editor (the case table calls these).
  void TypeAndEnter(QWidget* Editor, const QString& Text) {
    // At most one of the two casts succeeds. Selecting the old content makes "25" replace a 10 and
    // not extend it.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(Editor)) spin->selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(Editor)) line->selectAll();
    QTest::keyClicks(Editor, Text);
    QTest::keyClick(Editor, Qt::Key_Return);
    // Editor may be gone after this, when the edit has rebuilt the grid, so callers fetch it again
    // before further use.
    TestInput::ProcessEvents();
  }
  void Choose(QWidget* Editor, const QString& Entry) {
    auto* combo = qobject_cast<QComboBox*>(Editor);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(Entry);
    // The assertions end only this helper; in the case table the missing edit then shows in the
    // count that follows.
    ASSERT_GE(index, 0) << Entry.toStdString();
    combo->setCurrentIndex(index);
    TestInput::ProcessEvents();
  }
  void Tick(QWidget* Editor) {
    ASSERT_NE(qobject_cast<QCheckBox*>(Editor), nullptr);
    // Space toggles the box, so the result depends on the state before: Visible goes from true to
    // false, fsItalic from out of the set to in it.
    QTest::keyClick(Editor, Qt::Key_Space);
    TestInput::ProcessEvents();
  }

protected:
  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TPropertyGrid> PropertyGrid;
};

}  // namespace

TEST_F(PropertyGridTest, EachKindOfEditorChangesTheComponentInOneEditAndTheWrittenPageShowsIt) {
  // One row per kind of editor. Path is the grid row that is used, Key the place in the written
  // page. They differ for a member of a set: the row "Anchors.akBottom" is ticked, but the whole
  // array "Anchors" is written, with akLeft and akTop that were already in it.
  const struct {
    const char* Component;
    const char* Path;
    std::function<void(PropertyGridTest&, QWidget*)> Use;
    const char* Key;  // in the written properties; "Font.Height" inside Font
    QJsonValue Written;
  } cases[] = {
      {"Label1", "Left", [](PropertyGridTest& T, QWidget* E) { T.TypeAndEnter(E, "25"); }, "Left", 25},
      {"Label1", "Caption", [](PropertyGridTest& T, QWidget* E) { T.TypeAndEnter(E, "World"); }, "Caption", "World"},
      {"Label1", "Visible", [](PropertyGridTest& T, QWidget* E) { T.Tick(E); }, "Visible", false},
      {"Label1", "Alignment", [](PropertyGridTest& T, QWidget* E) { T.Choose(E, "taCenter"); }, "Alignment",
       "taCenter"},
      {"Label1", "Anchors.akBottom", [](PropertyGridTest& T, QWidget* E) { T.Tick(E); }, "Anchors",
       QJsonArray{"akLeft", "akTop", "akBottom"}},
      {"Label1", "Font.Height", [](PropertyGridTest& T, QWidget* E) { T.TypeAndEnter(E, "-16"); }, "Font.Height", -16},
      {"Label1", "Font.Color", [](PropertyGridTest& T, QWidget* E) { T.Choose(E, "clRed"); }, "Font.Color", "clRed"},
      {"Label1", "Font.Style.fsItalic", [](PropertyGridTest& T, QWidget* E) { T.Tick(E); }, "Font.Style",
       QJsonArray{"fsItalic"}},
      {"Label1", "Color", [](PropertyGridTest& T, QWidget* E) { T.Choose(E, "clYellow"); }, "Color", "clYellow"},
      {"Circle1", "RadioPanel", [](PropertyGridTest& T, QWidget* E) { T.Choose(E, "PanelB"); }, "RadioPanel", "PanelB"},
      {"Circle1", "HighlightType", [](PropertyGridTest& T, QWidget* E) { T.Choose(E, "htOptions"); }, "HighlightType",
       "htOptions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    SelectNamed({c.Component});
    QWidget* editor = ShownEditor(c.Path);
    ASSERT_NE(editor, nullptr);
    // The cases share one page and their edits add up, so each counts from where the last one
    // ended.
    const std::size_t editsBefore = Page->Edits.size();
    c.Use(*this, editor);
    EXPECT_EQ(Page->Edits.size(), editsBefore + 1);
    EXPECT_EQ(Page->Edits.back(), std::string("Set ") + c.Path);
    const QJsonObject written = WrittenProperties(*Page->Root(), c.Component);
    const std::string key = c.Key;
    // A key has at most one dot: "Font.Height" is looked up as "Height" inside the object "Font",
    // while "Left" is taken directly.
    const std::size_t dot = key.find('.');
    const QJsonValue value = dot == std::string::npos ? written[QString::fromStdString(key)]
                                                      : written[QString::fromStdString(key.substr(0, dot))]
                                                            .toObject()[QString::fromStdString(key.substr(dot + 1))];
    EXPECT_EQ(value, c.Written);
    // The grid shows the new value, in bold.
    ASSERT_NE(PropertyGrid->RowItem(c.Path), nullptr);
    // Column 0 holds the property's name; bold there marks a value that the page states. The item
    // is fetched after the edit, not before.
    EXPECT_TRUE(PropertyGrid->RowItem(c.Path)->font(0).bold());
  }
  // No case was answered with a message, so no edit was refused along the way.
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

TEST_F(PropertyGridTest, TextIsAppliedWhenTheFocusLeavesItAndNotBefore) {
  SelectNamed({"Label1"});
  PropertyGrid->activateWindow();
  // Focus moves between widgets only in the active window, and activation can take a while, so the
  // test waits for it.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return PropertyGrid->isActiveWindow(); }));
  auto* caption = qobject_cast<QLineEdit*>(PropertyGrid->Editor("Caption"));
  caption->setFocus();
  caption->selectAll();
  QTest::keyClicks(caption, "Bye");
  TestInput::ProcessEvents();
  // Without Enter or a change of focus the typed text stays in the editor.
  EXPECT_TRUE(Page->Edits.empty());
  // Moving the focus to another row is what applies the text. The caption pointer is not used
  // after this, as the edit may have replaced that editor.
  PropertyGrid->Editor("Hint")->setFocus();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Caption"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Caption"], "Bye");
}

// Typing goes on in the row the keyboard is in after the grid reads the
// page again: Enter keeps it in the row just applied, a click into the next
// row moves it there; the text there is chosen, to be typed over.
TEST_F(PropertyGridTest, TheKeyboardStaysInItsRowWhenAnEditRebuildsTheGrid) {
  SelectNamed({"Label1"});
  PropertyGrid->activateWindow();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return PropertyGrid->isActiveWindow(); }));
  // Types into whatever has the focus and selects nothing itself. "Again" can only replace "Bye"
  // if the rebuilt grid has selected the text.
  const auto typeInto = [](const QString& Text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), Text);
  };
  // Asks the grid for the current editor each time, so it holds only when the focus is in the new
  // editor of the row and not in one left from before.
  const auto focusIn = [&](const std::string& Path) {
    QWidget* editor = PropertyGrid->Editor(Path);
    return editor && QApplication::focusWidget() == editor;
  };
  QTest::mouseClick(PropertyGrid->Editor("Caption"), Qt::LeftButton);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return focusIn("Caption"); }));
  TestInput::ProcessEvents();
  typeInto("Bye");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Caption"});
  EXPECT_TRUE(focusIn("Caption")) << "Enter took the keyboard out of the row";
  // A click into the next text applies the first and takes the keyboard along.
  typeInto("Again");
  // The click takes the focus from Caption, which applies "Again" and rebuilds the grid while the
  // click is still on its way to Hint.
  QTest::mouseClick(PropertyGrid->Editor("Hint"), Qt::LeftButton);
  TestInput::ProcessEvents();
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Caption"].toString().toStdString(), "Again");
  EXPECT_TRUE(focusIn("Hint")) << "the click into Hint lost the keyboard when the grid was rebuilt";
  typeInto("tip");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  TestInput::ProcessEvents();
  // Three texts entered, three edits: losing the focus after Enter adds no second edit of the same
  // text.
  EXPECT_EQ(Page->Edits, (std::vector<std::string>{"Set Caption", "Set Caption", "Set Hint"}));
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Hint"].toString().toStdString(), "tip");
}

TEST_F(PropertyGridTest, StringListsAreEditedInTheirDialog) {
  SelectNamed({"Group1"});
  auto* button = qobject_cast<QPushButton*>(ShownEditor("Items"));
  ASSERT_NE(button, nullptr);
  // The two bytes are the UTF-8 form of the pilcrow sign, which stands between the items on the
  // button.
  EXPECT_EQ(button->text().toStdString(), "One \xc2\xb6 Two");
  QTest::mouseClick(button, Qt::LeftButton);
  // The click returns with the dialog still open, so the test can find and fill it; a dialog that
  // ran its own loop inside the click would block here.
  auto* dialog = PropertyGrid->findChild<QDialog*>("LinesEditor");
  ASSERT_NE(dialog, nullptr);
  auto* lines = dialog->findChild<QPlainTextEdit*>("Lines");
  // The last item ends in a line break as well. On the way back that break adds no empty item: the
  // three lines set below become exactly three items.
  EXPECT_EQ(lines->toPlainText(), "One\nTwo\n");
  lines->setPlainText("Alpha\nBeta\nGamma\n");
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Items"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Group1")["Items"], (QJsonArray{"Alpha", "Beta", "Gamma"}));
}

TEST_F(PropertyGridTest, ACustomColourComesFromTheColourDialog) {
  SelectNamed({"Label1"});
  Choose(ShownEditor("Color"), "Custom...");
  auto* dialog = PropertyGrid->findChild<QColorDialog*>("CustomColor");
  ASSERT_NE(dialog, nullptr);
  // Choosing "Custom..." only opens the dialog; the edit comes when it is accepted.
  EXPECT_TRUE(Page->Edits.empty());
  dialog->setCurrentColor(QColor(0x30, 0x20, 0x10));
  dialog->accept();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Color"});
  // QColor takes red, green, blue, while the written number has blue in the highest of its three
  // bytes: red 0x30, green 0x20 and blue 0x10 become 0x00102030. It is written as a number, where
  // a named colour such as clRed is written by its name.
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Color"], 0x00102030);
  EXPECT_EQ(qobject_cast<QComboBox*>(PropertyGrid->Editor("Color"))->currentText(), "0x00102030");
}

TEST_F(PropertyGridTest, AnIntegerOutsideItsRangeNeverReachesTheSetter) {
  SelectNamed({"Group1"});
  auto* spin = qobject_cast<QSpinBox*>(ShownEditor("Columns"));
  ASSERT_NE(spin, nullptr);
  // The editor carries the property's own limits, so a wrong number is stopped before the
  // component sees it.
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 16);
  TypeAndEnter(spin, "99");
  // Read from the component and not from the editor. Which number is left of "99" is up to the
  // spin box; the test asks only that it lies from 1 to 16.
  const std::int64_t columns = std::get<std::int64_t>(*PropertyValue(*Page, *Find("Group1"), "Columns"));
  EXPECT_GE(columns, 1);
  EXPECT_LE(columns, 16);
  TypeAndEnter(PropertyGrid->Editor("Columns"), "0");
  EXPECT_GE(std::get<std::int64_t>(*PropertyValue(*Page, *Find("Group1"), "Columns")), 1);
  // An empty log shows that the numbers were stopped in the editor, with no message to the user.
  EXPECT_TRUE(Application->MessageBoxLog().empty());
}

TEST_F(PropertyGridTest, ResetReturnsTheCurrentRowToItsInitialValueInOneEdit) {
  SelectNamed({"Label1"});
  PropertyGrid->Grid()->setCurrentItem(PropertyGrid->RowItem("Top"));
  // Label1 states no Top, so there is nothing to reset.
  EXPECT_FALSE(PropertyGrid->ResetAction()->isEnabled());
  PropertyGrid->Grid()->setCurrentItem(PropertyGrid->RowItem("Caption"));
  ASSERT_TRUE(PropertyGrid->ResetAction()->isEnabled());
  EXPECT_TRUE(PropertyGrid->RowItem("Caption")->font(0).bold());
  PropertyGrid->ResetAction()->trigger();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Reset Caption"});
  // Resetting takes the key out of the written page; it does not write an empty caption.
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "Label1").contains("Caption"));
  EXPECT_FALSE(PropertyGrid->RowItem("Caption")->font(0).bold());
  // The current row survives the rebuild, so the keyboard and a further Reset stay with the same
  // property.
  EXPECT_EQ(PropertyGrid->Grid()->currentItem(), PropertyGrid->RowItem("Caption"));
  // A whole object at once: the written label states no font any more.
  ShownEditor("Font.Height");
  PropertyGrid->Grid()->setCurrentItem(PropertyGrid->RowItem("Font"));
  PropertyGrid->ResetAction()->trigger();
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits.back(), "Reset Font");
  // The page gave Font as an object with a Height; resetting the parent row removes the object
  // with all it holds.
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "Label1").contains("Font"));
}

TEST_F(PropertyGridTest, AnEditOfSeveralComponentsAppliesToAllInOneStep) {
  SelectNamed({"Label1", "Label2"});
  // Names must be unique, so a selection of several has no Name row, while properties they share,
  // such as Alignment, stay.
  EXPECT_EQ(PropertyGrid->RowItem("Name"), nullptr);
  EXPECT_NE(PropertyGrid->RowItem("Alignment"), nullptr);
  EXPECT_EQ(qobject_cast<QSpinBox*>(PropertyGrid->Editor("Left"))->value(), 10);
  // Value and text are both checked, because a spin box always has a value, even where its text is
  // shown empty.
  EXPECT_EQ(qobject_cast<QSpinBox*>(PropertyGrid->Editor("Left"))->text(), "10");
  // Label1 says "Hello" and Label2 has no caption, so the shared row shows neither.
  EXPECT_EQ(qobject_cast<QLineEdit*>(PropertyGrid->Editor("Caption"))->text(), "");
  // Where they disagree a number shows empty, also after the focus came and went.
  auto* top = qobject_cast<QSpinBox*>(PropertyGrid->Editor("Top"));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->text(), "");
  // A spin box can write its number back into an empty text when it loses the focus. That would
  // look like a value common to both labels, so the focus is sent in and out on purpose.
  top->setFocus();
  PropertyGrid->Editor("Left")->setFocus();
  TestInput::ProcessEvents();
  EXPECT_EQ(top->text(), "");
  EXPECT_TRUE(Page->Edits.empty());
  TypeAndEnter(PropertyGrid->Editor("Top"), "77");
  // One edit covers both labels, so one undo step would take back both.
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Top"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Top"], 77);
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label2")["Top"], 77);
  // Leaving an editor untouched changes nothing.
  QTest::keyClick(PropertyGrid->Editor("Caption"), Qt::Key_Return);
  TestInput::ProcessEvents();
  EXPECT_EQ(Page->Edits.size(), 1u);
  // A default QJsonValue matches a key the page does not state. Had the empty editor been applied,
  // the caption would be a string and the comparison would fail.
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label2")["Caption"], QJsonValue());
  // A value typed into an empty number that happens to be the box's own
  // (0) is set all the same.
  SelectNamed({"Label1", "Label2"});
  // Label2 moves to 30 while Label1 stays at 10, so Left now disagrees and its editor shows empty.
  // The change bypasses the grid, hence the Refresh after it.
  ASSERT_TRUE(Page->Edit("Set Left", [&] { dynamic_cast<TControl*>(Find("Label2"))->SetLeft(30); }));
  PropertyGrid->Refresh();
  ASSERT_EQ(qobject_cast<QSpinBox*>(PropertyGrid->Editor("Left"))->text(), "");
  TypeAndEnter(PropertyGrid->Editor("Left"), "0");
  EXPECT_EQ(Page->Edits.back(), "Set Left");
  // Zero is the initial Left and is not written, so a missing key on both labels shows that the 0
  // was applied: before, they stood at 10 and 30.
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label1")["Left"], QJsonValue());
  EXPECT_EQ(WrittenProperties(*Page->Root(), "Label2")["Left"], QJsonValue());
}

TEST_F(PropertyGridTest, ARenameToATakenNameIsRefusedAndTheGridReadsTheRestoredPage) {
  SelectNamed({"Label1"});
  // Kept only to compare addresses below; it is not to be followed once the page has been read
  // back.
  const TComponent* before = Page->Root();
  TypeAndEnter(PropertyGrid->Editor("Name"), "Group1");
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text,
            "The page already has a component named Group1; names must be unique");
  EXPECT_NE(Page->Root(), before);  // the page was read back
  EXPECT_EQ(qobject_cast<QLineEdit*>(PropertyGrid->Editor("Name"))->text(), "Label1");
  TypeAndEnter(PropertyGrid->Editor("Name"), "Greeting");
  // The refused rename is not in the list; only the accepted one counts as an edit.
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Rename to Greeting"});
  // The renamed component is still the selected one, found under its new name.
  EXPECT_EQ(Find("Greeting"), Page->Selection().at(0));
}

// A designer refreshes its windows as soon as the page changes, while the
// editor that asked is still in its own handler.
TEST_F(PropertyGridTest, ARefreshFromInsideTheEditIsSafeAndShowsTheResult) {
  // The grid is rebuilt while the edit that its own editor started is still running, so the
  // handler must not touch that editor afterwards.
  Page->Changed = [this] { PropertyGrid->Refresh(); };
  SelectNamed({"Label1"});
  TypeAndEnter(PropertyGrid->Editor("Caption"), "Bye");
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set Caption"});
  EXPECT_EQ(qobject_cast<QLineEdit*>(PropertyGrid->Editor("Caption"))->text(), "Bye");
  TypeAndEnter(PropertyGrid->Editor("Name"), "Label2");
  EXPECT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(qobject_cast<QLineEdit*>(PropertyGrid->Editor("Name"))->text(), "Label1");
  // The refused rename restores the page as it was just before, with the caption edited earlier,
  // and not as it was first opened.
  EXPECT_EQ(qobject_cast<QLineEdit*>(PropertyGrid->Editor("Caption"))->text(), "Bye");
}

class BoardPropertyGridTest : public PropertyGridTest {
protected:
  // Replaces the base SetUp without calling it, so the hook is set here again; the base TearDown
  // still runs and removes it.
  void SetUp() override {
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Open(Files.Factory(), Files.EmbeddedPage());
  }
  TBoardPageFiles Files;
};

TEST_F(BoardPropertyGridTest, ACirclesRadioPanelOffersRadioPanelsOnly) {
  SelectNamed({"InHighlight"});
  // The first, empty entry stands for no component. The others are filtered by what the property
  // can refer to: radio panels here, highlights for the image's First below.
  EXPECT_EQ(ComboEntries(PropertyGrid->Editor("RadioPanel")),
            (std::vector<std::string>{"", "InPanel", "V3Panel", "ProgPanel", "CalPanel", "PosPanel"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(PropertyGrid->Editor("RadioPanel"))->currentText(), "InPanel");
  SelectNamed({"BoardImage1"});
  EXPECT_EQ(
      ComboEntries(PropertyGrid->Editor("First")),
      (std::vector<std::string>{"", "InHighlight", "ProgHighlight", "V3Highlight", "CalHighlight", "PosHighlight"}));
}

TEST_F(BoardPropertyGridTest, EventsOfferTheMainFormsHandlersThatFit) {
  SelectNamed({"V3Jumper"});
  EXPECT_EQ(ComboEntries(PropertyGrid->Editor("OnClick")),
            (std::vector<std::string>{"", "Exit2Click", "FormCreate", "Howtousethisprogram1Click", "PosRadiosClick",
                                      "TechnicalSupport1Click", "V3JumperClick", "V3RadioClick"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(PropertyGrid->Editor("OnClick"))->currentText(), "V3JumperClick");
  // None of the form's handlers fits this event, so only the empty entry is left.
  EXPECT_EQ(ComboEntries(PropertyGrid->Editor("OnMouseDown")), std::vector<std::string>{""});
  SelectNamed({"InJumper"});
  // Not bold at first, so the bold after the choice must come from the new handler.
  EXPECT_FALSE(PropertyGrid->RowItem("OnClick")->font(0).bold());
  Choose(PropertyGrid->Editor("OnClick"), "V3RadioClick");
  EXPECT_EQ(Page->Edits, std::vector<std::string>{"Set OnClick"});
  EXPECT_EQ(WrittenProperties(*Page->Root(), "InJumper")["OnClick"], "V3RadioClick");
  EXPECT_TRUE(PropertyGrid->RowItem("OnClick")->font(0).bold());
  Choose(PropertyGrid->Editor("OnClick"), "");
  // Choosing the empty entry removes the key; no empty handler name is written.
  EXPECT_FALSE(WrittenProperties(*Page->Root(), "InJumper").contains("OnClick"));
}

// The photograph's name on a button that chooses another (driven with the
// designer's document in PictureRowTest).
TEST_F(BoardPropertyGridTest, ThePhotographsNameIsShownOnAButtonThatChoosesAnother) {
  SelectNamed({"BoardImage1"});
  ASSERT_NE(PropertyGrid->RowItem("Picture"), nullptr);
  // The row's text is the bare file name; the button adds dots to it, as it opens a dialog.
  EXPECT_EQ(PropertyGrid->RowItem("Picture")->text(1), "BoardPhoto.jpg");
  auto* button = qobject_cast<QPushButton*>(PropertyGrid->Editor("Picture"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "BoardPhoto.jpg...");
  EXPECT_TRUE(PropertyGrid->RowItem("Picture")->font(0).bold());
}
