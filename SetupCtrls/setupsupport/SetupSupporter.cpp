/*
 * Builds the header line and support windows on the main form at the first idle moment, then runs
 * everything timed from one timer on a hidden window. Two flags, FShowHelpPending and
 * FCalibrating, decide whether that timer runs, and UpdateTimer has to follow a change to either.
 * A tick goes through WndProc to TimerTick, which first shows the pending help window and on later
 * ticks runs a calibration pass. The windows belong to the main form, so the pointers to them are
 * cleared through Notification.
 */
#include "SetupCtrls/setupsupport/SetupSupporter.h"

#include "platform/core/Translate.h"

#include <cstdint>

#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/HelpText.h"
#include "SetupCtrls/setupsupport/PCIForm.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "driver/Driver.h"

namespace {
constexpr unsigned TimerId = 1;
constexpr unsigned TimerPeriodMs = 100;
constexpr unsigned WarningBoxFlags = MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND;
}  // namespace

TSetupSupporter::TSetupSupporter(TComponent* AOwner) : TComponent(AOwner) {
  FCalibrating = false;
  FShowHelpPending = false;
  // The handler captures this, so the hidden window must not outlive the object; the destructor
  // releases it.
  FWindowHandle = AllocateHWnd([this](TMessage& Message) { WndProc(Message); });
  FUseCardNameB = false;
  FMultiPort = false;
  FChannels = 8;
  FChangeButtons = true;
  FbSeries = true;
}

TSetupSupporter::~TSetupSupporter() {
  BeginDestroy();
  FCalibrating = false;
  FShowHelpPending = false;
  // Releasing the hidden window also ends its timer.
  KillTimer(FWindowHandle, TimerId);
  DeallocateHWnd(FWindowHandle);
  FWindowHandle = 0;
}

void TSetupSupporter::SetOnBeginCalib(const TNotifyEvent& Value) {
  FOnBeginCalib = Value;
  UpdateTimer();
}

void TSetupSupporter::ApplicationIdle(TObject*, bool&) {
  // Unhook first, so the set-up runs at most once even when it fails.
  Application->OnIdle.Clear();
  BuildWindows();
}

void TSetupSupporter::BuildWindows() {
  if (HasState(csDesigning)) return;
  TForm* mainForm = Application->MainForm();
  if (!mainForm) return;  // nothing to build the windows on

  BuildHeaderLabel(mainForm);
  BuildHelpForm(mainForm);
  BuildTechForm(mainForm);
  // With no handler to ask about cards, the card counts as found and the header shows the normal
  // settings caption.
  bool cardFound = true;
  if (OnGetCardString.Assigned()) {
    AddDisplayPCIEntry(mainForm);
    cardFound = BuildPCIForm(mainForm);
  } else {
    FPCIForm = nullptr;
  }
  // The caption has to wait until here, because whether a card was found is known only after
  // BuildPCIForm has asked the driver and the host.
  FHeaderLabel->SetCaption(HeaderCaption(CardName(), FbSeries, cardFound));

  // The help window is not shown from the idle handler: the flag makes the first timer tick show
  // it.
  FShowHelpPending = true;
  UpdateTimer();
}

// Asks the window to report its destruction to this component, which lets Notification clear the
// matching pointer.
void TSetupSupporter::Track(TComponent* Window) { Window->FreeNotification(this); }

void TSetupSupporter::BuildHeaderLabel(TForm* MainForm) {
  FHeaderLabel = new TLabel(MainForm);
  Track(FHeaderLabel);
  FHeaderLabel->SetName("HeaderLabel");
  FHeaderLabel->SetCaption("");  // naming gives it the name as caption; the caption comes last
  FHeaderLabel->SetParent(MainForm);
  FHeaderLabel->SetAlign(alTop);
  FHeaderLabel->SetAlignment(taCenter);
  FHeaderLabel->Font()->SetName("Tahoma");
  FHeaderLabel->Font()->SetSize(18);
  FHeaderLabel->Font()->SetStyle(fsBold);
  FHeaderLabel->Font()->SetColor(clBlack);
}

void TSetupSupporter::BuildHelpForm(TForm* MainForm) {
  FHelpForm = new THelpForm(MainForm);
  Track(FHelpForm);
  THelpTextInfo info;
  info.CompanyName = FCompanyName;
  info.CardName = CardName();
  info.Series = FbSeries;
  info.MultiPort = FMultiPort;
  // The same test decides in BuildWindows whether the menu entry and the window are made, so the
  // help text mentions them only in that case.
  info.ListsCards = OnGetCardString.Assigned();
  FHelpForm->Build(HelpRtfText(info));
}

