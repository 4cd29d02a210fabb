// The property grid's groups and filter box, and a click into a number or
// text cell selecting its text.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "designer/document/PropertyGroups.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

// Checks how property rows are sorted into groups and matched against a filter, first on the bare
// functions and then through a grid that is really shown. The first test feeds made-up rows and
// paths to PropertyGroupOf and PathMatches and needs no page. The grid tests share a fixture that
// builds a fake page, puts a grid over it, selects Label1 and refreshes. From there they find rows
// and editors by property path, act on them with simulated keys and clicks, and read the widget
// state.
TEST(PropertyGroups, EachRowFallsIntoItsGroup) {
  TPropInfo event;
  event.Name = "OnClick";
  event.Kind = TPropKind::Event;
  TPropInfo plain;
  plain.Name = "Plain";
  struct TCase {
    std::string Path;
    const TPropInfo* Info;
    TPropertyGroup Expected;
  };
  // The Name case passes a null Info, so grouping must work without one. A dotted path goes where
  // its first part belongs: Anchors.akTop lands in position and size, Font.Height in appearance.
  for (const TCase& c :
       {TCase{"Name", nullptr, TPropertyGroup::Own}, TCase{"Caption", &plain, TPropertyGroup::Own},
        TCase{"JumperState", &plain, TPropertyGroup::Own}, TCase{"Left", &plain, TPropertyGroup::PositionAndSize},
        TCase{"Anchors.akTop", &plain, TPropertyGroup::PositionAndSize},
        TCase{"Font.Height", &plain, TPropertyGroup::Appearance}, TCase{"Color", &plain, TPropertyGroup::Appearance},
        TCase{"Enabled", &plain, TPropertyGroup::Behaviour}, TCase{"TabOrder", &plain, TPropertyGroup::Behaviour},
        TCase{"OnClick", &event, TPropertyGroup::Events}}) {
    SCOPED_TRACE(c.Path);
    TPropertyRow row;
    row.Path = c.Path;
    row.Info = c.Info;
    EXPECT_EQ(PropertyGroupOf(row), c.Expected);
  }
  struct TMatch {
    const char* Path;
    const char* Filter;
    bool Expected;
  };
  // The filter may match any part of the dotted path and ignores case: "HEIGHT" finds Font.Height.
  // An empty filter matches, so Left is shown when nothing is typed.
  for (const TMatch c : {TMatch{"Font.Height", "font", true}, TMatch{"Font.Height", "HEIGHT", true},
                         TMatch{"Left", "", true}, TMatch{"Left", "top", false}}) {
    SCOPED_TRACE(std::string(c.Path) + " / " + c.Filter);
    EXPECT_EQ(PathMatches(c.Path, c.Filter), c.Expected);
  }
}

namespace {
const char* const SmallPage = R"({"class": "TForm", "name": "Form1", "properties": {"Width": 400, "Height": 300},
  "children": [{"class": "TLabel", "name": "Label1", "properties": {"Left": 10, "Caption": "Hello"}}]})";

class PropertyGroupsGridTest : public ::testing::Test {
protected:
  void SetUp() override {
    Page = std::make_unique<TFakeDesignPage>(TFakeDesignPage::PlainForm(), SmallPage);
    Grid = std::make_unique<TPropertyGrid>(*Page);
    Grid->resize(300, 900);
    Grid->show();
    Page->Select({Page->Root()->FindComponent("Label1")});
    Grid->Refresh();
    TestInput::ProcessEvents();
  }
  void TearDown() override {
    // The grid was built on a reference to the page, so it has to go first.
    Grid.reset();
    Page.reset();
    TestInput::ProcessEvents();
  }
  // Texts of the top-level items that are not hidden, in display order, so the result changes with
  // the filter.
  std::vector<std::string> ShownTopLevel() const {
    std::vector<std::string> shown;
    for (int i = 0; i < Grid->Grid()->topLevelItemCount(); ++i)
      if (!Grid->Grid()->topLevelItem(i)->isHidden())
        shown.push_back(Grid->Grid()->topLevelItem(i)->text(0).toStdString());
    return shown;
  }
  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TPropertyGrid> Grid;
};
}  // namespace

TEST_F(PropertyGroupsGridTest, RowsSitInGroupsAndTheFilterShowsTheMatches) {
  EXPECT_EQ(ShownTopLevel(),
            (std::vector<std::string>{"Properties", "Position and size", "Appearance", "Behaviour", "Events"}));
  ASSERT_NE(Grid->RowItem("Left"), nullptr);
  EXPECT_EQ(Grid->RowItem("Left")->parent()->text(0), "Position and size");
  EXPECT_EQ(Grid->RowItem("Caption")->parent()->text(0), "Properties");
  // Font.Height hangs under the Font row rather than directly under its group.
  EXPECT_EQ(Grid->RowItem("Font.Height")->parent(), Grid->RowItem("Font"));
  QTest::keyClicks(Grid->Filter(), "heig");
  EXPECT_EQ(ShownTopLevel(), (std::vector<std::string>{"Position and size", "Appearance"}));
  EXPECT_FALSE(Grid->RowItem("Height")->isHidden());
  EXPECT_TRUE(Grid->RowItem("Width")->isHidden());
  // "Font" does not contain "heig" itself; it stays visible and is opened because its child
  // Font.Height matches, while the sibling Font.Name is hidden.
  EXPECT_FALSE(Grid->RowItem("Font")->isHidden());
  EXPECT_TRUE(Grid->RowItem("Font")->isExpanded());
  EXPECT_FALSE(Grid->RowItem("Font.Height")->isHidden());
  EXPECT_TRUE(Grid->RowItem("Font.Name")->isHidden());
  // Kept across a rebuild after a change; cleared, everything is back.
  Grid->Refresh();
  EXPECT_TRUE(Grid->RowItem("Width")->isHidden());
  Grid->Filter()->clear();
  EXPECT_FALSE(Grid->RowItem("Width")->isHidden());
  EXPECT_EQ(ShownTopLevel().size(), 5u);
}

TEST_F(PropertyGroupsGridTest, AClickIntoANumberOrTextCellSelectsItsText) {
  for (const char* path : {"Left", "Caption"}) {
    SCOPED_TRACE(path);
    QWidget* editor = Grid->Editor(path);
    ASSERT_NE(editor, nullptr);
    QLineEdit* line = qobject_cast<QLineEdit*>(editor);
    // A number cell's editor is a spin box, for which the first cast gives null; the text then
    // sits in the line edit inside it.
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) line = spin->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // A plain click near the left edge would only place the cursor there, so a full selection has
    // to come from the grid.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, line->height() / 2));
    TestInput::ProcessEvents();
    EXPECT_TRUE(line->hasFocus());
    EXPECT_EQ(line->selectedText(), line->text());
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(line->text().isEmpty());
  }
  // After an edit the grid has not scrolled sideways.
  QWidget* left = Grid->Editor("Left");
  QTest::keyClicks(left, "24");
  QTest::keyClick(left, Qt::Key_Return);
  TestInput::ProcessEvents();
  EXPECT_EQ(Grid->Grid()->horizontalScrollBar()->value(), 0);
}
