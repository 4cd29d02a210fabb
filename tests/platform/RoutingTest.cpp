// Pointer routing: enter/leave between graphic controls, windowed controls and
// top-level windows; the click rules.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {
using namespace TestInput;

class RoutingTestBase : public ::testing::Test {
protected:
  void SetUp() override {
    MoveMouse({1270, 1010});  // away from every window
    Form = std::make_unique<TProbeForm>(nullptr, &Log);
    PlaceForm(*Form, "Form", 100, 100, 400, 300);
    Panel = MakeControl<TProbePanel>(Form.get(), "Panel", 10, 10, 200, 150, &Log);
    G1 = MakeControl<TProbeGraphic>(Panel, "G1", 10, 10, 20, 20, &Log);
    G2 = MakeControl<TProbeGraphic>(Panel, "G2", 50, 10, 20, 20, &Log);
    G3 = MakeControl<TProbeGraphic>(Form.get(), "G3", 250, 10, 30, 30, &Log);
    Form->SetVisible(true);
    ProcessEvents();
    Log.clear();
  }
  void TearDown() override {
    MoveMouse({1270, 1010});
    Form.reset();
  }
  TLog Take() {
    TLog out;
    out.swap(Log);
    return out;
  }
  TLog Log;
  std::unique_ptr<TProbeForm> Form;
  TProbePanel* Panel = nullptr;
  TProbeGraphic *G1 = nullptr, *G2 = nullptr, *G3 = nullptr;
};
class RoutingTest : public RoutingTestBase {};

TEST_F(RoutingTest, EnterAndLeaveFollowThePointerAndReachTheParents) {
  MoveMouse(CenterOf(G1));
  EXPECT_EQ(Take(), (TLog{"enter:G1", "enter:Panel<G1", "enter:Form<G1"}));
  MoveMouse(CenterOf(G2));
  EXPECT_EQ(Take(),
            (TLog{"leave:G1", "leave:Panel<G1", "leave:Form<G1", "enter:G2", "enter:Panel<G2", "enter:Form<G2"}));
  // Within the same control nothing is sent.
  TPoint p = CenterOf(G2);
  MoveMouse({p.X + 3, p.Y + 3});
  EXPECT_TRUE(Take().empty());
  // The panel's own area, then a graphic control of the form, then nowhere.
  MoveMouse(Panel->ClientToScreen({150, 100}));
  EXPECT_EQ(Take(), (TLog{"leave:G2", "leave:Panel<G2", "leave:Form<G2", "enter:Panel", "enter:Form<Panel"}));
  MoveMouse(CenterOf(G3));
  EXPECT_EQ(Take(), (TLog{"leave:Panel", "leave:Form<Panel", "enter:G3", "enter:Form<G3"}));
  MoveMouse({1270, 1010});
  EXPECT_EQ(Take(), (TLog{"leave:G3", "leave:Form<G3"}));
}

TEST_F(RoutingTest, DisabledAndOverlappingGraphicControls) {
  // Disabled controls still hear enter and leave.
  G1->SetEnabled(false);
  MoveMouse(CenterOf(G1));
  EXPECT_EQ(Take(), (TLog{"enter:G1", "enter:Panel<G1", "enter:Form<G1"}));
  // A later graphic control lies on top; BringToFront puts the earlier one above.
  G2->SetBounds(15, 15, 20, 20);
  MoveMouse(Panel->ClientToScreen({20, 20}));
  EXPECT_EQ(Take(),
            (TLog{"leave:G1", "leave:Panel<G1", "leave:Form<G1", "enter:G2", "enter:Panel<G2", "enter:Form<G2"}));
  G1->BringToFront();
  MoveMouse(Panel->ClientToScreen({21, 21}));
  EXPECT_EQ(Take(),
            (TLog{"leave:G2", "leave:Panel<G2", "leave:Form<G2", "enter:G1", "enter:Panel<G1", "enter:Form<G1"}));
  // An invisible control is not under the pointer.
  G1->SetVisible(false);
  MoveMouse(Panel->ClientToScreen({22, 22}));
  EXPECT_EQ(Take().back(), "enter:Form<G2");
}

TEST_F(RoutingTest, HoverTargetDestroyedWhileHovered) {
  MoveMouse(CenterOf(G1));
  Take();
  delete G1;
  EXPECT_EQ(Panel->ControlCount(), 1);
  MoveMouse(CenterOf(G2));
  // No leave for the destroyed control; the new one enters.
  EXPECT_EQ(Take(), (TLog{"enter:G2", "enter:Panel<G2", "enter:Form<G2"}));
}

