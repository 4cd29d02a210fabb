// A window shown again shows the picture it had when it was hidden, unless
// something it draws changed in between: then it is painted anew.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Probes.h"
#include "tests/fixtures/ChildTest.h"

namespace {

// Counts its paints; a plain coloured box.
class TCountingBox : public TCustomControl {
  T_CLASS(TCountingBox, TCustomControl)
  using TCustomControl::TCustomControl;
  int Paints = 0;

protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush.Color = Color();
    Canvas()->FillRect(Rect(0, 0, Width(), Height()));
  }
};

int DifferingPixels(const TBitmap& A, const TBitmap& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height()) return -1;
  int differing = 0;
  for (int y = 0; y < A.Height(); ++y)
    for (int x = 0; x < A.Width(); ++x) differing += A.Pixel(x, y) != B.Pixel(x, y);
  return differing;
}

// A window of every standard control, a circle-like trigger on another window
// showing it from the pointer's enter, as a board shows its popups.
class KeptPictureTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    PlaceForm(*Form, "Kept", 300, 40, 260, 230);
    Form->SetKeepsPictureWhenHidden(true);
    Box = MakeControl<TCountingBox>(Form.get(), "Box", 8, 8, 40, 30);
    Box->SetColor(clNavy);
    Label = MakeControl<TLabel>(Form.get(), "Label", 56, 8, 120, 16);
    Label->SetCaption("Jumper J3");
    Button = MakeControl<TButton>(Form.get(), "Button", 8, 190, 75, 25);
    Button->SetCaption("Next");
    Memo = MakeControl<TMemo>(Form.get(), "Memo", 8, 120, 240, 60);
    Memo->Lines()->Add("Two pins closed: 3.3 V from the bus.");
    Group = MakeControl<TRadioGroup>(Form.get(), "Group", 8, 40, 150, 70);
    Group->Items()->Add("Internal");
    Group->Items()->Add("External");
    Group->SetItemIndex(0);
    Radio = MakeControl<TRadioButton>(Form.get(), "Radio", 170, 40, 80, 20);
    Radio->SetCaption("Spare");
    Host = std::make_unique<TForm>(nullptr);
    PlaceForm(*Host, "Host", 0, 0, 200, 150);
    Trigger = MakeControl<TShowOnEnter>(Host.get(), "Trigger", 20, 20, 60, 40);
    Trigger->Shows = Form.get();
    Host->SetVisible(true);
    TestInput::MoveMouse(Away);
    TestInput::Idle();
  }
  void TearDown() override {
    TestInput::MoveMouse(Away);
    Host.reset();
    Form.reset();
    TestInput::ProcessEvents();
  }

  // Shows the window from the pointer and lets it settle.
  void ShowFromPointer() {
    TestInput::MoveMouse(TestInput::CenterOf(Trigger));
    ASSERT_TRUE(Form->Visible());
    TestInput::Idle();
    TestInput::Idle();
  }
  void HideAndMoveAway() {
    Form->SetVisible(false);
    TestInput::MoveMouse(Away);
    TestInput::Idle();
  }
  // What the window shows, and what painting it now gives.
  void ShownAndPainted(TBitmap& Shown, TBitmap& Painted) {
    TestInput::ShownClient(Form.get(), Shown);
    TestInput::GrabClient(Form.get(), Rect(0, 0, Form->ClientWidth(), Form->ClientHeight()), Painted);
  }

public:
  const TPoint Away{1000, 900};
  std::unique_ptr<TForm> Form, Host;
  TCountingBox* Box = nullptr;
  TLabel* Label = nullptr;
  TButton* Button = nullptr;
  TMemo* Memo = nullptr;
  TRadioGroup* Group = nullptr;
  TRadioButton* Radio = nullptr;
  TShowOnEnter* Trigger = nullptr;
};

TEST_F(KeptPictureTest, AWindowShownAgainUnchangedShowsItsPictureWithoutPainting) {
  ShowFromPointer();
  ASSERT_EQ(Box->Paints, 1);
  TBitmap before, painted;
  ShownAndPainted(before, painted);
  ASSERT_GT(before.Width(), 0);
  ASSERT_EQ(DifferingPixels(before, painted), 0);
  for (int show = 2; show <= 4; ++show) {
    SCOPED_TRACE(show);
    HideAndMoveAway();
    const int paints = Box->Paints;
    ShowFromPointer();
    EXPECT_EQ(Box->Paints, paints);
    TBitmap shown;
    ShownAndPainted(shown, painted);
    EXPECT_EQ(DifferingPixels(shown, before), 0);
    EXPECT_EQ(DifferingPixels(shown, painted), 0);
  }
}

