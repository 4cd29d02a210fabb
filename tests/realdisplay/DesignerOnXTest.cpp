// The designer on a real X server with a window manager, driven by the real
// pointer (xdotool): a page started from the card photograph, a circle, a
// radio panel and a two-pin jumper placed with the pointer, the circle linked
// to the panel through the designer's document (the property grid's link is
// driven in the main window's offscreen test), the page saved and run in the program, and the real
// pointer resting on the circle there opens its popup with the jumper.
// Runs only under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DesignerPalette.h"
#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/PopupPlace.h"
#include "XDisplay.h"
#include "designer/windows/DesignerWindow.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {
using XDisplay::WaitFor;

// Only the palette, at the screen's right edge, clear of the form being
// designed at the top left (the tree and property grid docks are closed).
void ShowPaletteOnly(TDesignerWindow& Window, const QRect& Screen) {
  Window.PropertiesDock()->close();
  Window.TreeDock()->close();
  Window.centralWidget()->hide();
  Window.setGeometry(Screen.right() - 180, Screen.top() + 40, 170, Screen.height() - 120);
  Window.show();
}

// The titles of the windows on the screen, for failure messages.
std::string ShownTitles() {
  std::string titles;
  FILE* pipe = popen("timeout -k 2 15 xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null", "r");
  if (!pipe) return titles;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) titles += std::string("[") + std::strtok(buffer, "\n") + "] ";
  pclose(pipe);
  return titles;
}

// Clicks the design form at a client point of Control with the real pointer.
void ClickOnForm(TDesignerWindow& Window, const TControl& Control, TPoint At) {
  const TRect bounds = Window.FormDesigner().Surface()->BoundsInForm(Control);
  XDisplay::ClickAt(Window.Document().RootForm()->ClientToScreen({bounds.Left + At.X, bounds.Top + At.Y}));
}
}  // namespace

