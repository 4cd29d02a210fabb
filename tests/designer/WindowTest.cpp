// The designer's main window: its title, its commands and the question
// before changes are lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>

#include "DesignerFixture.h"
#include "designer/document/RecoveryCopy.h"
#include "designer/windows/ComponentTree.h"
#include "designer/windows/DesignerWindow.h"
#include "designer/windows/PropertyGrid.h"

class WindowTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    // The window has a document of its own.
    Designer.reset();
    Document.reset();
    Window = std::make_unique<TDesignerWindow>();
    Window->show();
  }
  void TearDown() override {
    Window.reset();
    DesignerTest::TearDown();
  }
  std::unique_ptr<TDesignerWindow> Window;
};

TEST_F(WindowTest, TheTitleNamesThePageAndMarksItsChanges) {
  EXPECT_EQ(Window->windowTitle(), "Settings Designer");
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  EXPECT_EQ(Window->windowTitle(), "BoardPage.json[*] - Settings Designer");
  EXPECT_FALSE(Window->isWindowModified());
  EXPECT_FALSE(Window->Command("undo")->isEnabled());
  TDesignDocument& document = Window->Document();
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.MoveSelection(8, 0);
  EXPECT_TRUE(Window->isWindowModified());
  EXPECT_TRUE(Window->Command("undo")->isEnabled());
  EXPECT_EQ(Window->Command("undo")->text(), "&Undo Move");
  Window->Command("undo")->trigger();
  EXPECT_FALSE(Window->isWindowModified());
  EXPECT_EQ(Window->Command("redo")->text(), "&Redo Move");
}

TEST_F(WindowTest, ThePaletteChoosesTheClassTheNextClickAdds) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  QListWidget* palette = Window->Palette();
  const std::vector<std::string> classes = TDesignDocument::CreatableClasses();
  ASSERT_EQ(palette->count(), static_cast<int>(classes.size()) + 1);
  EXPECT_EQ(palette->currentRow(), 0);
  const QList<QListWidgetItem*> found = palette->findItems("DipSwitch", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  palette->setCurrentItem(found.front());
  EXPECT_EQ(Window->FormDesigner().ClassToAdd(), "TDipSwitch");
  TForm* form = Window->Document().RootForm();
  TestInput::Click(form->ClientToScreen({16, 16}));
  EXPECT_NE(Window->Document().Root()->FindComponent("DipSwitch1"), nullptr);
  // Back to choosing.
  EXPECT_EQ(palette->currentRow(), 0);
  EXPECT_TRUE(Window->FormDesigner().ClassToAdd().empty());
  EXPECT_TRUE(Window->isWindowModified());
}

// Closing with changes asks first: Cancel keeps the window and the page,
// No closes without saving.
TEST_F(WindowTest, ClosingWithChangesAsksToSave) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.DeleteSelection();
  Answer = IDCANCEL;
  EXPECT_FALSE(Window->close());
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "Save the changes to BoardPage.json?");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_NE(document.Root(), nullptr);
  Answer = IDNO;
  EXPECT_TRUE(Window->close());
  EXPECT_EQ(document.Root(), nullptr);
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
}

TEST_F(WindowTest, ClosingWithChangesSavesThemOnYes) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.DeleteSelection();
  const std::string changed = document.PageText();
  Answer = IDYES;
  EXPECT_TRUE(Window->close());
  EXPECT_EQ(ReadText(BoardPage), changed);
}

TEST_F(WindowTest, APageThatCannotBeReadIsReported) {
  const std::filesystem::path broken = Scratch.Path() / "Broken.json";
  WriteText(broken, "{");
  EXPECT_FALSE(Window->OpenPage(broken));
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text.rfind("Page error at line 1", 0), 0u);
  EXPECT_EQ(Window->Document().Root(), nullptr);
}

