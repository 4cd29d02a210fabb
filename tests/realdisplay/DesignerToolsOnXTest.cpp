// The designer's palette and adding with the real pointer and keyboard
// (xdotool) on a real X server: a class chosen in the palette stays chosen
// for additions with Shift held and goes at Escape; a drag with a class
// chosen adds the control in the dragged rectangle, on the grid.
// Runs only under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <cstdlib>
#include <filesystem>

#include "DesignerPalette.h"
#include "SetupCtrls/SetupCtrls.h"
#include "XDisplay.h"
#include "designer/windows/DesignerWindow.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {
using XDisplay::WaitFor;

// One xdotool command line, bounded.
void Xdotool(const std::string& Arguments) {
  ASSERT_EQ(std::system(("timeout -k 2 15 xdotool " + Arguments + " >/dev/null 2>&1").c_str()), 0) << Arguments;
}

std::string At(TPoint Screen) { return std::to_string(Screen.X) + " " + std::to_string(Screen.Y); }

class DesignerTools {
public:
  DesignerTools() {
    RegisterBoardPageOnce();
    std::filesystem::copy_file(std::filesystem::path(SETTINGS_TEST_DIR) / ".." / "app" / "BoardPhoto.jpg", FPhoto);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The palette alone at the screen's right edge, clear of the form at the top left.
    FWindow.PropertiesDock()->close();
    FWindow.TreeDock()->close();
    FWindow.centralWidget()->hide();
    FWindow.setGeometry(screen.right() - 180, screen.top() + 40, 170, screen.height() - 120);
    FWindow.show();
  }

  bool Start() {
    return FWindow.NewFromPhotograph(FPhoto) && WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 10000) &&
           WaitFor([this] { return FWindow.Document().RootForm()->Showing(); }, 10000);
  }

  // Chooses a class in the palette with the real pointer.
  bool Choose(const QString& Stem) { return ChooseInPalette(FWindow, Stem); }

  // The screen point at a client point of the board image.
  TPoint OnImage(TPoint At) {
    const TRect bounds = FWindow.FormDesigner().Surface()->BoundsInForm(*Image());
    return FWindow.Document().RootForm()->ClientToScreen({bounds.Left + At.X, bounds.Top + At.Y});
  }
  TControl* Image() { return dynamic_cast<TControl*>(FWindow.Document().Root()->FindComponent("BoardImage1")); }
  TControl* Find(const char* Name) { return dynamic_cast<TControl*>(FWindow.Document().Root()->FindComponent(Name)); }
  TDesignerWindow& Window() { return FWindow; }

private:
  TScratchFolder FScratch{"designer-tools-x"};
  std::filesystem::path FPhoto = FScratch.Path() / "card.jpg";
  TDesignerWindow FWindow;
};
}  // namespace

