// The radio panel: initial state, stored settings, painting, and the radio
// group of its two-pin jumpers driven by real clicks.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"

namespace {

// Exactly a TTwoJumper by behaviour, but another class: not part of a group.
class TOtherJumper : public TTwoJumper {
  // Gives the class its own entry and name. In C++ it still is a TTwoJumper, so a dynamic_cast
  // would accept it; that makes it fit to show that the group goes by the exact class.
  T_CLASS(TOtherJumper, TTwoJumper)
  using TTwoJumper::TTwoJumper;
};

class TOtherPanel : public TRadioPanel {
  // The same device for the panel: it inherits the whole behaviour but has a class name of its
  // own.
  T_CLASS(TOtherPanel, TRadioPanel)
  using TRadioPanel::TRadioPanel;
};

class RadioPanelTest : public ControlHostTest {};

TEST_F(RadioPanelTest, InitialState) {
  // Owned by the form but given no parent, so the values are those of a panel that has not been
  // placed yet.
  auto* P = new TRadioPanel(Form);
  // A name is needed for the caption check below to mean something.
  P->SetName("InPanel");
  EXPECT_FALSE(P->Visible());
  EXPECT_EQ(P->Width(), 194);
  EXPECT_EQ(P->Height(), 100);
  EXPECT_EQ(P->BevelOuter(), bvNone);
  EXPECT_EQ(P->Anchors(), akLeft | akTop);
  EXPECT_EQ(P->FinalAnchors(), akLeft | akTop);
  EXPECT_FALSE(P->ControlStyle() & csSetCaption);
  EXPECT_EQ(P->Caption(), "");  // the name does not become a caption
  EXPECT_FALSE(P->RadioEnabled());
  EXPECT_EQ(P->MemoHeight(), 58);
  // Has to hold before the count is read through the pointer.
  ASSERT_NE(P->Lines(), nullptr);
  EXPECT_EQ(P->Lines()->Count(), 0);
  EXPECT_EQ(P->Color(), clBtnFace);
  EXPECT_FALSE(P->InPopup());
  EXPECT_EQ(P->Memo(), nullptr);
  EXPECT_FALSE(P->DesignHidden());
  EXPECT_FALSE(P->OnRadioChange.Assigned());
  EXPECT_FALSE(P->OnActivate.Assigned());
  EXPECT_FALSE(P->OnDeactivate.Assigned());
}

TEST_F(RadioPanelTest, FinalAnchorsApplyOnlyInsideThePopup) {
  auto* P = new TRadioPanel(Form);
  // Outside a popup the writer just stores the value; Anchors stays at left and top.
  P->SetFinalAnchors(akLeft | akTop | akRight | akBottom);
  EXPECT_EQ(P->Anchors(), akLeft | akTop);
  EXPECT_EQ(P->FinalAnchors(), akLeft | akTop | akRight | akBottom);
  // What the popup builder does with a circle's panel.
  auto* Popup = new TForm(Form);
  // Makes the popup the parent and copies the stored FinalAnchors into Anchors.
  P->MoveIntoPopup(Popup);
  EXPECT_EQ(P->Parent(), Popup);
  EXPECT_TRUE(P->InPopup());
  EXPECT_EQ(P->Anchors(), akLeft | akTop | akRight | akBottom);
  // From now on a write takes effect at once, so both properties show the new value.
  P->SetFinalAnchors(akLeft | akBottom);
  EXPECT_EQ(P->Anchors(), akLeft | akBottom);
  EXPECT_EQ(P->FinalAnchors(), akLeft | akBottom);
}

TEST_F(RadioPanelTest, LinesAreCopied) {
  auto* P = new TRadioPanel(Form);
  // A local list that ends with the test; the panel must therefore hold its own strings and not
  // refer to this one.
  TStringList Source;
  Source.Add("first");
  Source.Add("");
  Source.Add("third");
  P->SetLines(Source);
  // One line is replaced and one is added after the assignment. Neither may appear in the panel.
  Source.Put(0, "changed");
  Source.Add("more");
  EXPECT_EQ(P->Lines()->Items(), (std::vector<std::string>{"first", "", "third"}));
  EXPECT_NE(P->Lines(), &Source);
}

TEST_F(RadioPanelTest, NewLinesLeaveAFilledMemoAlone) {
  auto* P = new TRadioPanel(Form);
  P->Lines()->Add("shown");
  auto* Memo = new TMemo(Form);
  Memo->SetParent(Form);
  // Copies the lines into the memo and remembers it, which is why Memo returns it at the end.
  P->ShowLinesIn(Memo);  // as the popup builder fills it
  EXPECT_EQ(Memo->Lines()->Items(), (std::vector<std::string>{"shown"}));
  TStringList Newer;
  Newer.Add("newer");
  // Replaces the panel's list but does not pass it on: the memo keeps the text it was filled with.
  P->SetLines(Newer);
  EXPECT_EQ(P->Lines()->Items(), (std::vector<std::string>{"newer"}));
  EXPECT_EQ(Memo->Lines()->Items(), (std::vector<std::string>{"shown"}));
  EXPECT_EQ(P->Memo(), Memo);
}

TEST_F(RadioPanelTest, PaintsAPlainPanelWithoutCaption) {
  auto* P = new TRadioPanel(Form);
  // If the name became a caption, its text would show up as pixels of another colour.
  P->SetName("InPanel");
  P->SetParent(Form);
  P->SetColor(clAqua);
  P->SetVisible(true);
  const TShot B = Render(P);
  // The loops below read 194 x 100 pixels, so the picture must really have that size.
  ASSERT_EQ(B.Width(), 194);
  ASSERT_EQ(B.Height(), 100);
  int Other = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 194; ++x)
      if (B.Pixel(x, y) != clAqua) ++Other;
  EXPECT_EQ(Other, 0);
}

