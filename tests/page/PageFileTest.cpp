// Pages read from files: the board page from a folder of its own, a page
// with no code of its own driven by the pointer, and every way a page file
// or a picture it names can be refused, each with one clear message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "app/PageFileForm.h"
#include "app/template.h"
#include "platform/pagedata/PageFile.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Built from the tests folder the build passes in. The board page test reads the real page and
// photograph here and changes only its own copies.
const fs::path AppDir = fs::path(SETTINGS_TEST_DIR) / ".." / "app";
const fs::path SmallJpeg = fs::path(SETTINGS_TEST_DIR) / "fixtures" / "baseline-32x32.jpg";
constexpr TPoint Away{1279, 1023};

// Swaps the first occurrence of From and no later one. If From is absent the test is marked
// failed, but the text comes back unchanged and the test runs on.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  const auto at = Text.find(From);
  EXPECT_NE(at, std::string::npos) << From;
  if (at != std::string::npos) Text.replace(at, From.size(), To);
  return Text;
}

// A page with no code of its own: a photograph, one circle, and the radio
// panel with a jumper that the circle's popup shows.
std::string CardPage(const std::string& Picture) {
  // Picture is pasted between the raw strings without JSON escaping, so a caller must pass text
  // that is already valid inside a JSON string. The C++ literal "card\\n.jpg" arrives as a
  // backslash and an n, which JSON reads as a line break. Both "First" and "RadioPanel" name
  // components that are declared further down the page.
  return R"({"class": "TForm", "name": "CardForm",
  "properties": {"Caption": "Card page", "Width": 800, "Height": 700},
  "children": [
    {"class": "TBoardImage", "name": "Board",
     "properties": {"Left": 10, "Top": 10, "Width": 32, "Height": 32, "First": "JumperCircle",
                    "AutoSize": false, "Picture": ")" +
         Picture + R"(", "Stretch": true},
     "children": [{"class": "TBoardHighlight", "name": "JumperCircle",
                   "properties": {"Left": 4, "Top": 4, "Width": 24, "Height": 24,
                                  "RadioPanel": "JumperPanel", "Title": "&Jumper"}}]},
    {"class": "TRadioPanel", "name": "JumperPanel",
     "properties": {"Left": 300, "Top": 300, "Width": 200, "Height": 60, "Lines": ["Set the jumper."]},
     "children": [{"class": "TTwoJumper", "name": "CardJumper",
                   "properties": {"Left": 20, "Top": 8, "Width": 18, "Height": 34}}]}
  ]})";
}

class PageFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterBoardPageOnce();
    // An empty path would make every file name below relative to the working folder. A fatal
    // failure in SetUp skips the test body, so nothing is written there.
    ASSERT_FALSE(Scratch.Path().empty());
    TestInput::MoveMouse(Away);
  }
  // The forms are locals of the test bodies and already gone by now, while Scratch is a member and
  // lasts until the fixture itself is destroyed.
  void TearDown() override {
    TestInput::MoveMouse(Away);
    TestInput::ProcessEvents();
  }
  TScratchFolder Scratch{"pagefile"};
};

TEST_F(PageFileTest, BoardPageFromAFolderTakesItsPhotographFromBesideIt) {
  // The photograph in a folder below the page's, named so in the page.
  const fs::path page = Scratch.Path() / "BoardPage.json";
  // Only the picture's name is edited, so the rest is the application's own page.
  WriteText(page, Replaced(ReadText(AppDir / "BoardPage.json"), R"("Picture": "BoardPhoto.jpg")",
                           R"("Picture": "photos/BoardPhoto.jpg")"));
  // copy_file does not create missing folders, so this has to come first.
  fs::create_directories(Scratch.Path() / "photos");
  fs::copy_file(AppDir / "BoardPhoto.jpg", Scratch.Path() / "photos" / "BoardPhoto.jpg");

  // Locals are destroyed in reverse order: the form goes first, and the page file it was built
  // from outlives it.
  TPageFile file(page.string());
  TKeepIdleHook keep;
  auto* form = new TMainForm(Application, file);
  const std::unique_ptr<TMainForm> owned(form);
  // The photograph's size in pixels, which can only match if the picture was found and decoded.
  EXPECT_EQ(form->BoardImage1->Picture()->Width(), 600);
  EXPECT_EQ(form->BoardImage1->Picture()->Height(), 559);
  EXPECT_EQ(form->BoardImage1->Picture()->ResourceName(), "photos/BoardPhoto.jpg");
  // The writer names the picture as the page did.
  EXPECT_NE(WritePage(*form).find(R"("Picture": "photos/BoardPhoto.jpg")"), std::string::npos);
  form->Show();
  // The circle has to be prepared before the pointer reaches it. The popup is then expected as
  // soon as MoveMouse returns, with no further waiting.
  ASSERT_TRUE(TestInput::WaitUntil([form] { return Probe(form->V3Highlight).Prepared(); }));
  TestInput::MoveMouse(TestInput::CenterOf(form->V3Highlight));
  ASSERT_NE(Probe(form->V3Highlight).Popup(), nullptr);
  EXPECT_TRUE(Probe(form->V3Highlight).Popup()->Visible());
}

