// The supporter's first-idle set-up, its timer, the header line, and the
// help and technical-support windows, driven through real idle moments,
// timers, clicks and keys.
#include <algorithm>

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SupportFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {

// A board image that counts the walkthrough requests it receives.
class TBoardImageProbe : public TBoardImage {
  T_CLASS(TBoardImageProbe, TBoardImage)
  using TBoardImage::TBoardImage;
  int Walkthroughs = 0;

protected:
  void WndProc(TMessage& Message) override {
    // Counting comes first and the message is then passed on, so the board image still handles it
    // as usual.
    if (Message.Msg == WM_STARTWALKTHROUGH) ++Walkthroughs;
    TBoardImage::WndProc(Message);
  }
};

// Any other panel that counts the same message.
class TOtherPanel : public TCustomPanel {
  T_CLASS(TOtherPanel, TCustomPanel)
  using TCustomPanel::TCustomPanel;
  int Walkthroughs = 0;

protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_STARTWALKTHROUGH) ++Walkthroughs;
    TCustomPanel::WndProc(Message);
  }
};

bool HasBoxWithText(const std::vector<TMessageBoxRequest>& Boxes, const std::string& Text) {
  return std::any_of(Boxes.begin(), Boxes.end(), [&](const TMessageBoxRequest& b) { return b.Text == Text; });
}

}  // namespace

// Set-up has two stages: the first idle moment builds the windows hidden, and a later timer tick
// shows the help. The test checks the state after each stage.
TEST_F(SupportTest, FirstIdleBuildsOnceAndFirstTickShowsHelp) {
  TSetupSupporter* sup = MakeSupporter();
  EXPECT_EQ(sup->HelpForm(), nullptr);
  BuildByIdle(sup);
  // The handler has unhooked itself, which is why later idle moments do not build again.
  EXPECT_FALSE(Application->OnIdle.Assigned());
  ASSERT_NE(sup->HelpForm(), nullptr);
  ASSERT_NE(sup->TechForm(), nullptr);
  ASSERT_NE(sup->HeaderLabel(), nullptr);
  // No OnGetCardString handler is assigned, so there is no installed-cards window.
  EXPECT_EQ(sup->PCIForm(), nullptr);
  EXPECT_FALSE(sup->HelpForm()->Visible());
  EXPECT_FALSE(sup->TechForm()->Visible());
  const int components = TestMainForm()->ComponentCount();
  THelpForm* help = sup->HelpForm();

  TestInput::Idle();  // a second idle moment builds nothing
  // The component count would give away a second header or window even if the supporter still
  // pointed to the first ones.
  EXPECT_EQ(TestMainForm()->ComponentCount(), components);
  EXPECT_EQ(sup->HelpForm(), help);

  ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Visible(); }));
  // The timer stopped after showing: no further tick runs a calibration pass
  // (which, with no calibration handler, would warn in a box).
  help->Hide();
  TestInput::RunFor(350);
  EXPECT_FALSE(help->Visible());
  EXPECT_TRUE(Boxes.empty());
  EXPECT_FALSE(sup->Calibrating());
}

TEST_F(SupportTest, DesignModeBuildsNothing) {
  TSetupSupporter* sup = MakeSupporter();
  // This must come before the idle moment, because the handler looks at the state when it runs.
  sup->SetDesigning(true);
  const int components = TestMainForm()->ComponentCount();
  BuildByIdle(sup);
  // Even in design mode the handler unhooks itself, though it builds nothing.
  EXPECT_FALSE(Application->OnIdle.Assigned());
  EXPECT_EQ(sup->HelpForm(), nullptr);
  EXPECT_EQ(TestMainForm()->ComponentCount(), components);
  // Leaves time for a timer to tick, had one been started. A tick could show itself through a
  // message box.
  TestInput::RunFor(250);
  EXPECT_TRUE(Boxes.empty());
}

