// The designer's zoom on a real X server with a window manager, the keys
// and the pointer from xdotool: at 200 % the form's window shows the page
// twice as large, a drag moves a control by page pixels and the frame sizes
// nothing; Zoom to Fit
// shows a form larger than the screen whole on the work area.
// Runs only under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>

#include "XDisplay.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/design/DesignZoom.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {
using XDisplay::WaitFor;

std::string Size(const TRect& R) { return std::to_string(R.Width()) + " x " + std::to_string(R.Height()); }

class DesignerZoom {
public:
  DesignerZoom() {
    RegisterBoardPageOnce();
    std::filesystem::copy_file(std::filesystem::path(SETTINGS_TEST_DIR) / "fixtures" / "grey-8x8.jpg", FPhoto);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window small at the screen's right edge, clear of the form at the top left.
    FWindow.PropertiesDock()->close();
    FWindow.TreeDock()->close();
    FWindow.setGeometry(screen.right() - 180, screen.top() + 40, 170, 200);
    FWindow.show();
  }

  // A new page whose client area is Client, with a radio panel at 96, 96;
  // its window on the screen, active.
  bool Start(TPoint Client) {
    if (!FWindow.NewFromPhotograph(FPhoto)) return false;
    TDesignDocument& document = FWindow.Document();
    document.Edit("Size", [&] {
      document.RootForm()->SetClientWidth(Client.X);
      document.RootForm()->SetClientHeight(Client.Y);
    });
    Panel = dynamic_cast<TControl*>(document.Add("TRadioPanel", document.Root(), {96, 96}));
    return Panel && WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 10000) &&
           WaitFor([] { return XDisplay::WindowFrameExtents("Form1").Top > 0; }, 10000) &&
           WaitFor([] { return XDisplay::ActiveWindowTitle() == "Form1"; }, 5000);
  }
  TDesignerWindow& Window() { return FWindow; }
  int Zoom() { return FWindow.FormDesigner().Surface()->Zoom(); }
  // The screen point where page point At of the form's client area shows.
  TPoint Shown(TPoint At) {
    const TRect client = XDisplay::WindowClientRect("Form1");
    return {client.Left + ShownOf(At.X, Zoom()), client.Top + ShownOf(At.Y, Zoom())};
  }
  TControl* Panel = nullptr;

private:
  TScratchFolder FScratch{"designer-zoom-x"};
  std::filesystem::path FPhoto = FScratch.Path() / "card.jpg";
  TDesignerWindow FWindow;
};
}  // namespace