TEST(DesignerOnX, APagePlacedWithThePointerRunsInTheProgram) {
  RegisterBoardPageOnce();
  TScratchFolder scratch("designer-x");
  // Recovery copies go to the scratch folder, never to the user's.
  setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
  const std::filesystem::path photo = scratch.Path() / "card.jpg";
  std::filesystem::copy_file(std::filesystem::path(SETTINGS_TEST_DIR) / ".." / "app" / "BoardPhoto.jpg", photo);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());

  TDesignerWindow window;
  ShowPaletteOnly(window, screen);
  ASSERT_TRUE(window.NewFromPhotograph(photo));
  TDesignDocument& document = window.Document();
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 10000));
  // Titles are patterns: the modified mark is escaped.
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible(R"(Untitled\* - Settings Designer)"); }, 10000))
      << "windows shown: " << ShownTitles();
  // Room on the form beside the photograph for the panel, and the photograph
  // kept where the page puts it when the program runs, in a window of the
  // page's size.
  TForm* form = document.RootForm();
  auto* image = dynamic_cast<TBoardImage*>(form->FindComponent("BoardImage1"));
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(document.Edit("Size", [&] {
    form->SetClientWidth(form->ClientWidth() + 216);
    image->SetCenterOnForm(false);
    form->SetWindowState(wsNormal);
  }));
  ASSERT_TRUE(WaitFor(
      [&] {
        return XDisplay::WindowClientRect("Form1").Right - XDisplay::WindowClientRect("Form1").Left ==
               form->ClientWidth();
      },
      5000));

  // A circle on the photograph.
  ASSERT_TRUE(ChooseInPalette(window, "BoardHighlight"));
  ClickOnForm(window, *image, {203, 149});
  ASSERT_TRUE(WaitFor([&] { return document.Root()->FindComponent("BoardHighlight1") != nullptr; }, 5000));
  auto* circle = dynamic_cast<TBoardHighlight*>(document.Root()->FindComponent("BoardHighlight1"));
  EXPECT_EQ(circle->Parent(), image);
  EXPECT_EQ((TPoint{circle->Left(), circle->Top()}), (TPoint{200, 152}));

  // A radio panel on the form beside the photograph, a jumper on the panel.
  ASSERT_TRUE(ChooseInPalette(window, "RadioPanel"));
  XDisplay::ClickAt(form->ClientToScreen({image->Left() + image->Width() + 10, 20}));
  ASSERT_TRUE(WaitFor([&] { return document.Root()->FindComponent("RadioPanel1") != nullptr; }, 5000));
  auto* panel = dynamic_cast<TRadioPanel*>(document.Root()->FindComponent("RadioPanel1"));
  EXPECT_EQ(panel->Parent(), form);
  ASSERT_TRUE(WaitFor([&] { return panel->DesignHidden(); }, 5000));
  ASSERT_TRUE(ChooseInPalette(window, "TwoJumper"));
  ClickOnForm(window, *panel, {20, 60});
  ASSERT_TRUE(WaitFor([&] { return document.Root()->FindComponent("TwoJumper1") != nullptr; }, 5000));
  auto* jumper = dynamic_cast<TControl*>(document.Root()->FindComponent("TwoJumper1"));
  EXPECT_EQ(jumper->Parent(), panel);
  EXPECT_EQ((TPoint{jumper->Left(), jumper->Top()}), (TPoint{24, 64}));
  // The form painted with the jumper and its grab handles, then kept.
  WaitFor([] { return false; }, 500);
  XDisplay::Screenshot("designer-" + size);

  // The link and the circle's title through the document.
  ASSERT_TRUE(document.Edit("Link", [&] {
    circle->SetTitle("&Jumper");
    circle->SetBounds(circle->Left(), circle->Top(), 80, 80);
    circle->SetRadioPanel(panel);
  }));
  const std::filesystem::path page = scratch.Path() / "card.json";
  document.SaveAs(page);
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("card.json - Settings Designer"); }, 5000));

  // Run: the program on the saved page. The designer's own form goes first,
  // so the only window of that title is the program's.
  const TPoint circleOnForm = form->ScreenToClient(circle->ClientToScreen({40, 40}));
  ASSERT_FALSE(TDesignerWindow::SettingsProgram().isEmpty());
  ASSERT_TRUE(window.RunPage());
  document.Close();
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 15000));
  TRect running;
  ASSERT_TRUE(WaitFor(
      [&] {
        running = XDisplay::WindowClientRect("Form1");
        return running.Right - running.Left == 616 + 216;
      },
      10000));
  XDisplay::MovePointer({running.Left + circleOnForm.X, running.Top + circleOnForm.Y});
  const bool popup = WaitFor([] { return XDisplay::WindowVisible("Jumper"); }, 10000);
  XDisplay::Screenshot("designer-run-" + size);
  EXPECT_TRUE(popup) << "no popup \"Jumper\" over the running page";
  if (popup) {
    const TRect shown = XDisplay::WindowClientRect("Jumper");
    EXPECT_GE(shown.Right - shown.Left, panel ? 194 : 0);
  }
  std::system("timeout -k 2 15 xdotool search --onlyvisible --name '^Form1$' windowkill >/dev/null 2>&1");
}