TEST_F(RadioPanelTest, DesignModeHidesThePanelAtItsFirstPaintOnly) {
  auto* P = new TRadioPanel(Form);
  P->SetParent(Form);
  P->SetVisible(true);
  // Must be set before the first paint, as that is where the panel hides itself.
  P->SetDesigning(true);
  Render(P);
  EXPECT_FALSE(P->Visible());
  EXPECT_TRUE(P->DesignHidden());
  // DesignHidden is already set, so the next paint leaves the panel visible.
  P->SetVisible(true);
  Render(P);
  EXPECT_TRUE(P->Visible());
}

// The group outcomes, one click each, with the order of the events.
struct GroupCase {
  // Also becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* Name;
  bool RadioEnabled;
  bool OtherPanelClass;      // a class derived from TRadioPanel does not group
  std::vector<bool> Before;  // A, B, C
  // Runs parallel to Before, one entry per jumper, and must have the same length.
  std::vector<bool> Enabled;
  // Index into the jumpers, counted from 0: 1 clicks B.
  int Clicked;
  std::vector<bool> After;
  // The expected calls in order, as event name and jumper name.
  std::vector<std::string> Events;
};

// GoogleTest finds this function through the namespace of GroupCase and prints the case's name
// instead of its raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.Name; }

class RadioGroupTest : public ControlHostTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(RadioGroupTest, ClickOutcome) {
  const GroupCase& c = GetParam();
  TRadioPanel* P = c.OtherPanelClass ? new TOtherPanel(Form) : new TRadioPanel(Form);
  P->SetParent(Form);
  P->SetBounds(10, 10, 260, 80);
  P->SetVisible(true);
  P->SetRadioEnabled(c.RadioEnabled);
  std::vector<TTwoJumper*> J;
  const char* Names[] = {"A", "B", "C"};
  std::vector<std::string> Events;
  for (size_t i = 0; i < c.Before.size(); ++i) {
    auto* Jumper = new TTwoJumper(Form);
    Jumper->SetName(Names[i]);
    Jumper->SetParent(P);
    // The jumpers stand 60 pixels apart and are 34 wide, so they do not overlap: x 10, 70 and 130,
    // with the last one ending at 164, inside the panel's 260.
    Jumper->SetBounds(10 + static_cast<int>(i) * 60, 20, 34, 18);
    // Writing Closed from code bypasses the group, so a case can start from whichever combination
    // it needs.
    Jumper->SetClosed(c.Before[i]);
    Jumper->SetEnabled(c.Enabled[i]);
    // Jumper is captured by value because the loop variable ends with each round; Events is shared
    // by reference and outlives the click.
    Jumper->OnClick = [&Events, Jumper](TObject* Sender) {
      EXPECT_EQ(Sender, Jumper);
      Events.push_back("Click " + Jumper->Name());
    };
    J.push_back(Jumper);
  }
  // The sender is the clicked jumper and not the panel. The assertion ends just this handler, but
  // still marks the test as failed.
  P->OnRadioChange = [&Events](TObject* Sender) {
    auto* Jumper = dynamic_cast<TTwoJumper*>(Sender);
    ASSERT_NE(Jumper, nullptr);
    Events.push_back("RadioChange " + Jumper->Name());
  };
  TestInput::Click(TestInput::CenterOf(J[static_cast<size_t>(c.Clicked)]));
  std::vector<bool> After;
  for (TTwoJumper* Jumper : J) After.push_back(Jumper->Closed());
  EXPECT_EQ(After, c.After);
  EXPECT_EQ(Events, c.Events);
}

