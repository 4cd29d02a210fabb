// Calibration passes on the supporter's timer: a small calibration page with
// two groups (text memo, run button, hidden control each) and a host that
// answers some channels.
#include <set>

#include "SupportFixture.h"

namespace {

// Runs a supporter's calibration on its real timer against a scripted host and checks what reaches
// the groups' controls and the message boxes. Switching calibrating on starts the ticks; a pass
// fires OnBeginCalib, then asks OnGetCalibString for the channels from 0 up and writes each answer
// into the memo line of that number in both groups. The host handler set in SetUp counts passes
// and records the channels asked, and the tests steer it through Answering and ThrowOnce. Boxes
// collects the message boxes and Answer decides which button closes them, so state seen inside
// Answer is the state while a box is open.
class CalibrationTest : public SupportTest {
protected:
  void SetUp() override {
    SupportTest::SetUp();
    Sup = MakeSupporter();
    // Registered before the controls exist: the groups read the variables later.
    ASSERT_EQ(Sup->AddCalibGroup({&TextA, &RunA, &HideA}), 0);
    ASSERT_EQ(Sup->AddCalibGroup({&TextB, &RunB, &HideB}), 1);

    Page = new TForm(TestMainForm());
    Page->SetName("CalibrationPage");
    // Eight lines, one for each channel 0 to 7: ShowChannel only replaces lines that exist, so a
    // shorter memo would drop the upper channels.
    TextA = MakeMemo("TextA", 8);
    TextB = MakeMemo("TextB", 8);
    RunA = MakeButton("RunA");
    RunB = MakeButton("RunB");
    HideA = new TLabel(Page);
    HideA->SetParent(Page);
    HideB = new TLabel(Page);
    HideB->SetParent(Page);

    // Stays at zero until the supporter has turned the run buttons into start buttons; RunClicks
    // counts the clicks that still reach a button's own handler.
    Sup->OnStartButtonClick = [this](TObject*) { ++StartClicks; };
    Sup->OnGetCalibString = [this](TObject* Sender, std::uint8_t Channel, bool& ItsAllBad) {
      EXPECT_EQ(Sender, Sup);
      // Channel 0 is the first one asked in a pass, so counting it counts passes. With no channels
      // asked, Passes stays 0 although passes run.
      if (Channel == 0) ++Passes;
      Asked.push_back(Channel);
      if (ThrowOnce) {
        // Cleared before the throw, so that the passes after the report get normal answers.
        ThrowOnce = false;
        // The host restarts the run before failing: a fresh timer, which keeps
        // ticking in the nested loop of the exception report.
        Sup->SetCalibrating(false);
        Sup->SetCalibrating(true);
        throw Exception("A/D converter timed out");
      }
      // Returning without touching ItsAllBad leaves the pass's verdict alone; a pass in which no
      // channel clears it ends in the total failure box.
      if (!Answering.count(Channel)) return std::string("no answer");
      ItsAllBad = false;
      // Carries the pass number, so a test can tell a line of the last pass from one left by an
      // earlier pass.
      return "reading " + std::to_string(Passes);
    };
  }

  TMemo* MakeMemo(const std::string& Name, int LineCount) {
    auto* memo = new TMemo(Page);
    memo->SetName(Name);
    memo->SetParent(Page);
    for (int i = 0; i < LineCount; ++i) memo->Lines()->Add("line " + std::to_string(i));
    return memo;
  }
  TButton* MakeButton(const std::string& Name) {
    auto* button = new TButton(Page);
    button->SetName(Name);
    button->SetParent(Page);
    button->SetCaption("Run");
    // The handler the button starts with. A test clicks the button later to learn whether this one
    // or OnStartButtonClick is in force.
    button->OnClick = [this](TObject*) { ++RunClicks; };
    return button;
  }