TEST(DesignerOnX, ThePaletteKeepsItsClassWhileShiftIsHeld) {
  DesignerTools tools;
  ASSERT_TRUE(tools.Start());
  ASSERT_TRUE(tools.Choose("BoardHighlight"));
  // Three circles with Shift held, the real key down through all three clicks.
  Xdotool("keydown shift mousemove " + At(tools.OnImage({40, 40})) + " click 1 mousemove " +
          At(tools.OnImage({120, 40})) + " click 1 mousemove " + At(tools.OnImage({200, 40})) + " click 1 keyup shift");
  EXPECT_TRUE(WaitFor([&] { return tools.Find("BoardHighlight3") != nullptr; }, 5000))
      << "added: "
      << (tools.Find("BoardHighlight2")   ? 2
          : tools.Find("BoardHighlight1") ? 1
                                          : 0);
  for (const char* name : {"BoardHighlight1", "BoardHighlight2", "BoardHighlight3"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(tools.Find(name), nullptr);
    EXPECT_EQ(tools.Find(name)->Parent(), tools.Image());
  }
  EXPECT_EQ(tools.Window().FormDesigner().ClassToAdd(), "TBoardHighlight");
  EXPECT_EQ(tools.Window().Palette()->currentItem()->text(), "BoardHighlight");
  // Escape on the form puts the class away: the palette shows "(choose)".
  Xdotool("key Escape");
  EXPECT_TRUE(WaitFor([&] { return tools.Window().FormDesigner().ClassToAdd().empty(); }, 5000));
  EXPECT_EQ(tools.Window().Palette()->currentRow(), 0);
  // A click now chooses: no fourth circle.
  XDisplay::ClickAt(tools.OnImage({300, 40}));
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(tools.Find("BoardHighlight4"), nullptr);
}

TEST(DesignerOnX, ADragWithAClassChosenAddsTheControlInTheDraggedRectangle) {
  DesignerTools tools;
  ASSERT_TRUE(tools.Start());
  ASSERT_TRUE(tools.Choose("BoardHighlight"));
  // From 37,45 to 141,110 on the photograph: on the 8-pixel grid 40,48 to 144,112.
  Xdotool("mousemove " + At(tools.OnImage({37, 45})) + " mousedown 1 mousemove " + At(tools.OnImage({60, 70})) +
          " mousemove " + At(tools.OnImage({141, 110})) + " mouseup 1");
  ASSERT_TRUE(WaitFor([&] { return tools.Find("BoardHighlight1") != nullptr; }, 5000));
  TControl* circle = tools.Find("BoardHighlight1");
  EXPECT_EQ(circle->Parent(), tools.Image());
  EXPECT_EQ(circle->BoundsRect(), Rect(40, 48, 144, 112));
  EXPECT_EQ(tools.Window().Document().UndoDescription(), "Add BoardHighlight");
  // Without Shift the palette went back to choosing.
  EXPECT_TRUE(tools.Window().FormDesigner().ClassToAdd().empty());
  EXPECT_EQ(tools.Window().Palette()->currentRow(), 0);
  WaitFor([] { return false; }, 300);
  XDisplay::Screenshot("designer-drag-add");
}

// The Arrange keys from the real keyboard on the form being designed: the
// window manager leaves them to the designer.
TEST(DesignerOnX, TheArrangeKeysWorkOnTheForm) {
  DesignerTools tools;
  ASSERT_TRUE(tools.Start());
  ASSERT_TRUE(tools.Choose("BoardHighlight"));
  Xdotool("keydown shift mousemove " + At(tools.OnImage({40, 40})) + " click 1 mousemove " +
          At(tools.OnImage({120, 96})) + " click 1 keyup shift");
  ASSERT_TRUE(WaitFor([&] { return tools.Find("BoardHighlight2") != nullptr; }, 5000));
  Xdotool("key Escape");
  ASSERT_TRUE(WaitFor([&] { return tools.Window().FormDesigner().ClassToAdd().empty(); }, 5000));
  TDesignDocument& document = tools.Window().Document();
  TControl* first = tools.Find("BoardHighlight1");
  TControl* second = tools.Find("BoardHighlight2");
  ASSERT_TRUE(document.Edit("Size", [&] { second->SetBounds(second->Left(), second->Top(), 96, 48); }));
  document.Select({first, second});
  ASSERT_NE(first->Left(), second->Left());
  ASSERT_TRUE(WaitFor([] { return XDisplay::ActiveWindowTitle() == "Form1"; }, 5000))
      << "active: " << XDisplay::ActiveWindowTitle();
  Xdotool("key ctrl+shift+Left");
  EXPECT_TRUE(WaitFor([&] { return second->Left() == first->Left(); }, 5000))
      << first->Left() << " and " << second->Left();
  Xdotool("key ctrl+alt+w");
  EXPECT_TRUE(WaitFor([&] { return second->Width() == first->Width(); }, 5000))
      << first->Width() << " and " << second->Width();
  EXPECT_EQ(document.UndoDescription(), "Same Width");
}