void TSetupSupporter::BuildTechForm(TForm* MainForm) {
  FTechForm = new TTechForm(MainForm);
  Track(FTechForm);
  FTechForm->Build(SupportText(FCompanyName, FCallHow),
                   TNotifyEvent::Of(this, &TSetupSupporter::CloseButtonClick, "CloseButtonClick"));
}

// Puts the entry at the top of the first matching menu. With no main menu or no matching item,
// nothing is added and the set-up carries on.
void TSetupSupporter::AddDisplayPCIEntry(TForm* MainForm) {
  TMainMenu* menu = MainForm->Menu();
  if (!menu) return;
  TMenuItem* root = menu->Items();
  for (int i = 0; i < root->Count(); ++i) {
    TMenuItem* fileItem = root->Items(i);
    // Only the exact caption counts: case and ampersand included.
    if (fileItem->CaptionKey() != "&File") continue;
    auto* entry = new TMenuItem(fileItem);
    entry->SetName("DisplayPCI");
    entry->SetCaption(DisplayPCICaption(CardName()));
    entry->OnClick = TNotifyEvent::Of(this, &TSetupSupporter::ShowPCIForm, "ShowPCIForm");
    fileItem->Insert(0, entry);
    return;
  }
}

bool TSetupSupporter::BuildPCIForm(TForm* MainForm) {
  FPCIForm = new TPCIForm(MainForm);
  Track(FPCIForm);
  FPCIForm->Build(CardName(), TNotifyEvent::Of(this, &TSetupSupporter::CloseButtonClick, "CloseButtonClick"));

  Driver::LoadDriver();
  // A driver that did not load counts as zero cards, which leads to the "No Card Found" text
  // below.
  const std::int32_t count = Driver::DriverLoaded ? Driver::GetNumCards() : 0;
  bool found = false;
  TStrings* lines = FPCIForm->PCIMemo->Lines();
  if (count > 0) {
    lines->Clear();
    // A stack holds a handful of cards; a count beyond this bound is a driver
    // fault, and asking the host for two billion texts would hang the program.
    constexpr std::int32_t MaxListedCards = 256;
    // A count of 300 lists cards 0 to 255; a count of 3 lists 0 to 2.
    const std::int32_t listed = count < MaxListedCards ? count : MaxListedCards;
    for (std::int32_t card = 0; card < listed; ++card) {
      const std::string text = OnGetCardString(this, card);
      // An empty text leaves the card out and does not count as found: two cards that both give
      // empty texts still end in "No Card Found" and a false result.
      if (text.empty()) continue;
      lines->Add(text);
      found = true;
    }
  }
  if (!found) lines->SetText(Translate("TSetupSupporter", "No Card Found"));
  return found;
}

void TSetupSupporter::ShowPCIForm(TObject*) {
  if (FPCIForm) FPCIForm->Show();
}

// Serves the support and the installed-cards windows alike by hiding the parent of whichever
// control was clicked. The window is only hidden, not destroyed, so it can be shown again.
void TSetupSupporter::CloseButtonClick(TObject* Sender) {
  auto* control = dynamic_cast<TControl*>(Sender);
  if (control && control->Parent()) control->Parent()->SetVisible(false);
}

void TSetupSupporter::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FHeaderLabel) FHeaderLabel = nullptr;
  if (AComponent == FHelpForm) FHelpForm = nullptr;
  if (AComponent == FTechForm) FTechForm = nullptr;
  if (AComponent == FPCIForm) FPCIForm = nullptr;
}