// Each row sets the series flag, the card name and whether cards are asked for, then checks the
// header. The help title and the installed-cards caption must follow the same card name.
TEST_F(SupportTest, HeaderLabelLooksAndCaptions) {
  struct Case {
    bool Series, UseB, ListsCards;
    const char* Caption;
  } cases[] = {
      {true, false, false, "QX-400A Series Settings Program"},
      {false, false, false, "QX-400A Settings Program"},
      {true, true, false, "QX-400B Series Settings Program"},
      // Cards asked for but no driver library here: none found.
      {true, false, true, "No QX-400A Series Card Found"},
      {false, false, true, "No QX-400A Found"},
      {true, true, true, "No QX-400B Series Card Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    TSetupSupporter* sup = MakeSupporter();
    sup->SetbSeries(c.Series);
    sup->SetUseCardNameB(c.UseB);
    // Assigning the handler is what makes the supporter look for cards. Its text does not matter
    // here, as no card is found.
    if (c.ListsCards) sup->OnGetCardString = [](TObject*, int) { return std::string("card"); };
    BuildByIdle(sup);
    TLabel* header = sup->HeaderLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Caption(), c.Caption);
    EXPECT_EQ(header->Name(), "HeaderLabel");
    EXPECT_EQ(header->Owner(), TestMainForm());
    EXPECT_EQ(header->Parent(), TestMainForm());
    EXPECT_EQ(header->Align(), alTop);
    EXPECT_EQ(header->Alignment(), taCenter);
    EXPECT_EQ(header->Font()->Name(), "Tahoma");
    EXPECT_EQ(header->Font()->Size(), 18);
    EXPECT_EQ(header->Font()->Style(), fsBold);
    EXPECT_EQ(header->Font()->Color(), clBlack);
    // Every place that names the card uses the same name.
    const std::string card = c.UseB ? "QX-400B" : "QX-400A";
    // The help title does not depend on the cards found. For the last row the header reads "No
    // QX-400B Series Card Found", while the help still says "TORVEX QX-400B Series Settings
    // Program".
    const std::string title = "TORVEX " + card + (c.Series ? " Series" : "") + " Settings Program";
    EXPECT_NE(sup->HelpForm()->HelpRich->PlainText().find(title), std::string::npos);
    if (c.ListsCards) {
      EXPECT_EQ(sup->PCIForm()->Caption(), card + " Cards installed");
      EXPECT_NE(sup->HelpForm()->HelpRich->PlainText().find("Display " + card + " Cards Installed"), std::string::npos);
    }
    // Clean up before the next row: the windows' names must be free again.
    TearDown();
    // Hooks the message boxes again for the next row. After the last row it leaves a state that
    // the fixture's own TearDown can undo.
    SetUp();
  }
}

// Checks the texts, styles and button roles first, then the scaled geometry, which depends on the
// size of the test screen.
TEST_F(SupportTest, HelpWindowContentAndGeometryOnThisScreen) {
  TSetupSupporter* sup = MakeSupporter();
  BuildByIdle(sup);
  THelpForm* help = sup->HelpForm();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Name(), "HelpForm");
  EXPECT_EQ(help->Owner(), TestMainForm());
  EXPECT_EQ(help->Caption(), "Instructions for Settings utility");
  EXPECT_EQ(help->Position(), poMainFormCenter);
  EXPECT_EQ(help->FormStyle(), fsStayOnTop);
  EXPECT_EQ(help->HelpLabel->Caption(), "How to use this program");
  EXPECT_EQ(help->HelpLabel->Font()->Name(), "Verdana");
  EXPECT_EQ(help->HelpLabel->Font()->Size(), 12);
  EXPECT_EQ(help->HelpLabel->Font()->Style(), fsBold);
  EXPECT_TRUE(help->HelpRich->ReadOnly());
  EXPECT_EQ(help->HelpRich->ScrollBars(), ssVertical);
  EXPECT_EQ(help->HelpRich->Color(), 0x00DDDDDD);
  EXPECT_NE(help->HelpRich->PlainText().find("TORVEX QX-400A Series Settings Program"), std::string::npos);
  EXPECT_EQ(help->HelpRich->PlainText().find("cards installed"), std::string::npos);
  // Start is both the default and the cancel button, so Enter and Esc do the same as a click.
  EXPECT_TRUE(help->StartButton->Default());
  EXPECT_TRUE(help->StartButton->Cancel());
  EXPECT_EQ(help->StartButton->Caption(), "Start");
  EXPECT_EQ(help->StartButton->TabOrder(), 0);

  // Fitted to 305 x 138, then scaled by 1.6 on the 1280 x 1024 test screen;
  // the text grows with the window and Start keeps its distance from the bottom.
  EXPECT_EQ(help->ClientWidth(), 488);
  // 138 x 1.6 = 220.8, rounded to 221. The window is thus 83 higher than its unscaled 138, and
  // that 83 returns in the two checks below.
  EXPECT_EQ(help->ClientHeight(), 221);
  // The top stays at 24 and the width fills the window. The height takes all the growth: 73 + 83 =
  // 156.
  EXPECT_EQ(help->HelpRich->BoundsRect(), Bounds(0, 24, 488, 73 + 83));
  EXPECT_EQ(help->StartButton->Top(), 105 + 83);
  EXPECT_EQ(help->StartButton->Width(), 173);
  // The button keeps its width of 173 and is centred anew. (488 - 173) / 2 is 157.5, so a
  // difference of 1 is allowed for rounding.
  EXPECT_NEAR(help->StartButton->Left(), (488 - 173) / 2, 1);
}