// Copy and paste go through the clipboard as page text.
TEST_F(WindowTest, CopyAndPasteGoThroughTheClipboard) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  document.Select({document.Root()->FindComponent("V3Jumper")});
  EXPECT_TRUE(Window->Command("copy")->isEnabled());
  Window->Command("copy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), document.CopySelection());
  Window->Command("paste")->trigger();
  TComponent* pasted = document.Root()->FindComponent("V3Jumper1");
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(dynamic_cast<TControl*>(pasted)->Parent(), document.Root()->FindComponent("V3Panel"));
  EXPECT_EQ(document.Selection(), std::vector<TComponent*>{pasted});
  Window->Command("cut")->trigger();
  EXPECT_EQ(document.Root()->FindComponent("V3Jumper1"), nullptr);
  EXPECT_NE(QApplication::clipboard()->text().toStdString().find("\"V3Jumper1\""), std::string::npos);
  EXPECT_FALSE(Window->Command("cut")->isEnabled());
}

// The side windows follow the document: a component chosen in the tree is
// the one the property grid shows, and a link set in the property grid meets the
// circle's own check (a panel another circle already holds is refused, in
// the platform's message box) or becomes one undo step.
TEST_F(WindowTest, TheTreeChoosesWhatThePropertyGridShowsAndChanges) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  auto* circle = dynamic_cast<TBoardHighlight*>(document.Root()->FindComponent("InHighlight"));
  ASSERT_NE(circle, nullptr);
  QTreeWidget& tree = Window->ComponentTree();
  const QList<QTreeWidgetItem*> rows = tree.findItems("InHighlight: TBoardHighlight", Qt::MatchRecursive);
  ASSERT_EQ(rows.size(), 1);
  tree.setCurrentItem(rows.front());
  TestInput::ProcessEvents();
  ASSERT_EQ(document.Selection(), std::vector<TComponent*>{circle});
  TPropertyGrid& grid = Window->PropertyGrid();
  ASSERT_NE(grid.RowItem("Name"), nullptr);
  EXPECT_EQ(grid.RowItem("Name")->text(1), "InHighlight");
  auto* links = qobject_cast<QComboBox*>(grid.Editor("RadioPanel"));
  ASSERT_NE(links, nullptr);

  // PosPanel belongs to PosHighlight, whose title differs.
  Application->ClearMessageBoxLog();
  links->setCurrentIndex(links->findText("PosPanel"));
  TestInput::ProcessEvents();
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog().front().Text, "PosPanel has already been assigned to PosHighlight.");
  EXPECT_EQ(circle->RadioPanel()->Name(), "InPanel");

  // No panel at all is a change of its own, undone in one step.
  links = qobject_cast<QComboBox*>(grid.Editor("RadioPanel"));
  ASSERT_NE(links, nullptr);
  links->setCurrentIndex(links->findText(""));
  TestInput::ProcessEvents();
  circle = dynamic_cast<TBoardHighlight*>(document.Root()->FindComponent("InHighlight"));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->RadioPanel(), nullptr);
  EXPECT_TRUE(Window->isWindowModified());
  Window->Command("undo")->trigger();
  TestInput::ProcessEvents();
  circle = dynamic_cast<TBoardHighlight*>(document.Root()->FindComponent("InHighlight"));
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(circle->RadioPanel(), nullptr);
  EXPECT_EQ(circle->RadioPanel()->Name(), "InPanel");
  EXPECT_FALSE(Window->isWindowModified());
}

