#include "app/template.h"

#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "platform/core/Translate.h"
#include "platform/pagedata/PageFile.h"

#include <utility>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  const TResourceBytes* page = FindResource(BoardPageResource);
  if (!page)
    throw EPageError(
        WithValues(Translate("TMainForm", "Page error: the board page %1 is not embedded"), {BoardPageResource}));
  ReadPage(*this, std::string(page->begin(), page->end()));
  RequireUsedComponents();  // also for a page whose OnCreate is not FormCreate
}

TMainForm::TMainForm(TComponent* AOwner, TPageFile& Page) : TForm(AOwner) {
  ReadPage(*this, Page.Text(), Page);
  RequireUsedComponents();
}

// A page is data from outside: one without a component that the code below
// uses is refused here, not by a crash at the first idle moment or click.
void TMainForm::RequireUsedComponents() const {
  const std::pair<const char*, const TComponent*> used[] = {
      {"FactoryLabel", FactoryLabel}, {"SetSup", SetSup},       {"V3Jumper", V3Jumper}, {"V3Radio0", V3Radio0},
      {"V3Radio1", V3Radio1},         {"PosRadios", PosRadios}, {"PosDips", PosDips}};
  for (const auto& [name, component] : used)
    if (!component)
      throw EPageError(WithValues(
          Translate("TMainForm", "Page error: %1: the page has no %2, which the form's code uses"), {Name(), name}));
}

void TMainForm::FormCreate(TObject*) {
  RequireUsedComponents();
  // The supporter builds its header line and windows at the first idle moment.
  Application->OnIdle = TIdleEvent::Of(SetSup, &TSetupSupporter::ApplicationIdle, "ApplicationIdle");
  TFont* font = FactoryLabel->Font();
  font->SetSize(font->Size() * 2);
  font->SetColor(clRed);
  FactoryLabel->SetColor(clBlack);
}

void TMainForm::Exit2Click(TObject*) { Close(); }

namespace {
// A Help command shows its window, leaving one already showing where it is
// among the others; a window the user has minimised is restored (and so
// comes to the front, active), where plainly showing it would do nothing.
void ShowFromHelpCommand(TForm* Window) {
  if (!Window) return;
  if (Window->WindowState() == wsMinimized)
    Window->Show();
  else
    Window->SetVisible(true);
}
}  // namespace

// Before the first idle moment the supporter's windows do not exist yet; the
// command then does nothing (the help window shows by itself moments later).
void TMainForm::Howtousethisprogram1Click(TObject*) { ShowFromHelpCommand(SetSup->HelpForm()); }

void TMainForm::TechnicalSupport1Click(TObject*) { ShowFromHelpCommand(SetSup->TechForm()); }

// Left pair (INT-3.3V): the internal regulator; right pair (3.3V-PCI): the bus.
void TMainForm::V3RadioClick(TObject*) { V3Jumper->SetJumperState(V3Radio0->Checked() ? jsLeft : jsRight); }

// Checking a radio button runs V3RadioClick, which finds the jumper already
// in that state: setting an unchanged state fires nothing, so the loop ends.
void TMainForm::V3JumperClick(TObject*) {
  if (V3Jumper->JumperState() == jsLeft)
    V3Radio0->SetChecked(true);
  else
    V3Radio1->SetChecked(true);
}

// A set bit of the position index turns its switch off: 1st "11", 2nd "01", 3rd "10", 4th "00".
void TMainForm::PosRadiosClick(TObject*) {
  const int i = PosRadios->ItemIndex();
  std::string pattern;
  pattern += (i & 1) ? '0' : '1';
  pattern += (i & 2) ? '0' : '1';
  PosDips->SetBinaryValueStr(pattern);
}

void RegisterMainForm() {
  using F = TMainForm;
  TClassBuilder<F>("TMainForm", "TForm")
      .Method("FormCreate", &F::FormCreate)
      .Method("Exit2Click", &F::Exit2Click)
      .Method("Howtousethisprogram1Click", &F::Howtousethisprogram1Click)
      .Method("TechnicalSupport1Click", &F::TechnicalSupport1Click)
      .Method("V3RadioClick", &F::V3RadioClick)
      .Method("V3JumperClick", &F::V3JumperClick)
      .Method("PosRadiosClick", &F::PosRadiosClick)
      .Field("BoardImage1", &F::BoardImage1)
      .Field("InHighlight", &F::InHighlight)
      .Field("ProgHighlight", &F::ProgHighlight)
      .Field("V3Highlight", &F::V3Highlight)
      .Field("CalHighlight", &F::CalHighlight)
      .Field("PosHighlight", &F::PosHighlight)
      .Field("InPanel", &F::InPanel)
      .Field("Label1", &F::Label1)
      .Field("InJumper", &F::InJumper)
      .Field("V3Panel", &F::V3Panel)
      .Field("Label3", &F::Label3)
      .Field("V3Jumper", &F::V3Jumper)
      .Field("V3Radio0", &F::V3Radio0)
      .Field("V3Radio1", &F::V3Radio1)
      .Field("ProgPanel", &F::ProgPanel)
      .Field("Label2", &F::Label2)
      .Field("ThreeJumper1", &F::ThreeJumper1)
      .Field("Label4", &F::Label4)
      .Field("ThreeJumper2", &F::ThreeJumper2)
      .Field("FactoryLabel", &F::FactoryLabel)
      .Field("CalPanel", &F::CalPanel)
      .Field("PosPanel", &F::PosPanel)
      .Field("PosDips", &F::PosDips)
      .Field("Label5", &F::Label5)
      .Field("Label6", &F::Label6)
      .Field("PosRadios", &F::PosRadios)
      .Field("MainMenu1", &F::MainMenu1)
      .Field("File1", &F::File1)
      .Field("Exit2", &F::Exit2)
      .Field("Help1", &F::Help1)
      .Field("Howtousethisprogram1", &F::Howtousethisprogram1)
      .Field("TechnicalSupport1", &F::TechnicalSupport1)
      .Field("SetSup", &F::SetSup)
      .Register();
}