// The 800 x 600 screen runs in a child process with its own screen.
TEST(HelpWindowChild, DISABLED_GeometryAt800x600) {
  // Guards the numbers below: they hold for this screen size alone, so a run on another screen
  // stops here. The DISABLED_ prefix keeps the test out of a normal run, and the parent test asks
  // for it by name.
  ASSERT_EQ(Screen->Width(), 800);
  ASSERT_EQ(Screen->Height(), 600);
  TForm* mainForm = TestMainForm();
  // This test does not use the fixture, so the supporter has no company or card names. The
  // geometry does not need them.
  auto* sup = new TSetupSupporter(mainForm);
  Application->OnIdle = TIdleEvent::Of(sup, &TSetupSupporter::ApplicationIdle);
  TestInput::Idle();
  THelpForm* help = sup->HelpForm();
  ASSERT_NE(help, nullptr);
  // On this screen the window keeps its fitted size of 305 x 138, without the factor of 1.6.
  EXPECT_EQ(help->ClientWidth(), 305);
  EXPECT_EQ(help->ClientHeight(), 138);
  EXPECT_EQ(help->HelpLabel->BoundsRect().Top, 0);
  EXPECT_EQ(help->HelpRich->BoundsRect(), Bounds(0, 24, 305, 73));
  // The button is centred, (305 - 173) / 2 = 66. It starts 8 below the text, which ends at 24 + 73
  // = 97, and ends 8 above the bottom of the window.
  EXPECT_EQ(help->StartButton->BoundsRect(), Bounds(66, 105, 173, 25));
}

TEST(HelpWindow, GeometryAt800x600) {
  // The screen size is fixed when the Qt platform plugin starts, so it cannot be changed within
  // this process. The child gets its 800 x 600 screen from the configuration file named in its
  // environment.
  const TChildResult run = RunChildTest(
      {"HelpWindowChild.DISABLED_GeometryAt800x600",
       {{"SETTINGS_REAL_DISPLAY", "1"},
        {"QT_QPA_PLATFORM", std::string("offscreen:configfile=") + SUPPORT_TEST_DIR + "/offscreen800x600.json"}}});
  EXPECT_TRUE(run.Passed) << run.Output;
}

