// The settings sheet's files: the PDF saved or printed to a file on a disk
// that fills up, and the name the save dialog proposes from the page's card
// name. A file that cannot be written keeps what it held and the user is
// told why.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPageFixture.h"
#include "tests/fixtures/FullDisk.h"
#include "tests/fixtures/ScratchFolder.h"
#include "tests/fixtures/Tmpfs.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Listing(const fs::path& Folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.insert(entry.path().filename().string());
  return names;
}

const std::string OldSheet = "%PDF-1.4 the sheet saved last week";

class SheetFileTest : public BoardPageFixture {
protected:
  SheetFileTest() : BoardPageFixture({TPoint{5, 1000}, true}) {}
  void SetUp() override {
    BoardPageFixture::SetUp();
    Commands = TSheetCommands::Install(*Form, "9.8");
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Active(); }));
    Application->ClearMessageBoxLog();
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  }
  void TearDown() override {
    Application->SetMessageBoxHook(nullptr);
    Application->ClearMessageBoxLog();
    BoardPageFixture::TearDown();
  }

  // Saves (Ctrl+S) or prints to a file (Ctrl+P) the sheet into Pdf.
  void WriteSheet(const std::string& Key, const fs::path& Pdf) {
    Commands->Output().SetFileDialogHook([Pdf](const TFileDialogRequest&) { return Pdf.string(); });
    Commands->Output().SetPrintDialogHook([Pdf](TPrintDialogRequest& Request) {
      Request.OutputFile = Pdf.string();
      return true;
    });
    TestInput::PressKey(Key);
  }

  // The one message shown since the last look, "" when none was.
  std::string ShownMessage() {
    const auto log = Application->MessageBoxLog();
    Application->ClearMessageBoxLog();
    if (log.empty()) return "";
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Flags & MB_ICONERROR, MB_ICONERROR);
    return log[0].Text;
  }

  TSheetCommands* Commands = nullptr;
  TScratchFolder Scratch{"sheet-file"};
};

TEST_F(SheetFileTest, AFullDiskKeepsThePdfItWouldReplaceAndSaysWhy) {
  for (const std::string key : {"Ctrl+S", "Ctrl+P"}) {
    SCOPED_TRACE(key);
    const fs::path pdf = Scratch.Path() / "card.pdf";
    WriteText(pdf, OldSheet);
    {
      const TFullDisk disk(1000);
      WriteSheet(key, pdf);
    }
    const std::string message = ShownMessage();
    EXPECT_NE(message.find("cannot write \"" + pdf.string() + "\": No space left on device"), std::string::npos)
        << message;
    EXPECT_TRUE(ReadText(pdf) == OldSheet)
        << "the old sheet is gone; the file holds " << ReadText(pdf).size() << " bytes";
    EXPECT_EQ(Listing(Scratch.Path()), std::set<std::string>{"card.pdf"});
    // With room again the same command writes the whole sheet.
    WriteSheet(key, pdf);
    EXPECT_EQ(ShownMessage(), "");
    EXPECT_EQ(ReadText(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(ReadText(pdf) == OldSheet);
    EXPECT_NE(ReadText(pdf).find("%%EOF"), std::string::npos) << "the PDF is cut short";
  }
  EXPECT_EQ(Commands->LastSavedPath(), (Scratch.Path() / "card.pdf").string());
}

// The same on a real file system too small for the sheet.
TEST_F(SheetFileTest, ARealFullFileSystemKeepsThePdfAndSaysWhy) {
  const fs::path disk = Scratch.Path() / "disk";
  TTmpfs tmpfs(disk, "size=32k");
  if (!tmpfs.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const fs::path pdf = disk / "card.pdf";
  WriteText(pdf, OldSheet);
  WriteSheet("Ctrl+S", pdf);
  const std::string message = ShownMessage();
  EXPECT_NE(message.find("cannot write \"" + pdf.string() + "\": No space left on device"), std::string::npos)
      << message;
  EXPECT_TRUE(ReadText(pdf) == OldSheet) << "the old sheet is gone; the file holds " << ReadText(pdf).size()
                                         << " bytes";
  EXPECT_EQ(Listing(disk), std::set<std::string>{"card.pdf"});
  EXPECT_EQ(Commands->LastSavedPath(), "");
}

// The card's name comes from the page: whatever it holds, the dialog is
// offered one plain name, in no folder of the page's choosing.
TEST_F(SheetFileTest, TheCardNameNeverChoosesTheFolder) {
  struct TCase {
    std::string CardName;
    std::string Suggested;
  };
  const std::vector<TCase> cases = {
      {"QX-400A", "QX-400A settings.pdf"},
      {"../../../etc/cron.d/card", "etc cron.d card settings.pdf"},
      {"/root/.ssh/x", "root .ssh x settings.pdf"},
      {"..", "settings.pdf"},
  };
  std::vector<std::string> asked;
  Commands->Output().SetFileDialogHook([&](const TFileDialogRequest& Request) {
    asked.push_back(Request.SuggestedPath);
    return std::string();
  });
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.CardName);
    Form->SetSup->SetCardNameA(c.CardName);
    TestInput::PressKey("Ctrl+S");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), c.Suggested);
  }
  EXPECT_EQ(asked.size(), cases.size());
  EXPECT_EQ(ShownMessage(), "");
}

}  // namespace