TEST(DesignerZoomOnX, AtTwoHundredPercentTheWindowIsTwiceThePageAndADragMovesByPagePixels) {
  DesignerZoom zoom;
  ASSERT_TRUE(zoom.Start({300, 200})) << XDisplay::ActiveWindowTitle();
  ASSERT_EQ(Size(XDisplay::WindowClientRect("Form1")), "300 x 200");
  TDesignDocument& document = zoom.Window().Document();
  const std::string page = document.PageText();
  XDisplay::PressKey("ctrl+2");
  EXPECT_TRUE(WaitFor([] { return Size(XDisplay::WindowClientRect("Form1")) == "600 x 400"; }, 5000))
      << Size(XDisplay::WindowClientRect("Form1"));
  // The window's size at rest is no edit of the page.
  WaitFor([] { return false; }, 500);
  EXPECT_EQ(Size(XDisplay::WindowClientRect("Form1")), "600 x 400");
  EXPECT_EQ(document.PageText(), page);
  EXPECT_EQ(document.RootForm()->ClientWidth(), 300);
  // 46 and 22 shown pixels are 23 and 11 page pixels: 96 + 23 = 119 snaps
  // to 120, 96 + 11 = 107 to 104.
  const TPoint from = zoom.Shown({110, 110});
  XDisplay::DragPointer(from, {from.X + 46, from.Y + 22});
  EXPECT_TRUE(WaitFor([&] { return zoom.Panel->Left() == 120 && zoom.Panel->Top() == 104; }, 5000))
      << zoom.Panel->Left() << ", " << zoom.Panel->Top();
  EXPECT_EQ(document.UndoDescription(), "Move");
  // The chosen panel's grab handles show on the screen at their zoomed places.
  WaitFor([] { return false; }, 300);
  const auto screen = XDisplay::Screenshot("designer-zoom-200");
  const TRect marked = zoom.Window().FormDesigner().Surface()->BoundsInForm(*zoom.Panel);
  const TPoint origin = zoom.Shown({0, 0});
  for (int h : {0, 4}) {
    const TRect r = TDesignSurface::HandleRect(marked, h, 200);
    EXPECT_EQ(screen->Pixel(origin.X + r.Left + 3, origin.Y + r.Top + 3), clBlack) << h;
  }
  // Sized by its frame's right edge while zoomed, the window takes the
  // zoom's size back once the sizing rests, and the page keeps its size.
  const std::string moved = document.PageText();
  const TRect client = XDisplay::WindowClientRect("Form1");
  const TRect frame = XDisplay::WindowFrameExtents("Form1");
  const TPoint edge{client.Right + frame.Right / 2, (client.Top + client.Bottom) / 2};
  XDisplay::DragPointer(edge, {edge.X + 40, edge.Y});
  EXPECT_TRUE(WaitFor([&] { return XDisplay::WindowClientRect("Form1").Right > client.Right + 20; }, 5000))
      << "the window manager did not size the form from its edge at " << testing::PrintToString(edge);
  EXPECT_TRUE(WaitFor([] { return Size(XDisplay::WindowClientRect("Form1")) == "600 x 400"; }, 5000))
      << Size(XDisplay::WindowClientRect("Form1"));
  WaitFor([] { return false; }, 500);
  document.TakeInChanges();
  EXPECT_EQ(Size(XDisplay::WindowClientRect("Form1")), "600 x 400");
  EXPECT_EQ(document.PageText(), moved);
  EXPECT_EQ(document.UndoDescription(), "Move");
  // Actual size again: the page's own size.
  XDisplay::PressKey("ctrl+0");
  EXPECT_TRUE(WaitFor([] { return Size(XDisplay::WindowClientRect("Form1")) == "300 x 200"; }, 5000))
      << Size(XDisplay::WindowClientRect("Form1"));
}

TEST(DesignerZoomOnX, ZoomToFitShowsAFormLargerThanTheScreenWhole) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  DesignerZoom zoom;
  // Asked larger than the screen, a form is as large as the desktop and its
  // frame allow: with the frame, more than the work area.
  ASSERT_TRUE(zoom.Start({area.width() + 300, area.height() + 200})) << XDisplay::ActiveWindowTitle();
  TForm* form = zoom.Window().Document().RootForm();
  const TPoint page{form->ClientWidth(), form->ClientHeight()};
  ASSERT_GT(form->Height(), area.height());
  XDisplay::PressKey("ctrl+9");
  ASSERT_TRUE(WaitFor([&] { return zoom.Zoom() < 100; }, 5000));
  const int percent = zoom.Zoom();
  const std::string whole = std::to_string(ShownOf(page.X, percent)) + " x " + std::to_string(ShownOf(page.Y, percent));
  EXPECT_TRUE(WaitFor([&] { return Size(XDisplay::WindowClientRect("Form1")) == whole; }, 5000))
      << Size(XDisplay::WindowClientRect("Form1")) << " at " << percent << " %, not " << whole;
  // Frame and all on the work area, after the window manager has placed it.
  WaitFor([] { return false; }, 500);
  const TRect client = XDisplay::WindowClientRect("Form1");
  const TRect frame = XDisplay::WindowFrameExtents("Form1");
  EXPECT_GE(client.Left - frame.Left, area.left());
  EXPECT_GE(client.Top - frame.Top, area.top());
  EXPECT_LE(client.Right + frame.Right, area.left() + area.width());
  EXPECT_LE(client.Bottom + frame.Bottom, area.top() + area.height());
  XDisplay::Screenshot("designer-zoom-fit");
}