// Each round uses a new form content and one way of pressing Start: by mouse, as default button or
// as cancel button.
TEST_F(SupportTest, StartEnterAndEscStartTheWalkthroughOnTheFirstBoardImage) {
  for (const char* action : {"Click", "Return", "Escape"}) {
    SCOPED_TRACE(action);
    TForm* mainForm = TestMainForm();
    // The other panel is created before the board images, so a search that took the first child of
    // whatever class would send the message to it and fail.
    auto* other = new TOtherPanel(mainForm);
    other->SetParent(mainForm);
    auto* first = new TBoardImageProbe(mainForm);
    first->SetParent(mainForm);
    auto* second = new TBoardImageProbe(mainForm);
    second->SetParent(mainForm);
    TSetupSupporter* sup = MakeSupporter();
    BuildByIdle(sup);
    THelpForm* help = sup->HelpForm();
    // The first tick shows the help window, which takes the focus.
    ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Visible() && help->Active(); }));
    if (std::string(action) == "Click")
      TestInput::Click(TestInput::CenterOf(help->StartButton));
    else
      TestInput::PressKey(action);
    EXPECT_FALSE(help->Visible());
    EXPECT_EQ(first->Walkthroughs, 1);
    // The second board image shows that the search stops at the first match and does not send the
    // message to all.
    EXPECT_EQ(second->Walkthroughs, 0);
    EXPECT_EQ(other->Walkthroughs, 0);
    TearDown();
    SetUp();
  }
}

// With the real board view: Start opens the first circle's popup, pinned.
TEST_F(SupportTest, StartOpensTheFirstCirclePinned) {
  TForm* mainForm = TestMainForm();
  auto* board = new TBoardImage(mainForm);
  board->SetName("BoardImage1");
  board->SetParent(mainForm);
  board->SetBounds(10, 40, 300, 200);
  auto* panel = new TRadioPanel(mainForm);
  panel->SetName("InPanel");
  panel->SetParent(mainForm);
  panel->SetBounds(20, 30, 200, 60);
  auto* circle = new TBoardHighlight(mainForm);
  circle->SetName("InHighlight");
  circle->SetParent(board);
  circle->SetBounds(50, 50, 40, 30);
  circle->SetTitle("&In 2");
  circle->SetRadioPanel(panel);
  // Names the circle with which the walkthrough begins.
  board->SetFirst(circle);
  TSetupSupporter* sup = MakeSupporter();
  BuildByIdle(sup);
  THelpForm* help = sup->HelpForm();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Visible() && help->Active(); }));
  TestInput::Click(TestInput::CenterOf(help->StartButton));
  EXPECT_FALSE(help->Visible());
  // Pinned and visible are checked apart, since a popup could be open without being pinned.
  EXPECT_TRUE(Probe(circle).Pinned());
  ASSERT_NE(Probe(circle).Popup(), nullptr);
  EXPECT_TRUE(Probe(circle).Popup()->Visible());
}

TEST_F(SupportTest, StartWithoutBoardImageOnlyHides) {
  TForm* mainForm = TestMainForm();
  auto* holder = new TOtherPanel(mainForm);
  holder->SetParent(mainForm);
  // The main form owns this board image but the holder is its parent, so the test tells a search
  // by parent from a search by owner.
  auto* nested = new TBoardImageProbe(mainForm);  // not the main form's own child
  nested->SetParent(holder);
  TSetupSupporter* sup = MakeSupporter();
  BuildByIdle(sup);
  THelpForm* help = sup->HelpForm();
  // Shows the window directly instead of waiting for the first tick, as the timer plays no part
  // here.
  help->Show();
  help->StartButton->Click();
  EXPECT_FALSE(help->Visible());
  EXPECT_EQ(nested->Walkthroughs, 0);
  EXPECT_EQ(holder->Walkthroughs, 0);
}

