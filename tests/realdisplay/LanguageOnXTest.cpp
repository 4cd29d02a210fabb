// The German program on a real X server: the help window, the support window
// and the walkthrough's first popup show German captions that fit their
// fixed-size buttons in the fonts the display really uses, and the window
// manager gets the German titles. The program's language is chosen at start,
// so the case runs in a process of its own under LANG=de_DE.UTF-8. Runs only
// under run-on-xvfb.sh (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "XDisplay.h"
#include "app/template.h"
#include "platform/application/Translations.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/CaptionFit.h"
#include "tests/fixtures/ChildTest.h"
#include "translations/RegisterTranslations.h"

namespace {

using XDisplay::WaitFor;

void ExpectFits(const TButton* Button, int Width) {
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->Width(), Width) << Button->Name();
  EXPECT_GE(CaptionSpare(*Button), 0) << Button->Name() << " \"" << Button->Caption() << "\" in " << Button->Width()
                                      << " px";
}

TEST(LanguageOnXChild, DISABLED_GermanCaptionsFitTheirButtons) {
  if (!std::getenv("LANGUAGE_ON_X_CHILD")) GTEST_SKIP();
  RegisterTranslations();
  ASSERT_EQ(InstallTranslations(), "de");
  RegisterBoardPageOnce();
  Application->CreateForm(MainForm);
  MainForm->Show();
  // The first idle moment builds the windows; the supporter's first timer
  // tick shows the help window.
  TestInput::Idle();
  const THelpForm* help = MainForm->SetSup->HelpForm();
  const TTechForm* tech = MainForm->SetSup->TechForm();
  ASSERT_TRUE(help && tech);
  ASSERT_TRUE(WaitFor([&] { return help->Visible(); }, 5000));
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Anleitung zum Einstellprogramm"); }, 5000));
  ExpectFits(help->StartButton, 173);
  ExpectFits(tech->CloseButton, 73);
  XDisplay::Screenshot("german-help");
  // Enter presses Start: the walkthrough opens the "In 2" popup, pinned.
  ASSERT_TRUE(WaitFor([] { return XDisplay::ActiveWindowTitle() == "Anleitung zum Einstellprogramm"; }, 5000));
  XDisplay::PressKey("Return");
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("In 2"); }, 5000));
  const TPopupForm* popup = TBoardHighlightProbe(*MainForm->InHighlight).Popup();
  ASSERT_NE(popup, nullptr);
  for (const char* name : {"PreviousButton", "NextButton", "DoneButton"})
    ExpectFits(static_cast<const TButton*>(popup->FindComponent(name)), 58);
  // The picture for a look: once the help window has gone and the popup is active.
  WaitFor([] { return !XDisplay::WindowVisible("Anleitung zum Einstellprogramm"); }, 3000);
  WaitFor([] { return XDisplay::ActiveWindowTitle() == "In 2"; }, 3000);
  WaitFor([] { return false; }, 300);
  XDisplay::Screenshot("german-popup");
}

TEST(LanguageOnX, GermanCaptionsFitTheirButtons) {
  const TChildResult r = RunChildTest(
      {"LanguageOnXChild.DISABLED_GermanCaptionsFitTheirButtons",
       {{"LANGUAGE_ON_X_CHILD", "1"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}}});
  EXPECT_TRUE(r.Passed) << r.Output;
}

}  // namespace
