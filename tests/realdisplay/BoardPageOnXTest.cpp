// The board page on a real X server with a window manager, driven by the real
// pointer and keyboard (xdotool): enter and leave, activation and stacking
// as the X server delivers them, and the screen's pixels compared with the
// ring shading of the photograph and with the drawing rules of the jumper
// and DIP switch. Runs only under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/boardview/RingShading.h"
#include "XDisplay.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "platform/testing/WindowSystemProbe.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

// Where the page lays out the board image; the board moves by its centring.
constexpr int PageBoardLeft = 118;
constexpr int PageBoardTop = 122;

using XDisplay::WaitFor;
// Handles the program's events for about Ms milliseconds.
void Pump(int Ms) {
  WaitFor([] { return false; }, Ms);
}

bool SameColour(const std::uint8_t* A, const std::uint8_t* B) { return A[0] == B[0] && A[1] == B[1] && A[2] == B[2]; }

// Pixels of Expected (its first Width x Height, all of it by default) that
// differ (blue, green, red) from the screen at Origin. A pixel that falls off
// the screen (a window not yet in its place) differs, so callers that wait
// for the picture keep waiting.
int DifferingPixels(const TBitmap& Screen, TPoint Origin, const TBitmap& Expected, int Width = -1, int Height = -1) {
  if (Width < 0) Width = Expected.Width();
  if (Height < 0) Height = Expected.Height();
  int differing = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const TPoint p{Origin.X + x, Origin.Y + y};
      if (p.X < 0 || p.Y < 0 || p.X >= Screen.Width() || p.Y >= Screen.Height() ||
          !SameColour(Screen.ScanLine(p.Y) + p.X * 4, Expected.ScanLine(y) + x * 4))
        ++differing;
    }
  return differing;
}

// RGB of one screen pixel, as 0xRRGGBB for readable failures.
unsigned ScreenRgb(const TBitmap& Screen, TPoint P) {
  const std::uint8_t* p = Screen.ScanLine(P.Y) + P.X * 4;
  return (unsigned{p[2]} << 16) | (unsigned{p[1]} << 8) | p[0];
}

