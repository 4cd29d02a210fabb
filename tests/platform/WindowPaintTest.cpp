// The back-buffer pipeline: a windowed control paints, then its graphic
// children paint on the same buffer, each reading back what lies beneath it.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {

class TStripePanel : public TCustomControl {
  T_CLASS(TStripePanel, TCustomControl)
  using TCustomControl::TCustomControl;
  int Paints = 0;

protected:
  // Left half red, right half lime.
  void Paint() override {
    ++Paints;
    Canvas()->Brush.Color = clRed;
    Canvas()->FillRect(Rect(0, 0, Width() / 2, Height()));
    Canvas()->Brush.Color = clLime;
    Canvas()->FillRect(Rect(Width() / 2, 0, Width(), Height()));
  }
};

// Reads the pixels beneath its corners, then covers more than its own bounds.
class TReader : public TGraphicControl {
  T_CLASS(TReader, TGraphicControl)
  TReader(TComponent* Owner, TColor AFill) : TGraphicControl(Owner), Fill(AFill) {}
  TColor Fill;
  TColor BeneathTopLeft = -1, BeneathBottomRight = -1;

protected:
  void Paint() override {
    BeneathTopLeft = Canvas()->Pixel(0, 0);
    BeneathBottomRight = Canvas()->Pixel(Width() - 1, Height() - 1);
    Canvas()->Brush.Color = Fill;
    Canvas()->FillRect(Rect(-5, -5, Width() + 5, Height() + 5));
  }
};

TEST(WindowPaintTest, GraphicChildrenReadBackWhatTheParentPainted) {
  TStripePanel panel(nullptr);
  panel.SetBounds(0, 0, 100, 40);
  auto* a = new TReader(&panel, clBlue);
  a->SetParent(&panel);
  a->SetBounds(40, 10, 20, 20);  // straddles the red/lime edge at x = 50
  auto* b = new TReader(&panel, clYellow);
  b->SetParent(&panel);
  b->SetBounds(55, 15, 10, 10);  // later in the list: over a
  TBitmap bmp;
  panel.PaintTo(bmp);
  ASSERT_EQ(bmp.Width(), 100);
  ASSERT_EQ(bmp.Height(), 40);
  EXPECT_EQ(a->BeneathTopLeft, clRed);
  EXPECT_EQ(a->BeneathBottomRight, clLime);
  // b sees a's blue where they overlap, and the lime outside.
  EXPECT_EQ(b->BeneathTopLeft, clBlue);
  EXPECT_EQ(b->BeneathBottomRight, clLime);
  // Each child is clipped to its own bounds.
  EXPECT_EQ(bmp.Pixel(39, 20), clRed);
  EXPECT_EQ(bmp.Pixel(40, 10), clBlue);
  EXPECT_EQ(bmp.Pixel(59, 10), clBlue);
  EXPECT_EQ(bmp.Pixel(60, 10), clLime);
  EXPECT_EQ(bmp.Pixel(45, 30), clRed);
  EXPECT_EQ(bmp.Pixel(56, 16), clYellow);
  EXPECT_EQ(bmp.Pixel(64, 24), clYellow);
  EXPECT_EQ(bmp.Pixel(65, 24), clLime);
  EXPECT_EQ(a->Canvas(), nullptr);  // only while painting

  // BringToFront changes the painting order; hidden children are not painted.
  a->BringToFront();
  panel.PaintTo(bmp);
  EXPECT_EQ(bmp.Pixel(56, 16), clBlue);
  a->SetVisible(false);
  b->SetVisible(false);
  panel.PaintTo(bmp);
  EXPECT_EQ(bmp.Pixel(45, 20), clRed);
  EXPECT_EQ(bmp.Pixel(56, 16), clLime);
}

TEST(WindowPaintTest, PanelBackgroundAndBevels) {
  TCustomPanel panel(nullptr);
  panel.SetBounds(0, 0, 30, 20);
  panel.SetColor(clTeal);
  TBitmap bmp;
  panel.PaintTo(bmp);
  // Raised outer bevel: light top-left, shadow bottom-right, colour inside.
  EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
  EXPECT_EQ(bmp.Pixel(29, 19), clGray);
  EXPECT_EQ(bmp.Pixel(15, 10), clTeal);
  panel.SetBevelOuter(bvNone);
  panel.PaintTo(bmp);
  EXPECT_EQ(bmp.Pixel(0, 0), clTeal);
}

