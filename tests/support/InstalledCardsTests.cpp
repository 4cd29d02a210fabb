// The installed-cards list through the driver library. The library is
// loaded once per process and never unloaded, so each case runs in a child
// process that finds the fake BUSKIT.dll by its plain name on LD_LIBRARY_PATH.
#include <cstdlib>

#include "SupportFixture.h"
#include "driver/Driver.h"

namespace {

// Checks the card list from the driver library's count to the memo, the header caption and the
// help text. BuildWithCards installs a handler that supplies the card texts and lets the supporter
// build itself; the tests then compare the indexes asked with what the windows show. The tests on
// this fixture are disabled because they depend on the library path and card count in their
// environment. InstalledCards.ThroughTheDriverLibrary, at the end, starts them one by one in child
// processes with the right values.
class InstalledCardsChild : public SupportTest {
protected:
  // Builds a supporter whose card texts come from Names (missing ones empty).
  TSetupSupporter* BuildWithCards(std::vector<std::string> Names) {
    MakeMenu({"&File", "&Help"});
    TSetupSupporter* sup = MakeSupporter();
    // Names is captured by value, because the handler lives on in the supporter after this method
    // has returned.
    sup->OnGetCardString = [this, Names](TObject* Sender, int Index) {
      EXPECT_EQ(Sender, Supporter);
      Asked.push_back(Index);
      // An index past the end gives an empty text, which the list treats as a card without a name.
      // An empty Names therefore makes every counted card nameless.
      return Index < static_cast<int>(Names.size()) ? Names[static_cast<size_t>(Index)] : std::string();
    };
    // Has to be set before the build, since the handler runs during it and compares Sender with
    // this field.
    Supporter = sup;
    BuildByIdle(sup);
    return sup;
  }
  std::vector<std::string> MemoLines() const { return Supporter->PCIForm()->PCIMemo->Lines()->Items(); }
  TSetupSupporter* Supporter = nullptr;
  std::vector<int> Asked;
};

}  // namespace

TEST_F(InstalledCardsChild, DISABLED_OnlySecondOfThreeCardsNamed) {
  TSetupSupporter* sup = BuildWithCards({"", "QX-400A at bus 2, slot 1", ""});
  EXPECT_TRUE(Driver::DriverLoaded);
  // An empty text for card 0 doesn't end the list: every counted card is asked, and the nameless
  // ones leave no line in the memo.
  EXPECT_EQ(Asked, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"QX-400A at bus 2, slot 1"}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "QX-400A Series Settings Program");
  // With a card listed, the help text includes the sentence about the menu entry.
  EXPECT_NE(sup->HelpForm()->HelpRich->PlainText().find("Display QX-400A Cards Installed"), std::string::npos);

  TPCIForm* pci = sup->PCIForm();
  EXPECT_TRUE(pci->Visible());
  EXPECT_EQ(pci->Name(), "PCIForm");
  EXPECT_EQ(pci->Owner(), TestMainForm());
  EXPECT_EQ(pci->Caption(), "QX-400A Cards installed");
  EXPECT_EQ(pci->Position(), poDefaultPosOnly);
  EXPECT_EQ(pci->FormStyle(), fsStayOnTop);
  EXPECT_EQ(pci->ClientWidth(), 305);
  EXPECT_EQ(pci->ClientHeight(), 122);
  EXPECT_EQ(pci->PCIMemo->BoundsRect(), Bounds(0, 0, 305, 89));
  // The button ends at 97 + 25 = 122, the bottom edge of the client area, and starts 8 below the
  // memo.
  EXPECT_EQ(pci->CloseButton->BoundsRect(), Bounds(115, 97, 73, 25));
  EXPECT_EQ(pci->PCIMemo->Font()->Name(), "Tahoma");
  EXPECT_EQ(pci->PCIMemo->Font()->Size(), 10);
  EXPECT_EQ(pci->PCIMemo->Font()->Style(), fsBold);
  EXPECT_TRUE(pci->PCIMemo->ReadOnly());
  // Cancel makes the Esc key press this button.
  EXPECT_TRUE(pci->CloseButton->Cancel());
}