TEST_F(SupportTest, SupportWindowTextGeometryAndClose) {
  TSetupSupporter* sup = MakeSupporter();
  BuildByIdle(sup);
  TTechForm* tech = sup->TechForm();
  ASSERT_NE(tech, nullptr);
  EXPECT_EQ(tech->Name(), "TechForm");
  EXPECT_EQ(tech->Caption(), "Technical Support");
  EXPECT_EQ(tech->Position(), poDefaultPosOnly);
  EXPECT_EQ(tech->FormStyle(), fsStayOnTop);
  // A fatal check, because the lines are then read by index. They are two paragraphs with an empty
  // line between them.
  ASSERT_EQ(tech->TechMemo->Lines()->Count(), 3);
  EXPECT_EQ(tech->TechMemo->Lines()->Get(0).substr(0, 23), "There are several ways ");
  EXPECT_NE(tech->TechMemo->Lines()->Get(0).find(
                "TORVEX stands ready to provide that help. You can call us weekdays from 8 to 5 at 555-0100 for"),
            std::string::npos);
  EXPECT_EQ(tech->TechMemo->Lines()->Get(1), "");
  const std::string& last = tech->TechMemo->Lines()->Get(2);
  EXPECT_EQ(last.substr(0, 24), "In order to provide the ");
  // The closing words are 46 characters long. If the line were shorter, the start position would
  // wrap round and substr would throw.
  EXPECT_EQ(last.substr(last.size() - 46), "TORVEX product manual and Quillset CD at hand.");
  EXPECT_TRUE(tech->TechMemo->ReadOnly());
  EXPECT_EQ(tech->TechMemo->ScrollBars(), ssVertical);
  EXPECT_EQ(tech->ClientWidth(), 305);
  EXPECT_EQ(tech->ClientHeight(), 122);
  EXPECT_EQ(tech->TechMemo->BoundsRect(), Bounds(0, 0, 305, 89));
  // The button is centred, (305 - 73) / 2 = 116. It starts 8 below the memo's end at 89, and 97 +
  // 25 = 122 is the window's full height.
  EXPECT_EQ(tech->CloseButton->BoundsRect(), Bounds(116, 97, 73, 25));
  EXPECT_EQ(tech->CloseButton->Caption(), "Close");
  EXPECT_TRUE(tech->CloseButton->Cancel());
  // Esc closes this window but Enter does not press the button, unlike Start in the help window.
  EXPECT_FALSE(tech->CloseButton->Default());

  tech->Show();
  ASSERT_TRUE(tech->Visible());
  TestInput::Click(TestInput::CenterOf(tech->CloseButton));
  EXPECT_FALSE(tech->Visible());
  // The supporter still points to the same window after closing, so it can be shown again without
  // being rebuilt.
  EXPECT_EQ(sup->TechForm(), tech);
  EXPECT_EQ(tech->TechMemo->Lines()->Count(), 3);  // only hidden
  // The close box also only hides.
  tech->Show();
  TestInput::CloseBox(tech);
  EXPECT_FALSE(tech->Visible());
  EXPECT_EQ(sup->TechForm(), tech);
}

TEST_F(SupportTest, TimerFailureIsReportedAndHelpIsNotShown) {
  TSetupSupporter* sup = MakeSupporter();
  // The failure is switched on just around the idle moment in which the timer is created. TearDown
  // switches it off too, in case the test ends early.
  SetTimerCreationFailsForTesting(true);
  BuildByIdle(sup);
  SetTimerCreationFailsForTesting(false);
  // Fatal, so that Boxes[0] below is read only when there is an entry.
  ASSERT_TRUE(HasBoxWithText(Boxes, "Not enough timers available"));
  EXPECT_EQ(Boxes.size(), 1u);
  // The mask 0xF0 picks the icon bits out of the flags and leaves the button set aside.
  EXPECT_EQ(Boxes[0].Flags & 0xF0, MB_ICONERROR);
  // Everything before the timer was built, the header included.
  ASSERT_NE(sup->HelpForm(), nullptr);
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "QX-400A Series Settings Program");
  // Without a timer no first tick comes, so the help window stays hidden however long the test
  // waits.
  TestInput::RunFor(300);
  EXPECT_FALSE(sup->HelpForm()->Visible());
}

TEST_F(SupportTest, CardTextsAreNotAskedWithoutDriverLibrary) {
  TSetupSupporter* sup = MakeSupporter();
  // The handler throws so that a call would not pass as a normal answer. Being assigned is enough
  // to change the header to the "No ... Card Found" form.
  sup->OnGetCardString = [](TObject*, int) -> std::string { throw Exception("card query failed"); };
  BuildByIdle(sup);
  // No driver library on this process' search path: the count is 0 and the
  // handler is never asked.
  EXPECT_TRUE(Boxes.empty());
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "No QX-400A Series Card Found");
}

