// What a control's less common properties and events do: resize vetoes and
// limits, the panel's border with and without Ctl3D, reading order and
// Ctl3D followed from the parent, enter and exit with the keyboard focus.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {
using namespace TestInput;

TEST(ResizeEvents, CanResizeChangesOrRefusesAndConstrainedResizeSetsTheLimits) {
  TCustomPanel panel(nullptr);
  panel.SetBounds(0, 0, 100, 50);
  panel.OnCanResize = TCanResizeEvent([](TObject*, int& W, int& H, bool& Resize) {
    if (W > 400) Resize = false;  // refused: the old size stays
    H = std::max(H, 30);          // never lower than 30
  });
  panel.SetBounds(0, 0, 120, 10);
  EXPECT_EQ(panel.Width(), 120);
  EXPECT_EQ(panel.Height(), 30);
  panel.SetBounds(5, 6, 500, 80);
  EXPECT_EQ(panel.BoundsRect(), Bounds(5, 6, 120, 30));  // moved, not resized
  // The limits from the handler hold over the Constraints, for this resize.
  panel.Constraints()->SetMaxWidth(300);
  panel.OnConstrainedResize = TConstrainedResizeEvent([](TObject*, int& MinW, int&, int& MaxW, int&) {
    MinW = 90;
    MaxW = 200;
  });
  panel.SetBounds(5, 6, 250, 40);
  EXPECT_EQ(panel.Width(), 200);
  panel.SetBounds(5, 6, 60, 40);
  EXPECT_EQ(panel.Width(), 90);
}

// Pixel colours of a panel's top-left corner, the border's lines inward.
struct TEdgeRow {
  TBorderStyle Style;
  bool Ctl3D;
  TColor Outer, Inner;
  int Inset;
};
constexpr TColor PanelColour = clLime;

TEST(PanelBorder, SingleBorderIsSunkenWithCtl3DAndAFlatLineWithout) {
  const TEdgeRow rows[] = {
      {bsNone, true, clWhite, PanelColour, 0},  // only the raised bevel (white at the top left)
      {bsSingle, true, clGray, clBlack, 2},     // sunken edge, then the bevel inside it
      {bsSingle, false, clBlack, clWhite, 1},   // a flat line, then the bevel
  };
  for (const TEdgeRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.Style) + (row.Ctl3D ? " 3D" : " flat"));
    TForm form(nullptr);
    auto* panel = new TCustomPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 40, 30);
    panel->SetCaption("");
    panel->SetColor(PanelColour);
    panel->SetBorderStyle(row.Style);
    panel->SetCtl3D(row.Ctl3D);
    auto* filling = new TCustomPanel(&form);
    filling->SetParent(panel);
    filling->SetAlign(alClient);
    EXPECT_EQ(filling->BoundsRect(), Bounds(row.Inset, row.Inset, 40 - 2 * row.Inset, 30 - 2 * row.Inset));
    filling->SetVisible(false);
    TBitmap picture;
    panel->PaintTo(picture);
    EXPECT_EQ(picture.Pixel(0, 0), row.Outer);
    EXPECT_EQ(picture.Pixel(1, 1), row.Inner);
  }
}

TEST(ParentProperties, ReadingOrderAndCtl3DFollowTheParentUntilSet) {
  TForm form(nullptr);
  auto* outer = new TCustomPanel(&form);
  outer->SetParent(&form);
  auto* inner = new TCustomPanel(&form);
  inner->SetParent(outer);
  outer->SetBiDiMode(bdRightToLeft);
  EXPECT_FALSE(outer->ParentBiDiMode());
  EXPECT_EQ(inner->BiDiMode(), bdRightToLeft);
  EXPECT_TRUE(inner->UseRightToLeftReading());
  inner->SetBiDiMode(bdLeftToRight);  // its own from now on
  outer->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_EQ(inner->BiDiMode(), bdLeftToRight);
  inner->SetParentBiDiMode(true);
  EXPECT_EQ(inner->BiDiMode(), bdRightToLeftReadingOnly);
  // A control moved under another parent reads as that one does.
  auto* other = new TCustomPanel(&form);
  other->SetParent(&form);
  inner->SetParent(other);
  EXPECT_EQ(inner->BiDiMode(), bdLeftToRight);

  inner->SetBorderStyle(bsSingle);
  outer->SetCtl3D(false);
  inner->SetParent(outer);
  EXPECT_FALSE(inner->Ctl3D());
  TBitmap picture;
  inner->PaintTo(picture);
  EXPECT_EQ(picture.Pixel(0, 0), clBlack);
  outer->SetCtl3D(true);
  EXPECT_TRUE(inner->Ctl3D());
  inner->PaintTo(picture);
  EXPECT_EQ(picture.Pixel(0, 0), clGray);
}

// OnExit runs for the controls the focus leaves (innermost first), then
// OnEnter for those it comes into (outermost first); a control common to
// both hears nothing.
TEST(FocusEvents, EnterAndExitFollowTheFocusBetweenPanels) {
  TLog log;
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetBounds(100, 100, 400, 300);
  auto panel = [&](TWinControl* Parent, const std::string& Name, int Left) {
    auto* p = new TCustomPanel(&form);
    p->SetParent(Parent);
    p->SetName(Name);
    p->SetBounds(Left, 10, 150, 100);
    p->OnEnter = TNotifyEvent([&log, Name](TObject*) { log.push_back("enter " + Name); });
    p->OnExit = TNotifyEvent([&log, Name](TObject*) { log.push_back("exit " + Name); });
    return p;
  };
  TCustomPanel* outer = panel(&form, "Outer", 10);
  outer->SetWidth(380);
  TCustomPanel* left = panel(outer, "Left", 10);
  TCustomPanel* right = panel(outer, "Right", 200);
  auto button = [&](TWinControl* Parent, const std::string& Name) {
    auto* b = new TButton(&form);
    b->SetParent(Parent);
    b->SetName(Name);
    b->SetBounds(10, 10, 80, 25);
    b->OnEnter = TNotifyEvent([&log, Name](TObject*) { log.push_back("enter " + Name); });
    b->OnExit = TNotifyEvent([&log, Name](TObject*) { log.push_back("exit " + Name); });
    return b;
  };
  TButton* a = button(left, "A");
  TButton* b = button(right, "B");
  form.Show();
  ASSERT_TRUE(WaitUntil([&] { return form.Active(); }));
  form.FocusControl(b);
  ASSERT_TRUE(WaitUntil([&] { return b->Focused(); }));
  log.clear();
  form.FocusControl(a);
  ASSERT_TRUE(WaitUntil([&] { return a->Focused(); }));
  EXPECT_EQ(log, (TLog{"exit B", "exit Right", "enter Left", "enter A"}));
  log.clear();
  form.FocusControl(b);
  ASSERT_TRUE(WaitUntil([&] { return b->Focused(); }));
  EXPECT_EQ(log, (TLog{"exit A", "exit Left", "enter Right", "enter B"}));
  // A focused control going away: the focus moves on from its panel, which
  // it never left.
  log.clear();
  delete b;
  form.FocusControl(a);
  ASSERT_TRUE(WaitUntil([&] { return a->Focused(); }));
  EXPECT_EQ(log, (TLog{"exit Right", "enter Left", "enter A"}));
  (void)right;
}
}  // namespace