// The page is created by the shared fixture (its idle hook kept, so the
// supporter's help window does not take the activation); the pointer is the
// X server's, moved here, and showing waits for the window manager.
class BoardPageOnX : public BoardPageFixture {
protected:
  BoardPageOnX() : BoardPageFixture({}) {}
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
  }

  void SetUp() override {
    // The pointer rests on the white margin of the main window, on nothing.
    XDisplay::MovePointer(Parking());
    BoardPageFixture::SetUp();
    ShowSettled();
  }

  // Shows the board page and waits until it has settled.
  void ShowSettled() {
    Form->Show();
    // The window manager maximises the window and frames it a little later;
    // the component model must then agree with the X server on where the
    // client area is, and every circle must have painted (menu complete).
    std::string seen;
    ASSERT_TRUE(WaitFor(
        [&] {
          const TRect x = XDisplay::WindowClientRect("Setup");
          const TPoint client = Form->ClientToScreen({0, 0});
          const bool maximised = XDisplay::WindowMaximised("Setup");
          seen = "X client " + std::to_string(x.Left) + "," + std::to_string(x.Top) + " " + std::to_string(x.Width()) +
                 "x" + std::to_string(x.Height()) + (maximised ? " maximised" : " not maximised") + "; model client " +
                 std::to_string(client.X) + "," + std::to_string(client.Y) + " " + std::to_string(Form->ClientWidth()) +
                 "x" + std::to_string(Form->ClientHeight()) + ", board at " +
                 std::to_string(Form->BoardImage1->Left()) + "," + std::to_string(Form->BoardImage1->Top()) +
                 ", menu " + std::to_string(Form->MainMenu1->Items()->Count());
          return maximised && x.Width() == Screen->Width() && x.Height() >= Screen->Height() * 9 / 10 &&
                 client.X == x.Left && client.Y >= x.Top && client.Y < x.Top + 40 &&
                 Form->MainMenu1->Items()->Count() == 5 && BoardCentred();
        },
        10000))
        << "main window not maximised and settled: " << seen;
    Pump(50);
  }

  void TearDown() override {
    XDisplay::MovePointer(Parking());
    BoardPageFixture::TearDown();
  }

  // The board image has centred itself on the window's outer size (frame,
  // title and menu bar included) at a paint after the maximising.
  bool BoardCentred() const {
    const TControl* b = Form->BoardImage1;
    return b->Left() == (Form->Width() - b->Width()) / 2 && b->Top() == (Form->Height() - b->Height()) / 2;
  }

  static TPoint Centre(const TControl* Control) {
    return Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2});
  }
  // A point on the photograph far from every circle and popup (the board's middle).
  TPoint OnBoardAwayFromCircles() const { return Form->BoardImage1->ClientToScreen({300, 300}); }

  // The photograph beneath a circle with the circle's ring laid over it.
  std::unique_ptr<TBitmap> ExpectedRing(const TBoardHighlight* Circle, float Strength, bool WhiteCore) const {
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(Form->BoardImage1->Picture()->Graphic());
    auto ring = std::make_unique<TBitmap>(Circle->Width(), Circle->Height());
    if (!jpeg) return ring;
    // The board shows the 600 x 559 photograph one to one.
    const TPoint visible = VisibleSize(Circle);
    for (int y = 0; y < visible.Y; ++y)
      for (int x = 0; x < visible.X; ++x)
        std::copy_n(jpeg->Bitmap().ScanLine(Circle->Top() + y) + (Circle->Left() + x) * 4, 4,
                    ring->ScanLine(y) + x * 4);
    ShadeRing(*ring, Circle->Width() - 1, Circle->Height() - 1, Strength, Circle->RingColor(), WhiteCore);
    return ring;
  }

  // The part of a circle that lies on the board (two circles of the page
  // reach a little past the photograph's edge, where the board clips them).
  TPoint VisibleSize(const TBoardHighlight* Circle) const {
    return {std::min(Circle->Width(), Form->BoardImage1->Width() - Circle->Left()),
            std::min(Circle->Height(), Form->BoardImage1->Height() - Circle->Top())};
  }

  // Takes screenshots until the circle's rectangle on screen shows Expected
  // (the program repaints after the event that the caller waited for);
  // returns the differing pixels of the last one. Name keeps the last picture.
  int RingOnScreen(const TBoardHighlight* Circle, const TBitmap& Expected, const std::string& Name) {
    int differing = -1;
    WaitFor(
        [&] {
          const TPoint visible = VisibleSize(Circle);
          differing =
              DifferingPixels(*XDisplay::Screenshot(), Circle->ClientToScreen({0, 0}), Expected, visible.X, visible.Y);
          return differing == 0;
        },
        3000);
    XDisplay::Screenshot(Name);
    return differing;
  }

  // A drawn control as its panel paints it: the whole picture of the control.
  static std::unique_ptr<TBitmap> PaintedControl(const TControl* Control) {
    TBitmap panel;
    Control->Parent()->PaintTo(panel);
    auto picture = std::make_unique<TBitmap>(Control->Width(), Control->Height());
    for (int y = 0; y < Control->Height(); ++y)
      std::copy_n(panel.ScanLine(Control->Top() + y) + Control->Left() * 4, Control->Width() * 4, picture->ScanLine(y));
    return picture;
  }

  // The popup's client area where the X server has it, once the window
  // manager has framed it: the component model must agree.
  static bool PopupSettled(const std::string& Title, const TForm* Popup) {
    const TRect onX = XDisplay::WindowClientRect(Title);
    const TPoint client = Popup->ClientToScreen({0, 0});
    return onX.Width() > 0 && onX.Left == client.X && onX.Top == client.Y && onX.Width() == Popup->ClientWidth() &&
           onX.Height() == Popup->ClientHeight();
  }

  // Waits until the condition holds while the program handles the X events.
  static bool Eventually(const std::function<bool()>& Condition) { return WaitFor(Condition, 5000); }

  // The white margin left of the board, near the screen's bottom.
  static TPoint Parking() { return {8, Screen->Height() - 14}; }
};

TEST_F(BoardPageOnX, IdleRingsShowTheShadedPhotographAndTheBoardShowsItOneToOne) {
  // Every circle at rest shows its idle ring over the photograph beneath it.
  TBoardHighlight* circles[] = {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight,
                                Form->PosHighlight};
  for (TBoardHighlight* circle : circles) {
    SCOPED_TRACE(circle->Name());
    EXPECT_EQ(RingOnScreen(circle, *ExpectedRing(circle, Probe(circle).IdleStrength(), false), "idle-rings"), 0);
  }
  // Away from the circles the screen holds the photograph itself.
  const auto screen = XDisplay::Screenshot();
  const auto* jpeg = dynamic_cast<const TJPEGImage*>(Form->BoardImage1->Picture()->Graphic());
  ASSERT_NE(jpeg, nullptr);
  TBitmap band(600, 40);  // rows 300 to 339 of the photograph cross no circle
  for (int y = 0; y < 40; ++y) std::copy_n(jpeg->Bitmap().ScanLine(300 + y), 600 * 4, band.ScanLine(y));
  EXPECT_EQ(DifferingPixels(*screen, Form->BoardImage1->ClientToScreen({0, 300}), band), 0);
}