TEST(WindowPaintTest, ShownFormPaintsThroughThePipeline) {
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetBounds(0, 0, 120, 80);
  auto* panel = new TStripePanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 10, 60, 40);
  form.SetVisible(true);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return panel->Paints > 0; }));
  // Invalidate asks for a repaint; Update paints now.
  const int before = panel->Paints;
  panel->Invalidate();
  panel->Update();
  EXPECT_GT(panel->Paints, before);
  // Paint errors are reported from the event loop, never thrown through it.
  std::vector<std::string> shown;
  Application->SetMessageBoxHook([&](const TMessageBoxRequest& r) {
    shown.push_back(r.Text);
    return IDOK;
  });
  struct TBroken : TGraphicControl {
    using TGraphicControl::TGraphicControl;
    void Paint() override { throw Exception("paint failed"); }
  };
  auto* broken = new TBroken(&form);
  broken->SetParent(&form);
  broken->SetBounds(80, 10, 10, 10);
  form.Update();
  EXPECT_TRUE(TestInput::WaitUntil([&] { return !shown.empty(); }));
  EXPECT_EQ(shown.front(), "paint failed");
  delete broken;
  TestInput::ProcessEvents();
  Application->SetMessageBoxHook(nullptr);
}

// Every widget of a window being shown asks for a repaint; those requests
// belong to the window's first picture. A window shown from the pointer's
// event (the toolkit exposes it in the same pass) paints each control once;
// shown again with nothing changed it shows its kept picture and paints none,
// and after a change it paints each control once again.
TEST(WindowPaintTest, AWindowShownPaintsEachControlOnce) {
  TForm host(nullptr);
  host.SetPosition(poDesigned);
  host.SetBounds(0, 0, 200, 150);
  auto* trigger = new TShowOnEnter(&host);
  trigger->SetParent(&host);
  trigger->SetBounds(20, 20, 60, 40);
  host.SetVisible(true);
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetBounds(300, 0, 160, 100);
  form.SetKeepsPictureWhenHidden(true);
  auto* panel = new TStripePanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 10, 60, 40);
  auto* inner = new TStripePanel(&form);
  inner->SetParent(panel);
  inner->SetBounds(5, 5, 20, 20);
  trigger->Shows = &form;
  const TPoint away = {1000, 900};
  TestInput::MoveMouse(away);
  TestInput::Idle();
  for (int show = 1; show <= 3; ++show) {
    SCOPED_TRACE(show == 1 ? "first show" : show == 2 ? "shown again" : "shown again after a change");
    if (show == 3) panel->SetColor(clBlue);
    const int panelBefore = panel->Paints, innerBefore = inner->Paints;
    TestInput::MoveMouse(TestInput::CenterOf(trigger));
    ASSERT_TRUE(form.Visible());
    TestInput::Idle();
    TestInput::Idle();
    EXPECT_EQ(panel->Paints - panelBefore, show == 2 ? 0 : 1);
    EXPECT_EQ(inner->Paints - innerBefore, show == 2 ? 0 : 1);
    form.SetVisible(false);
    TestInput::MoveMouse(away);
    TestInput::Idle();
  }
}

