// The layout tools: the arithmetic of aligning, distributing, sizing alike,
// snapping and a drag's rectangle as tables; each command on the board
// page as one undo step that undo takes back to the same bytes; the
// palette's class kept across Shift-additions and a drag that adds a
// control in the rectangle it spans.
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
#include "designer/document/Arrange.h"
#include "designer/document/LayoutCommands.h"

namespace {
using K = TArrangeKind;

// Three rectangles: the lead at 10,10 (40 x 20), one to its lower right,
// one to its right and above.
const std::vector<TRect> Three = {Bounds(10, 10, 40, 20), Bounds(70, 50, 20, 30), Bounds(130, 5, 60, 10)};
}  // namespace

TEST(ArrangeArithmetic, AlignAndSizeFollowTheFirst) {
  struct TCase {
    K Kind;
    std::vector<TRect> Expected;
  };
  const TCase cases[] = {
      {K::AlignLefts, {Bounds(10, 10, 40, 20), Bounds(10, 50, 20, 30), Bounds(10, 5, 60, 10)}},
      {K::AlignRights, {Bounds(10, 10, 40, 20), Bounds(30, 50, 20, 30), Bounds(-10, 5, 60, 10)}},
      {K::AlignTops, {Bounds(10, 10, 40, 20), Bounds(70, 10, 20, 30), Bounds(130, 10, 60, 10)}},
      {K::AlignBottoms, {Bounds(10, 10, 40, 20), Bounds(70, 0, 20, 30), Bounds(130, 20, 60, 10)}},
      // Centre x of the lead 30: 20 wide from 20, 60 wide from 0.
      {K::AlignHorizontalCentres, {Bounds(10, 10, 40, 20), Bounds(20, 50, 20, 30), Bounds(0, 5, 60, 10)}},
      // Centre y of the lead 20: 30 high from 5, 10 high from 15.
      {K::AlignVerticalCentres, {Bounds(10, 10, 40, 20), Bounds(70, 5, 20, 30), Bounds(130, 15, 60, 10)}},
      {K::SameWidth, {Bounds(10, 10, 40, 20), Bounds(70, 50, 40, 30), Bounds(130, 5, 40, 10)}},
      {K::SameHeight, {Bounds(10, 10, 40, 20), Bounds(70, 50, 20, 20), Bounds(130, 5, 60, 20)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    EXPECT_EQ(Arranged(Three, c.Kind), c.Expected);
    // A single rectangle stays as it is.
    EXPECT_EQ(Arranged({Three[1]}, c.Kind), std::vector<TRect>{Three[1]});
  }
}

TEST(ArrangeArithmetic, DistributeLeavesEqualGapsBetweenTheOutermost) {
  struct TCase {
    const char* Name;
    std::vector<TRect> Given;
    K Kind;
    std::vector<TRect> Expected;
  };
  const TCase cases[] = {
      // From 10 to 190, 120 wide together: gaps of 30, in the order of their lefts.
      {"across",
       Three,
       K::DistributeHorizontally,
       {Bounds(10, 10, 40, 20), Bounds(80, 50, 20, 30), Bounds(130, 5, 60, 10)}},
      // Sorted by top: 5..15, 10..30, 50..80; from 5 to 80, 60 high, gaps of 7 and 8.
      {"down",
       Three,
       K::DistributeVertically,
       {Bounds(10, 22, 40, 20), Bounds(70, 50, 20, 30), Bounds(130, 5, 60, 10)}},
      // Given out of order; the odd pixel goes to the later gap.
      {"uneven",
       {Bounds(100, 0, 10, 10), Bounds(0, 0, 10, 10), Bounds(10, 0, 10, 10), Bounds(20, 0, 10, 10)},
       K::DistributeHorizontally,
       {Bounds(100, 0, 10, 10), Bounds(0, 0, 10, 10), Bounds(33, 0, 10, 10), Bounds(66, 0, 10, 10)}},
      {"two stay", {Three[0], Three[1]}, K::DistributeHorizontally, {Three[0], Three[1]}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Arranged(c.Given, c.Kind), c.Expected);
  }
}

TEST(ArrangeArithmetic, SnapToGridAndTheDraggedRectangle) {
  struct TSnap {
    int Value, Step, Expected;
  };
  for (const TSnap c :
       {TSnap{0, 8, 0}, TSnap{3, 8, 0}, TSnap{4, 8, 8}, TSnap{12, 8, 16}, TSnap{-3, 8, 0}, TSnap{-4, 8, -8},
        TSnap{7, 5, 5}, TSnap{8, 5, 10}, TSnap{13, 1, 13}, TSnap{13, 0, 13}, TSnap{26, 20, 20}, TSnap{31, 20, 40}}) {
    SCOPED_TRACE(std::to_string(c.Value) + " on " + std::to_string(c.Step));
    EXPECT_EQ(SnapToGrid(c.Value, c.Step), c.Expected);
  }
  struct TDragCase {
    TPoint From, To;
    int Step;
    TRect Expected;
  };
  for (const TDragCase c :
       {TDragCase{{10, 13}, {75, 50}, 8, Rect(8, 16, 72, 48)},
        TDragCase{{75, 50}, {10, 13}, 8, Rect(8, 16, 72, 48)},  // dragged up and left
        TDragCase{{75, 13}, {10, 50}, 1, Rect(10, 13, 75, 50)}, TDragCase{{10, 10}, {11, 12}, 8, Rect(8, 8, 8, 16)}}) {
    SCOPED_TRACE(std::to_string(c.From.X) + "," + std::to_string(c.From.Y));
    EXPECT_EQ(DraggedRect(c.From, c.To, c.Step), c.Expected);
  }
}

using ArrangeTest = DesignerTest;

// Every command on the chosen controls of the board page (on one panel, and
// on two panels lined up as seen on the form): the bounds on the form as the
// arithmetic says, one undo step, undo back to the same bytes.
TEST_F(ArrangeTest, EachCommandIsOneUndoStepBackToTheSameBytes) {
  OpenBoardPage();
  struct TCase {
    K Kind;
    std::vector<const char*> Chosen;
  };
  const std::vector<const char*> onePanel = {"V3Radio0", "V3Jumper", "V3Radio1"};
  const std::vector<const char*> twoPanels = {"InJumper", "V3Jumper", "PosDips"};
  std::vector<TCase> cases;
  for (K kind :
       {K::AlignLefts, K::AlignRights, K::AlignTops, K::AlignBottoms, K::AlignHorizontalCentres,
        K::AlignVerticalCentres, K::DistributeHorizontally, K::DistributeVertically, K::SameWidth, K::SameHeight}) {
    cases.push_back({kind, onePanel});
    cases.push_back({kind, twoPanels});
  }
  const std::string original = Document->PageText();
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Kind)) + " from " + c.Chosen.front());
    std::vector<TComponent*> chosen;
    std::vector<TRect> before;
    for (const char* name : c.Chosen) {
      chosen.push_back(Find<TControl>(name));
      before.push_back(Designer->Surface()->BoundsInForm(*Find<TControl>(name)));
    }
    Document->Select(chosen);
    const std::vector<TRect> expected = Arranged(before, c.Kind);
    ASSERT_NE(expected, before);
    ASSERT_TRUE(ArrangeSelection(*Document, c.Kind));
    std::vector<TRect> after;
    for (const char* name : c.Chosen) after.push_back(Designer->Surface()->BoundsInForm(*Find<TControl>(name)));
    EXPECT_EQ(after, expected);
    EXPECT_NE(Document->PageText(), original);
    EXPECT_FALSE(Document->UndoDescription().empty());
    Document->Undo();
    EXPECT_FALSE(Document->CanUndo());
    EXPECT_EQ(Document->PageText(), original);
    // Arranged already: nothing to do, no step.
    if (c.Kind == K::AlignTops) {
      Document->Select({Find<TControl>("V3Radio0"), Find<TControl>("Label3")});
      EXPECT_FALSE(ArrangeSelection(*Document, c.Kind));
      EXPECT_FALSE(Document->CanUndo());
    }
  }
}