TEST_F(InstalledCardsChild, DISABLED_TwoCardsInOrder) {
  TSetupSupporter* sup = BuildWithCards({"first card", "second card"});
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"first card", "second card"}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "QX-400A Series Settings Program");
}

// Cards that are counted but have no text end up the same as no cards at all, although each was
// asked.
TEST_F(InstalledCardsChild, DISABLED_ThreeCardsAllEmpty) {
  TSetupSupporter* sup = BuildWithCards({});
  EXPECT_EQ(Asked.size(), 3u);
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"No Card Found"}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "No QX-400A Series Card Found");
}

// Runs with a count of 0 and again with -1; neither may lead to a call of the handler.
TEST_F(InstalledCardsChild, DISABLED_NoCardCounted) {
  TSetupSupporter* sup = BuildWithCards({"never asked"});
  EXPECT_TRUE(Driver::DriverLoaded);
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"No Card Found"}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "No QX-400A Series Card Found");
}

// Serves two cases, a library that isn't found and one that lacks an entry point. In both the
// supporter must show the ordinary "no card" texts and ask nothing.
TEST_F(InstalledCardsChild, DISABLED_DriverUnusable) {
  TSetupSupporter* sup = BuildWithCards({"never asked"});
  EXPECT_FALSE(Driver::DriverLoaded);
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"No Card Found"}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "No QX-400A Series Card Found");
  EXPECT_TRUE(Boxes.empty());  // nothing is reported
  // The parent sets this variable only for the library with the missing entry point. There
  // GetNumCards is found, yet DriverLoaded stays false, so a set pointer alone doesn't mean the
  // driver is usable.
  if (std::getenv("EXPECT_LOOKED_UP")) {
    // Every entry point was still looked up; only the missing one stays unset.
    EXPECT_NE(Driver::GetNumCards, nullptr);
    EXPECT_NE(Driver::RelOutPortL, nullptr);
    EXPECT_NE(Driver::QueryCardInfo, nullptr);
    EXPECT_EQ(Driver::RelOutPortDWord, nullptr);
  } else {
    EXPECT_EQ(Driver::GetNumCards, nullptr);
  }
}

// Builds its own supporter because the handler has to throw. The exception is reported in one
// error box and ends the set-up before the header gets its caption.
TEST_F(InstalledCardsChild, DISABLED_CardTextExceptionEndsSetUp) {
  MakeMenu({"&File"});
  TSetupSupporter* sup = MakeSupporter();
  sup->OnGetCardString = [](TObject*, int) -> std::string { throw Exception("card query failed"); };
  BuildByIdle(sup);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "card query failed");
  EXPECT_EQ(Boxes[0].Flags & 0xF0, MB_ICONERROR);
  // What was built stays; the header keeps an empty caption and help is not shown.
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "");
  ASSERT_NE(sup->PCIForm(), nullptr);
  EXPECT_TRUE(sup->PCIForm()->Visible());
  ASSERT_NE(sup->TechForm(), nullptr);
  // Leaves time for the timer tick that would show the help window after a complete set-up.
  TestInput::RunFor(300);
  EXPECT_FALSE(sup->HelpForm()->Visible());
  EXPECT_EQ(Boxes.size(), 1u);
}

TEST_F(InstalledCardsChild, DISABLED_LoadedOnce) {
  Driver::LoadDriver();
  ASSERT_TRUE(Driver::DriverLoaded);
  // Kept so that the real entry point can be put back after the check and called once more.
  const auto first = Driver::GetNumCards;
  Driver::GetNumCards = nullptr;  // a second call must not look anything up again
  Driver::LoadDriver();
  EXPECT_EQ(Driver::GetNumCards, nullptr);
  Driver::GetNumCards = first;
  // The 2 is the card count the parent passes to this case.
  EXPECT_EQ(Driver::GetNumCards(), 2);
}