void TSetupSupporter::WndProc(TMessage& Message) {
  if (Message.Msg != WM_TIMER) {
    Message.Result = DefWindowProc(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  // A tick that arrives while an earlier one is still running (inside the
  // nested loop of a message box or of the exception report) is dropped, so
  // passes never overlap.
  if (FInTick) return;
  // The flag is reset by a destructor, so it clears on every way out. The scope is declared
  // outside the try block so that it also spans the exception report.
  struct TickScope {
    bool& Flag;
    explicit TickScope(bool& F) : Flag(F) { Flag = true; }
    ~TickScope() { Flag = false; }
  } scope(FInTick);
  try {
    TimerTick();
  } catch (...) {
    Application->HandleException(this);
  }
}

// Stops any running timer first, so each call starts a fresh period, and starts one again only
// while help is pending or calibration is on.
void TSetupSupporter::UpdateTimer() {
  KillTimer(FWindowHandle, TimerId);
  if (FCalibrating || FShowHelpPending) {
    if (SetTimer(FWindowHandle, TimerId, TimerPeriodMs, nullptr) == 0)
      throw EOutOfResources(Translate("TSetupSupporter", "Not enough timers available"));
  }
}

void TSetupSupporter::TimerTick() {
  // Help goes first. If calibration is already on, this tick only shows the window, and
  // UpdateTimer keeps the timer going for the passes; otherwise the timer ends here.
  if (FShowHelpPending) {
    if (FHelpForm) FHelpForm->Show();
    FShowHelpPending = false;
    UpdateTimer();
    return;
  }
  CalibrationPass();
}

void TSetupSupporter::SetCalibrating(bool Value) {
  // Setting the same value again must not reach UpdateTimer, which would restart the current
  // period.
  if (Value == FCalibrating) return;
  FCalibrating = Value;
  UpdateTimer();
}

void TSetupSupporter::StopCalibration() {
  if (FChangeButtons) {
    for (const TCalibGroup& group : FCalibGroups) {
      // The variable is read now, so a button created after its group was registered is still
      // found.
      TControl* button = group.RunButton.Get();
      if (!button) continue;
      button->OnClick = OnStartButtonClick;
      button->SetCaption(Translate("TSetupSupporter", "Start"));
    }
  }
  SetCalibrating(false);
}

void TSetupSupporter::ShowChannel(std::uint8_t Channel, const std::string& Text) {
  const std::string line = WithValues(Translate("TSetupSupporter", "Channel %1\t%2"), {std::to_string(Channel), Text});
  for (const TCalibGroup& group : FCalibGroups) {
    TMemo* memo = group.TextControl.Get();
    // With 8 lines, channel 7 writes the last one and channel 8 is skipped.
    if (!memo || Channel >= memo->Lines()->Count()) continue;
    memo->Lines()->Put(Channel, line);
  }
}

int TSetupSupporter::AddCalibGroup(const TCalibGroup& Group) {
  // This asks only whether each variable was given; one that still holds nullptr is accepted and
  // looked up again at each use.
  if (!Group.TextControl.Assigned() || !Group.RunButton.Assigned() || !Group.HideControl.Assigned()) return -1;
  if (CalibGroupCount() >= MaxCalibGroups) return -1;
  FCalibGroups.push_back(Group);
  return CalibGroupCount() - 1;
}

// One pass: tell the host, hide the groups' controls, fetch and show a line for each channel, then
// judge the result. If at least one channel answered, the state is left alone and the timer brings
// the next pass.
void TSetupSupporter::CalibrationPass() {
  if (FOnBeginCalib.Assigned()) FOnBeginCalib(this);

  if (!OnGetCalibString.Assigned()) {
    // Calibration goes off before the box opens, so the timer is not left running behind it.
    // StopCalibration afterwards still resets the run buttons, though its own switch-off then
    // changes nothing.
    SetCalibrating(false);
    Application->MessageBox(
        Translate("TSetupSupporter", "Error: calibration begun, but OnGetCalibString isn't assigned."),
        Translate("TSetupSupporter", "OnGetCalibString Not Assigned"), WarningBoxFlags | MB_OK);
    StopCalibration();
    return;
  }

  for (const TCalibGroup& group : FCalibGroups)
    if (TControl* hide = group.HideControl.Get()) hide->SetVisible(false);

  // Starts as true and is passed to every channel's handler, so a single handler setting it false
  // is enough. With Channels at 0 no handler runs, and the pass counts as a total failure.
  bool itsAllBad = true;
  for (unsigned channel = 0; channel < FChannels; ++channel) {
    // The cast loses nothing: channel stays below FChannels, which is itself a byte.
    const auto ch = static_cast<std::uint8_t>(channel);
    const std::string text = OnGetCalibString(this, ch, itsAllBad);
    ShowChannel(ch, text);
  }

  if (itsAllBad) {
    // The timer stops while the box is open.
    SetCalibrating(false);
    // The second button, Cancel, is the default, so pressing Enter ends calibration.
    const int answer = Application->MessageBox(
        Translate("TSetupSupporter",
                  "Total A/D failure. The card may not be installed, or it may be installed at a different base "
                  "address."),
        Translate("TSetupSupporter", "Total A/D failure"), WarningBoxFlags | MB_RETRYCANCEL | MB_DEFBUTTON2);
    // Calibration was switched off above, so setting it true counts as a change and restarts the
    // timer; the next pass follows one period later. Any other answer restores the run buttons and
    // leaves calibration off.
    if (answer == IDRETRY)
      SetCalibrating(true);
    else
      StopCalibration();
  }
}
