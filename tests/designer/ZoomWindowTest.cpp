// The zoomed design surface in the designer's window: View > Zoom 200 %,
// Actual Size and Zoom to Fit (and their keys on the form) change how large
// the form's window shows the page, never the page; the pointer works in
// page pixels and the grab handles are found where they are drawn. (A form
// larger than the work area, for Zoom to Fit, needs a window manager's
// frame: DesignerZoomOnXTest.)
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <fstream>
#include <sstream>

#include "DesignerFixture.h"
#include "designer/document/Arrange.h"
#include "platform/design/DesignZoom.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {
std::string Bytes(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

class ZoomWindowTest : public DesignerWindowTest {
protected:
  // A new page 400 x 300 inside with one radio panel at 96, 96, its changes saved.
  void StartSmallPage() {
    ASSERT_TRUE(Window->NewFromPhotograph(FixtureFile("grey-8x8.jpg")));
    TDesignDocument& document = Window->Document();
    ASSERT_TRUE(document.Edit("Size", [&] {
      document.RootForm()->SetClientWidth(400);
      document.RootForm()->SetClientHeight(300);
    }));
    Label = dynamic_cast<TControl*>(document.Add("TRadioPanel", document.Root(), {96, 96}));
    ASSERT_NE(Label, nullptr);
    Saved = Scratch.Path() / "small.json";
    document.SaveAs(Saved);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return document.RootForm()->Showing(); }));
    TestInput::ProcessEvents();
  }
  QWidget* FormWindow() const { return Window->Document().RootForm()->Widget()->Widget.data(); }
  // The screen point where page point At of the form's client area is shown.
  TPoint Shown(TPoint At) const {
    const TPoint origin = Window->Document().RootForm()->ClientToScreen({0, 0});
    const int percent = Window->FormDesigner().Surface()->Zoom();
    return {origin.X + ShownOf(At.X, percent), origin.Y + ShownOf(At.Y, percent)};
  }
  TControl* Label = nullptr;
  std::filesystem::path Saved;
};

TEST_F(ZoomWindowTest, TheZoomCommandsSizeTheWindowAndChangeNoByteOfThePage) {
  StartSmallPage();
  TDesignDocument& document = Window->Document();
  TForm* form = document.RootForm();
  const std::string before = document.PageText();
  const std::string file = Bytes(Saved);
  const TRect bounds = form->BoundsRect();
  const TRect label = Label->BoundsRect();
  struct TCase {
    const char* Command;
    int Percent;
    QSize Window;
  };
  for (const TCase& c : {TCase{"zoom200", 200, QSize(800, 600)}, TCase{"actualSize", 100, QSize(400, 300)},
                         TCase{"zoom200", 200, QSize(800, 600)}, TCase{"zoomToFit", 100, QSize(400, 300)}}) {
    SCOPED_TRACE(c.Command);
    Window->Command(c.Command)->trigger();
    EXPECT_TRUE(Window->Command(c.Command)->isChecked());
    EXPECT_EQ(Window->FormDesigner().Surface()->Zoom(), c.Percent);
    EXPECT_TRUE(TestInput::WaitUntil([&] { return FormWindow()->size() == c.Window; })) << FormWindow()->size().width();
    // The frame's size at rest is no edit while zoomed, nor afterwards.
    TestInput::RunFor(400);
    EXPECT_EQ(FormWindow()->size(), c.Window);
    EXPECT_EQ(document.PageText(), before);
    EXPECT_EQ(form->BoundsRect(), bounds);
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(Label->BoundsRect(), label);
    EXPECT_FALSE(document.Modified());
  }
  EXPECT_EQ(document.UndoDescription(), "Add RadioPanel");
  document.SaveAs(Saved);
  EXPECT_EQ(Bytes(Saved), file);
  // The keys on the form's window: Ctrl+2, Ctrl+0.
  FormWindow()->activateWindow();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return QApplication::activeWindow() == FormWindow(); }));
  QTest::keyClick(FormWindow(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(Window->FormDesigner().Zoom(), 200);
  QTest::keyClick(FormWindow(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Window->FormDesigner().Zoom(), 100);
  QTest::keyClick(FormWindow(), Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(Window->FormDesigner().Zoom(), TFormDesigner::FitZoom);
}

// At 200 % a drag of the real pointer moves the control by half the screen
// distance, onto the page's grid, as one step of Edit > Undo.
TEST_F(ZoomWindowTest, ADragAtTwoHundredPercentMovesInPagePixels) {
  StartSmallPage();
  TDesignDocument& document = Window->Document();
  Window->Command("zoom200")->trigger();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return FormWindow()->size() == QSize(800, 600); }));
  const TRect start = Label->BoundsRect();
  const TPoint from = Shown({start.Left + 4, start.Top + 4});
  // 46 and 22 shown pixels are 23 and 11 page pixels: 96 + 23 = 119 snaps to
  // 120, 96 + 11 = 107 to 104.
  TestInput::Drag(from, {from.X + 46, from.Y + 22});
  EXPECT_EQ((TPoint{Label->Left(), Label->Top()}), (TPoint{120, 104}));
  EXPECT_EQ(document.UndoDescription(), "Move");
  EXPECT_EQ(document.Selection(), std::vector<TComponent*>{Label});
  // A wobble of 4 shown pixels is 2 page pixels: under the drag threshold.
  const TPoint again = Shown({Label->Left() + 4, Label->Top() + 4});
  TestInput::Drag(again, {again.X + 4, again.Y + 4});
  EXPECT_EQ((TPoint{Label->Left(), Label->Top()}), (TPoint{120, 104}));
  document.Undo();
  EXPECT_EQ(dynamic_cast<TControl*>(document.Root()->FindComponent("RadioPanel1"))->BoundsRect(), start);
  // The form that came back with the undo is shown zoomed too.
  EXPECT_EQ(Window->FormDesigner().Surface()->Zoom(), 200);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return FormWindow()->size() == QSize(800, 600); }));
}