// With the group on, a click closes its jumper and opens the others, and clicking the closed one
// leaves it closed. RadioChange comes before Click, and in these cases it fires when some jumper
// was closed beforehand: from A closed, clicking B gives RadioChange B, then Click B, while with
// none closed there is just Click A.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RadioGroupTest,
    ::testing::Values(
        // clang-format off
        GroupCase{"OpenJumperTakesOver", true, false, {true, false}, {true, true}, 1, {false, true},
                  {"RadioChange B", "Click B"}},
        GroupCase{"ClosedJumperStaysClosed", true, false, {true, false}, {true, true}, 0, {true, false},
                  {"RadioChange A", "Click A"}},
        GroupCase{"NoneClosedBefore", true, false, {false, false}, {true, true}, 0, {true, false}, {"Click A"}},
        GroupCase{"ThreeJumpers", true, false, {false, true, false}, {true, true, true}, 2,
                  {false, false, true}, {"RadioChange C", "Click C"}},
        GroupCase{"DisabledJumperIsOpenedByTheGroup", true, false, {true, false}, {false, true}, 1,
                  {false, true}, {"RadioChange B", "Click B"}},
        GroupCase{"DisabledJumperGetsNoClick", true, false, {true, false}, {false, true}, 0, {true, false}, {}},
        GroupCase{"GroupOff", false, false, {true, false}, {true, true}, 1, {true, true}, {"Click B"}},
        GroupCase{"GroupOffClosedOpens", false, false, {true, false}, {true, true}, 0, {false, false},
                  {"Click A"}},
        GroupCase{"DerivedPanelIsNoGroup", true, true, {true, false}, {true, true}, 1, {true, true},
                  {"Click B"}}),
    // clang-format on
    [](const ::testing::TestParamInfo<GroupCase>& Info) { return std::string(Info.param.Name); });

TEST_F(RadioPanelTest, DerivedJumpersAndOtherControlsStayOutOfTheGroup) {
  auto* P = Place<TRadioPanel>(Form, 10, 10);
  P->SetVisible(true);
  P->SetRadioEnabled(true);
  auto* Other = Place<TOtherJumper>(P, 10, 10);
  auto* Three = Place<TThreeJumper>(P, 60, 10);
  auto* A = Place<TTwoJumper>(P, 120, 10);
  // Closed from the start, though not a member. If the group counted it, the click on A would open
  // it and fire OnRadioChange.
  Other->SetClosed(true);
  Three->SetJumperState(jsRight);
  int Changes = 0;
  P->OnRadioChange = [&](TObject*) { ++Changes; };
  TestInput::Click(TestInput::CenterOf(A));
  EXPECT_TRUE(A->Closed());
  EXPECT_TRUE(Other->Closed());
  EXPECT_EQ(Three->JumperState(), jsRight);
  // Zero, because A is the group's single member and was open, so no member was closed before the
  // click.
  EXPECT_EQ(Changes, 0);
}

