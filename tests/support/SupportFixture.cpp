/*
 * Keeps one main form for the whole test process and puts a supporter, a menu and an idle moment
 * on it on request. SetUp hooks the message boxes, so each request is stored in Boxes and then
 * answered by Answer. TearDown undoes this and empties the form. Tests that build several
 * supporters call both between rounds; Answer is then reset, while Boxes keeps its entries.
 */
#include "SupportFixture.h"

TForm* TestMainForm() {
  static TForm* form = nullptr;
  if (!form) {
    Application->CreateForm(form);
    form->SetName("MainForm");
    form->SetBounds(0, 0, 900, 700);
  }
  return form;
}

void SupportTest::SetUp() {
  TestMainForm();
  ASSERT_EQ(Application->MainForm(), TestMainForm());
  // The low four bits of the flags hold the button set.
  Answer = [](const TMessageBoxRequest& r) { return (r.Flags & 0xF) == MB_RETRYCANCEL ? IDCANCEL : IDOK; };
  Application->SetMessageBoxHook([this](const TMessageBoxRequest& r) {
    Boxes.push_back(r);
    return Answer(r);
  });
}

void SupportTest::TearDown() {
  SetTimerCreationFailsForTesting(false);
  Application->OnIdle.Clear();
  TForm* mainForm = TestMainForm();
  mainForm->SetMenu(nullptr);
  while (mainForm->ComponentCount() > 0) delete mainForm->Components(mainForm->ComponentCount() - 1);
  // The hook captures this fixture, so it must go before the fixture does.
  Application->SetMessageBoxHook({});
}

TSetupSupporter* SupportTest::MakeSupporter() {
  auto* supporter = new TSetupSupporter(TestMainForm());
  supporter->SetName("SetSup");
  supporter->SetCompanyName("TORVEX");
  supporter->SetCardNameA("QX-400A");
  supporter->SetCardNameB("QX-400B");
  supporter->SetCallHow("weekdays from 8 to 5 at 555-0100");
  return supporter;
}

void SupportTest::BuildByIdle(TSetupSupporter* Supporter) {
  Application->OnIdle = TIdleEvent::Of(Supporter, &TSetupSupporter::ApplicationIdle);
  TestInput::Idle();
}

TMainMenu* SupportTest::MakeMenu(const std::vector<std::string>& Captions) {
  TForm* mainForm = TestMainForm();
  auto* menu = new TMainMenu(mainForm);
  menu->SetName("MainMenu1");
  for (const std::string& caption : Captions) {
    auto* top = new TMenuItem(mainForm);
    top->SetCaption(caption);
    menu->Items()->Add(top);
    auto* exitItem = new TMenuItem(mainForm);
    exitItem->SetCaption("&Exit");
    top->Add(exitItem);
  }
  mainForm->SetMenu(menu);
  return menu;
}
