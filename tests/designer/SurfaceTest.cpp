// The pointer and the keys on the design form: they choose, move, size and
// add components, and never reach the controls themselves.
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
#include "tests/fixtures/BoardHighlightProbe.h"

using SurfaceTest = DesignerTest;

namespace {
TPoint CentreIn(const TDesignSurface& Surface, const TControl& Control) {
  const TRect r = Surface.BoundsInForm(Control);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
}  // namespace

// A click on a control chooses it and leaves it as it was, whatever kind of
// control it is: a drawn jumper, a toolkit radio button, a circle.
TEST_F(SurfaceTest, AClickChoosesTheControlAndDoesNotWorkIt) {
  OpenBoardPage();
  struct TCase {
    const char* Name;
  };
  for (const TCase c :
       {TCase{"V3Jumper"}, TCase{"InJumper"}, TCase{"V3Radio0"}, TCase{"InHighlight"}, TCase{"PosDips"}}) {
    SCOPED_TRACE(c.Name);
    auto* control = Find<TControl>(c.Name);
    ASSERT_NE(control, nullptr);
    const std::string before = Document->PageText();
    TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *control)));
    EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{control});
    EXPECT_EQ(Document->PageText(), before);
    EXPECT_FALSE(Document->CanUndo());
  }
  EXPECT_EQ(Find<TThreeJumper>("V3Jumper")->JumperState(), jsRight);
  EXPECT_FALSE(Find<TRadioButton>("V3Radio0")->Checked());
  // No popup opened for the circle under the pointer.
  EXPECT_EQ(Probe(Find<TBoardHighlight>("InHighlight")).Popup(), nullptr);
  // The marks sit around the chosen control.
  ASSERT_EQ(Designer->Surface()->ChosenMarks().size(), 1u);
  EXPECT_EQ(Designer->Surface()->ChosenMarks()[0], Designer->Surface()->BoundsInForm(*Find<TControl>("PosDips")));
}

TEST_F(SurfaceTest, ShiftClickAddsAndTakesAwayAndAClickOnTheFormChoosesIt) {
  OpenBoardPage();
  auto* jumper = Find<TControl>("V3Jumper");
  auto* radio = Find<TControl>("V3Radio1");
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *jumper)));
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *radio)), true);
  EXPECT_EQ(Document->Selection(), (std::vector<TComponent*>{jumper, radio}));
  EXPECT_EQ(Designer->Surface()->ChosenMarks().size(), 2u);
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *jumper)), true);
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{radio});
  TestInput::Click(OnForm({4, 4}));
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{Document->Root()});
  EXPECT_TRUE(Designer->Surface()->ChosenMarks().empty());
}

// A drag moves the chosen control onto the 8-pixel grid, as one undo step.
TEST_F(SurfaceTest, ADragMovesOnTheGridAsOneStep) {
  OpenBoardPage();
  auto* circle = Find<TControl>("CalHighlight");  // at 231, 409 on the board image
  const TPoint from = CentreIn(*Designer->Surface(), *circle);
  TestInput::Drag(OnForm(from), OnForm({from.X + 21, from.Y - 30}));
  // 231 + 21 = 252 snaps to 256; 409 - 30 = 379 to 376.
  EXPECT_EQ((TPoint{circle->Left(), circle->Top()}), (TPoint{256, 376}));
  EXPECT_EQ(Document->UndoDescription(), "Move");
  Document->Undo();
  EXPECT_FALSE(Document->CanUndo());
  EXPECT_FALSE(Document->Modified());
  EXPECT_EQ((TPoint{Find<TControl>("CalHighlight")->Left(), Find<TControl>("CalHighlight")->Top()}),
            (TPoint{231, 409}));
}

// The bottom-right grab handle sizes the control onto the grid.
TEST_F(SurfaceTest, AGrabHandleSizesTheControl) {
  OpenBoardPage();
  auto* panel = Find<TControl>("InPanel");  // 400, 96, 260 x 65
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *panel)));
  const TRect handle = TDesignSurface::HandleRect(Designer->Surface()->BoundsInForm(*panel), 4);
  const TPoint grab{handle.Left + 3, handle.Top + 3};
  TestInput::Drag(OnForm(grab), OnForm({grab.X + 30, grab.Y + 20}));
  // Right 660 + 30 = 690 snaps to 688; bottom 161 + 20 = 181 to 184.
  EXPECT_EQ(panel->BoundsRect(), Rect(400, 96, 688, 184));
  EXPECT_EQ(Document->UndoDescription(), "Size");
}