TEST_F(ArrangeTest, BringToFrontAndSendToBackAreOneStepEach) {
  OpenBoardPage();
  // Undo and redo read a new root: the panel is looked up each time.
  const auto indexOf = [this](const char* Name) {
    auto* panel = Find<TRadioPanel>("V3Panel");
    for (int i = 0; i < panel->ControlCount(); ++i)
      if (panel->Controls(i)->Name() == Name) return i;
    return -1;
  };
  const std::string original = Document->PageText();
  const int last = Find<TRadioPanel>("V3Panel")->ControlCount() - 1;
  ASSERT_NE(indexOf("Label3"), last);
  Document->Select({Find<TControl>("Label3")});
  ASSERT_TRUE(BringSelectionToFront(*Document));
  EXPECT_EQ(indexOf("Label3"), last);
  Document->Undo();
  EXPECT_FALSE(Document->CanUndo());
  EXPECT_EQ(Document->PageText(), original);
  Document->Select({Find<TControl>("V3Radio1")});
  ASSERT_NE(indexOf("V3Radio1"), 0);
  ASSERT_TRUE(SendSelectionToBack(*Document));
  EXPECT_EQ(indexOf("V3Radio1"), 0);
  // Read back from the page text: the order is the page's.
  Document->Undo();
  Document->Redo();
  EXPECT_EQ(indexOf("V3Radio1"), 0);
  Document->Undo();
  EXPECT_EQ(Document->PageText(), original);
}