// At 200 % a class chosen in the palette is added at the page point under
// the pointer, on the page's grid; a rubber band chooses by page pixels.
TEST_F(ZoomWindowTest, AdditionsAndTheRubberBandAtTwoHundredPercentWorkInPagePixels) {
  StartSmallPage();
  TDesignDocument& document = Window->Document();
  Window->Command("zoom200")->trigger();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return FormWindow()->size() == QSize(800, 600); }));
  Window->FormDesigner().SetClassToAdd("TTwoJumper");
  // Shown 421, 61 is page 210, 30: on the grid 208, 32.
  const TPoint origin = Shown({0, 0});
  TestInput::Click({origin.X + 421, origin.Y + 61});
  auto* jumper = dynamic_cast<TControl*>(document.Root()->FindComponent("TwoJumper1"));
  ASSERT_NE(jumper, nullptr);
  EXPECT_EQ((TPoint{jumper->Left(), jumper->Top()}), (TPoint{208, 32}));
  EXPECT_EQ(document.UndoDescription(), "Add TwoJumper");
  // A band from page 90, 90 to 100, 100 touches the panel at 96, 96 only.
  TestInput::Drag({origin.X + 180, origin.Y + 180}, {origin.X + 200, origin.Y + 200});
  EXPECT_EQ(document.Selection(), std::vector<TComponent*>{Label});
  EXPECT_EQ(Window->FormDesigner().Surface()->ChosenMarks().size(), 1u);
}

