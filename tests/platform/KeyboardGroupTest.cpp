// The keyboard on a small form, as on the desktops: Tab passes disabled
// controls, stops once in a group of radio buttons (at the checked one) and
// once at a radio group (its chosen item); the arrow keys choose the next or
// previous button of the group, round at the ends, firing its click; focus
// marks appear once the keyboard has moved the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Probes.h"
#include "platform/Vcl.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"

namespace {
using namespace TestInput;

// A panel with three drawn Tab stops (the middle one disabled) and three
// radio buttons; beside it a radio group and a button.
class KeyboardGroupTest : public ::testing::Test {
protected:
  void SetUp() override {
    MoveMouse({1270, 1010});
    Form = std::make_unique<TForm>(nullptr);
    PlaceForm(*Form, "KeyForm", 100, 100, 500, 300);
    Panel = MakeControl<TCustomPanel>(Form.get(), "Panel", 0, 0, 300, 200);
    A = MakeControl<TProbeGraphic>(Panel, "A", 8, 4, 20, 20);
    Off = MakeControl<TProbeGraphic>(Panel, "Off", 40, 4, 20, 20);
    C = MakeControl<TProbeGraphic>(Panel, "C", 72, 4, 20, 20);
    for (TGraphicControl* g : {A, Off, C}) g->SetTabStop(true);
    Off->SetEnabled(false);
    const char* names[] = {"R0", "R1", "R2"};
    for (int i = 0; i < 3; ++i) {
      Radios[i] = MakeControl<TRadioButton>(Panel, names[i], 8, 60 + 24 * i, 150, 17);
      Radios[i]->SetCaption(names[i]);
      Radios[i]->OnClick = [this](TObject* Sender) { Log.push_back(static_cast<TComponent*>(Sender)->Name()); };
    }
    Radios[1]->SetChecked(true);
    Ok = MakeControl<TButton>(Form.get(), "Ok", 320, 200, 75, 25);
    Ok->SetCaption("OK");
    // The group's buttons are made when it is first shown: after the button in the Tab order.
    Group = MakeControl<TRadioGroup>(Form.get(), "Group", 320, 10, 100, 120);
    for (const char* item : {"a", "b", "c", "d"}) Group->Items()->Add(item);
    Group->SetItemIndex(2);
    Group->OnClick = [this](TObject*) { Log.push_back("Group " + std::to_string(Group->ItemIndex())); };
    Form->Show();
    ASSERT_TRUE(WaitUntil([&] { return Form->Active(); }));
    Log.clear();
  }
  void TearDown() override { Form.reset(); }

  // What holds the focus: a control of the form by name, else what a screen
  // reader names (the radio group's items, the button).
  std::string Focused() const {
    for (TControl* g : {static_cast<TControl*>(A), static_cast<TControl*>(Off), static_cast<TControl*>(C)})
      if (static_cast<TGraphicControl*>(g)->Focused()) return g->Name();
    for (TRadioButton* r : Radios)
      if (r->Focused()) return r->Name();
    return TestAccessibility::FocusedName(Form.get());
  }
  std::vector<std::string> Walk(const std::string& Key, int Count) {
    std::vector<std::string> seen;
    for (int i = 0; i < Count; ++i) {
      PressKey(Key);
      seen.push_back(Focused());
    }
    return seen;
  }
  // Tab until Name holds the focus (at most one round of the form).
  void TabTo(const std::string& Name) {
    for (int i = 0; i < 8 && Focused() != Name; ++i) PressKey("Tab");
    ASSERT_EQ(Focused(), Name);
  }