namespace {
std::string FileBytes(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lets the designer hear what the window manager did: a few hundred
// milliseconds of events, then whatever is queued.
void Settle() {
  WaitFor([] { return false; }, 600);
}
}  // namespace

// Looking is not editing: the board page's form dragged by its title bar
// (and placed by the window manager when it maps) leaves the page as it was,
// with no undo step, and saved it keeps its bytes; sized by its frame it is
// one undo step that changes Width and Height only.
TEST(DesignerOnX, MovingTheFormWindowLeavesThePageAlone) {
  RegisterBoardPageOnce();
  TScratchFolder scratch("designer-look");
  // Recovery copies go to the scratch folder, never to the user's.
  setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
  const std::filesystem::path app = std::filesystem::path(SETTINGS_TEST_DIR) / ".." / "app";
  const std::filesystem::path page = scratch.Path() / "BoardPage.json";
  std::filesystem::copy_file(app / "BoardPage.json", page);
  std::filesystem::copy_file(app / "BoardPhoto.jpg", scratch.Path() / "BoardPhoto.jpg");
  const std::string bytes = FileBytes(page);
  Application->ClearMessageBoxLog();
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDNO; });
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

  {
    TDesignerWindow window;
    ShowPaletteOnly(window, screen);
    ASSERT_TRUE(window.OpenPage(page));
    TDesignDocument& document = window.Document();
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Setup"); }, 10000));
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowFrameExtents("Setup").Top > 0; }, 10000));
    Settle();
    // What a save or the next edit takes in.
    document.TakeInChanges();
    const std::string text = document.PageText();
    EXPECT_FALSE(document.Modified()) << "the page changed as its form was put on the screen";

    // By the title bar, about 100 px left and 60 px down (a window manager
    // starts the move only past its drag threshold).
    const TRect client = XDisplay::WindowClientRect("Setup");
    const TRect frame = XDisplay::WindowFrameExtents("Setup");
    const TPoint title{(client.Left + client.Right) / 2, client.Top - frame.Top / 2};
    XDisplay::DragPointer(title, {title.X - 100, title.Y + 60});
    ASSERT_TRUE(WaitFor([&] { return XDisplay::WindowClientRect("Setup").Left < client.Left - 50; }, 5000))
        << "the window manager did not move the form from " << testing::PrintToString(client) << " (title bar at "
        << testing::PrintToString(title) << "): it is at "
        << testing::PrintToString(XDisplay::WindowClientRect("Setup"));
    Settle();
    document.TakeInChanges();
    EXPECT_FALSE(document.Modified()) << "moving the form's window changed the page";
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.PageText() == text)
        << "the page's form now at Left " << document.RootForm()->Left() << ", Top " << document.RootForm()->Top();
    document.Save();
    EXPECT_TRUE(FileBytes(page) == bytes) << "saved unchanged, the page was rewritten";
    // Closed unedited, it asks nothing; opened again for the next part.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(Application->MessageBoxLog().empty()) << "closing the unedited page asked a question";
    ASSERT_TRUE(WaitFor([] { return !XDisplay::WindowVisible("Setup"); }, 5000));
    window.show();
    ASSERT_TRUE(window.OpenPage(page));
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Setup"); }, 10000));
    Settle();

    // By the frame's left edge, about 40 px wider: the window grows to the
    // left, the page keeps its Left. metacity's edges are invisible, outside
    // the frame it reports.
    TForm* form = document.RootForm();
    const int width = form->Width(), left = form->Left(), top = form->Top();
    const TRect moved = XDisplay::WindowClientRect("Setup");
    const TPoint edge{moved.Left - (frame.Left > 0 ? (frame.Left + 1) / 2 : 3),
                      (moved.Top + std::min<int>(moved.Bottom, screen.bottom())) / 2};
    XDisplay::DragPointer(edge, {edge.X - 40, edge.Y});
    ASSERT_TRUE(WaitFor([&] { return XDisplay::WindowClientRect("Setup").Left < moved.Left - 20; }, 5000))
        << "the window manager did not size the form from its edge at " << testing::PrintToString(edge) << ", frame "
        << testing::PrintToString(frame) << ", client " << testing::PrintToString(moved);
    Settle();
    document.TakeInChanges();
    EXPECT_EQ(document.UndoDescription(), "Size");
    document.Undo();
    EXPECT_FALSE(document.CanUndo()) << "sizing the form's window was more than one undo step";
    document.Redo();
    form = document.RootForm();
    // Undo and redo put a new form in place: its window is on its way.
    ASSERT_TRUE(WaitFor([] { return XDisplay::WindowClientRect("Setup").Width() > 0; }, 10000));
    Settle();
    const TRect sized = XDisplay::WindowClientRect("Setup");
    EXPECT_EQ((TRect{form->Left(), form->Top(), form->Width(), form->Height()}),
              (TRect{left, top, sized.Width() + frame.Left + frame.Right, sized.Height() + frame.Top + frame.Bottom}))
        << "the page takes the window's outer size, and keeps its place";
    EXPECT_GT(form->Width(), width);
    window.Document().Close();
  }
  Application->SetMessageBoxHook(nullptr);
}