// At a scale factor of 2 the kept picture holds device pixels and is shown
// at the window's scale: what the window system shows is what it showed.
using KeptPictureChild = KeptPictureTest;
TEST_F(KeptPictureChild, DISABLED_AtScaleTwoTheKeptPictureShowsEveryDevicePixel) {
  ShowFromPointer();
  TBitmap before, shown;
  TestInput::ShownClient(Form.get(), before);
  ASSERT_GT(before.Width(), 0);
  HideAndMoveAway();
  const int paints = Box->Paints;
  ShowFromPointer();
  EXPECT_EQ(Box->Paints, paints);
  TestInput::ShownClient(Form.get(), shown);
  EXPECT_EQ(DifferingPixels(shown, before), 0);
  // A change while hidden is painted at the device scale as ever.
  HideAndMoveAway();
  Label->SetCaption("Jumper J4");
  ShowFromPointer();
  TestInput::ShownClient(Form.get(), shown);
  EXPECT_GT(DifferingPixels(shown, before), 0);
}

TEST_F(KeptPictureTest, AtScaleTwoTheKeptPictureShowsEveryDevicePixel) {
  const TChildResult child = RunChildTest(
      {"KeptPictureChild.DISABLED_AtScaleTwoTheKeptPictureShowsEveryDevicePixel", {{"QT_SCALE_FACTOR", "2"}}});
  EXPECT_TRUE(child.Passed) << child.Output;
}

// A window that is not asked to keep its picture (a large one, or one seldom
// hidden) paints again at every show and holds no copy while hidden.
TEST_F(KeptPictureTest, AWindowNotKeepingItsPicturePaintsAgainAtEveryShow) {
  Form->SetKeepsPictureWhenHidden(false);
  ShowFromPointer();
  HideAndMoveAway();
  ShowFromPointer();
  EXPECT_EQ(Box->Paints, 2);
}

// Every change made while the window is hidden reaches the screen at its next
// show: what it shows then is what painting it gives, and differs from before.
TEST_F(KeptPictureTest, WhatChangesWhileTheWindowIsHiddenIsShownAtItsNextShow) {
  struct TChange {
    const char* What;
    std::function<void(KeptPictureTest&)> Make;
  };
  const TChange changes[] = {
      {"a custom control's colour", [](KeptPictureTest& T) { T.Box->SetColor(clMaroon); }},
      {"a label's text", [](KeptPictureTest& T) { T.Label->SetCaption("Jumper J4"); }},
      {"a label's font", [](KeptPictureTest& T) { T.Label->Font()->SetSize(14); }},
      {"a button's caption", [](KeptPictureTest& T) { T.Button->SetCaption("Done"); }},
      {"a button disabled", [](KeptPictureTest& T) { T.Button->SetEnabled(false); }},
      {"the memo's text", [](KeptPictureTest& T) { T.Memo->Lines()->Add("Open: from the card's regulator."); }},
      {"the radio group's choice", [](KeptPictureTest& T) { T.Group->SetItemIndex(1); }},
      {"the radio group's caption", [](KeptPictureTest& T) { T.Group->SetCaption("Source"); }},
      {"a radio button checked", [](KeptPictureTest& T) { T.Radio->SetChecked(true); }},
      {"a control moved", [](KeptPictureTest& T) { T.Button->SetLeft(100); }},
      {"a graphic control moved", [](KeptPictureTest& T) { T.Label->SetTop(20); }},
      {"a control hidden", [](KeptPictureTest& T) { T.Group->SetVisible(false); }},
      {"a control added",
       [](KeptPictureTest& T) {
         auto* extra = MakeControl<TCountingBox>(T.Form.get(), "Extra", 200, 8, 40, 30);
         extra->SetColor(clGreen);
       }},
      {"the form's colour", [](KeptPictureTest& T) { T.Form->SetColor(clYellow); }},
  };
  for (const TChange& change : changes) {
    SCOPED_TRACE(change.What);
    if (&change != changes) {
      TearDown();
      SetUp();
    }
    ShowFromPointer();
    HideAndMoveAway();  // kept once,
    ShowFromPointer();  // shown from the kept picture,
    TBitmap before, shown, painted;
    TestInput::ShownClient(Form.get(), before);
    HideAndMoveAway();  // and kept again
    change.Make(*this);
    ShowFromPointer();
    ShownAndPainted(shown, painted);
    EXPECT_EQ(DifferingPixels(shown, painted), 0);
    EXPECT_GT(DifferingPixels(shown, before), 0);
  }
}

