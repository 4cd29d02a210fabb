// The designer's Save and Save As when the disk or the folder works against
// them: a full disk, links planted beside the page, a linked page, a name
// that is the page's own picture, a page larger than the reader takes. What
// was on disk stays as it was, nothing is written outside the folder, and
// the message says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <filesystem>
#include <set>
#include <string>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/controls/Memo.h"
#include "platform/pagedata/PageFile.h"
#include "tests/fixtures/FullDisk.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Listing(const fs::path& Folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.insert(entry.path().filename().string());
  return names;
}

// The message of the error SaveAs throws, or "" when it saved.
std::string SaveAsError(TDesignDocument& Document, const fs::path& Path) {
  try {
    Document.SaveAs(Path);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class SaveTest : public DesignerTest {
protected:
  // A change the page file does not have yet.
  void MoveTheJumper() {
    Document->Select({Document->Root()->FindComponent("V3Jumper")});
    Document->MoveSelection(8, 0);
    ASSERT_TRUE(Document->Modified());
  }
  TScratchFolder Outside{"outside"};
};

TEST_F(SaveTest, LinksPlantedBesideThePageAreNeverWrittenThrough) {
  // The name the designer once wrote its temporary under, pointing out of the folder.
  const fs::path victim = Outside.Path() / "victim.txt";
  WriteText(victim, "precious");
  const fs::path planted = BoardPage.string() + ".saving";
  fs::create_symlink(victim, planted);
  OpenBoardPage();
  MoveTheJumper();
  ASSERT_TRUE(Document->Save());
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(ReadText(BoardPage), Document->PageText());
  EXPECT_EQ(Listing(Outside.Path()), std::set<std::string>{"victim.txt"});
  EXPECT_EQ(Listing(Scratch.Path()),
            (std::set<std::string>{"BoardPage.json", "BoardPhoto.jpg", "BoardPage.json.saving"}));
}

TEST_F(SaveTest, SaveOnAFullDiskKeepsThePageAndSaysWhy) {
  auto window = std::make_unique<TDesignerWindow>();
  window->show();
  ASSERT_TRUE(window->OpenPage(BoardPage));
  TDesignDocument& document = window->Document();
  document.Select({document.Root()->FindComponent("V3Jumper")});
  document.MoveSelection(8, 0);
  const std::set<std::string> before = Listing(Scratch.Path());
  {
    const TFullDisk disk(100);
    window->Command("save")->trigger();
  }
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text,
            "cannot write \"" + fs::absolute(BoardPage).string() + "\": No space left on device");
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags & MB_ICONERROR, MB_ICONERROR);
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
  EXPECT_EQ(Listing(Scratch.Path()), before);
  EXPECT_TRUE(document.Modified()) << "the changes were lost";
  // With room again the same command saves them.
  window->Command("save")->trigger();
  EXPECT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(ReadText(BoardPage), document.PageText());
  EXPECT_FALSE(document.Modified());
}

// The disk fills up inside the photograph, then inside the page after the
// photograph: either way the new folder is left empty, and Save As into it
// works once there is room.
TEST_F(SaveTest, SaveAsOnAFullDiskLeavesNoHalfPhotographBehind) {
  OpenBoardPage();
  MoveTheJumper();
  const std::size_t photo = fs::file_size(BoardPhoto);
  const fs::path copy = Outside.Path() / "copy" / "Card.json";
  fs::create_directories(copy.parent_path());
  for (const std::size_t room : {photo / 2, photo + 100}) {
    SCOPED_TRACE(room);
    const TFullDisk disk(room);
    EXPECT_EQ(SaveAsError(*Document, copy),
              "cannot write \"" + (copy.parent_path() / (room < photo ? "BoardPhoto.jpg" : "Card.json")).string() +
                  "\": No space left on device");
    EXPECT_TRUE(fs::is_empty(copy.parent_path()));
    EXPECT_EQ(Document->Path(), fs::absolute(BoardPage));
    EXPECT_TRUE(Document->Modified());
  }
  EXPECT_EQ(SaveAsError(*Document, copy), "");
  EXPECT_EQ(ReadText(copy.parent_path() / "BoardPhoto.jpg"), ReadText(BoardPhoto));
  EXPECT_EQ(ReadText(copy), Document->PageText());
  // A photograph that was there before a failed save stays.
  const fs::path again = Outside.Path() / "copy" / "Again.json";
  {
    const TFullDisk disk(0);
    EXPECT_NE(SaveAsError(*Document, again), "");
  }
  EXPECT_EQ(ReadText(copy.parent_path() / "BoardPhoto.jpg"), ReadText(BoardPhoto));
  EXPECT_FALSE(fs::exists(again));
}

