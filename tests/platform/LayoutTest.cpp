// Align and Anchors arithmetic, constraints, parent font and colour.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {

// Checks the layout rules of controls by setting a parent up in code, changing it and comparing
// the children's bounds, fonts, colours or coordinates with exact values. The anchor cases are a
// table run through one parameterised test, each resizing a parent and then restoring it. The
// other tests build their own small tree of panels, on a form where client area or screen position
// matters. Children are made with the stack-allocated root as owner, so they go when it does and
// no test deletes them.
struct AnchorCase {
  const char* Name;
  TAnchors Anchors;
  TRect Before;  // in a 200 x 100 parent
  TRect After;   // once the parent is 300 x 160
};

// Bounds takes left, top, width and height. The parent grows by 100 across and 60 down: an edge
// anchored on the far side moves by that amount, both sides anchored stretch the control, and
// neither moves it by half. RightTop keeps its gap of 10 (200 - 190, then 300 - 290); CentredBoth
// goes from 71 to 71 + 50 and from 40 to 40 + 30.
const AnchorCase kAnchorCases[] = {
    {"LeftTop", akLeft | akTop, Bounds(10, 10, 50, 20), Bounds(10, 10, 50, 20)},
    {"RightTop", akRight | akTop, Bounds(140, 10, 50, 20), Bounds(240, 10, 50, 20)},
    {"LeftRight", akLeft | akRight | akTop, Bounds(10, 10, 180, 20), Bounds(10, 10, 280, 20)},
    {"LeftBottom", akLeft | akBottom, Bounds(10, 70, 50, 20), Bounds(10, 130, 50, 20)},
    {"TopBottom", akLeft | akTop | akBottom, Bounds(10, 10, 50, 80), Bounds(10, 10, 50, 140)},
    {"AllFour", akLeft | akTop | akRight | akBottom, Bounds(6, 66, 188, 24), Bounds(6, 66, 288, 84)},
    // Neither left nor right: a centred control stays centred.
    {"CentredHorizontally", akTop, Bounds(75, 10, 50, 20), Bounds(125, 10, 50, 20)},
    {"CentredBoth", 0, Bounds(71, 40, 58, 20), Bounds(121, 70, 58, 20)},
    {"RightBottom", akRight | akBottom, Bounds(136, 56, 58, 25), Bounds(236, 116, 58, 25)},
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, ChildFollowsParentResize) {
  const AnchorCase& c = GetParam();
  TCustomPanel parent(nullptr);
  parent.SetBounds(0, 0, 200, 100);
  auto* child = new TCustomPanel(&parent);
  child->SetParent(&parent);
  // Bounds and anchors are both set while the parent is still 200 x 100, the size the expected
  // distances are measured from.
  child->SetBounds(c.Before.Left, c.Before.Top, c.Before.Width(), c.Before.Height());
  child->SetAnchors(c.Anchors);
  parent.SetBounds(0, 0, 300, 160);
  EXPECT_EQ(child->BoundsRect(), c.After);
  // Back to the first size gives the first bounds.
  parent.SetBounds(0, 0, 200, 100);
  EXPECT_EQ(child->BoundsRect(), c.Before);
}

// The case's Name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorTest, ::testing::ValuesIn(kAnchorCases),
                         [](const ::testing::TestParamInfo<AnchorCase>& i) { return std::string(i.param.Name); });

TEST(LayoutTest, AnchorsOnAFormFollowTheClientArea) {
  TForm form(nullptr);
  form.SetClientWidth(260);
  form.SetClientHeight(174);
  auto* done = new TCustomPanel(&form);
  done->SetParent(&form);
  done->SetBounds(260 - 64, 174 - 44, 58, 25);
  done->SetAnchors(akRight | akBottom);
  auto* next = new TCustomPanel(&form);
  next->SetParent(&form);
  next->SetBounds((260 - 58) / 2, 174 - 44, 58, 25);
  next->SetAnchors(akBottom);
  // The form has no menu, so its client area becomes 400 x 300 too. The right-anchored panel keeps
  // its gap of 6 (260 - 196 - 58), and the one without a side anchor moves from 101 to 171, half
  // of the 140 gained.
  form.SetBounds(form.Left(), form.Top(), 400, 300);
  EXPECT_EQ(done->BoundsRect(), Bounds(400 - 64, 300 - 44, 58, 25));
  EXPECT_EQ(next->BoundsRect(), Bounds((400 - 58) / 2, 300 - 44, 58, 25));
}

