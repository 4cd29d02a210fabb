// Main menus on a form: structure, live updates, choosing entries.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {
using namespace TestInput;
using TEntries = std::vector<std::string>;

class MenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetName("MainForm");
    Menu = new TMainMenu(Form.get());
    Menu->SetName("MainMenu1");
    File = Item(Menu->Items(), "File1", "&File");
    Exit = Item(File, "Exit2", "&Exit");
    Help = Item(Menu->Items(), "Help1", "&Help");
    Item(Help, "Howtousethisprogram1", "H&ow to use this program");
  }
  TMenuItem* Item(TMenuItem* Parent, const char* Name, const char* Caption) {
    auto* i = new TMenuItem(Form.get());
    i->SetName(Name);
    i->SetCaption(Caption);
    Parent->Add(i);
    return i;
  }
  std::unique_ptr<TForm> Form;
  TMainMenu* Menu = nullptr;
  TMenuItem *File = nullptr, *Exit = nullptr, *Help = nullptr;
};

TEST_F(MenuTest, MenuBarTakesRoomAboveTheClientArea) {
  Form->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(Form->ClientHeight(), 300);
  Form->SetMenu(Menu);
  EXPECT_EQ(Form->Height(), 300);
  const int bar = 300 - Form->ClientHeight();
  EXPECT_GT(bar, 10);
  EXPECT_LT(bar, 40);
  Form->SetClientHeight(200);
  EXPECT_EQ(Form->Height(), 200 + bar);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Help"}));
  EXPECT_EQ(Exit->Menu(), Menu);
  EXPECT_EQ(Exit->Parent(), File);
  // Freeing the menu takes the bar away.
  delete Menu;
  EXPECT_EQ(Form->Menu(), nullptr);
  EXPECT_EQ(Form->ClientHeight(), Form->Height());
  EXPECT_EQ(Form->FindComponent("Exit2"), nullptr);
}

TEST_F(MenuTest, ChangesShowAtOnce) {
  Form->SetMenu(Menu);
  Form->Show();
  // A new top-level menu between File and Help, with entries added later.
  TMenuItem* settings = new TMenuItem(Form.get());
  settings->SetName(Form->UniqueName("Settings"));
  settings->SetCaption("&Settings");
  Menu->Items()->Insert(1, settings);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Settings", "&Help"}));
  TMenuItem* in2 = Item(settings, "In21", "&In 2");
  Item(settings, "VoltSource1", "&3.3 Volt Source");
  EXPECT_EQ(ShownMenuEntries(settings), (TEntries{"&In 2", "&3.3 Volt Source"}));
  in2->SetChecked(true);
  in2->SetCaption("&In 2 connector");
  EXPECT_EQ(ShownMenuEntries(settings), (TEntries{"&In 2 connector [x]", "&3.3 Volt Source"}));
  in2->SetChecked(false);
  in2->SetEnabled(false);
  EXPECT_EQ(ShownMenuEntries(settings)[0], "&In 2 connector [-]");
  in2->SetVisible(false);
  EXPECT_EQ(ShownMenuEntries(settings), (TEntries{"&3.3 Volt Source"}));
  delete in2;
  EXPECT_EQ(settings->Count(), 1);
  // A separator is its line alone; given a caption again, it is an entry.
  TMenuItem* line = Item(File, "Sep", "-");
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Exit", "-"}));
  line->SetCaption("&Quit");
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Exit", "&Quit"}));
}

TEST_F(MenuTest, EntriesFollowInsertionsAndMoves) {
  Form->SetMenu(Menu);
  Form->Show();
  TMenuItem* open = new TMenuItem(Form.get());
  open->SetCaption("&Open");
  File->Insert(0, open);
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Open", "&Exit"}));
  // Moving an entry takes it out of its old menu.
  Help->Insert(0, Exit);
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Open"}));
  EXPECT_EQ(ShownMenuEntries(Help), (TEntries{"&Exit", "H&ow to use this program"}));
  // File loses its last entry and stays in the bar between its neighbours.
  Menu->Items()->Insert(1, open);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Open", "&Help"}));
  EXPECT_TRUE(ShownMenuEntries(File).empty());
  File->Add(Exit);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Open", "&Help"}));
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Exit"}));
  EXPECT_EQ(ShownMenuEntries(Help), (TEntries{"H&ow to use this program"}));
  // Taken out and put back last, then first: each time it lands where it belongs.
  Menu->Items()->Remove(open);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Help"}));
  Menu->Items()->Add(open);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Help", "&Open"}));
  Menu->Items()->Remove(open);
  Menu->Items()->Insert(0, open);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&Open", "&File", "&Help"}));
  // Added again to its own menu, an entry moves to the end.
  Menu->Items()->Add(open);
  EXPECT_EQ(ShownMenuEntries(Menu->Items()), (TEntries{"&File", "&Help", "&Open"}));
  EXPECT_EQ(Menu->Items()->Count(), 3);
}

TEST_F(MenuTest, ChoosingAnEntryClicksIt) {
  Form->SetMenu(Menu);
  Form->Show();
  std::vector<TObject*> senders;
  Exit->OnClick = TNotifyEvent([&](TObject* Sender) { senders.push_back(Sender); });
  ChooseMenu(Exit);
  EXPECT_EQ(senders, (std::vector<TObject*>{Exit}));
  // Checked state is the item's, not toggled by the toolkit.
  Exit->SetChecked(true);
  ChooseMenu(Exit);
  EXPECT_TRUE(Exit->Checked());
  EXPECT_EQ(ShownMenuEntries(File), (TEntries{"&Exit [x]"}));
  Exit->SetChecked(false);
  ChooseMenu(Exit);
  EXPECT_FALSE(Exit->Checked());
  EXPECT_EQ(senders.size(), 3u);
  // A disabled entry cannot be chosen.
  Exit->SetEnabled(false);
  ChooseMenu(Exit);
  EXPECT_EQ(senders.size(), 3u);
  // An entry whose handler fails: the report, and the program goes on.
  std::vector<std::string> shown;
  Application->SetMessageBoxHook([&](const TMessageBoxRequest& r) {
    shown.push_back(r.Text);
    return IDOK;
  });
  TMenuItem* how = Help->Items(0);
  how->OnClick = TNotifyEvent([](TObject*) { throw Exception("menu failed"); });
  ChooseMenu(how);
  EXPECT_EQ(shown, (std::vector<std::string>{"menu failed"}));
  Application->SetMessageBoxHook(nullptr);
}

TEST_F(MenuTest, ExitClosesTheMainForm) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  auto* menu = new TMainMenu(main);
  auto* file = new TMenuItem(main);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  auto* exit = new TMenuItem(main);
  exit->SetCaption("&Exit");
  file->Add(exit);
  exit->OnClick = TNotifyEvent([main](TObject*) { main->Close(); });
  main->SetMenu(menu);
  main->Show();
  ChooseMenu(exit);
  EXPECT_TRUE(Application->Terminated());
  delete main;
  Application->ResetTerminatedForTesting();
}
}  // namespace