TEST_F(BoardPageOnX, HoverOpensThePopupWhereThePanelSatAndLeavingClosesIt) {
  TBoardHighlight* circle = Form->PosHighlight;
  XDisplay::MovePointer(Centre(circle));
  ASSERT_TRUE(Eventually(
      [&] { return Probe(circle).Lit() && Probe(circle).Popup() && XDisplay::WindowVisible("Position In Stack"); }));
  TPopupForm* popup = Probe(circle).Popup();
  // Where the panel sat on the page, moved as far as the board image moved.
  const int dx = Form->BoardImage1->Left() - PageBoardLeft, dy = Form->BoardImage1->Top() - PageBoardTop;
  EXPECT_EQ(popup->Left(), 304 + dx);
  EXPECT_EQ(popup->Top(), 608 + dy);
  ASSERT_TRUE(Eventually([&] { return PopupSettled("Position In Stack", popup); }));
  // The X server agrees: the client area lies inside the frame at that place.
  const TRect onX = XDisplay::WindowClientRect("Position In Stack");
  EXPECT_GE(onX.Left, popup->Left());
  EXPECT_LE(onX.Left, popup->Left() + 4);
  EXPECT_GE(onX.Top, popup->Top());
  EXPECT_LE(onX.Top, popup->Top() + 30);
  EXPECT_EQ(onX.Width(), popup->ClientWidth());
  EXPECT_FALSE(Probe(circle).Pinned());
  // Showing activates the popup: the bright ring with its white core.
  ASSERT_TRUE(Eventually([&] { return Probe(circle).PopupActive(); }));
  EXPECT_EQ(XDisplay::ActiveWindowTitle(), "Position In Stack");
  EXPECT_EQ(RingOnScreen(circle, *ExpectedRing(circle, Probe(circle).BrightStrength(), true), "hover-bright-ring"), 0);

  XDisplay::MovePointer(OnBoardAwayFromCircles());
  ASSERT_TRUE(Eventually([&] { return !Probe(circle).Lit() && !popup->Visible(); }));
  EXPECT_TRUE(Eventually([&] { return !XDisplay::WindowVisible("Position In Stack"); }));
  EXPECT_EQ(RingOnScreen(circle, *ExpectedRing(circle, Probe(circle).IdleStrength(), false), "after-leave-idle-ring"),
            0);
}

// A pointer that already rests on a circle when the main window appears
// reaches the circle only after the board's first paint, so the popup opens
// at its place, not where the unpainted board would put it.
TEST_F(BoardPageOnX, APointerRestingOnACircleAtStartOpensThePopupInItsPlace) {
  const TPoint onCircle = Centre(Form->PosHighlight);
  delete Form;
  Form = nullptr;
  TestInput::ProcessEvents();
  XDisplay::MovePointer(onCircle);
  Form = CreateBoardPage(Application);
  ShowSettled();
  TBoardHighlight* circle = Form->PosHighlight;
  ASSERT_EQ(Centre(circle).X, onCircle.X);
  ASSERT_EQ(Centre(circle).Y, onCircle.Y);
  ASSERT_TRUE(Eventually([&] { return Probe(circle).Popup() && XDisplay::WindowVisible("Position In Stack"); }));
  TPopupForm* popup = Probe(circle).Popup();
  // Its final place: framed by the manager, as the X server has it.
  EXPECT_TRUE(Eventually([&] { return PopupSettled("Position In Stack", popup); }));
  const int dx = Form->BoardImage1->Left() - PageBoardLeft, dy = Form->BoardImage1->Top() - PageBoardTop;
  EXPECT_EQ(popup->Left(), std::min(304 + dx, Screen->Width() - popup->Width()));
  EXPECT_EQ(popup->Top(), std::min(608 + dy, Screen->Height() - popup->Height()));
}