TEST(LayoutTest, AlignFillsEdgesInOrderThenTheRest) {
  TCustomPanel parent(nullptr);
  parent.SetBounds(0, 0, 200, 100);
  auto make = [&](TAlign a, int w, int h) {
    auto* c = new TCustomPanel(&parent);
    c->SetParent(&parent);
    c->SetBounds(0, 0, w, h);
    c->SetAlign(a);
    return c;
  };
  // The client-aligned panel is made first yet must get what the others leave, so creation order
  // does not decide its share.
  TControl* client = make(alClient, 10, 10);
  TControl* top = make(alTop, 10, 20);
  TControl* bottom = make(alBottom, 10, 15);
  TControl* left = make(alLeft, 30, 10);
  EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 20));
  EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 85, 200, 15));
  // Top and bottom take the full width first; left gets the height between them, 100 - 20 - 15 =
  // 65.
  EXPECT_EQ(left->BoundsRect(), Bounds(0, 20, 30, 65));
  EXPECT_EQ(client->BoundsRect(), Bounds(30, 20, 170, 65));
  parent.SetBounds(0, 0, 300, 160);
  EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 300, 20));
  EXPECT_EQ(client->BoundsRect(), Bounds(30, 20, 270, 125));
  // Hiding an aligned control gives its room to the others.
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), Bounds(30, 0, 270, 145));
}

TEST(LayoutTest, ConstraintsLimitBounds) {
  TCustomPanel p(nullptr);
  p.Constraints()->SetMinWidth(50);
  p.Constraints()->SetMaxHeight(30);
  // The width of 10 is raised to 50 and the height of 100 cut to 30, while the position stays as
  // asked.
  p.SetBounds(1, 2, 10, 100);
  EXPECT_EQ(p.BoundsRect(), Bounds(1, 2, 50, 30));
  p.Constraints()->SetMinWidth(80);  // applies at once
  EXPECT_EQ(p.Width(), 80);
}

TEST(LayoutTest, ChildrenFollowParentFontAndColourUntilTheyHaveTheirOwn) {
  TCustomPanel parent(nullptr);
  auto* child = new TCustomPanel(&parent);
  child->SetParent(&parent);
  auto* grandchild = new TGraphicControl(&parent);
  // Owned by the outer panel but parented to the child: fonts and colours come down the parent
  // chain, not from the owner.
  grandchild->SetParent(child);
  EXPECT_TRUE(child->ParentFont());
  parent.Font()->SetName("Tahoma");
  parent.Font()->SetHeight(-24);
  EXPECT_EQ(child->Font()->Name(), "Tahoma");
  EXPECT_EQ(grandchild->Font()->Height(), -24);
  // A font of its own ends the following.
  child->Font()->SetStyle(fsBold);
  EXPECT_FALSE(child->ParentFont());
  parent.Font()->SetName("Verdana");
  EXPECT_EQ(child->Font()->Name(), "Tahoma");
  // The grandchild still follows, but its parent is the child, which kept Tahoma, so Verdana does
  // not reach it.
  EXPECT_EQ(grandchild->Font()->Name(), "Tahoma");
  // Following again takes over the parent's present font at once and passes it on to the
  // grandchild.
  child->SetParentFont(true);
  EXPECT_EQ(child->Font()->Name(), "Verdana");
  EXPECT_EQ(grandchild->Font()->Name(), "Verdana");

  grandchild->SetParentColor(true);
  child->SetColor(clRed);
  EXPECT_EQ(grandchild->Color(), clRed);
  EXPECT_FALSE(child->ParentColor());
  grandchild->SetColor(clBlue);
  EXPECT_FALSE(grandchild->ParentColor());
  child->SetColor(clLime);
  EXPECT_EQ(grandchild->Color(), clBlue);
}

TEST(LayoutTest, ClientAndScreenCoordinates) {
  TForm form(nullptr);
  // With poDesigned the form stays at the bounds given next, on which the screen positions below
  // depend.
  form.SetPosition(poDesigned);
  form.SetBounds(100, 50, 400, 300);
  auto* panel = new TCustomPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 20, 100, 100);
  auto* g = new TGraphicControl(&form);
  g->SetParent(panel);
  g->SetBounds(5, 6, 10, 10);
  form.SetVisible(true);
  TestInput::ProcessEvents();
  EXPECT_EQ(g->ClientToScreen({1, 2}), (TPoint{100 + 10 + 5 + 1, 50 + 20 + 6 + 2}));
  // The control's origin on screen is (115, 76), so (116, 76) is one pixel in from its left edge
  // and on its top row.
  EXPECT_EQ(g->ScreenToClient({116, 76}), (TPoint{1, 0}));
  EXPECT_EQ(TestInput::CenterOf(panel), (TPoint{160, 120}));
  EXPECT_EQ(GetParentForm(g), &form);
  EXPECT_EQ(GetParentForm(&form), &form);
  TGraphicControl loose(nullptr);
  EXPECT_EQ(GetParentForm(&loose), nullptr);
}
}  // namespace