// The installed-cards window belongs to the main window: it goes and comes
// back with it, and its menu entry restores it when minimised by itself.
TEST_F(InstalledCardsChild, DISABLED_WindowBelongsToTheMainWindow) {
  TForm* mainForm = TestMainForm();
  // The main window is shown first, so that the cards window has a visible window to belong to
  // when it is built.
  mainForm->Show();
  TSetupSupporter* sup = BuildWithCards({"QX-400A at bus 2, slot 1"});
  TPCIForm* pci = sup->PCIForm();
  ASSERT_NE(pci, nullptr);
  ASSERT_TRUE(pci->Visible());
  EXPECT_TRUE(TestInput::WindowBelongsTo(*pci, *mainForm));
  TestInput::ProcessEvents();
  // Read after pending events are handled, so that it is the settled position with which the
  // restored window is compared.
  const TRect place = pci->BoundsRect();

  mainForm->SetWindowState(wsMinimized);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return pci->WindowState() == wsMinimized; }));
  mainForm->SetWindowState(wsNormal);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return pci->WindowState() == wsNormal; }));
  EXPECT_TRUE(pci->Visible());
  EXPECT_EQ(pci->BoundsRect(), place);

  pci->SetWindowState(wsMinimized);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return pci->WindowState() == wsMinimized; }));
  // The supporter puts its entry first in the File menu, the first menu made by BuildWithCards.
  TMenuItem* entry = mainForm->Menu()->Items()->Items(0)->Items(0);
  ASSERT_EQ(entry->Name(), "DisplayPCI");
  TestInput::ChooseMenu(entry);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return pci->WindowState() == wsNormal; }));
  // Restoring isn't enough: choosing the entry must also bring the window to the front as the
  // active one.
  EXPECT_TRUE(TestInput::WaitUntil([&] { return pci->Active(); }));
}

TEST(InstalledCards, ThroughTheDriverLibrary) {
  const std::string dir = FAKE_BUSKIT_DIR;
  const char* inherited = std::getenv("LD_LIBRARY_PATH");
  // Puts the fake library's directory first, so that it is searched before inherited ones. With
  // nothing inherited the colon is left out, because the loader takes an empty entry as the
  // current directory.
  auto path = [&](const std::string& d) { return inherited && *inherited ? d + ":" + inherited : d; };
  // A test may appear more than once with another directory or count. Cards becomes the count the
  // fake library reports, so it has to fit the names and numbers the child test expects.
  struct Case {
    const char* Test;
    std::string LibraryDir;
    const char* Cards;
    bool LookedUp;
  } cases[] = {
      {"OnlySecondOfThreeCardsNamed", dir + "/complete", "3", false},
      {"TwoCardsInOrder", dir + "/complete", "2", false},
      {"ThreeCardsAllEmpty", dir + "/complete", "3", false},
      {"NoCardCounted", dir + "/complete", "0", false},
      {"NoCardCounted", dir + "/complete", "-1", false},
      {"DriverUnusable", dir, "3", false},              // no library on the path
      {"DriverUnusable", dir + "/lacking", "3", true},  // one entry point missing
      {"CardTextExceptionEndsSetUp", dir + "/complete", "1", false},
      {"LoadedOnce", dir + "/complete", "2", false},
      {"WindowBelongsToTheMainWindow", dir + "/complete", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Test) + " in " + c.LibraryDir + " with " + c.Cards);
    std::map<std::string, std::string> env{{"LD_LIBRARY_PATH", path(c.LibraryDir)}, {"FAKE_BUSKIT_CARDS", c.Cards}};
    // The child checks only whether the variable exists, so it must be left out, not set to 0, for
    // the other cases.
    if (c.LookedUp) env["EXPECT_LOOKED_UP"] = "1";
    // The full name selects one disabled test. A fresh process for each row is what lets the next
    // row load a different library.
    const TChildResult run = RunChildTest({std::string("InstalledCardsChild.DISABLED_") + c.Test, env});
    EXPECT_TRUE(run.Passed) << run.Output;
  }
}