TEST_F(RoutingTest, TopLevelWindowsByOwnZOrder) {
  // B is stay-on-top, C an ordinary window shown later; both overlap Form's G3.
  TProbeForm b(nullptr, &Log), c(nullptr, &Log);
  PlaceForm(b, "B", 330, 100, 100, 100);
  b.SetFormStyle(fsStayOnTop);
  b.SetBorderStyle(bsSizeToolWin);
  PlaceForm(c, "C", 300, 80, 200, 200);
  b.SetVisible(true);
  c.SetVisible(true);
  ProcessEvents();
  Take();
  const TPoint overlap{360, 120};  // inside Form's G3, B and C
  MoveMouse(overlap);
  EXPECT_EQ(Take(), (TLog{"enter:B"}));
  // Hiding B routes again at once: the pointer is now over C, shown after Form.
  b.SetVisible(false);
  EXPECT_EQ(Take(), (TLog{"leave:B", "enter:C"}));
  // Raising Form puts it above C.
  Form->BringToFront();
  EXPECT_EQ(Take(), (TLog{"leave:C", "enter:G3", "enter:Form<G3"}));
  c.Show();
  EXPECT_EQ(Take(), (TLog{"leave:G3", "leave:Form<G3", "enter:C"}));
  MoveMouse({1270, 1010});
}

// A graphic control that notes its first paint in the log.
class TFirstPaintProbe : public TProbeGraphic {
public:
  using TProbeGraphic::TProbeGraphic;

protected:
  void Paint() override {
    if (!Painted && Log) Log->push_back("paint:" + Name());
    Painted = true;
  }

private:
  bool Painted = false;
};

TEST_F(RoutingTest, AWindowShownUnderThePointerReachesItsControlsAfterItsFirstPaint) {
  // Controls set themselves up at their first paint (the board image takes
  // its place there); a pointer already resting where the window appears
  // must not reach them before that.
  TProbeForm d(nullptr, &Log);
  PlaceForm(d, "D", 600, 100, 200, 200);
  auto* g = MakeControl<TFirstPaintProbe>(&d, "G", 10, 10, 50, 50, &Log);
  MoveMouse(CenterOf(g));
  Take();
  d.SetVisible(true);
  EXPECT_TRUE(Take().empty());
  ASSERT_TRUE(WaitUntil([&] { return !Log.empty() && Log.back() == "enter:D<G"; }));
  EXPECT_EQ(Take(), (TLog{"paint:G", "enter:G", "enter:D<G"}));
}

// ---- clicks ----

TEST_F(RoutingTest, ClickIsPressAndReleaseOnTheSameEnabledControl) {
  Click(CenterOf(G1));
  EXPECT_EQ(G1->Clicks, 1);
  EXPECT_EQ(Panel->Clicks, 0);
  // Released over another control: no click anywhere.
  Drag(CenterOf(G1), CenterOf(G2));
  EXPECT_EQ(G1->Clicks, 1);
  EXPECT_EQ(G2->Clicks, 0);
  // Released outside the pressed control but on its parent: still no click.
  Drag(CenterOf(G2), Panel->ClientToScreen({150, 120}));
  EXPECT_EQ(G2->Clicks, 0);
  EXPECT_EQ(Panel->Clicks, 0);
  // A windowed control's own area.
  Click(Panel->ClientToScreen({150, 120}));
  EXPECT_EQ(Panel->Clicks, 1);
  EXPECT_EQ(Form->Clicks, 0);
  Click(Form->ClientToScreen({350, 250}));
  EXPECT_EQ(Form->Clicks, 1);
}

TEST_F(RoutingTest, DisabledControlsAreTransparentToClicks) {
  G1->SetEnabled(false);
  Click(CenterOf(G1));
  EXPECT_EQ(G1->Clicks, 0);
  EXPECT_EQ(Panel->Clicks, 1);
  // A disabled windowed control passes the click to its parent.
  Panel->SetEnabled(false);
  Click(CenterOf(G2));
  EXPECT_EQ(G2->Clicks, 0);
  EXPECT_EQ(Panel->Clicks, 1);
  EXPECT_EQ(Form->Clicks, 1);
}

TEST_F(RoutingTest, SecondPressOfADoubleClickIsNotAClick) {
  DoubleClick(CenterOf(G1));
  EXPECT_EQ(G1->Clicks, 1);
  EXPECT_EQ(G1->DblClicks, 1);
  // Without csDoubleClicks the second press counts as an ordinary press.
  G2->SetControlStyle(G2->ControlStyle() & ~csDoubleClicks);
  DoubleClick(CenterOf(G2));
  EXPECT_EQ(G2->Clicks, 2);
  EXPECT_EQ(G2->DblClicks, 0);
}