// A window whose part is uncovered paints only that part, yet a graphic child
// reaching out of it still reads back what lies beneath its far side; a
// form's own area shows its colour.
TEST(WindowPaintTest, PartOfAWindowIsPaintedAsTheWhole) {
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetBounds(0, 0, 160, 80);
  form.SetColor(clTeal);
  auto* panel = new TStripePanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 10, 100, 40);
  auto* inPanel = new TReader(panel, clBlue);
  inPanel->SetParent(panel);
  inPanel->SetBounds(40, 10, 20, 20);  // over the red/lime edge at x = 50
  auto* onForm = new TReader(&form, clYellow);
  onForm->SetParent(&form);
  onForm->SetBounds(120, 10, 20, 20);
  form.SetVisible(true);
  ASSERT_TRUE(TestInput::WaitUntil([&] { return panel->Paints > 0; }));

  struct TCase {
    TWinControl* Window;
    TReader* Child;
    TRect Uncovered;     // only the child's left part
    TPoint InsideChild;  // in the uncovered area's coordinates
    TColor Fill, BeneathFarCorner;
  };
  const TCase cases[] = {
      {panel, inPanel, Rect(30, 0, 45, 40), {12, 15}, clBlue, clLime},
      {&form, onForm, Rect(110, 0, 125, 80), {12, 15}, clYellow, clTeal},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Window->ClassName());
    c.Child->BeneathTopLeft = c.Child->BeneathBottomRight = -1;
    TBitmap shot;
    TestInput::GrabClient(c.Window, c.Uncovered, shot);
    ASSERT_EQ(shot.Width(), c.Uncovered.Width());
    EXPECT_EQ(c.Child->BeneathBottomRight, c.BeneathFarCorner);
    EXPECT_EQ(shot.Pixel(c.InsideChild.X, c.InsideChild.Y), c.Fill);
    EXPECT_EQ(shot.Pixel(0, 0), c.Window == panel ? clRed : clTeal);  // the stripe, the form colour
  }
  // The whole form: its colour, the panel's stripes, the child.
  TBitmap shot;
  TestInput::GrabClient(&form, Rect(0, 0, 160, 80), shot);
  EXPECT_EQ(shot.Pixel(5, 70), clTeal);
  EXPECT_EQ(shot.Pixel(20, 30), clRed);
  EXPECT_EQ(shot.Pixel(100, 30), clLime);
  EXPECT_EQ(shot.Pixel(130, 20), clYellow);
}

// Moves itself at its first paint, as the board image centres itself, and
// paints its colour; a posted message may change the colour in between.
class TWanderer : public TCustomControl {
  T_CLASS(TWanderer, TCustomControl)
  using TCustomControl::TCustomControl;
  TColor Fill = clRed;
  TPoint Target;
  bool RecolourAfterMove = false;
  int Paints = 0;

protected:
  void Paint() override {
    if (++Paints == 1) {
      SetBounds(Target.X, Target.Y, Width(), Height());
      if (RecolourAfterMove) PostMessage(Handle(), WM_USER + 1, 0, 0);
    }
    Canvas()->Brush.Color = Fill;
    Canvas()->FillRect(Rect(0, 0, Width(), Height()));
  }
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_USER + 1) {
      Fill = clBlue;
      Invalidate();
      return;
    }
    TCustomControl::WndProc(Message);
  }
};

// The picture made at the old place is the one shown at the new place,
// unless the control was invalidated in between.
TEST(WindowPaintTest, AControlThatMovesWhilePaintingIsShownAtItsNewPlace) {
  for (const bool recolour : {false, true}) {
    SCOPED_TRACE(recolour ? "recoloured in between" : "unchanged");
    TForm form(nullptr);
    form.SetPosition(poDesigned);
    form.SetBounds(0, 0, 160, 80);
    form.SetColor(clTeal);
    auto* wanderer = new TWanderer(&form);
    wanderer->SetParent(&form);
    wanderer->SetBounds(10, 10, 30, 20);
    wanderer->Target = {100, 40};
    wanderer->RecolourAfterMove = recolour;
    form.SetVisible(true);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return wanderer->Paints > 0 && wanderer->Left() == 100; }));
    TestInput::RunFor(50);
    TBitmap shot;
    TestInput::ShownClient(&form, shot);
    ASSERT_EQ(shot.Width(), 160);
    EXPECT_EQ(shot.Pixel(20, 20), clTeal);  // the old place shows the form again
    EXPECT_EQ(shot.Pixel(110, 50), recolour ? clBlue : clRed);
    EXPECT_EQ(shot.Pixel(129, 59), recolour ? clBlue : clRed);
    EXPECT_EQ(shot.Pixel(130, 60), clTeal);
  }
}
}  // namespace