TEST_F(SaveTest, SaveAsOverThePagesOwnPictureIsRefused) {
  OpenBoardPage();
  MoveTheJumper();
  const fs::path alias = Scratch.Path() / "Alias.json";
  fs::create_symlink("BoardPhoto.jpg", alias);
  for (const fs::path& target : {BoardPhoto, alias}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(SaveAsError(*Document, target), "The page cannot be saved as \"" + target.string() +
                                                  "\": that file is the page's picture \"BoardPhoto.jpg\". Choose "
                                                  "another name.");
    EXPECT_EQ(ReadText(BoardPhoto), ReadText(AppFile("BoardPhoto.jpg")));
    EXPECT_EQ(Document->Path(), fs::absolute(BoardPage));
    EXPECT_TRUE(Document->Modified());
  }
  EXPECT_TRUE(fs::is_symlink(alias));
}

// A page kept elsewhere and linked into the folder: Save updates the file
// linked to, with its mode and group, and the link stays a link.
TEST_F(SaveTest, SaveThroughALinkUpdatesTheLinkedPage) {
  const fs::path real = Outside.Path() / "BoardPage.json";
  fs::rename(BoardPage, real);
  fs::create_symlink(real, BoardPage);
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const gid_t group = ::geteuid() == 0 ? ::getegid() + 1 : ::getegid();
  ASSERT_EQ(::chown(real.c_str(), static_cast<uid_t>(-1), group), 0);
  OpenBoardPage();
  MoveTheJumper();
  ASSERT_TRUE(Document->Save());
  EXPECT_TRUE(fs::is_symlink(BoardPage));
  EXPECT_EQ(ReadText(real), Document->PageText());
  struct stat status {};
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(Listing(Outside.Path()), std::set<std::string>{"BoardPage.json"});
  // A link to nothing is not written through.
  fs::remove(real);
  EXPECT_NE(SaveAsError(*Document, BoardPage).find("which does not exist"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(Outside.Path()));
}

// A memo of many short lines deep inside buttons: compact it fits the
// reader's limit; indented, every line takes its depth's indentation and the
// page would not.
constexpr int MemoDepth = 40;
std::string PageWithDeepMemo(std::size_t Lines) {
  std::string page = R"({"class":"TForm","name":"Form1","properties":{"Caption":"Form1"},"children":[)";
  for (int i = 0; i < MemoDepth; ++i)
    page += R"({"class":"TButton","name":"Button)" + std::to_string(i + 1) + R"(","children":[)";
  page += R"({"class":"TMemo","name":"Memo1","properties":{"Left":8,"Top":8,"Lines":[)";
  for (std::size_t i = 0; i < Lines; ++i) page += i ? ",\"\"" : "\"\"";
  page += "]}}";
  for (int i = 0; i < MemoDepth; ++i) page += "]}";
  return page + "]}\n";
}

TEST_F(SaveTest, APageTheReaderTakesIsSavedSoThatItOpensAgain) {
  // Indented, a line takes its quotes, comma and line break and two spaces a level.
  const std::size_t lines = TPageFile::MaxPageBytes / (4 + 2 * (2 * MemoDepth + 5)) + 1000;
  const fs::path page = Scratch.Path() / "Long.json";
  WriteText(page, PageWithDeepMemo(lines));
  ASSERT_LE(fs::file_size(page), TPageFile::MaxPageBytes);
  Document->Open(page);
  Document->Edit("Move", [&] { Find<TControl>("Memo1")->SetLeft(16); });
  ASSERT_GT(Document->PageText().size(), TPageFile::MaxPageBytes) << "the indented page fits: no test";
  ASSERT_TRUE(Document->Save());
  EXPECT_LE(fs::file_size(page), TPageFile::MaxPageBytes);
  EXPECT_FALSE(Document->Modified());
  // Both the designer and the program open what was saved.
  TDesignDocument reopened;
  reopened.Open(page);
  EXPECT_EQ(reopened.PageText(), Document->PageText());
  TPageFile file(page.string());
  TForm running(nullptr);
  ReadPage(running, file.Text(), file);
  auto* memo = dynamic_cast<TMemo*>(running.FindComponent("Memo1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Left(), 16);
  EXPECT_EQ(memo->Lines()->Count(), static_cast<int>(lines));
}

TEST_F(SaveTest, APageTooLargeEvenCompactIsRefusedAndKept) {
  OpenBoardPage();
  const std::string hint(TPageFile::MaxPageBytes + 1, 'h');
  Document->Edit("Hint", [&] { Find<TControl>("V3Jumper")->SetHint(hint); });
  const std::string error = SaveAsError(*Document, BoardPage);
  EXPECT_EQ(error.rfind("The page cannot be saved as \"" + fs::absolute(BoardPage).string() + "\": it would take ", 0),
            0u)
      << error;
  EXPECT_NE(error.find("more than the 16 MiB (16777216 bytes) a page file may hold. Nothing was written."),
            std::string::npos)
      << error;
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
  EXPECT_TRUE(Document->Modified());
  EXPECT_EQ(Find<TControl>("V3Jumper")->Hint().size(), hint.size());
}

}  // namespace