// Popups open where the page says: a new page (maximised, its board image
// centring itself) with a panel beside the photograph and a circle, saved
// and run in the program; the real pointer on the circle opens the popup
// where the designer's outline for this screen size says, within 2 px.
TEST(DesignerOnX, APopupOpensWhereTheOutlineSays) {
  RegisterBoardPageOnce();
  TScratchFolder scratch("designer-popup");
  // Recovery copies go to the scratch folder, never to the user's.
  setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
  const std::filesystem::path photo = scratch.Path() / "card.jpg";
  std::filesystem::copy_file(std::filesystem::path(SETTINGS_TEST_DIR) / ".." / "app" / "BoardPhoto.jpg", photo);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const TPoint screenSize{screen.width(), screen.height()};

  TDesignerWindow window;
  ShowPaletteOnly(window, screen);
  ASSERT_TRUE(window.NewFromPhotograph(photo));
  TDesignDocument& document = window.Document();
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 10000));
  TForm* form = document.RootForm();
  auto* image = dynamic_cast<TBoardImage*>(form->FindComponent("BoardImage1"));
  ASSERT_NE(image, nullptr);
  TBoardHighlight* circle = nullptr;
  ASSERT_TRUE(document.Edit("Add", [&] {
    form->SetClientWidth(form->ClientWidth() + 280);
    circle = new TBoardHighlight(form);
    circle->SetName("Circle");
    circle->SetParent(image);
    circle->SetBounds(200, 152, 80, 80);
    circle->SetTitle("&Jumper");
    auto* panel = new TRadioPanel(form);
    panel->SetName("Panel");
    panel->SetParent(form);
    panel->SetBounds(image->Left() + image->Width() + 8, 24, 260, 65);
    circle->SetRadioPanel(panel);
  }));
  document.Select({circle});
  window.FormDesigner().SetPopupScreen(screenSize);
  const TRect outline = window.FormDesigner().Surface()->Outline();
  ASSERT_NE(outline, TRect{});
  const TPoint boardSize{image->Width(), image->Height()};
  const TPoint circleInBoard{circle->Left() + 40, circle->Top() + 40};
  const std::filesystem::path page = scratch.Path() / "card.json";
  document.SaveAs(page);
  document.Close();

  const std::string command = TDesignerWindow::SettingsProgram().toStdString() + " --page " + page.string() + " &";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Form1"); }, 15000));
  WaitFor([] { return XDisplay::WindowMaximised("Form1"); }, 5000);
  WaitFor([] { return false; }, 1000);
  EXPECT_TRUE(XDisplay::WindowMaximised("Form1"));
  // The board image centred in the window's outer size (maximised, the screen's).
  const TRect running = XDisplay::WindowClientRect("Form1");
  const TRect runningFrame = XDisplay::WindowFrameExtents("Form1");
  const TPoint outer{running.Width() + runningFrame.Left + runningFrame.Right,
                     running.Height() + runningFrame.Top + runningFrame.Bottom};
  const TPoint board = CentredBoardPlace(outer, boardSize);
  XDisplay::MovePointer({running.Left + board.X + circleInBoard.X, running.Top + board.Y + circleInBoard.Y});
  const bool popup = WaitFor([] { return XDisplay::WindowVisible("Jumper"); }, 10000);
  XDisplay::Screenshot("designer-popup-" + std::to_string(screenSize.X) + "x" + std::to_string(screenSize.Y));
  ASSERT_TRUE(popup) << "no popup over the running page";
  WaitFor([] { return false; }, 500);
  const TRect client = XDisplay::WindowClientRect("Jumper");
  const TRect frame = XDisplay::WindowFrameExtents("Jumper");
  const TPoint opened{client.Left - frame.Left, client.Top - frame.Top};
  EXPECT_LE(std::abs(opened.X - outline.Left), 2)
      << "opened at " << testing::PrintToString(opened) << ", outline " << testing::PrintToString(outline);
  EXPECT_LE(std::abs(opened.Y - outline.Top), 2)
      << "opened at " << testing::PrintToString(opened) << ", outline " << testing::PrintToString(outline);
  std::system("timeout -k 2 15 xdotool search --onlyvisible --name '^Form1$' windowkill >/dev/null 2>&1");
}