// A main window that changes its size while a hover popup is open: the board
// re-centres at its next paint, and the popup, placed by the hover and not
// pinned, goes with it to its place by the circle (on X, not only in the
// form's fields). The pointer stays on the circle all the while. Pinned, the
// popup stays where it is when the board moves again.
TEST_F(BoardPageOnX, AHoverPopupFollowsTheBoardWhenTheMainWindowChangesItsSize) {
  delete Form;
  Form = nullptr;
  TestInput::ProcessEvents();
  Form = CreateBoardPage(Application);
  // A window of its own size that the window manager lets the user resize.
  Form->SetAlign(alNone);
  Form->SetWindowState(wsNormal);
  Form->SetBounds(0, 0, Screen->Width() - 40, Screen->Height() - 40);
  Form->Show();
  auto settled = [&] {
    const TRect outer = XDisplay::WindowOuterRect("Setup");
    return outer.Width() == Form->Width() && outer.Height() == Form->Height() && outer.Left == Form->Left() &&
           outer.Top == Form->Top() && Form->MainMenu1->Items()->Count() == 5 && BoardCentred();
  };
  ASSERT_TRUE(Eventually(settled)) << "main window " << ::testing::PrintToString(Form->BoundsRect()) << ", on X "
                                   << ::testing::PrintToString(XDisplay::WindowOuterRect("Setup"));
  ASSERT_EQ(Form->WindowState(), wsNormal);

  TBoardHighlight* circle = Form->InHighlight;
  const std::string title = "In 2";
  // Where its panel sat on the page, moved as far as the board image has moved.
  auto place = [&] {
    return TPoint{Form->BoardImage1->Left() + 400 - PageBoardLeft, Form->BoardImage1->Top() + 96 - PageBoardTop};
  };
  auto outerCorner = [&] {
    const TRect outer = XDisplay::WindowOuterRect(title);
    return TPoint{outer.Left, outer.Top};
  };
  XDisplay::MovePointer(Centre(circle));
  ASSERT_TRUE(Eventually([&] {
    return Probe(circle).Popup() && XDisplay::WindowVisible(title) && XDisplay::WindowFrameExtents(title) != TRect{} &&
           PopupSettled(title, Probe(circle).Popup());
  }));
  TPopupForm* popup = Probe(circle).Popup();
  // (A manager whose frame for the popup differs from the one it first told
  // leaves the client area in place and the outer corner a little off.)
  const TPoint openedAt = outerCorner();
  EXPECT_LE(std::abs(openedAt.X - place().X) + std::abs(openedAt.Y - place().Y), 4)
      << "popup on X at " << ::testing::PrintToString(openedAt) << ", its place " << ::testing::PrintToString(place());

  // The window grows by 4 x 6: the board moves 2 right and 3 down.
  const TPoint boardBefore{Form->BoardImage1->Left(), Form->BoardImage1->Top()};
  const TRect client = XDisplay::WindowClientRect("Setup");
  XDisplay::ResizeWindow("Setup", {client.Width() + 4, client.Height() + 6});
  ASSERT_TRUE(Eventually([&] {
    return settled() && Form->BoardImage1->Left() == boardBefore.X + 2 && Form->BoardImage1->Top() == boardBefore.Y + 3;
  })) << "main window "
      << ::testing::PrintToString(Form->BoundsRect()) << ", board at " << Form->BoardImage1->Left() << ","
      << Form->BoardImage1->Top();
  // At its place for the moved board, or moved by the board's shift from
  // where the manager first put it a little off.
  const TPoint shifted{openedAt.X + 2, openedAt.Y + 3};
  auto followed = [&](TPoint At) { return At == place() || At == shifted; };
  EXPECT_TRUE(Eventually([&] { return followed(outerCorner()); }))
      << "popup on X at " << ::testing::PrintToString(outerCorner()) << ", its place for the moved board "
      << ::testing::PrintToString(place()) << ", opened at " << ::testing::PrintToString(openedAt);
  EXPECT_TRUE(followed({popup->Left(), popup->Top()}))
      << "popup at " << popup->Left() << "," << popup->Top() << ", its place for the moved board "
      << ::testing::PrintToString(place());
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(Probe(circle).Lit());
  EXPECT_FALSE(Probe(circle).Pinned());

  // Pinned by a click, it stays where it is when the board moves back.
  XDisplay::ClickAt(Centre(circle));
  ASSERT_TRUE(Eventually([&] { return Probe(circle).Pinned(); }));
  const TPoint pinnedAt = outerCorner();
  const TRect grown = XDisplay::WindowClientRect("Setup");
  XDisplay::ResizeWindow("Setup", {grown.Width() - 4, grown.Height() - 6});
  ASSERT_TRUE(Eventually([&] {
    return settled() && Form->BoardImage1->Left() == boardBefore.X && Form->BoardImage1->Top() == boardBefore.Y;
  }));
  Pump(200);
  EXPECT_EQ(outerCorner(), pinnedAt);
  EXPECT_EQ((TPoint{popup->Left(), popup->Top()}), pinnedAt);
}