TEST_F(RoutingTest, MouseEventsCarryControlCoordinates) {
  std::vector<std::string> events;
  auto at = [&](const char* What, int X, int Y) {
    events.push_back(std::string(What) + std::to_string(X) + "," + std::to_string(Y));
  };
  G1->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int X, int Y) { at("down", X, Y); });
  G1->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int X, int Y) { at("up", X, Y); });
  G1->OnMouseMove = TMouseMoveEvent([&](TObject*, TShiftState, int X, int Y) { at("move", X, Y); });
  MoveMouse(G1->ClientToScreen({5, 6}));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "move5,6");
  events.clear();
  Click(G1->ClientToScreen({3, 4}));  // moves there first
  std::erase_if(events, [](const std::string& e) { return e.rfind("move", 0) == 0; });
  EXPECT_EQ(events, (std::vector<std::string>{"down3,4", "up3,4"}));
  EXPECT_EQ(G1->Clicks, 1);
}

TEST_F(RoutingTest, ExceptionInAClickHandlerIsReportedAndTheProgramGoesOn) {
  std::vector<std::string> shown;
  Application->SetMessageBoxHook([&](const TMessageBoxRequest& r) {
    shown.push_back(r.Text);
    EXPECT_EQ(r.Flags & MB_ICONERROR, MB_ICONERROR);
    return IDOK;
  });
  G1->OnClick = TNotifyEvent([](TObject*) { throw Exception("click failed"); });
  Click(CenterOf(G1));
  EXPECT_EQ(shown, (std::vector<std::string>{"click failed"}));
  Click(CenterOf(G2));
  EXPECT_EQ(G2->Clicks, 1);
  Application->SetMessageBoxHook(nullptr);
}
}  // namespace

namespace {
using namespace TestInput;

class PointerFeedbackTest : public RoutingTestBase {};

// The pointer shows the shape of the control it rests on: a graphic control
// lends its shape to the surface it is painted on and gives it back on leaving.
TEST_F(PointerFeedbackTest, PointerShapeFollowsTheControlUnderIt) {
  G1->SetCursor(crHandPoint);
  Panel->SetCursor(crIBeam);
  const struct {
    TControl* Over;
    const char* Shape;
  } walk[] = {
      {G1, "PointingHand"}, {G2, "IBeam"}, {G3, "Arrow"}, {G1, "PointingHand"}, {Panel, "IBeam"},
  };
  for (const auto& step : walk) {
    const TPoint p = step.Over == Panel ? Panel->ClientToScreen({150, 100}) : CenterOf(step.Over);
    MoveMouse(p);
    EXPECT_EQ(PointerShapeAt(p), step.Shape) << step.Over->Name();
  }
  // A change while the pointer rests on the control shows at once.
  MoveMouse(CenterOf(G1));
  G1->SetCursor(crCross);
  EXPECT_EQ(PointerShapeAt(CenterOf(G1)), "Cross");
  G1->SetCursor(crDefault);
  EXPECT_EQ(PointerShapeAt(CenterOf(G1)), "IBeam");  // the panel's own
}

// After the usual delay the hint of the control under the pointer shows,
// where ShowHint (the control's own or its parent's) says so.
TEST_F(PointerFeedbackTest, HintShowsAsATooltipWhereShowHintHolds) {
  G1->SetHint("First switch");
  G1->SetShowHint(true);
  G2->SetHint("Second switch");  // follows the panel's ShowHint
  G3->SetHint("Never shown");    // the form does not show hints
  EXPECT_FALSE(G2->ShowHint());
  MoveMouse(CenterOf(G1));
  EXPECT_TRUE(WaitUntil([] { return ShownToolTip() == "First switch"; }, 3000)) << ShownToolTip();
  MoveMouse(CenterOf(G3));
  RunFor(1200);
  EXPECT_EQ(ShownToolTip(), "");
  Panel->SetShowHint(true);
  EXPECT_TRUE(G2->ShowHint());
  MoveMouse(CenterOf(G2));
  EXPECT_TRUE(WaitUntil([] { return ShownToolTip() == "Second switch"; }, 3000)) << ShownToolTip();
  MoveMouse({1270, 1010});
  EXPECT_TRUE(WaitUntil([] { return ShownToolTip().empty(); }, 3000));
}

}  // namespace
