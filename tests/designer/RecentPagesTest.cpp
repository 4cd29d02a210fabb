// File > Open Recent: the list's arithmetic, the list kept in the
// configuration folder across windows, and the file dialogs opening in the
// page's folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <fstream>

#include "DesignerFixture.h"
#include "designer/document/RecentPages.h"
#include "designer/windows/DesignerWindow.h"

TEST(RecentPages, ThePageComesFirstOnceAndTheOldestGo) {
  struct TCase {
    const char* Name;
    std::vector<std::string> List;
    std::string Path;
    std::size_t Kept;
    std::vector<std::string> Expected;
  };
  for (const TCase& c : {TCase{"empty", {}, "/a", 8, {"/a"}}, TCase{"new", {"/a", "/b"}, "/c", 8, {"/c", "/a", "/b"}},
                         TCase{"again", {"/a", "/b", "/c"}, "/b", 8, {"/b", "/a", "/c"}},
                         TCase{"full", {"/a", "/b", "/c"}, "/d", 3, {"/d", "/a", "/b"}}}) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WithRecent(c.List, c.Path, c.Kept), c.Expected);
  }
}

using RecentPagesWindowTest = DesignerTest;

TEST_F(RecentPagesWindowTest, OpenedAndSavedPagesAreListedAndOpenAgain) {
  const std::filesystem::path list = Scratch.Path() / "config" / "qx400-settings-designer" / "recent-pages";
  auto window = std::make_unique<TDesignerWindow>();
  EXPECT_FALSE(window->findChild<QMenu*>("openRecent")->isEnabled());
  ASSERT_TRUE(window->OpenPage(BoardPage));
  EXPECT_EQ(window->StartFolder().toStdString(), BoardPage.parent_path().string());
  ASSERT_TRUE(std::filesystem::exists(list));
  EXPECT_EQ(ReadRecentPages(), std::vector<std::string>{BoardPage.string()});
  QAction* first = window->Command("recent1");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->text().endsWith(QString::fromStdString(BoardPage.string())));
  // A new window lists it too and opens it from there, in its folder's dialogs.
  window.reset();
  window = std::make_unique<TDesignerWindow>();
  EXPECT_EQ(window->StartFolder().toStdString(), BoardPage.parent_path().string());
  ASSERT_NE(window->Command("recent1"), nullptr);
  window->Command("recent1")->trigger();
  ASSERT_NE(window->Document().Root(), nullptr);
  EXPECT_EQ(window->Document().Path(), BoardPage);
  window.reset();
  TestInput::ProcessEvents();
}

// A new page has no folder yet: its dialogs open where its photograph is,
// not in the folder of the last page opened elsewhere.
TEST_F(RecentPagesWindowTest, ANewPagesDialogsOpenInItsPhotographsFolder) {
  const std::filesystem::path cardFolder = Scratch.Path() / "card";
  std::filesystem::create_directories(cardFolder);
  std::filesystem::copy_file(BoardPhoto, cardFolder / "card.jpg");
  auto window = std::make_unique<TDesignerWindow>();
  ASSERT_TRUE(window->OpenPage(BoardPage));
  ASSERT_TRUE(window->NewFromPhotograph(cardFolder / "card.jpg"));
  EXPECT_TRUE(window->Document().Path().empty());
  EXPECT_EQ(window->StartFolder().toStdString(), cardFolder.string());
  window.reset();
  TestInput::ProcessEvents();
}