// The popup that the placement pushes against the screen's bottom, placed
// with a wrong frame for its kind (as one learned from another window of the
// kind would be): once the manager's real frame has arrived, its outer
// rectangle is still flush with the bottom. The wrong frame is as tall as the
// real one, seen around a tool window first, so that the popup's smallest
// outer size leaves its client area alone.
TEST_F(BoardPageOnX, APopupKeptOnTheScreenStaysFlushWithItsBottomWhenItsRealFrameArrives) {
  auto* like = new TForm(nullptr);
  like->SetCaption("Frame of a tool window");
  like->SetBorderStyle(bsSizeToolWin);
  like->SetBounds(0, 0, 200, 100);
  like->Show();
  TRect real;
  ASSERT_TRUE(Eventually([&] { return (real = XDisplay::WindowFrameExtents("Frame of a tool window")).Top > 6; }));
  like->Hide();
  ASSERT_TRUE(Eventually([] { return !XDisplay::WindowVisible("Frame of a tool window"); }));
  WindowSystemProbe::AssumeFrame(*like, Rect(real.Left, real.Top - 6, real.Right, real.Bottom + 6));
  delete like;
  TBoardHighlight* circle = Form->PosHighlight;
  // On a screen too low for the board, the wheel brings the circle into the window.
  const TRect window = XDisplay::WindowClientRect("Setup");
  if (Centre(circle).Y >= window.Bottom - 4) XDisplay::Wheel(OnBoardAwayFromCircles(), -10);
  ASSERT_TRUE(Eventually([&] { return Centre(circle).Y < window.Bottom - 4; }));
  XDisplay::MovePointer(Centre(circle));
  const std::string title = "Position In Stack";
  ASSERT_TRUE(Eventually([&] {
    return Probe(circle).Popup() && XDisplay::WindowVisible(title) && XDisplay::WindowFrameExtents(title) != TRect{} &&
           PopupSettled(title, Probe(circle).Popup());
  }));
  TPopupForm* popup = Probe(circle).Popup();
  // Where its panel sat, the popup would reach past the bottom.
  const int dy = Form->BoardImage1->Top() - PageBoardTop;
  ASSERT_GT(608 + dy + popup->Height(), Screen->Height());
  TRect outer;
  EXPECT_TRUE(Eventually([&] { return (outer = XDisplay::WindowOuterRect(title)).Bottom == Screen->Height(); }))
      << "outer rectangle on X " << outer.Left << "," << outer.Top << " to " << outer.Right << "," << outer.Bottom
      << " on a screen " << Screen->Height() << " high";
  // The form's fields tell the same rectangle.
  EXPECT_TRUE(Eventually([&] { return popup->BoundsRect() == (outer = XDisplay::WindowOuterRect(title)); }))
      << "form " << popup->Left() << "," << popup->Top() << " " << popup->Width() << "x" << popup->Height() << ", on X "
      << outer.Left << "," << outer.Top << " " << outer.Width() << "x" << outer.Height();
}

// Where the screen is too low for the board, the window scrolls: the wheel
// brings the "Position In Stack" circle into view, the board's centring at
// every paint keeps the user's scroll, and the circle opens its popup. Where
// the board fits there are no scroll bars.
TEST_F(BoardPageOnX, ScrollingBringsACircleTheScreenCutsOffIntoReach) {
  TBoardHighlight* circle = Form->PosHighlight;
  const TRect window = XDisplay::WindowClientRect("Setup");
  if (Screen->Height() >= 768) {
    EXPECT_EQ(Form->ClientWidth(), window.Width());
    EXPECT_LT(Centre(circle).Y, window.Bottom);
    return;
  }
  // The vertical bar takes the client area's right edge; the circle's middle
  // lies below the window.
  EXPECT_LT(Form->ClientWidth(), window.Width());
  ASSERT_GE(Centre(circle).Y, window.Bottom);
  const TPoint board{Form->BoardImage1->Left(), Form->BoardImage1->Top()};
  XDisplay::Wheel(OnBoardAwayFromCircles(), -10);
  // (The circle reaches 2 px past the photograph, which clips it.)
  auto bottom = [&] { return circle->ClientToScreen({0, VisibleSize(circle).Y}).Y; };
  ASSERT_TRUE(Eventually([&] { return bottom() <= window.Bottom; }))
      << "circle bottom at " << bottom() << ", window bottom " << window.Bottom;
  Pump(100);
  EXPECT_EQ(Form->BoardImage1->Left(), board.X);
  EXPECT_EQ(Form->BoardImage1->Top(), board.Y);
  EXPECT_EQ(RingOnScreen(circle, *ExpectedRing(circle, Probe(circle).IdleStrength(), false), "scrolled-idle-ring"), 0);
  XDisplay::MovePointer(Centre(circle));
  ASSERT_TRUE(Eventually([&] { return Probe(circle).Lit() && XDisplay::WindowVisible("Position In Stack"); }));
  const TRect popup = XDisplay::WindowClientRect("Position In Stack");
  EXPECT_GE(popup.Top, 0);
  EXPECT_LE(popup.Bottom, Screen->Height());
  XDisplay::MovePointer(OnBoardAwayFromCircles());
  ASSERT_TRUE(Eventually([&] { return !Probe(circle).Lit(); }));
  // Scrolled back up, the circle's middle is below the window again.
  XDisplay::Wheel(OnBoardAwayFromCircles(), 10);
  EXPECT_TRUE(Eventually([&] { return Centre(circle).Y >= window.Bottom; }));
}