// Shift held at each addition keeps the class; one without Shift adds the
// last and goes back to choosing, as does Escape on the form.
TEST_F(ArrangeTest, ShiftAdditionsKeepTheClassToAdd) {
  OpenBoardPage();
  int gone = 0;
  Designer->SetOnClassToAddGone([&] { ++gone; });
  const TRect panel = Designer->Surface()->BoundsInForm(*Find<TControl>("PosPanel"));
  Designer->SetClassToAdd("TLabel");
  TestInput::Click(OnForm({panel.Left + 8, panel.Top + 8}), true);
  TestInput::Click(OnForm({panel.Left + 8, panel.Top + 32}), true);
  EXPECT_EQ(Designer->ClassToAdd(), "TLabel");
  EXPECT_EQ(gone, 0);
  TestInput::Click(OnForm({panel.Left + 8, panel.Top + 48}));
  EXPECT_TRUE(Designer->ClassToAdd().empty());
  EXPECT_EQ(gone, 1);
  for (const char* name : {"Label7", "Label8", "Label9"}) {
    SCOPED_TRACE(name);
    auto* label = Find<TLabel>(name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), Find<TControl>("PosPanel"));
  }
  EXPECT_EQ(Find<TLabel>("Label9")->Top(), 48);
  Designer->SetClassToAdd("TLabel");
  TestInput::PressKey("Escape");
  EXPECT_TRUE(Designer->ClassToAdd().empty());
  EXPECT_EQ(gone, 2);
}

// A drag with a class chosen adds the control in the dragged rectangle on
// the grid, on the windowed control the drag began on, as one undo step; a
// click still adds it at its initial size.
TEST_F(ArrangeTest, ADragAddsTheControlInTheDraggedRectangle) {
  OpenBoardPage();
  auto* host = Find<TControl>("PosPanel");
  const TRect panel = Designer->Surface()->BoundsInForm(*host);
  struct TCase {
    const char* Name;
    TPoint From, To;  // in the panel
    int Step;
    TRect Expected;
  };
  for (const TCase c : {TCase{"down right", {10, 13}, {75, 50}, 8, Rect(8, 16, 72, 48)},
                        TCase{"up left", {75, 50}, {10, 13}, 8, Rect(8, 16, 72, 48)},
                        TCase{"no snapping", {11, 13}, {75, 50}, 1, Rect(11, 13, 75, 50)},
                        TCase{"a step of 5", {11, 13}, {75, 50}, 5, Rect(10, 15, 75, 50)}}) {
    SCOPED_TRACE(c.Name);
    const std::string before = Document->PageText();
    Designer->SetSnapToGrid(c.Step > 1);
    Designer->SetGridStep(c.Step > 1 ? c.Step : 8);
    EXPECT_EQ(Designer->Surface()->GridStep(), c.Step > 1 ? c.Step : 0);
    Designer->SetClassToAdd("TDipSwitch");
    TestInput::Drag(OnForm({panel.Left + c.From.X, panel.Top + c.From.Y}),
                    OnForm({panel.Left + c.To.X, panel.Top + c.To.Y}));
    auto* added = Find<TDipSwitch>("DipSwitch1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Parent(), host);
    EXPECT_EQ(added->BoundsRect(), c.Expected);
    EXPECT_EQ(Document->UndoDescription(), "Add DipSwitch");
    Document->Undo();
    EXPECT_EQ(Document->PageText(), before);
    EXPECT_EQ(Find<TDipSwitch>("DipSwitch1"), nullptr);
    host = Find<TControl>("PosPanel");
  }
  // A click: the initial size at the click.
  Designer->SetSnapToGrid(true);
  Designer->SetGridStep(8);
  Designer->SetClassToAdd("TDipSwitch");
  TestInput::Click(OnForm({panel.Left + 17, panel.Top + 9}));
  auto* clicked = Find<TDipSwitch>("DipSwitch1");
  ASSERT_NE(clicked, nullptr);
  TDipSwitch initial(nullptr);
  EXPECT_EQ(clicked->BoundsRect(), Bounds(16, 8, initial.Width(), initial.Height()));
}