// Each kind of change that must not let a stale picture through drops the kept
// one: the next show paints the window anew (every control paints again,
// the untouched box too) and shows what painting gives. Changes are made
// while the window is hidden; focus and pointer differ from how they were
// when it was hidden (set while it was shown).
TEST_F(KeptPictureTest, EveryKindOfChangeDropsTheKeptPicture) {
  struct TChange {
    const char* What;
    std::function<void(KeptPictureTest&)> Make;
    std::function<void(KeptPictureTest&)> BeforeHide = [](KeptPictureTest&) {};
  };
  const TChange changes[] = {
      {"a control's repaint request", [](KeptPictureTest& T) { T.Label->Invalidate(); }},
      {"a font", [](KeptPictureTest& T) { T.Button->Font()->SetSize(12); }},
      {"a palette", [](KeptPictureTest& T) { T.Memo->SetColor(clYellow); }},
      {"a style", [](KeptPictureTest& T) { TestInput::SendToolkitEvent(T.Radio, "style"); }},
      {"an enabled state", [](KeptPictureTest& T) { T.Radio->SetEnabled(false); }},
      {"a child's geometry", [](KeptPictureTest& T) { T.Memo->SetHeight(50); }},
      {"a child added", [](KeptPictureTest& T) { MakeControl<TCountingBox>(T.Form.get(), "Extra", 200, 8, 40, 30); }},
      {"a child removed",
       [](KeptPictureTest& T) {
         delete T.Radio;
         T.Radio = nullptr;
       }},
      {"a child raised", [](KeptPictureTest& T) { T.Group->BringToFront(); }},
      {"another size", [](KeptPictureTest& T) { T.Form->SetWidth(T.Form->Width() + 20); }},
      {"another focus", [](KeptPictureTest& T) { T.Button->SetFocus(); },
       [](KeptPictureTest& T) { T.Memo->SetFocus(); }},
      {"another pointer state", [](KeptPictureTest&) {},
       [](KeptPictureTest& T) { TestInput::MoveMouse(TestInput::CenterOf(T.Button)); }},
      {"an event of a kind not on the list",
       [](KeptPictureTest& T) { TestInput::SendToolkitEvent(T.Button, "unknown"); }},
  };
  for (const TChange& change : changes) {
    SCOPED_TRACE(change.What);
    if (&change != changes) {
      TearDown();
      SetUp();
    }
    ShowFromPointer();
    HideAndMoveAway();
    ShowFromPointer();
    const int paints = Box->Paints;
    ASSERT_EQ(paints, 1);  // shown again from the kept picture,
    change.BeforeHide(*this);
    HideAndMoveAway();  // and kept again
    change.Make(*this);
    ShowFromPointer();
    EXPECT_EQ(Box->Paints, paints + 1);
    TBitmap shown, painted;
    ShownAndPainted(shown, painted);
    EXPECT_EQ(DifferingPixels(shown, painted), 0);
  }
}

// The same window and changes with the picture switched off for the run:
// every show paints anew.
using KeptPictureOffChild = KeptPictureTest;
TEST_F(KeptPictureOffChild, DISABLED_WithoutKeptPicturesEveryShowPaints) {
  for (int show = 1; show <= 3; ++show) {
    ShowFromPointer();
    EXPECT_EQ(Box->Paints, show);
    HideAndMoveAway();
  }
}

TEST_F(KeptPictureTest, SwitchedOffForARunEveryShowPaints) {
  const TChildResult child = RunChildTest(
      {"KeptPictureOffChild.DISABLED_WithoutKeptPicturesEveryShowPaints", {{"SETTINGS_NO_KEPT_PICTURE", "1"}}});
  EXPECT_TRUE(child.Passed) << child.Output;
}

}  // namespace