TEST_F(BoardPageOnX, MovingStraightIntoThePopupKeepsItUntilThePointerLeavesIt) {
  TBoardHighlight* circle = Form->PosHighlight;
  XDisplay::MovePointer(Centre(circle));
  ASSERT_TRUE(Eventually([&] { return Probe(circle).Popup() && XDisplay::WindowVisible("Position In Stack"); }));
  TPopupForm* popup = Probe(circle).Popup();
  const TRect onX = XDisplay::WindowClientRect("Position In Stack");
  // Straight from the circle into the popup's memo.
  XDisplay::MovePointer({onX.Left + onX.Width() / 2, onX.Bottom - 70});
  ASSERT_TRUE(Eventually([&] { return popup->CloseOnLeave(); }));
  EXPECT_TRUE(Probe(circle).Pinned());
  EXPECT_TRUE(popup->Visible());
  // Over its buttons the popup stays.
  XDisplay::MovePointer({onX.Left + onX.Width() / 2, onX.Bottom - 32});
  Pump(100);
  EXPECT_TRUE(popup->Visible());
  // Out onto the photograph: it closes and the circle goes dark.
  XDisplay::MovePointer(OnBoardAwayFromCircles());
  ASSERT_TRUE(Eventually([&] { return !popup->Visible() && !Probe(circle).Lit(); }));
  EXPECT_FALSE(popup->CloseOnLeave());
  EXPECT_TRUE(Eventually([&] { return !XDisplay::WindowVisible("Position In Stack"); }));
}

TEST_F(BoardPageOnX, AClickPinsThePopupAndItsCheckedMenuEntryClosesIt) {
  TBoardHighlight* circle = Form->PosHighlight;
  auto* entry = dynamic_cast<TMenuItem*>(Form->FindComponent("PositionInStack1"));
  ASSERT_NE(entry, nullptr);
  XDisplay::ClickAt(Centre(circle));
  ASSERT_TRUE(Eventually(
      [&] { return Probe(circle).Pinned() && entry->Checked() && XDisplay::WindowVisible("Position In Stack"); }));

  // Over another circle: that one opens and takes the activation, the pinned
  // one stays open and shows the medium ring (lit, its popup not active).
  TBoardHighlight* other = Form->V3Highlight;
  XDisplay::MovePointer(Centre(other));
  ASSERT_TRUE(Eventually([&] { return Probe(other).Lit() && Probe(other).PopupActive(); }));
  EXPECT_TRUE(Probe(circle).Popup()->Visible());
  EXPECT_TRUE(Probe(circle).Lit());
  EXPECT_FALSE(Probe(circle).PopupActive());
  EXPECT_EQ(RingOnScreen(circle, *ExpectedRing(circle, Probe(circle).HoverStrength(), false), "pinned-hover-ring"), 0);
  // Leaving the other circle closes only its popup.
  XDisplay::MovePointer(OnBoardAwayFromCircles());
  ASSERT_TRUE(Eventually([&] { return !Probe(other).Lit() && !XDisplay::WindowVisible("3.3 Volt Source"); }));
  EXPECT_TRUE(XDisplay::WindowVisible("Position In Stack"));
  EXPECT_TRUE(Probe(circle).Lit());

  // The "&Settings" menu, opened with the keyboard, shows the check mark;
  // choosing the checked entry closes the popup.
  XDisplay::ClickAt(Form->BoardImage1->ClientToScreen({300, 300}));
  ASSERT_TRUE(Eventually([&] { return XDisplay::ActiveWindowTitle() == "Setup"; }));
  XDisplay::PressKey("alt+s");
  ASSERT_TRUE(Eventually([&] {
    const auto shown = TestInput::ShownMenuEntries(entry->Parent());
    return std::find(shown.begin(), shown.end(), "&Position In Stack [x]") != shown.end();
  }));
  Pump(100);
  XDisplay::Screenshot("settings-menu-checked");
  XDisplay::PressKey("p");
  ASSERT_TRUE(
      Eventually([&] { return !Probe(circle).Popup()->Visible() && !entry->Checked() && !Probe(circle).Lit(); }));
  EXPECT_TRUE(Eventually([&] { return !XDisplay::WindowVisible("Position In Stack"); }));
}

