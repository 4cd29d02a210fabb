// The layout tools in the designer's main window: the palette's filter box,
// the Arrange menu's commands (enabled as the selection allows, their keys
// heard on the form being designed too) and the grid's entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "DesignerFixture.h"
#include "designer/document/Arrange.h"
#include "designer/windows/DesignerWindow.h"
#include "designer/windows/Palette.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
// Keeps row order and skips hidden rows, so a filtered list compares directly with the texts a
// user would see.
std::vector<QString> Shown(const QListWidget& List) {
  std::vector<QString> shown;
  for (int i = 0; i < List.count(); ++i)
    if (!List.item(i)->isHidden()) shown.push_back(List.item(i)->text());
  return shown;
}
}  // namespace

class ArrangeWindowTest : public DesignerWindowTest {
protected:
  // Searches the document's current root on every call. Undo reads a new root, so a control
  // pointer must not be kept across it; fetch it again by name. Null means no such component, or
  // one that is not a TControl.
  TControl* FindControl(const char* Name) const {
    return dynamic_cast<TControl*>(Window->Document().Root()->FindComponent(Name));
  }
};

TEST_F(ArrangeWindowTest, ThePalettesFilterShowsTheClassesThatMatch) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TPalette& palette = Window->PaletteBox();
  // Capitals typed here match "Jumper", so case does not count. The "(choose)" row stays although
  // it lacks the typed text.
  QTest::keyClicks(palette.Filter(), "JUMP");
  EXPECT_EQ(Shown(*palette.List()), (std::vector<QString>{"(choose)", "ThreeJumper", "TwoJumper"}));
  // Enter in the filter takes the first matching class, not the "(choose)" row above it. The row
  // reads ThreeJumper, while the class to add carries the leading T.
  QTest::keyClick(palette.Filter(), Qt::Key_Return);
  EXPECT_EQ(Window->FormDesigner().ClassToAdd(), "TThreeJumper");
  palette.Filter()->clear();
  // With the filter empty no row may stay hidden, so the shown rows equal the full count.
  EXPECT_EQ(Shown(*palette.List()).size(), static_cast<std::size_t>(palette.List()->count()));
  // Escape in the list goes back to row 0, "(choose)", and drops the class chosen above. The next
  // step needs this empty start to show that Enter without a match chooses nothing.
  QTest::keyClick(palette.List(), Qt::Key_Escape);
  EXPECT_EQ(palette.List()->currentRow(), 0);
  EXPECT_TRUE(Window->FormDesigner().ClassToAdd().empty());
  // No class matches: Enter chooses nothing.
  QTest::keyClicks(palette.Filter(), "nothing like it");
  EXPECT_EQ(Shown(*palette.List()), std::vector<QString>{"(choose)"});
  QTest::keyClick(palette.Filter(), Qt::Key_Return);
  EXPECT_TRUE(Window->FormDesigner().ClassToAdd().empty());
}

TEST_F(ArrangeWindowTest, TheArrangeCommandsFollowTheSelectionAndWorkFromTheForm) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TDesignDocument& document = Window->Document();
  struct TCase {
    std::vector<const char*> Chosen;
    bool Align, Distribute, Front;
  };
  // Aligning and sizing need two controls, distributing three, and front or back one. The empty
  // row stands for the form itself, which enables none of them.
  for (const TCase& c : {TCase{{}, false, false, false}, TCase{{"V3Jumper"}, false, false, true},
                         TCase{{"V3Jumper", "V3Radio0"}, true, false, true},
                         TCase{{"V3Jumper", "V3Radio0", "V3Radio1"}, true, true, true}}) {
    SCOPED_TRACE(c.Chosen.size());
    std::vector<TComponent*> chosen;
    for (const char* name : c.Chosen) chosen.push_back(FindControl(name));
    document.Select(chosen.empty() ? std::vector<TComponent*>{document.Root()} : chosen);
    for (const char* name : {"alignLefts", "alignRights", "alignTops", "alignBottoms", "alignHorizontalCentres",
                             "alignVerticalCentres", "sameWidth", "sameHeight"})
      EXPECT_EQ(Window->Command(name)->isEnabled(), c.Align) << name;
    for (const char* name : {"distributeHorizontally", "distributeVertically"})
      EXPECT_EQ(Window->Command(name)->isEnabled(), c.Distribute) << name;
    for (const char* name : {"bringToFront", "sendToBack"})
      EXPECT_EQ(Window->Command(name)->isEnabled(), c.Front) << name;
  }
  // Ctrl+Shift+Left on the form being designed aligns the left edges (window
  // managers keep Ctrl+Alt+arrows for their workspaces).
  const std::string before = document.PageText();
  // The key goes to the designed form's own widget, not to the main window that supplies the
  // commands. The form is activated first because Qt matches window shortcuts against the active
  // window.
  QWidget* form = document.RootForm()->Widget()->Widget.data();
  ASSERT_NE(form, nullptr);
  form->activateWindow();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return QApplication::activeWindow() == form; }));
  // The last case of the loop left three controls selected with V3Jumper first. It leads, so the
  // two radio buttons move to its left edge, 184, and it stays put.
  QTest::keyClick(form, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(FindControl("V3Jumper")->Left(), 184);
  EXPECT_EQ(FindControl("V3Radio0")->Left(), 184);
  EXPECT_EQ(FindControl("V3Radio1")->Left(), 184);
  EXPECT_EQ(Window->Command("undo")->text(), "&Undo Align Left Edges");
  Window->Command("undo")->trigger();
  EXPECT_EQ(document.PageText(), before);
}

TEST_F(ArrangeWindowTest, TheGridEntriesSetTheStepAndSnapping) {
  ASSERT_TRUE(Window->OpenPage(BoardPage));
  TFormDesigner& designer = Window->FormDesigner();
  EXPECT_EQ(designer.GridStep(), 8);
  EXPECT_TRUE(Window->Command("gridStep8")->isChecked());
  EXPECT_EQ(designer.Surface()->GridStep(), 8);
  // The step entries exclude one another: choosing 16 unchecks 8.
  Window->Command("gridStep16")->trigger();
  EXPECT_EQ(designer.GridStep(), 16);
  EXPECT_EQ(designer.Surface()->GridStep(), 16);
  EXPECT_FALSE(Window->Command("gridStep8")->isChecked());
  // Turning snapping off gives the surface a step of 0, while the designer keeps its 16 for when
  // snapping returns, as the end of the test checks.
  Window->Command("snapToGrid")->trigger();
  EXPECT_FALSE(designer.SnapToGrid());
  EXPECT_EQ(designer.Surface()->GridStep(), 0);
  // Moved by a drag now: by the pixel, not to the grid.
  auto* jumper = FindControl("V3Jumper");
  // The drag starts 10,5 inside the jumper and moves it by 13,5: from 184,24 to 197,29. Neither
  // number is a multiple of 8 or 16, so a snapped move could not pass.
  const TRect bounds = designer.Surface()->BoundsInForm(*jumper);
  const TPoint from{bounds.Left + 10, bounds.Top + 5};
  TestInput::Drag(Window->Document().RootForm()->ClientToScreen(from),
                  Window->Document().RootForm()->ClientToScreen({from.X + 13, from.Y + 5}));
  EXPECT_EQ((TPoint{FindControl("V3Jumper")->Left(), FindControl("V3Jumper")->Top()}), (TPoint{197, 29}));
  Window->Command("snapToGrid")->trigger();
  EXPECT_TRUE(designer.SnapToGrid());
  EXPECT_EQ(designer.Surface()->GridStep(), 16);
}
