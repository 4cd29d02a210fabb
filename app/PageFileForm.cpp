/*
 * Reads a page into a plain form, then hands the application's idle event to the first setup
 * supporter among its components, if any.
 */
#include "app/PageFileForm.h"

#include "SetupCtrls/setupsupport/SetupSupporter.h"
#include "platform/pagedata/PageFile.h"

TPageFileForm::TPageFileForm(TComponent* AOwner, TPageFile& Page) : TForm(AOwner) {
  ReadPage(*this, Page.Text(), Page);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* supporter = dynamic_cast<TSetupSupporter*>(Components(i))) {
      Application->OnIdle = TIdleEvent::Of(supporter, &TSetupSupporter::ApplicationIdle, "ApplicationIdle");
      break;
    }
}