  std::unique_ptr<TForm> Form;
  TCustomPanel* Panel = nullptr;
  TProbeGraphic *A = nullptr, *Off = nullptr, *C = nullptr;
  TRadioButton* Radios[3] = {};
  TRadioGroup* Group = nullptr;
  TButton* Ok = nullptr;
  std::vector<std::string> Log;
};

TEST_F(KeyboardGroupTest, TabStopsOnceInEachGroupAndPassesDisabledControls) {
  Panel->SetFocus();
  // The drawn stops in reading order without the disabled one, the checked
  // radio button, the button, the radio group's chosen item, and round.
  EXPECT_EQ(Walk("Tab", 6), (std::vector<std::string>{"A", "C", "R1", "OK", "c", "A"}));
  EXPECT_EQ(Walk("Shift+Tab", 5), (std::vector<std::string>{"c", "OK", "R1", "C", "A"}));
  EXPECT_TRUE(Log.empty()) << "Tab chose something";

  // Checking another button from code moves the group's stop with it.
  Radios[2]->SetChecked(true);
  Group->SetItemIndex(0);
  Panel->SetFocus();
  EXPECT_EQ(Walk("Tab", 5), (std::vector<std::string>{"A", "C", "R2", "OK", "a"}));

  // A focused drawn control that is disabled loses the focus; Tab passes it.
  Panel->SetFocus();
  PressKey("Tab");
  PressKey("Tab");
  ASSERT_EQ(Focused(), "C");
  C->SetEnabled(false);
  EXPECT_FALSE(C->Focused());
  Panel->SetFocus();
  EXPECT_EQ(Walk("Tab", 2), (std::vector<std::string>{"A", "R2"}));
}

TEST_F(KeyboardGroupTest, ArrowKeysChooseTheNextButtonRoundTheEndsAndFireItsClick) {
  struct TStep {
    const char* Key;
    const char* Focus;  // and, for the radio buttons, the checked one
    const char* Click;
  };
  const TStep buttonSteps[] = {
      {"Down", "R2", "R2"}, {"Down", "R0", "R0"}, {"Up", "R2", "R2"}, {"Left", "R1", "R1"}, {"Right", "R2", "R2"},
  };
  TabTo("R1");
  for (const TStep& step : buttonSteps) {
    SCOPED_TRACE(step.Key + std::string(" to ") + step.Focus);
    Log.clear();
    PressKey(step.Key);
    EXPECT_EQ(Focused(), step.Focus);
    EXPECT_EQ(Log, (std::vector<std::string>{step.Click}));
    for (TRadioButton* r : Radios) EXPECT_EQ(r->Checked(), r->Name() == step.Focus) << r->Name();
  }
  // A disabled button is passed.
  Radios[1]->SetEnabled(false);
  PressKey("Down");
  EXPECT_EQ(Focused(), "R0");
  PressKey("Down");
  EXPECT_EQ(Focused(), "R2");
  EXPECT_TRUE(Radios[2]->Checked());
  // Keys held with Ctrl do not choose.
  Log.clear();
  PressKey("Ctrl+Down");
  EXPECT_TRUE(Log.empty());

  const TStep groupSteps[] = {
      {"Down", "d", "Group 3"}, {"Down", "a", "Group 0"},  {"Up", "d", "Group 3"},
      {"Left", "c", "Group 2"}, {"Right", "d", "Group 3"},
  };
  TabTo("c");
  for (const TStep& step : groupSteps) {
    SCOPED_TRACE(step.Key + std::string(" to ") + step.Focus);
    Log.clear();
    PressKey(step.Key);
    EXPECT_EQ(Focused(), step.Focus);
    EXPECT_EQ(Log, (std::vector<std::string>{step.Click}));
  }
  // The item chosen by the keys is the group's Tab stop now.
  PressKey("Shift+Tab");
  EXPECT_EQ(Focused(), "OK");
  PressKey("Tab");
  EXPECT_EQ(Focused(), "d");
  EXPECT_EQ(Group->ItemIndex(), 3);
}

TEST_F(KeyboardGroupTest, FocusMarksShowOnceTheKeyboardMovedTheFocus) {
  TRadioButton* r0 = Radios[0];
  const TRect r0Area = r0->BoundsRect();
  // Chosen by the pointer: the button takes the focus without a mark.
  Click(CenterOf(r0));
  ASSERT_TRUE(r0->Checked());
  ASSERT_EQ(Focused(), "R0");
  TBitmap byPointer, byKeys;
  GrabClient(Panel, r0Area, byPointer);
  // Down and Up again: the same button checked and focused, now with a mark.
  PressKey("Down");
  PressKey("Up");
  ASSERT_EQ(Focused(), "R0");
  ASSERT_TRUE(r0->Checked());
  GrabClient(Panel, r0Area, byKeys);
  ASSERT_EQ(byPointer.Width(), byKeys.Width());
  int differing = 0;
  for (int y = 0; y < byKeys.Height(); ++y)
    for (int x = 0; x < byKeys.Width(); ++x)
      if (byPointer.Canvas()->Pixel(x, y) != byKeys.Canvas()->Pixel(x, y)) ++differing;
  EXPECT_GT(differing, 0) << "no focus mark after the arrow keys";
}

}  // namespace
