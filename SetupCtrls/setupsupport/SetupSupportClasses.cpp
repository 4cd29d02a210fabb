// Published properties of the setup supporter, in declaration order.
#include "SetupCtrls/setupsupport/SetupSupportClasses.h"

#include "SetupCtrls/setupsupport/SetupSupporter.h"

// Binds the published names of the setup supporter to its accessors and event members in one
// builder chain, which Register closes. OnBeginCalib is bound through its getter and setter
// because SetOnBeginCalib also calls UpdateTimer; the other four events are bound straight to
// public members, so setting them runs no further code. The quoted names are separate from the C++
// identifiers, so renaming a member does not change them.
void RegisterSetupSupportClasses() {
  using S = TSetupSupporter;
  TClassBuilder<S>("TSetupSupporter", "TComponent")
      .Creatable()
      .String("CompanyName", &S::CompanyName, &S::SetCompanyName)
      .ShownText()
      .String("CardNameA", &S::CardNameA, &S::SetCardNameA)
      .ShownText()
      .String("CardNameB", &S::CardNameB, &S::SetCardNameB)
      .ShownText()
      .Bool("UseCardNameB", &S::UseCardNameB, &S::SetUseCardNameB)
      .String("CallHow", &S::CallHow, &S::SetCallHow)
      .ShownText()
      .Bool("MultiPort", &S::MultiPort, &S::SetMultiPort)
      .Int("Channels", &S::Channels, &S::SetChannels)
      .Bool("ChangeButtons", &S::ChangeButtons, &S::SetChangeButtons)
      .Bool("bSeries", &S::bSeries, &S::SetbSeries)
      .EventProp("OnBeginCalib", &S::OnBeginCalib, &S::SetOnBeginCalib)
      .Event("OnGetCardString", &S::OnGetCardString, "TPCIEvent")
      .Event("OnGetCalibString", &S::OnGetCalibString, "TCalibEvent")
      .Event("OnStopButtonClick", &S::OnStopButtonClick)
      .Event("OnStartButtonClick", &S::OnStartButtonClick)
      .Register();
}