  // The groups are given the addresses of the control pointers below, not their values, which is
  // why they can be registered while still null.
  TSetupSupporter* Sup = nullptr;
  TForm* Page = nullptr;
  TMemo* TextA = nullptr;
  TMemo* TextB = nullptr;
  TButton* RunA = nullptr;
  TButton* RunB = nullptr;
  TLabel* HideA = nullptr;
  TLabel* HideB = nullptr;
  // With 1 and 3 answering, no pass is a total failure; tests that want one clear the set.
  std::set<int> Answering{1, 3};
  bool ThrowOnce = false;
  int Passes = 0;
  std::vector<int> Asked;
  int StartClicks = 0;
  int RunClicks = 0;
};

// The flags common to the supporter's own warnings; each test adds the buttons it expects.
constexpr unsigned BoxBase = MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND;
const char* FailureText =
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.";

}  // namespace

TEST_F(CalibrationTest, ShowChannelReplacesOneLineOfEveryGroup) {
  TMemo* shortMemo = MakeMemo("Short", 2);
  TButton* button = MakeButton("RunC");
  ASSERT_EQ(Sup->AddCalibGroup({&shortMemo, &button, &HideA}), 2);
  Sup->ShowChannel(3, "X");
  EXPECT_EQ(TextA->Lines()->Get(3), "Channel 3\tX");
  EXPECT_EQ(TextB->Lines()->Get(3), "Channel 3\tX");
  EXPECT_EQ(TextA->Lines()->Get(2), "line 2");
  EXPECT_EQ(TextA->Lines()->Get(4), "line 4");
  EXPECT_EQ(TextA->Lines()->Count(), 8);
  // A list without that line is skipped, unchanged.
  EXPECT_EQ(shortMemo->Lines()->Items(), (std::vector<std::string>{"line 0", "line 1"}));
  Sup->ShowChannel(255, "Y");
  EXPECT_EQ(TextA->Lines()->Count(), 8);
}

TEST_F(CalibrationTest, GroupsAreRefusedWhenIncompleteOrTooMany) {
  EXPECT_EQ(Sup->AddCalibGroup({&TextA, &RunA, nullptr}), -1);
  EXPECT_EQ(Sup->AddCalibGroup({nullptr, &RunA, &HideA}), -1);
  EXPECT_EQ(Sup->CalibGroupCount(), 2);
  // Indexes 0 and 1 come from SetUp and the refused groups used none up, so the next one accepted
  // is 2. The same controls may serve in several groups.
  for (int i = 2; i < TSetupSupporter::MaxCalibGroups; ++i) ASSERT_EQ(Sup->AddCalibGroup({&TextA, &RunA, &HideA}), i);
  EXPECT_EQ(Sup->AddCalibGroup({&TextA, &RunA, &HideA}), -1);
  EXPECT_EQ(Sup->CalibGroupCount(), 256);
}

TEST_F(CalibrationTest, PassesRunOnTheTimerUntilSwitchedOff) {
  int begins = 0;
  Sup->SetOnBeginCalib([&](TObject* Sender) {
    EXPECT_EQ(Sender, Sup);
    // A pass asks eight channels, so at the start of the third pass, for example, Asked holds 16
    // entries. A remainder would mean the event came in the middle of a pass.
    EXPECT_EQ(Asked.size() % 8, 0u);  // fired before the channels are asked
    ++begins;
  });
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Passes >= 2; }));
  Sup->SetCalibrating(false);
  // Taken after switching off, because more than two passes may have run by then; the later checks
  // compare with this number.
  const int passes = Passes;
  TestInput::RunFor(300);
  EXPECT_EQ(Passes, passes);
  EXPECT_EQ(begins, passes);
  EXPECT_TRUE(Boxes.empty());
  EXPECT_FALSE(HideA->Visible());
  EXPECT_FALSE(HideB->Visible());
  for (TMemo* memo : {TextA, TextB}) {
    EXPECT_EQ(memo->Lines()->Get(0), "Channel 0\tno answer");
    // The line is overwritten in each pass, so after 2 passes it reads "reading 2", not "reading
    // 1".
    EXPECT_EQ(memo->Lines()->Get(3), "Channel 3\treading " + std::to_string(passes));
    EXPECT_EQ(memo->Lines()->Get(7), "Channel 7\tno answer");
  }
  // Switched off from code: the buttons stay as they were.
  EXPECT_EQ(RunA->Caption(), "Run");
}

