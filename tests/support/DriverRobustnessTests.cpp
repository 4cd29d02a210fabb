// The installed-cards list against a driver library that misbehaves: card
// counts at the ends of the signed range and a host handler that throws
// something other than the component set's own exception. The program keeps
// running and shows only the usual texts. (A missing library and a missing
// entry point are in InstalledCardsTests.) Each case runs in a child process,
// as the library stays loaded once found.
#include <climits>
#include <cstdlib>
#include <string>

#include "SupportFixture.h"
#include "driver/Driver.h"

namespace {

class DriverRobustnessChild : public SupportTest {
protected:
  TSetupSupporter* Build(const std::function<std::string(int)>& Text) {
    MakeMenu({"&File", "&Help"});
    Supporter = MakeSupporter();
    Supporter->OnGetCardString = [this, Text](TObject*, int Index) {
      ++Asked;
      HighestAsked = std::max(HighestAsked, Index);
      return Text(Index);
    };
    BuildByIdle(Supporter);
    return Supporter;
  }
  // The program still answers: the installed-cards window's Close button hides it.
  void ExpectStillRunning() {
    TPCIForm* pci = Supporter->PCIForm();
    ASSERT_NE(pci, nullptr);
    ASSERT_TRUE(pci->Visible());
    TestInput::Click(TestInput::CenterOf(pci->CloseButton));
    EXPECT_FALSE(pci->Visible());
  }
  TSetupSupporter* Supporter = nullptr;
  long long Asked = 0;
  int HighestAsked = -1;
};

}  // namespace

// A count far beyond any stack of cards: the cards the host names are listed,
// the list is asked only for a bounded number of cards, nothing is reported.
TEST_F(DriverRobustnessChild, DISABLED_HugeCount) {
  Build([](int Index) { return Index == 1 ? std::string("QX-400A at bus 0, slot 3") : std::string(); });
  ASSERT_TRUE(Driver::DriverLoaded);
  EXPECT_EQ(Driver::GetNumCards(), INT_MAX);
  EXPECT_EQ(Supporter->PCIForm()->PCIMemo->Lines()->Items(), (std::vector<std::string>{"QX-400A at bus 0, slot 3"}));
  EXPECT_EQ(Supporter->HeaderLabel()->Caption(), "QX-400A Series Settings Program");
  EXPECT_GT(Asked, 1);
  EXPECT_LE(Asked, 1024);
  EXPECT_EQ(HighestAsked + 1, Asked);  // asked in card order from 0
  EXPECT_TRUE(Boxes.empty());
  TestInput::RunFor(300);
  EXPECT_TRUE(Supporter->HelpForm()->Visible());  // the first tick still comes
  ExpectStillRunning();
}

// The lowest count there is: no card, the handler is never asked.
TEST_F(DriverRobustnessChild, DISABLED_LowestCount) {
  Build([](int) { return std::string("never asked"); });
  ASSERT_TRUE(Driver::DriverLoaded);
  EXPECT_EQ(Driver::GetNumCards(), INT_MIN);
  EXPECT_EQ(Asked, 0);
  EXPECT_EQ(Supporter->PCIForm()->PCIMemo->Lines()->Items(), (std::vector<std::string>{"No Card Found"}));
  EXPECT_EQ(Supporter->HeaderLabel()->Caption(), "No QX-400A Series Card Found");
  EXPECT_TRUE(Boxes.empty());
  ExpectStillRunning();
}

// A handler that throws a value that is no exception class at all: the
// standard report says so once, the set-up ends there, the program goes on.
TEST_F(DriverRobustnessChild, DISABLED_HandlerThrowsForeignValue) {
  Build([](int Index) -> std::string {
    if (Index == 1) throw 42;
    return "first card";
  });
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Flags & 0xF0, MB_ICONERROR);
  EXPECT_FALSE(Boxes[0].Text.empty());
  EXPECT_EQ(Supporter->HeaderLabel()->Caption(), "");
  TestInput::RunFor(300);
  EXPECT_FALSE(Supporter->HelpForm()->Visible());
  EXPECT_EQ(Boxes.size(), 1u);
  ExpectStillRunning();
}

TEST(DriverRobustness, MisbehavingDriverOrHost) {
  const std::string dir = std::string(FAKE_BUSKIT_DIR) + "/complete";
  const char* inherited = std::getenv("LD_LIBRARY_PATH");
  const std::string path = inherited && *inherited ? dir + ":" + inherited : dir;
  struct Case {
    const char* Test;
    const char* Cards;
  } cases[] = {
      {"HugeCount", "2147483647"},
      {"LowestCount", "-2147483648"},
      {"HandlerThrowsForeignValue", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Test) + " with " + c.Cards);
    const TChildResult run = RunChildTest({std::string("DriverRobustnessChild.DISABLED_") + c.Test,
                                           {{"LD_LIBRARY_PATH", path}, {"FAKE_BUSKIT_CARDS", c.Cards}}});
    EXPECT_TRUE(run.Passed) << run.Output;
  }
}