TEST_F(SurfaceTest, ARubberBandChoosesTheControlsItTouches) {
  Document->NewFromPhotograph(FixtureFile("grey-8x8.jpg"));
  ShowSettled();
  ASSERT_TRUE(Document->Edit("Size", [&] {
    Document->RootForm()->SetClientWidth(400);
    Document->RootForm()->SetClientHeight(300);
  }));
  TComponent* a = Document->Add("TLabel", Document->Root(), {100, 100});
  TComponent* b = Document->Add("TLabel", Document->Root(), {200, 100});
  TComponent* c = Document->Add("TLabel", Document->Root(), {100, 250});
  ASSERT_TRUE(a && b && c);
  TestInput::Drag(OnForm({90, 90}), OnForm({260, 120}));
  EXPECT_EQ(Document->Selection(), (std::vector<TComponent*>{a, b}));
}

// Two quick clicks at one place are two clicks: the toolkit makes the second
// press a double click, and it still chooses what is under the pointer (the
// menu just added by the first, then the form under it).
TEST_F(SurfaceTest, TheSecondOfTwoQuickClicksStillChooses) {
  OpenBoardPage();
  Designer->SetClassToAdd("TMainMenu");
  TestInput::DoubleClick(OnForm({4, 4}));
  ASSERT_NE(Find<TComponent>("MainMenu2"), nullptr);
  EXPECT_EQ(Find<TComponent>("MainMenu3"), nullptr);
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{Document->Root()});
}

// A class chosen in the palette: the next click adds one there, on the
// windowed control under the pointer, snapped to the grid.
TEST_F(SurfaceTest, AClickWithAClassToAddPutsANewComponentThere) {
  OpenBoardPage();
  auto* panel = Find<TControl>("InPanel");
  Designer->SetClassToAdd("TTwoJumper");
  const TRect bounds = Designer->Surface()->BoundsInForm(*panel);
  TestInput::Click(OnForm({bounds.Left + 21, bounds.Top + 13}));
  auto* jumper = Find<TTwoJumper>("TwoJumper1");
  ASSERT_NE(jumper, nullptr);
  EXPECT_EQ(jumper->Parent(), panel);
  EXPECT_EQ((TPoint{jumper->Left(), jumper->Top()}), (TPoint{24, 16}));
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{jumper});
  EXPECT_TRUE(Designer->ClassToAdd().empty());
  // The next click chooses again.
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *Find<TControl>("V3Jumper"))));
  EXPECT_EQ(Find<TComponent>("TwoJumper2"), nullptr);
}

TEST_F(SurfaceTest, ArrowKeysMoveShiftArrowsSizeDeleteDeletes) {
  OpenBoardPage();
  auto* jumper = Find<TControl>("V3Jumper");  // 184, 24, 43 x 18
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *jumper)));
  struct TCase {
    const char* Key;
    TRect Bounds;
  };
  for (const TCase c : {TCase{"Right", Rect(185, 24, 228, 42)}, TCase{"Down", Rect(185, 25, 228, 43)},
                        TCase{"Shift+Right", Rect(185, 25, 229, 43)}, TCase{"Shift+Up", Rect(185, 25, 229, 42)},
                        TCase{"Left", Rect(184, 25, 228, 42)}}) {
    SCOPED_TRACE(c.Key);
    TestInput::PressKey(c.Key);
    EXPECT_EQ(Find<TControl>("V3Jumper")->BoundsRect(), c.Bounds);
  }
  TestInput::PressKey("Delete");
  EXPECT_EQ(Find<TComponent>("V3Jumper"), nullptr);
  for (int i = 0; i < 6; ++i) Document->Undo();
  EXPECT_FALSE(Document->Modified());
}

// Undo puts a new form in place: the surface follows it and still chooses.
TEST_F(SurfaceTest, AfterUndoTheNewFormTakesThePointer) {
  OpenBoardPage();
  Document->Select({Find<TComponent>("V3Jumper")});
  Document->MoveSelection(8, 0);
  Document->Undo();
  ShowSettled();
  EXPECT_EQ(&Designer->Surface()->Form(), Document->RootForm());
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{Find<TComponent>("V3Jumper")});
  TestInput::Click(OnForm(CentreIn(*Designer->Surface(), *Find<TControl>("V3Radio1"))));
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{Find<TComponent>("V3Radio1")});
}