// Copy all and paste on a page of many labels: every pasted label is chosen,
// has a row of its own in the tree, and its row is the one selected there.
TEST_F(WindowTest, APasteOfManyComponentsChoosesThemAllAndTheTreeListsThem) {
  constexpr int count = 300;
  std::string text = R"({"class": "TForm", "name": "Many", "children": [)";
  for (int i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + R"({"class": "TLabel", "name": "Label)" + std::to_string(i + 1) +
            R"(", "properties": {"Left": )" + std::to_string(i % 20 * 40) + R"(, "Top": )" +
            std::to_string(i / 20 * 20) + "}}";
  const std::filesystem::path page = Scratch.Path() / "Many.json";
  WriteText(page, text + "]}");
  ASSERT_TRUE(Window->OpenPage(page));
  TDesignDocument& document = Window->Document();
  Window->Command("selectAll")->trigger();
  ASSERT_EQ(document.Selection().size(), static_cast<std::size_t>(count));
  const std::vector<TComponent*> originals = document.Selection();
  Window->Command("copy")->trigger();
  Window->Command("paste")->trigger();
  TestInput::ProcessEvents();
  const std::vector<TComponent*> pasted = document.Selection();
  ASSERT_EQ(pasted.size(), static_cast<std::size_t>(count));
  TComponentTree& tree = Window->ComponentTree();
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2 * count);
  QList<QTreeWidgetItem*> selectedRows = tree.selectedItems();
  EXPECT_EQ(selectedRows.size(), count);
  for (TComponent* c : pasted) {
    EXPECT_EQ(std::find(originals.begin(), originals.end(), c), originals.end()) << c->Name();
    QTreeWidgetItem* row = tree.ItemOf(c);
    ASSERT_NE(row, nullptr) << c->Name();
    EXPECT_TRUE(row->isSelected()) << c->Name();
    EXPECT_EQ(row->text(0).toStdString(), c->Name() + ": TLabel");
  }
  // Fresh names from the first free number on.
  EXPECT_EQ(pasted.front()->Name(), "Label" + std::to_string(count + 1));
  EXPECT_EQ(pasted.back()->Name(), "Label" + std::to_string(2 * count));
  // Choosing one of them again leaves one row selected.
  document.Select({pasted[7]});
  selectedRows = tree.selectedItems();
  ASSERT_EQ(selectedRows.size(), 1);
  EXPECT_EQ(selectedRows.front(), tree.ItemOf(pasted[7]));
  EXPECT_EQ(tree.currentItem(), tree.ItemOf(pasted[7]));
}

// A crash loses nothing: an edited page's recovery copy is kept in the
// user's state folder a moment after the last change, and it holds the last
// one; a save removes it, and so does a close that discards the changes.
// Opened again after a crash, the page offers it: Yes brings the changes
// back as one undo step.
TEST_F(WindowTest, AnEditedPageKeepsARecoveryCopyUntilSavedOrDiscarded) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  const std::filesystem::path copy = RecoveryPathFor(BoardPage);
  EXPECT_EQ(copy.parent_path(), Scratch.Path() / "state" / "qx400-settings-designer");
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.MoveSelection(8, 0);
  document.MoveSelection(8, 0);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return std::filesystem::exists(copy); }, 6000));
  EXPECT_EQ(ReadText(copy), document.PageText());
  document.MoveSelection(0, 8);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return ReadText(copy) == document.PageText(); }, 6000));
  // Nothing beside the page but the page and its photograph.
  int beside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BoardPage.parent_path()))
    beside += entry.is_regular_file();
  EXPECT_EQ(beside, 2);
  const std::string edited = document.PageText();
  EXPECT_TRUE(Window->SavePage());
  EXPECT_FALSE(std::filesystem::exists(copy));

  // Edited again, then "crashed": the window goes without asking.
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.MoveSelection(-8, 0);
  const std::string last = document.PageText();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return std::filesystem::exists(copy); }, 6000));
  Window.reset();
  ASSERT_TRUE(std::filesystem::exists(copy));
  Window = std::make_unique<TDesignerWindow>();
  Window->show();
  Answer = IDYES;
  Application->ClearMessageBoxLog();
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Window->Document().PageText(), last);
  EXPECT_TRUE(Window->Document().Modified());
  EXPECT_EQ(Window->Document().UndoDescription(), "Recover");
  Window->Document().Undo();
  EXPECT_EQ(Window->Document().PageText(), edited);
  Window->Document().Redo();
  // Closed, the changes discarded: the copy goes.
  Answer = IDNO;
  EXPECT_TRUE(Window->close());
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(ReadText(BoardPage), edited);
}
