// The window of the form being designed: looking at the page is not editing
// it. Moving the window leaves the page alone, sizing it by its frame is one
// undo step of Width and Height, and a maximised page shows at its own size.
#include <gtest/gtest.h>

#include <QWidget>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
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

// A new page runs maximised, as the board page does; designed and saved it
// keeps its own size. Its circle's popup opens at the panel's place moved as
// far as the board image centres itself on the screen, kept on the screen:
// the form shows the outline of that place for the chosen screen size.
TEST_F(FormWindowTest, ANewPageRunsMaximisedAndTheFormOutlinesItsPopup) {
  Document->NewFromPhotograph(BoardPhoto);
  ShowSettled();
  TForm* form = Document->RootForm();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_FALSE(WindowOf(*form)->isMaximized());
  const TPlace page = PlaceOf(*form);
  auto* image = Find<TBoardImage>("BoardImage1");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ((TPoint{image->Width(), image->Height()}), (TPoint{600, 559}));
  TBoardHighlight* circle = nullptr;
  TRadioPanel* panel = nullptr;
  ASSERT_TRUE(Document->Edit("Add", [&] {
    circle = new TBoardHighlight(form);
    circle->SetName("Circle");
    circle->SetParent(image);
    circle->SetBounds(200, 152, 40, 40);
    panel = new TRadioPanel(form);
    panel->SetName("Panel");
    panel->SetParent(form);
    panel->SetBounds(400, 96, 260, 65);
    circle->SetRadioPanel(panel);
  }));
  struct TCase {
    TPoint Panel, Screen;
    TRect Expected;  // outer: 262 x 199 with a tool window's frame
  };
  const TCase cases[] = {
      {{400, 96}, {1280, 1024}, Bounds(732, 320, 262, 199)},
      {{400, 96}, {1024, 768}, Bounds(604, 192, 262, 199)},
      {{400, 96}, {800, 600}, Bounds(492, 108, 262, 199)},
      // Past the right edge: kept on the screen.
      {{640, 20}, {1280, 1024}, Bounds(972, 244, 262, 199)},
      {{640, 20}, {1024, 768}, Bounds(762, 116, 262, 199)},
      {{640, 20}, {800, 600}, Bounds(538, 32, 262, 199)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Screen));
    ASSERT_TRUE(Document->Edit("Move", [&] { Find<TControl>("Panel")->SetBounds(c.Panel.X, c.Panel.Y, 260, 65); }));
    Designer->SetPopupScreen(c.Screen);
    // The circle or its panel chosen.
    for (const char* chosen : {"Circle", "Panel"}) {
      Document->Select({Document->Root()->FindComponent(chosen)});
      EXPECT_EQ(Designer->Surface()->Outline(), c.Expected) << chosen;
    }
  }
  Document->Select({Find<TComponent>("BoardImage1")});
  EXPECT_EQ(Designer->Surface()->Outline(), TRect{});
  Document->Select({Find<TComponent>("Circle")});
  Designer->SetPopupScreen(std::nullopt);
  EXPECT_EQ(Designer->Surface()->Outline(), TRect{});

  Document->SaveAs(Scratch.Path() / "new.json");
  const std::string saved = ReadText(Scratch.Path() / "new.json");
  EXPECT_NE(saved.find("\"WindowState\": \"wsMaximized\""), std::string::npos);
  EXPECT_NE(saved.find("\"Width\": " + std::to_string(page.Width)), std::string::npos);
  EXPECT_NE(saved.find("\"Height\": " + std::to_string(page.Height)), std::string::npos);
}