TEST_F(BoardPageOnX, ClickingTheJumperFlipsTheRadioButtonsAndRedrawsIt) {
  XDisplay::ClickAt(Centre(Form->V3Highlight));
  TThreeJumper* jumper = Form->V3Jumper;
  ASSERT_TRUE(Eventually([&] { return jumper->Showing() && XDisplay::WindowVisible("3.3 Volt Source"); }));
  ASSERT_TRUE(Eventually([&] { return PopupSettled("3.3 Volt Source", Probe(Form->V3Highlight).Popup()); }));
  ASSERT_EQ(jumper->JumperState(), jsRight);

  // The jumper's picture (43 x 18, upright) on screen, in RGB: the cap is
  // maroon, the body grey, the pins yellow. Points: left end of the body
  // (5, 9), right end (38, 9), and the three pin centres.
  struct TPixelRow {
    TJumperState State;
    unsigned LeftEnd, RightEnd;
  };
  const unsigned maroon = 0x800000, grey = 0x808080, yellow = 0xFFFF00;
  const TPixelRow rows[] = {{jsRight, grey, maroon}, {jsLeft, maroon, grey}, {jsRight, grey, maroon}};
  int clicks = 0;
  for (const TPixelRow& row : rows) {
    SCOPED_TRACE(row.State == jsLeft ? "jsLeft" : "jsRight");
    if (&row != rows) {
      // Two quick clicks on one spot are a double click, which the jumper
      // rightly ignores: the clicks alternate between its two ends.
      XDisplay::ClickAt(jumper->ClientToScreen({clicks++ % 2 ? 36 : 6, 9}));
      ASSERT_TRUE(Eventually([&] { return jumper->JumperState() == row.State; }));
    }
    // The radio buttons follow the jumper: left pair = internal regulator.
    EXPECT_EQ(Form->V3Radio0->Checked(), row.State == jsLeft);
    EXPECT_EQ(Form->V3Radio1->Checked(), row.State == jsRight);
    TPoint origin;
    std::unique_ptr<TBitmap> screen;
    Eventually([&] {
      origin = jumper->ClientToScreen({0, 0});
      screen = XDisplay::Screenshot();
      return ScreenRgb(*screen, {origin.X + 5, origin.Y + 9}) == row.LeftEnd &&
             ScreenRgb(*screen, {origin.X + 38, origin.Y + 9}) == row.RightEnd;
    });
    EXPECT_EQ(ScreenRgb(*screen, {origin.X + 5, origin.Y + 9}), row.LeftEnd);
    EXPECT_EQ(ScreenRgb(*screen, {origin.X + 38, origin.Y + 9}), row.RightEnd);
    for (int pin : {10, 21, 33}) EXPECT_EQ(ScreenRgb(*screen, {origin.X + pin, origin.Y + 9}), yellow) << pin;
    // And the whole popup panel on screen is what the panel paints.
    EXPECT_EQ(DifferingPixels(*screen, origin, *PaintedControl(jumper)), 0);
    XDisplay::Screenshot(row.State == jsLeft ? "v3-popup-jsLeft" : "v3-popup-jsRight");
  }
}