// The order matters here: OnBeginCalib fires, the missing handler is noticed, calibration goes off
// and only then the box opens. Nothing has been hidden by that point.
TEST_F(CalibrationTest, MissingHandlerWarnsAndStops) {
  Sup->OnGetCalibString.Clear();
  int begins = 0;
  Sup->SetOnBeginCalib([&](TObject*) { ++begins; });
  // Starts as true so that the check fails if Answer never runs.
  bool calibratingWhileOpen = true;
  Answer = [&](const TMessageBoxRequest&) {
    calibratingWhileOpen = Sup->Calibrating();
    return IDOK;
  };
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Boxes.empty(); }));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
  EXPECT_EQ(Boxes[0].Caption, "OnGetCalibString Not Assigned");
  EXPECT_EQ(Boxes[0].Flags, BoxBase | MB_OK);
  EXPECT_FALSE(calibratingWhileOpen);
  EXPECT_FALSE(Sup->Calibrating());
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(HideA->Visible());  // the pass ended before hiding
  for (TButton* button : {RunA, RunB}) {
    // Stopping by itself changes both the caption and the click handler, so the two clicks arrive
    // in StartClicks and none in RunClicks.
    EXPECT_EQ(button->Caption(), "Start");
    button->Click();
  }
  EXPECT_EQ(StartClicks, 2);
  EXPECT_EQ(RunClicks, 0);
  TestInput::RunFor(300);
  EXPECT_EQ(Boxes.size(), 1u);
}

TEST_F(CalibrationTest, TotalFailureRetryResumesAndCancelStops) {
  Answering.clear();
  std::vector<bool> calibratingWhileOpen;
  std::vector<std::string> lineWhileOpen;
  Answer = [&](const TMessageBoxRequest&) {
    calibratingWhileOpen.push_back(Sup->Calibrating());
    lineWhileOpen.push_back(TextA->Lines()->Get(5));
    // The box is already in Boxes when Answer is called: size 1 means the first box, which gets
    // Retry, and the second gets Cancel. That makes two passes in all.
    return Boxes.size() == 1 ? IDRETRY : IDCANCEL;
  };
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Boxes.size() >= 2; }));
  EXPECT_EQ(Passes, 2);  // Retry resumed the passes
  for (const TMessageBoxRequest& box : Boxes) {
    EXPECT_EQ(box.Text, FailureText);
    EXPECT_EQ(box.Caption, "Total A/D failure");
    // The second button of a Retry/Cancel box is Cancel, so Cancel is the default.
    EXPECT_EQ(box.Flags, BoxBase | MB_RETRYCANCEL | MB_DEFBUTTON2);
  }
  EXPECT_EQ(calibratingWhileOpen, (std::vector<bool>{false, false}));
  // The channel lines are written before the box opens, so the failed answers can be read behind
  // it.
  EXPECT_EQ(lineWhileOpen[0], "Channel 5\tno answer");
  EXPECT_FALSE(Sup->Calibrating());
  EXPECT_EQ(RunA->Caption(), "Start");
  EXPECT_EQ(RunB->Caption(), "Start");
  RunA->Click();
  EXPECT_EQ(StartClicks, 1);
  TestInput::RunFor(300);
  EXPECT_EQ(Passes, 2);
  EXPECT_EQ(Boxes.size(), 2u);
}