TEST_F(PageFileTest, PageWithoutCodeOpensItsPopupWithTheJumper) {
  const fs::path page = Scratch.Path() / "card.json";
  WriteText(page, CardPage("card.jpg"));
  fs::copy_file(SmallJpeg, Scratch.Path() / "card.jpg");

  TPageFile file(page.string());
  auto* form = new TPageFileForm(Application, file);
  const std::unique_ptr<TPageFileForm> owned(form);
  EXPECT_EQ(form->Caption(), "Card page");
  // This form has no members for its components, so they are looked up by the names in the page.
  // The cast gives null for a missing name as well as for a wrong class, and the asserts below
  // stop the test in either case.
  auto* circle = dynamic_cast<TBoardHighlight*>(form->FindComponent("JumperCircle"));
  auto* jumper = dynamic_cast<TTwoJumper*>(form->FindComponent("CardJumper"));
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(jumper, nullptr);
  form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([circle] { return Probe(circle).Prepared(); }));
  TestInput::MoveMouse(TestInput::CenterOf(circle));
  ASSERT_NE(Probe(circle).Popup(), nullptr);
  EXPECT_TRUE(Probe(circle).Popup()->Visible());
  // The page puts the jumper's panel on CardForm, so a parent form equal to the popup shows that
  // the panel was moved there.
  EXPECT_EQ(GetParentForm(jumper), static_cast<TForm*>(Probe(circle).Popup()));
  // The jumper in the popup answers the pointer.
  TestInput::Click(TestInput::CenterOf(circle));
  // Read after the click on the circle, so only the click on the jumper can account for the
  // change. Comparing with the earlier state also leaves the jumper's starting position open.
  const bool closedBefore = jumper->Closed();
  TestInput::Click(TestInput::CenterOf(jumper));
  EXPECT_NE(jumper->Closed(), closedBefore);
}

// A page's own folder, prepared for one case; the path of the page file to read.
using TPrepare = std::function<fs::path(const fs::path& Folder)>;

// An empty Message marks the one case whose text depends on the scratch folder and is put together
// in the loop.
struct TRefusedPage {
  const char* Case;
  TPrepare Prepare;
  // The whole message; "{page}" stands for the page file's path.
  std::string Message;
};

fs::path PageNaming(const fs::path& Folder, const std::string& Picture) {
  WriteText(Folder / "card.json", CardPage(Picture));
  return Folder / "card.json";
}

// Shown is the name as the message prints it, which for a line break is the escaped form and not
// the character itself. Board.Picture is the component and property of CardPage that hold the
// name.
std::string PictureRefused(const std::string& Shown, const std::string& Why) {
  return "Page error: Board.Picture: picture \"" + Shown + "\" " + Why;
}