// A popup shown again shows what it showed when it was hidden (the program
// keeps that picture), and a jumper changed from elsewhere while the popup
// was hidden is shown as it is now.
TEST_F(BoardPageOnX, APopupShownAgainShowsWhatChangedWhileItWasHidden) {
  TBoardHighlight* circle = Form->V3Highlight;
  TThreeJumper* jumper = Form->V3Jumper;
  const std::string title = "3.3 Volt Source";
  auto hover = [&] {
    XDisplay::MovePointer(Centre(circle));
    return Eventually([&] {
      return Probe(circle).Popup() && Probe(circle).Popup()->Visible() && Probe(circle).PopupActive() &&
             PopupSettled(title, Probe(circle).Popup());
    });
  };
  auto leave = [&] {
    XDisplay::MovePointer(OnBoardAwayFromCircles());
    return Eventually([&] { return !Probe(circle).Popup()->Visible() && !XDisplay::WindowVisible(title); });
  };
  // The popup's client area on the screen.
  auto shown = [&] {
    const auto screen = XDisplay::Screenshot();
    const TRect area = XDisplay::WindowClientRect(title);
    auto picture = std::make_unique<TBitmap>(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y)
      std::copy_n(screen->ScanLine(area.Top + y) + area.Left * 4, area.Width() * 4, picture->ScanLine(y));
    return picture;
  };
  auto differing = [&](const TBitmap& Expected) {
    return DifferingPixels(*XDisplay::Screenshot(), Probe(circle).Popup()->ClientToScreen({0, 0}), Expected);
  };

  ASSERT_TRUE(hover());
  // The first picture, once two screenshots in a row agree.
  std::unique_ptr<TBitmap> first = shown();
  Eventually([&] {
    auto next = shown();
    const bool same = DifferingPixels(*next, {0, 0}, *first) == 0;
    first = std::move(next);
    return same;
  });
  ASSERT_TRUE(leave());
  ASSERT_TRUE(hover());
  Eventually([&] { return differing(*first) == 0; });
  EXPECT_EQ(differing(*first), 0);
  XDisplay::Screenshot("v3-popup-shown-again");

  ASSERT_TRUE(leave());
  const TJumperState other = jumper->JumperState() == jsLeft ? jsRight : jsLeft;
  jumper->SetJumperState(other);
  ASSERT_TRUE(hover());
  const auto painted = PaintedControl(jumper);
  const TPoint origin = jumper->ClientToScreen({0, 0});
  Eventually([&] { return DifferingPixels(*XDisplay::Screenshot(), origin, *painted) == 0; });
  EXPECT_EQ(DifferingPixels(*XDisplay::Screenshot(), origin, *painted), 0);
  EXPECT_GT(differing(*first), 0);
  XDisplay::Screenshot("v3-popup-shown-again-changed");
}

TEST_F(BoardPageOnX, ChoosingAStackPositionRedrawsTheDipSwitch) {
  XDisplay::ClickAt(Centre(Form->PosHighlight));
  TDipSwitch* dips = Form->PosDips;
  ASSERT_TRUE(Eventually([&] { return dips->Showing() && XDisplay::WindowVisible("Position In Stack"); }));
  ASSERT_TRUE(Eventually([&] { return PopupSettled("Position In Stack", Probe(Form->PosHighlight).Popup()); }));

  // The 2-switch control pointing right: the upper switch in rows 6 to 15,
  // the lower in rows 21 to 30; a lever on is white at columns 19 to 29, off at 3 to 13.
  struct TPositionRow {
    int Item;
    const char* Pattern;
  };
  const TPositionRow rows[] = {{0, "11"}, {3, "00"}, {1, "01"}, {0, "11"}};
  const unsigned white = 0xFFFFFF, grey = 0x808080;
  for (const TPositionRow& row : rows) {
    SCOPED_TRACE(row.Pattern);
    const TRect button = Form->PosRadios->ButtonScreenRect(row.Item);
    XDisplay::ClickAt({button.Left + 8, (button.Top + button.Bottom) / 2});
    ASSERT_TRUE(Eventually([&] { return dips->BinaryValueStr() == row.Pattern; }));
    EXPECT_EQ(Form->PosRadios->ItemIndex(), row.Item);
    TPoint origin;
    auto expected = [&](int Switch, int Column) {
      const bool on = row.Pattern[Switch] == '1';
      return (Column > 16) == on ? white : grey;
    };
    std::unique_ptr<TBitmap> screen;
    auto matches = [&] {
      for (int s = 0; s < 2; ++s)
        for (int column : {8, 24})
          if (ScreenRgb(*screen, {origin.X + column, origin.Y + 10 + 15 * s}) != expected(s, column)) return false;
      return true;
    };
    Eventually([&] {
      origin = dips->ClientToScreen({0, 0});
      screen = XDisplay::Screenshot();
      return matches();
    });
    for (int s = 0; s < 2; ++s)
      for (int column : {8, 24})
        EXPECT_EQ(ScreenRgb(*screen, {origin.X + column, origin.Y + 10 + 15 * s}), expected(s, column))
            << "switch " << s << " column " << column;
    EXPECT_EQ(DifferingPixels(*screen, origin, *PaintedControl(dips)), 0);
    XDisplay::Screenshot(std::string("pos-popup-") + row.Pattern);
  }
}

}  // namespace
