// The program's own commands on the board page and on other pages: Help >
// About behind a line after the page's Help entries, F1 for "How to use this
// program" and Ctrl+Q for Exit, the page's entries left as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "SetupCtrls/setupsupport/HelpForm.h"
#include "app/ProgramCommands.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/BoardPageFixture.h"
#include "tests/fixtures/ChildTest.h"

namespace {

using TEntries = std::vector<std::string>;

// Installed as the program does at start-up: the sheet's entries first.
class ProgramCommandsTest : public BoardPageFixture {
protected:
  ProgramCommandsTest() : BoardPageFixture({TPoint{5, 1000}, true}) {}
  void SetUp() override {
    BoardPageFixture::SetUp();
    TSheetCommands::Install(*Form, "9.8");
    Commands = TProgramCommands::Install(*Form, "9.8");
  }
  TMenuItem* About() const { return dynamic_cast<TMenuItem*>(Form->FindComponent(TProgramCommands::AboutEntryName)); }
  TProgramCommands* Commands = nullptr;
};

TEST_F(ProgramCommandsTest, AboutComesLastInHelpAndThePagesEntriesKeepTheirPlaces) {
  const TEntries help = {"H&ow to use this program", "&Technical Support", "-", "&About Settings"};
  const TEntries file = {"&Print Settings Sheet...", "&Save Settings Sheet as PDF...", "&Copy Settings", "-", "&Exit"};
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->Help1), help);
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->File1), file);
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->MainMenu1->Items()),
            (TEntries{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
  EXPECT_EQ(Form->Howtousethisprogram1->ShortCut(), "F1");
  EXPECT_EQ(Form->Exit2->ShortCut(), "Ctrl+Q");
  EXPECT_EQ(Form->TechnicalSupport1->ShortCut(), "");
  ASSERT_NE(About(), nullptr);
  EXPECT_EQ(About()->ShortCut(), "");
  // The page's handlers stay its own.
  EXPECT_EQ(Form->Howtousethisprogram1->OnClick.HandlerName(), "Howtousethisprogram1Click");
  EXPECT_EQ(Form->Exit2->OnClick.HandlerName(), "Exit2Click");
  // Installing again (a second start-up call) adds nothing.
  EXPECT_EQ(TProgramCommands::Install(*Form, "9.8"), Commands);
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->Help1), help);
}

TEST_F(ProgramCommandsTest, AboutIsAModalBoxOfTheMainWindowNamingVersionLicenceAndPurpose) {
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  TestInput::ChooseMenu(About());
  const std::vector<TMessageBoxRequest> log = Application->MessageBoxLog();
  Application->SetMessageBoxHook(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Caption, "About Settings");
  EXPECT_EQ(log[0].Owner, Form);
  EXPECT_EQ(log[0].Flags, MB_OK | MB_USERICON);
  for (const char* words : {"Settings 9.8", "QX-400A and QX-400B", "jumpers, switches", "QX-400 Settings",
                            "qx400-settings", "LicenseRef-proprietary"})
    EXPECT_NE(log[0].Text.find(words), std::string::npos) << words << " not in: " << log[0].Text;
}

// A page of a card maker's: a menu without Help gets one for About; an entry
// with a key of its own keeps it.
TEST(ProgramCommands, APageWithoutHelpGetsOneAndKeysThePageGaveStay) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetName("CardForm");
  auto* menu = new TMainMenu(form.get());
  menu->SetName("Menu1");
  form->SetMenu(menu);
  auto* file = new TMenuItem(form.get());
  file->SetName("File1");
  file->SetCaption("&File");
  menu->Items()->Add(file);
  auto* exit = new TMenuItem(form.get());
  exit->SetName("Exit1");
  exit->SetCaption("E&xit");
  exit->SetShortCut("Alt+X");
  file->Add(exit);
  TProgramCommands::Install(*form, "9.8");
  EXPECT_EQ(TestInput::ShownMenuEntries(menu->Items()), (TEntries{"&File", "&Help"}));
  EXPECT_EQ(TestInput::ShownMenuEntries(menu->Items()->Items(1)), TEntries{"&About Settings"});
  EXPECT_EQ(exit->ShortCut(), "Alt+X");
  // A form without a menu bar has nowhere to show About.
  auto bare = std::make_unique<TForm>(nullptr);
  TProgramCommands::Install(*bare, "9.8");
  EXPECT_EQ(bare->FindComponent(TProgramCommands::AboutEntryName), nullptr);
}

// --- Child process: the program's own main form and its run ---------------

TEST(ProgramCommandsChild, DISABLED_F1ShowsTheHelpAndCtrlQEndsTheRun) {
  if (!std::getenv("COMMANDS_CHILD")) GTEST_SKIP();
  RegisterBoardPageOnce();
  Application->CreateForm(MainForm);
  TSheetCommands::Install(*MainForm, "9.8");
  TProgramCommands::Install(*MainForm, "9.8");
  MainForm->Show();
  TestInput::Idle();
  THelpForm* help = MainForm->SetSup->HelpForm();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Visible(); }, 3000));
  TestInput::CloseBox(help);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !help->Visible(); }));
  MainForm->SetFocus();
  ASSERT_TRUE(TestInput::WaitUntil([] { return MainForm->Active(); }));
  TestInput::PressKey("F1");
  EXPECT_TRUE(TestInput::WaitUntil([&] { return help->Visible(); }));

  help->Hide();
  MainForm->SetFocus();
  ASSERT_TRUE(TestInput::WaitUntil([] { return MainForm->Active(); }));
  TestInput::PressKey("Ctrl+Q");
  EXPECT_TRUE(TestInput::WaitUntil([] { return Application->Terminated(); }));
  EXPECT_FALSE(MainForm->Visible());
}

TEST(ProgramCommands, F1ShowsTheHelpAndCtrlQEndsTheRun) {
  const TChildResult r =
      RunChildTest({"ProgramCommandsChild.DISABLED_F1ShowsTheHelpAndCtrlQEndsTheRun", {{"COMMANDS_CHILD", "1"}}});
  EXPECT_TRUE(r.Passed) << r.Output;
}

}  // namespace