TEST_F(CalibrationTest, CancelWithoutChangeButtonsLeavesButtons) {
  Answering.clear();
  // With this off, a stop by the supporter leaves caption and click handler alone, so the click
  // below still counts in RunClicks.
  Sup->SetChangeButtons(false);
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Boxes.empty(); }));
  EXPECT_FALSE(Sup->Calibrating());
  EXPECT_EQ(RunA->Caption(), "Run");
  RunA->Click();
  EXPECT_EQ(RunClicks, 1);
  EXPECT_EQ(StartClicks, 0);
}

// Nobody clears ItsAllBad when no channel is asked, so an empty pass counts as a total failure.
// Unlike the pass without a handler, it gets as far as hiding the controls.
TEST_F(CalibrationTest, NoChannelsAskedStillFails) {
  Sup->SetChannels(0);
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Boxes.empty(); }));
  EXPECT_EQ(Boxes[0].Text, FailureText);
  EXPECT_TRUE(Asked.empty());
  EXPECT_FALSE(HideA->Visible());
}

TEST_F(CalibrationTest, HostExceptionIsReportedWithoutOverlappingPasses) {
  ThrowOnce = true;
  bool calibratingWhileOpen = false;
  // A value no pass count can have, so a box that was never answered shows up in the check.
  int passesWhileOpen = -1;
  Answer = [&](const TMessageBoxRequest&) {
    calibratingWhileOpen = Sup->Calibrating();
    // The report's box runs a nested loop in which the timer keeps ticking.
    TestInput::RunFor(350);
    passesWhileOpen = Passes;
    return IDOK;
  };
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return !Boxes.empty(); }));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "A/D converter timed out");
  // The mask keeps the icon bits of the flags and ignores the buttons.
  EXPECT_EQ(Boxes[0].Flags & 0xF0, MB_ICONERROR);
  EXPECT_TRUE(calibratingWhileOpen);
  EXPECT_EQ(passesWhileOpen, 1);  // no pass started while the report was open
  EXPECT_TRUE(Sup->Calibrating());
  // The passes go on afterwards.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Passes >= 2; }));
  Sup->SetCalibrating(false);
  EXPECT_EQ(Boxes.size(), 1u);
}

TEST_F(CalibrationTest, TimerFailureRaisesAndOnBeginCalibRestartsTheTimer) {
  int begins = 0;
  // Makes creating a timer fail until it is set back. It must be set back before a handler is
  // assigned below, or that restart would fail too.
  SetTimerCreationFailsForTesting(true);
  try {
    Sup->SetCalibrating(true);
    ADD_FAILURE() << "no exception";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Not enough timers available");
  }
  SetTimerCreationFailsForTesting(false);
  // The property keeps its new value although starting the timer threw, so calibrating can be on
  // with no timer behind it.
  EXPECT_TRUE(Sup->Calibrating());
  TestInput::RunFor(250);
  EXPECT_EQ(Passes, 0);  // no timer runs
  // Assigning the handler starts the timer again.
  Sup->SetOnBeginCalib([&](TObject*) { ++begins; });
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Passes >= 1; }));
  Sup->SetCalibrating(false);
  // The handler was in place before the first pass, so the two counts agree from the start.
  EXPECT_EQ(begins, Passes);
}

// Assigning the handler restarts the timer only while calibrating is on.
TEST_F(CalibrationTest, OnBeginCalibStartsNoTimerWhenOff) {
  int begins = 0;
  Sup->SetOnBeginCalib([&](TObject*) { ++begins; });
  TestInput::RunFor(300);
  EXPECT_EQ(begins, 0);
  EXPECT_EQ(Passes, 0);
}

TEST_F(CalibrationTest, HelpTickComesBeforeThePasses) {
  BuildByIdle(Sup);
  Sup->SetCalibrating(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Sup->HelpForm()->Visible(); }));
  // The tick that shows the help window runs no pass; the passes begin with a later tick.
  EXPECT_EQ(Passes, 0);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Passes >= 1; }));
  Sup->SetCalibrating(false);
}