TEST_F(RadioPanelTest, WritingClosedFromCodeDoesNotInvolveTheGroup) {
  auto* P = Place<TRadioPanel>(Form, 10, 10);
  P->SetRadioEnabled(true);
  auto* A = Place<TTwoJumper>(P, 10, 10);
  auto* B = Place<TTwoJumper>(P, 60, 10);
  int Changes = 0;
  P->OnRadioChange = [&](TObject*) { ++Changes; };
  // Both jumpers may be closed together this way: the one-closed rule is applied by a click, not
  // by the writer.
  A->SetClosed(true);
  B->SetClosed(true);
  EXPECT_TRUE(A->Closed());
  EXPECT_TRUE(B->Closed());
  EXPECT_EQ(Changes, 0);
}

TEST_F(RadioPanelTest, PublishedProperties) {
  const TClassInfo* Info = FindClassInfo("TRadioPanel");
  ASSERT_NE(Info, nullptr);
  EXPECT_EQ(Info->Parent, "TCustomPanel");
  std::vector<std::string> Names;
  for (const TPropInfo& Prop : Info->Props) Names.push_back(Prop.Name);
  // Must hold before the range of seven names is formed. Further properties may follow them.
  ASSERT_GE(Names.size(), 7u);
  // Compares the order as well as the names.
  EXPECT_EQ(std::vector<std::string>(Names.begin(), Names.begin() + 7),
            (std::vector<std::string>{"RadioEnabled", "Lines", "MemoHeight", "FinalAnchors", "OnRadioChange",
                                      "OnActivate", "OnDeactivate"}));
  // Inherited but not published: the reader's view of the class leaves them out.
  for (const char* Hidden : {"Caption", "Font", "Anchors"})
    EXPECT_EQ(FindProperty("TRadioPanel", Hidden), nullptr) << Hidden;
  // First holds the leading properties in their order; the class may list more behind them.
  const struct {
    const char* Class;
    const char* Parent;
    std::vector<std::string> First;
  } Drawn[] = {
      // clang-format off
      {"TTwoJumper", "TGraphicControl",
       {"Closed", "BaseColor", "PinColor", "JumperColor", "Orientation", "BorderStyle", "OnClick"}},
      {"TThreeJumper", "TGraphicControl",
       {"JumperState", "BaseColor", "PinColor", "JumperColor", "Orientation", "BorderStyle", "AllowOpen",
        "OnClick"}},
      // clang-format on
  };
  for (const auto& d : Drawn) {
    SCOPED_TRACE(d.Class);
    const TClassInfo* I = FindClassInfo(d.Class);
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(I->Parent, d.Parent);
    std::vector<std::string> Own;
    for (const TPropInfo& Prop : I->Props) Own.push_back(Prop.Name);
    // Guards the range taken in the next line against running past the end of Own.
    ASSERT_GE(Own.size(), d.First.size());
    EXPECT_EQ(std::vector<std::string>(Own.begin(), Own.begin() + static_cast<long>(d.First.size())), d.First);
  }
  // Through the table, an enumeration by name and a link-free set round trip.
  auto* P = new TRadioPanel(Form);
  // The table's setter takes the set as an integer of its bits and ends in the same stored value
  // as SetFinalAnchors.
  FindProperty("TRadioPanel", "FinalAnchors")->Set(*P, std::int64_t{akLeft | akRight});
  EXPECT_EQ(P->FinalAnchors(), akLeft | akRight);
  // A string list travels through the table as a vector of strings, one per line.
  FindProperty("TRadioPanel", "Lines")->Set(*P, std::vector<std::string>{"x", "y"});
  EXPECT_EQ(P->Lines()->Count(), 2);
}

}  // namespace