// The chosen control's handles as the window shows them: black squares of
// 6 pixels at every zoom, and a press on one sizes the control from it.
TEST_F(ZoomWindowTest, GrabHandlesAreFoundWhereTheWindowShowsThem) {
  StartSmallPage();
  TDesignDocument& document = Window->Document();
  for (int percent : {200, 50, 100}) {
    SCOPED_TRACE(percent);
    Window->FormDesigner().SetZoom(percent);
    Label = dynamic_cast<TControl*>(document.Root()->FindComponent("RadioPanel1"));
    document.Select({Label});
    TestInput::ProcessEvents();
    const TRect bounds = Window->FormDesigner().Surface()->BoundsInForm(*Label);
    const QImage shown = FormWindow()->grab().toImage();
    const TPoint origin = Shown({0, 0});
    const QPoint corner = FormWindow()->mapFromGlobal(QPoint(origin.X, origin.Y));
    for (int h = 0; h < 8; ++h) {
      SCOPED_TRACE(h);
      const TRect r = TDesignSurface::HandleRect(bounds, h, percent);
      EXPECT_EQ(r.Right - r.Left, 6);
      for (TPoint p : {TPoint{r.Left, r.Top}, TPoint{r.Right - 1, r.Bottom - 1}}) {
        EXPECT_EQ(shown.pixelColor(corner.x() + p.X, corner.y() + p.Y), QColor(Qt::black)) << p.X << "," << p.Y;
        EXPECT_EQ(Window->FormDesigner().Surface()->HandleUnder(bounds, p), h);
      }
    }
    // The bottom-right handle dragged by 40 shown pixels each way.
    const TRect handle = TDesignSurface::HandleRect(bounds, 4, percent);
    const TPoint grab{origin.X + handle.Left + 2, origin.Y + handle.Top + 2};
    TestInput::Drag(grab, {grab.X + 40, grab.Y + 40});
    const int grown = PageOf(40, percent);
    EXPECT_EQ(Label->BoundsRect().Right, SnapToGrid(bounds.Right + grown, 8)) << grown;
    EXPECT_EQ(Label->BoundsRect().Bottom, SnapToGrid(bounds.Bottom + grown, 8)) << grown;
    EXPECT_EQ(document.UndoDescription(), "Size");
    document.Undo();
  }
}

// A zoomed page larger than the screen: the window takes the work area, and
// the wheel scrolls the page under it; the pointer and the handles follow.
TEST_F(ZoomWindowTest, TheWheelScrollsAZoomedPageLargerThanTheWindow) {
  StartSmallPage();
  TDesignDocument& document = Window->Document();
  ASSERT_TRUE(document.Edit("Size", [&] {
    document.RootForm()->SetClientWidth(1000);
    document.RootForm()->SetClientHeight(800);
    Label->SetBounds(96, 600, Label->Width(), Label->Height());
  }));
  document.Select({document.Root()});
  Window->Command("zoom200")->trigger();
  // 2000 x 1600 shown pixels; the offscreen screen's work area is 1280 x 1024.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return FormWindow()->size() == QSize(1280, 1024); }))
      << FormWindow()->width() << " x " << FormWindow()->height();
  const TPoint origin = Shown({0, 0});
  // Ten notches down: 480 shown pixels; the panel's top at 1200 shows at 720.
  TestInput::Wheel({origin.X + 600, origin.Y + 500}, -10);
  TestInput::Click({origin.X + 202, origin.Y + 730});
  ASSERT_EQ(document.Selection(), std::vector<TComponent*>{Label});
  TestInput::ProcessEvents();
  const TRect bounds = Window->FormDesigner().Surface()->BoundsInForm(*Label);
  const TRect handle = TDesignSurface::HandleRect(bounds, 0, 200);
  const QPoint corner = FormWindow()->mapFromGlobal(QPoint(origin.X, origin.Y));
  const QImage shown = FormWindow()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(corner.x() + handle.Left + 3, corner.y() + handle.Top + 3 - 480), QColor(Qt::black));
  // Far down the scroll stops at the page's end: 1600 - 1024 = 576.
  TestInput::Wheel({origin.X + 600, origin.Y + 500}, -30);
  TestInput::Click({origin.X + 202, origin.Y + 1200 + 10 - 576});
  EXPECT_EQ(document.Selection(), std::vector<TComponent*>{Label});
  TestInput::Click({origin.X + 202, origin.Y + 1200 - 10 - 576});
  EXPECT_EQ(document.Selection(), std::vector<TComponent*>{document.Root()});
  EXPECT_EQ(document.UndoDescription(), "Size");
}
