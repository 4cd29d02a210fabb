// The board page on a Wayland compositor with the toolkit's own Wayland
// platform: every window of the program must be shown by the compositor and
// answer input there (the compositor, not the program, decides where). Runs
// only under wayland.sh, inside its weston without XWayland
// (SETTINGS_REAL_DISPLAY); input goes through the program's own routing, as
// a headless compositor offers no pointer to move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "platform/testing/WindowSystemProbe.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"

namespace {

using WindowSystemProbe::Shown;

// The compositor answers a new window within a few frames; a sanitizer build
// on a busy machine takes longer.
constexpr int ShowMs = 10000;

bool WaitShown(const TForm* Form) {
  return TestInput::WaitUntil([Form] { return Shown(*Form); }, ShowMs);
}
bool WaitHidden(const TForm* Form) {
  return TestInput::WaitUntil([Form] { return !Shown(*Form); }, ShowMs);
}

// The entry of the circle with this title, in whichever list of the menu bar.
TMenuItem* MenuEntryTitled(TMainMenu* Menu, const std::string& Title) {
  for (int i = 0; i < Menu->Items()->Count(); ++i)
    for (int j = 0; j < Menu->Items()->Items(i)->Count(); ++j)
      if (Menu->Items()->Items(i)->Items(j)->Caption() == Title) return Menu->Items()->Items(i)->Items(j);
  return nullptr;
}

// The popup that is open now (linked circles share theirs).
TPopupForm* OpenPopup(const std::vector<TBoardHighlight*>& Circles) {
  for (TBoardHighlight* circle : Circles)
    if (Probe(circle).Popup() && Probe(circle).Popup()->Visible()) return Probe(circle).Popup();
  return nullptr;
}

TEST(NativeWayland, EveryWindowIsShownAndAnswers) {
  ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/wayland.sh";
  // The program's own choice, not the toolkit's default, put it here.
  ASSERT_EQ(WindowSystemProbe::WindowingSystem(), "wayland");
  // The main form as the program creates it: its page hooks the supporter's
  // first-idle set-up in.
  RegisterBoardPageOnce();
  Application->CreateForm(MainForm);
  TMainForm* Form = MainForm;
  ASSERT_EQ(Application->MainForm(), Form);
  Form->Show();
  ASSERT_TRUE(WaitShown(Form)) << "the main window";
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->MainMenu1->Items()->Count() == 5; }, ShowMs));

  // The first idle moment builds the help and support windows; the help
  // window shows by itself, the support window on its command.
  TestInput::Idle();
  TSetupSupporter* sup = Form->SetSup;
  ASSERT_NE(sup->HelpForm(), nullptr);
  ASSERT_NE(sup->TechForm(), nullptr);
  EXPECT_TRUE(WaitShown(sup->HelpForm())) << "the help window";
  TestInput::ChooseMenu(Form->TechnicalSupport1);
  EXPECT_TRUE(WaitShown(sup->TechForm())) << "the support window";
  TestInput::CloseBox(sup->TechForm());
  EXPECT_TRUE(WaitHidden(sup->TechForm())) << "the support window closed";
  TestInput::CloseBox(sup->HelpForm());
  EXPECT_TRUE(WaitHidden(sup->HelpForm())) << "the help window closed";

  // Every popup, opened pinned from its menu entry, closed by its Done button.
  // (The circles themselves answer the pointer, which the toolkit cannot move
  // on Wayland: a popup opened by a synthetic hover closes at once, as the
  // pointer the program reads back never reached the circle.)
  const std::vector<TBoardHighlight*> circles = {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight,
                                                 Form->CalHighlight, Form->PosHighlight};
  for (TBoardHighlight* circle : circles) {
    SCOPED_TRACE(circle->Name());
    TMenuItem* entry = MenuEntryTitled(Form->MainMenu1, circle->Title());
    ASSERT_NE(entry, nullptr);
    TestInput::ChooseMenu(entry);
    TPopupForm* popup = OpenPopup(circles);
    ASSERT_NE(popup, nullptr) << "its menu entry opened no popup";
    EXPECT_TRUE(WaitShown(popup)) << "opened from the menu";
    auto* done = dynamic_cast<TControl*>(popup->FindComponent("DoneButton"));
    ASSERT_NE(done, nullptr);
    TestInput::Click(TestInput::CenterOf(done));
    EXPECT_TRUE(WaitHidden(popup)) << "Done";
  }

  // A drawn control in a shown popup takes its click.
  TestInput::ChooseMenu(MenuEntryTitled(Form->MainMenu1, Form->V3Highlight->Title()));
  ASSERT_TRUE(WaitShown(Probe(Form->V3Highlight).Popup()));
  TRadioButton* other = Form->V3Radio0->Checked() ? Form->V3Radio1 : Form->V3Radio0;
  const TJumperState jumper = Form->V3Jumper->JumperState();
  TestInput::Click(TestInput::CenterOf(other));
  EXPECT_TRUE(other->Checked()) << "the 3.3 V radio button";
  EXPECT_NE(Form->V3Jumper->JumperState(), jumper) << "the page keeps the jumper in step";
}

}  // namespace