TEST_F(PageFileTest, RefusedPageFilesAndPicturesEachGiveOneMessage) {
  const std::string outside = "lies outside the page's folder";
  const TRefusedPage cases[] = {
      {"no such file", [](const fs::path& F) { return F / "none.json"; },
       R"(Page error: "{page}": No such file or directory)"},
      {"a directory", [](const fs::path& F) { return F; }, R"(Page error: "{page}": is a directory)"},
      {"a named pipe",
       [](const fs::path& F) {
         ::mkfifo((F / "pipe.json").c_str(), 0600);
         // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the
         // test instead of failing it.
         return F / "pipe.json";
       },
       R"(Page error: "{page}": is not a regular file)"},
      {"a device", [](const fs::path&) { return fs::path("/dev/zero"); },
       R"(Page error: "{page}": is not a regular file)"},
      {"larger than a page can be",
       [](const fs::path& F) {
         // Two bytes of valid JSON, grown with zero bytes to one byte past the limit, so the size
         // is what gets refused.
         WriteText(F / "huge.json", "{}");
         fs::resize_file(F / "huge.json", TPageFile::MaxPageBytes + 1);
         return F / "huge.json";
       },
       R"(Page error: "{page}": is larger than 16 MiB)"},
      {"no JSON",
       [](const fs::path& F) {
         // The message quotes the 'j' of "jumper", the first character that cannot begin a JSON
         // value here.
         WriteText(F / "text.json", "jumper settings\n");
         return F / "text.json";
       },
       "Page error at line 1: syntax error while parsing value - invalid literal; last read: 'j'"},
      {"picture above the folder",
       [](const fs::path& F) {
         // The picture does exist above the page's folder, so the refusal is about its place and
         // not about a missing file.
         fs::copy_file(SmallJpeg, F / "above.jpg");
         return PageNaming(F / "page", "../above.jpg");
       },
       PictureRefused("../above.jpg", outside)},
      {"picture through a folder and back",
       [](const fs::path& F) {
         // Followed step by step, this name ends at a real picture inside the folder. It is
         // refused all the same, so going up with ".." is not allowed even when the path comes
         // back.
         fs::copy_file(SmallJpeg, F / "card.jpg");
         fs::create_directories(F / "sub");
         return PageNaming(F, "sub/../card.jpg");
       },
       PictureRefused("sub/../card.jpg", outside)},
      {"picture by absolute path",
       [](const fs::path& F) {
         // The file lies right beside the page; only the absolute way of naming it is refused.
         fs::copy_file(SmallJpeg, F / "card.jpg");
         return PageNaming(F, (F / "card.jpg").string());
       },
       ""},  // filled in below: the message quotes the folder
      {"picture a link leading out",
       [](const fs::path& F) {
         // The name itself looks harmless and stays in the folder. Only following the link shows
         // that the file lies one level above.
         fs::copy_file(SmallJpeg, F / "outside.jpg");
         fs::create_directories(F / "page");
         fs::create_symlink(F / "outside.jpg", F / "page" / "card.jpg");
         return PageNaming(F / "page", "card.jpg");
       },
       PictureRefused("card.jpg", outside)},
      {"picture missing", [](const fs::path& F) { return PageNaming(F, "card.jpg"); },
       PictureRefused("card.jpg", "is not in the page's folder (No such file or directory)")},
      {"picture a directory",
       [](const fs::path& F) {
         fs::create_directories(F / "card.jpg");
         return PageNaming(F, "card.jpg");
       },
       PictureRefused("card.jpg", "is a directory")},
      {"picture no JPEG",
       [](const fs::path& F) {
         // The ending says JPEG but the bytes start like a GIF, so the content decides and not the
         // name.
         WriteText(F / "card.jpg", "GIF89a");
         return PageNaming(F, "card.jpg");
       },
       "Page error: Board.Picture: Unknown picture format in card.jpg"},
      {"picture name with a line break", [](const fs::path& F) { return PageNaming(F, "card\\n.jpg"); },
       PictureRefused("card\\n.jpg", "is no file name")},
  };
  for (const TRefusedPage& c : cases) {
    SCOPED_TRACE(c.Case);
    // A new folder for each case, apart from the fixture's own. Otherwise a card.jpg left by one
    // case would be found by "picture missing".
    TScratchFolder scratch("pagefile");
    const fs::path page = c.Prepare(scratch.Path());
    // The absolute path is known only once this case's folder exists, so the message is built
    // here.
    std::string expected = c.Message.empty() ? PictureRefused((scratch.Path() / "card.jpg").string(),
                                                              "is not named relative to the page's folder")
                                             : c.Message;
    // Six is the length of "{page}". The picture cases have no such mark and keep their text.
    if (const auto at = expected.find("{page}"); at != std::string::npos) expected.replace(at, 6, page.string());
    // Counted before the attempt, to show below that a constructor that throws leaves no
    // half-built form registered.
    const int formsBefore = Screen->FormCount();
    try {
      // The refusal may come from opening the page or from building the form, so both stand inside
      // the try. A form that does get built is deleted at once and the case fails.
      TPageFile file(page.string());
      delete new TPageFileForm(Application, file);
      ADD_FAILURE() << "read without an error";
    } catch (const EPageError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_EQ(Screen->FormCount(), formsBefore);
  }
}

TEST_F(PageFileTest, PicturesInsideTheFolderAreRead) {
  const char* names[] = {"card.jpg", "./card.jpg", "photos/card.jpg", "link.jpg"};
  fs::copy_file(SmallJpeg, Scratch.Path() / "card.jpg");
  fs::create_directories(Scratch.Path() / "photos");
  fs::copy_file(SmallJpeg, Scratch.Path() / "photos" / "card.jpg");
  // A symbolic link that stays inside the folder is followed.
  fs::create_symlink(Scratch.Path() / "photos" / "card.jpg", Scratch.Path() / "link.jpg");
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Each round overwrites the same card.json with the next picture name.
    TPageFile file(PageNaming(Scratch.Path(), name).string());
    const std::unique_ptr<TPageFileForm> form(new TPageFileForm(Application, file));
    auto* board = dynamic_cast<TBoardImage*>(form->FindComponent("Board"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Picture()->Width(), 32);
    // The name is kept as the page wrote it: "./card.jpg" does not become "card.jpg", and the link
    // keeps its own name.
    EXPECT_EQ(board->Picture()->ResourceName(), name);
  }
}

}  // namespace
