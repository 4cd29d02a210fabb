// The component tree on the board page: page order and nesting, and the
// selection passed both ways (clicks select on the page, the page's
// selection is shown after a Refresh).
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>

#include "designer/windows/ComponentTree.h"
#include "platform/testing/TestInput.h"
#include "tests/designer/FakeDesignPage.h"

namespace {

class ComponentTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Page = std::make_unique<TFakeDesignPage>(Files.Factory(), Files.EmbeddedPage());
    Tree = std::make_unique<TComponentTree>(*Page);
    Tree->resize(400, 1000);
    Tree->show();
    TestInput::ProcessEvents();
  }
  void TearDown() override {
    // The tree was built on *Page, so it goes first. Events still queued are then handled before
    // the next test.
    Tree.reset();
    Page.reset();
    TestInput::ProcessEvents();
  }
  TComponent* Find(const std::string& Name) { return Page->Root()->FindComponent(Name); }
  // ASSERT_NE returns from this helper only, so after a missing row the calling test still runs on
  // to its own checks.
  void ClickRow(const std::string& Name, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTreeWidgetItem* item = Tree->ItemOf(Find(Name));
    ASSERT_NE(item, nullptr) << Name;
    // Scrolling comes first because visualItemRect gives viewport coordinates, which are of use
    // only for a row in view. The click is sent to the viewport, the widget where item views
    // receive the mouse.
    Tree->scrollToItem(item);
    QTest::mouseClick(Tree->viewport(), Qt::LeftButton, Modifiers, Tree->visualItemRect(item).center());
    TestInput::ProcessEvents();
  }
  // Reads the page's selection, not the tree's, in the order the page keeps it. Tests that do not
  // care about that order sort the names.
  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (TComponent* c : Page->Selection()) names.push_back(c->Name());
    return names;
  }

  // Members are destroyed in reverse order, so Files, from which the page is made, outlives Page
  // and Tree.
  TBoardPageFiles Files;
  std::unique_ptr<TFakeDesignPage> Page;
  std::unique_ptr<TComponentTree> Tree;
};

// Writes an item before its children and indents by two spaces a level, so a flat list of lines
// shows both order and nesting: Label1, two levels below MainForm, gets four spaces.
void Outline(QTreeWidgetItem* Item, int Depth, std::vector<std::string>& Lines) {
  Lines.push_back(std::string(static_cast<std::size_t>(Depth) * 2, ' ') + Item->text(0).toStdString());
  for (int i = 0; i < Item->childCount(); ++i) Outline(Item->child(i), Depth + 1, Lines);
}

}  // namespace

TEST_F(ComponentTreeTest, TheBoardPageInPageOrderNestedByParent) {
  std::vector<std::string> lines;
  ASSERT_EQ(Tree->topLevelItemCount(), 1);
  Outline(Tree->topLevelItem(0), 0, lines);
  const std::vector<std::string> expected = {
      "MainForm: TMainForm",
      "  BoardImage1: TBoardImage",
      "    InHighlight: TBoardHighlight",
      "    ProgHighlight: TBoardHighlight",
      "    V3Highlight: TBoardHighlight",
      "    CalHighlight: TBoardHighlight",
      "    PosHighlight: TBoardHighlight",
      "  InPanel: TRadioPanel",
      "    Label1: TLabel",
      "    InJumper: TTwoJumper",
      "  V3Panel: TRadioPanel",
      "    Label3: TLabel",
      "    V3Jumper: TThreeJumper",
      "    V3Radio0: TRadioButton",
      "    V3Radio1: TRadioButton",
      "  ProgPanel: TRadioPanel",
      "    Label2: TLabel",
      "    ThreeJumper1: TThreeJumper",
      "    Label4: TLabel",
      "    ThreeJumper2: TThreeJumper",
      "    FactoryLabel: TLabel",
      "  CalPanel: TRadioPanel",
      "  PosPanel: TRadioPanel",
      "    PosDips: TDipSwitch",
      "    Label5: TLabel",
      "    Label6: TLabel",
      "    PosRadios: TRadioGroup",
      "  MainMenu1: TMainMenu",
      "    File1: TMenuItem",
      "      Exit2: TMenuItem",
      "    Help1: TMenuItem",
      "      Howtousethisprogram1: TMenuItem",
      "      TechnicalSupport1: TMenuItem",
      "  SetSup: TSetupSupporter",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(ComponentTreeTest, ClicksSelectOnThePageWithCtrlAndShiftAddingToIt) {
  ClickRow("V3Jumper");
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"V3Jumper"});
  ClickRow("Label1", Qt::ControlModifier);
  std::vector<std::string> names = SelectedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Label1", "V3Jumper"}));
  // A plain click drops the two earlier names and sets the start of the range. The Shift click
  // then takes each row from InHighlight to CalHighlight, so PosHighlight, the row after, stays
  // out.
  ClickRow("InHighlight");
  ClickRow("CalHighlight", Qt::ShiftModifier);
  names = SelectedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CalHighlight", "InHighlight", "ProgHighlight", "V3Highlight"}));
}

TEST_F(ComponentTreeTest, RefreshShowsThePagesSelectionOnANewTree) {
  // Selecting on the page directly leaves the tree to catch up at Refresh. The call count is read
  // after this Select, so a later difference could only come from Refresh.
  Page->Select({Find("PosDips"), Find("Exit2")});
  const int selectCalls = Page->SelectCalls;
  Tree->Refresh();
  std::vector<std::string> shown;
  for (QTreeWidgetItem* item : Tree->selectedItems()) shown.push_back(item->text(0).toStdString());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"Exit2: TMenuItem", "PosDips: TDipSwitch"}));
  // Showing the page's selection does not select again.
  EXPECT_EQ(Page->SelectCalls, selectCalls);
  // The current row is that of Exit2, the last component in the page's selection, although it
  // sorts first in the list above.
  EXPECT_EQ(Tree->currentItem(), Tree->ItemOf(Find("Exit2")));
}

// A designer refreshes its windows as soon as the selection changes, while
// the tree is still handling the click.
TEST_F(ComponentTreeTest, ARefreshFromInsideSelectKeepsTheClickedRowsSelected) {
  // The hook refreshes the tree while a click is still being handled. ClickRow asks ItemOf for the
  // row at each click, so no item from before a refresh is used again.
  Page->Changed = [this] { Tree->Refresh(); };
  ClickRow("PosRadios");
  // Ctrl adds to what is selected now, so PosRadios survives only if the refresh during the first
  // click put its selection back. Both the tree's rows and the page's selection are checked, since
  // either could lose it alone.
  ClickRow("Label5", Qt::ControlModifier);
  TestInput::ProcessEvents();
  std::vector<std::string> shown;
  for (QTreeWidgetItem* item : Tree->selectedItems()) shown.push_back(item->text(0).toStdString());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"Label5: TLabel", "PosRadios: TRadioGroup"}));
  std::vector<std::string> names = SelectedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Label5", "PosRadios"}));
}