// The caption must match "&File" exactly, with the ampersand and in the same case. Each row gives
// the top-level captions and the index of the one that gets the entry.
TEST_F(SupportTest, FileMenuEntryOnlyForExactCaption) {
  struct Case {
    std::vector<std::string> Captions;
    int FileIndex;  // -1: no entry
  } cases[] = {
      {{"&File", "&Help"}, 0}, {{"&Help", "&File", "&File"}, 1},  // the first match only
      {{"File", "&Help"}, -1}, {{"&file"}, -1},
      {{"&FILE"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Captions[0]);
    TMainMenu* menu = MakeMenu(c.Captions);
    TSetupSupporter* sup = MakeSupporter();
    sup->OnGetCardString = [](TObject*, int) { return std::string("card"); };
    BuildByIdle(sup);
    int entries = 0;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      TMenuItem* top = menu->Items()->Items(i);
      for (int j = 0; j < top->Count(); ++j) {
        // The entry is found by its name, and all menus are searched, so one added to a wrong or
        // second menu is seen as well.
        if (top->Items(j)->Name() != "DisplayPCI") continue;
        ++entries;
        EXPECT_EQ(i, c.FileIndex);
        EXPECT_EQ(j, 0);
        // The entry belongs to the menu item above it and not to the form.
        EXPECT_EQ(top->Items(j)->Owner(), top);
        EXPECT_EQ(top->Items(j)->Caption(), "Display QX-400A Cards Installed");
        // The entry was put in at index 0, which moved "&Exit" from 0 to 1.
        EXPECT_EQ(top->Items(1)->Caption(), "&Exit");
      }
    }
    // In the second row two captions match, and a total of 1 shows that the later "&File" got
    // nothing.
    EXPECT_EQ(entries, c.FileIndex < 0 ? 0 : 1);
    // The installed-cards window is built and shown either way.
    ASSERT_NE(sup->PCIForm(), nullptr);
    EXPECT_TRUE(sup->PCIForm()->Visible());
    TearDown();
    SetUp();
  }
}

TEST_F(SupportTest, DisplayPCIEntryShowsTheWindowAgain) {
  TMainMenu* menu = MakeMenu({"&File"});
  TSetupSupporter* sup = MakeSupporter();
  sup->OnGetCardString = [](TObject*, int) { return std::string("card"); };
  BuildByIdle(sup);
  TPCIForm* pci = sup->PCIForm();
  ASSERT_NE(pci, nullptr);
  // Made visible while it is built, it is the active window until the help window follows.
  TestInput::ProcessEvents();
  // Checked before any wait for the first tick, since the help window would then take over as the
  // active window.
  EXPECT_TRUE(pci->Active());
  EXPECT_EQ(pci->PCIMemo->Lines()->Text(), "No Card Found\r\n");
  TestInput::Click(TestInput::CenterOf(pci->CloseButton));
  EXPECT_FALSE(pci->Visible());
  // The installed-cards entry stands first in the File menu, so both indexes are 0.
  TestInput::ChooseMenu(menu->Items()->Items(0)->Items(0));
  EXPECT_TRUE(pci->Visible());
  // The text is the same as before, so showing the window again does not add a second line.
  EXPECT_EQ(pci->PCIMemo->Lines()->Text(), "No Card Found\r\n");
}

TEST_F(SupportTest, HelpOpenedBeforeFirstTickIsShownAgain) {
  TSetupSupporter* sup = MakeSupporter();
  BuildByIdle(sup);
  THelpForm* help = sup->HelpForm();
  sup->TechForm()->Show();
  // The help window is already visible before the tick, so the tick cannot count on a change from
  // hidden to visible to bring it forward.
  help->SetVisible(true);
  sup->TechForm()->Show();  // now the support window is in front
  // First makes sure that the support window is the active one. Otherwise the next wait could
  // succeed without the tick having done anything.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return sup->TechForm()->Active(); }));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Active(); }));
}
