// The window of the form being designed: looking at the page is not editing
// it. Moving the window leaves the page alone, sizing it by its frame is one
// undo step of Width and Height, and a maximised page shows at its own size.
#include <gtest/gtest.h>

#include <QWidget>

#include "DesignerFixture.h"
#include "platform/toolkit/WidgetHandle.h"

using FormWindowTest = DesignerTest;

namespace {
QWidget* WindowOf(TForm& Form) { return Form.Widget()->Widget.data(); }

struct TPlace {
  int Left, Top, Width, Height;
  bool operator==(const TPlace&) const = default;
};
TPlace PlaceOf(const TForm& Form) { return {Form.Left(), Form.Top(), Form.Width(), Form.Height()}; }
void PrintTo(const TPlace& P, std::ostream* Out) {
  *Out << P.Left << ", " << P.Top << ", " << P.Width << " x " << P.Height;
}
}  // namespace

TEST_F(FormWindowTest, MovingTheWindowLeavesThePageAndSizingItIsOneStep) {
  OpenBoardPage();
  TForm* form = Document->RootForm();
  const TPlace page = PlaceOf(*form);
  const std::string text = Document->PageText();
  // As a window manager moves it, twice.
  for (const QPoint by : {QPoint(50, 30), QPoint(-20, 10)}) {
    WindowOf(*form)->move(WindowOf(*form)->pos() + by);
    TestInput::RunFor(50);
    TestInput::ProcessEvents();
  }
  Document->TakeInChanges();
  EXPECT_EQ(PlaceOf(*form), page);
  EXPECT_FALSE(Document->Modified());
  EXPECT_FALSE(Document->CanUndo());
  EXPECT_EQ(Document->PageText(), text);

  // Sized in steps, as a frame drag does: one undo step once it rests.
  const QSize start = WindowOf(*form)->size();
  for (int step = 1; step <= 4; ++step) {
    WindowOf(*form)->resize(start + QSize(10 * step, 6 * step));
    TestInput::ProcessEvents();
  }
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Document->CanUndo(); }));
  TestInput::RunFor(400);
  form = Document->RootForm();
  EXPECT_EQ(PlaceOf(*form), (TPlace{page.Left, page.Top, page.Width + 40, page.Height + 24}));
  EXPECT_EQ(Document->UndoDescription(), "Size");
  Document->Undo();
  EXPECT_FALSE(Document->CanUndo());
  EXPECT_EQ(Document->PageText(), text);
}

// The board page is maximised when it runs; designed, its window shows the
// page's own size, and a WindowState set in the grid changes only that value.
TEST_F(FormWindowTest, AMaximisedPageShowsAtItsOwnSize) {
  OpenBoardPage();
  TForm* form = Document->RootForm();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_FALSE(WindowOf(*form)->isMaximized());
  const TPlace page = PlaceOf(*form);
  for (const TWindowState state : {wsNormal, wsMaximized}) {
    ASSERT_TRUE(Document->Edit("Set WindowState", [&] { form->SetWindowState(state); }));
    TestInput::RunFor(50);
    TestInput::ProcessEvents();
    form = Document->RootForm();
    EXPECT_EQ(form->WindowState(), state);
    EXPECT_FALSE(WindowOf(*form)->isMaximized());
    EXPECT_EQ(PlaceOf(*form), page);
  }
  Document->TakeInChanges();
  EXPECT_EQ(Document->UndoDescription(), "Set WindowState");
  Document->SaveAs(BoardPage);
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
}
