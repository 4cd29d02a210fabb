#pragma once
// The non-visual support component of a setup form: the header line naming the
// card, the help, technical-support and installed-cards windows (built once, at
// the first idle moment), and a 100 ms timer on a hidden window that shows the
// help window shortly after start-up and drives the calibration passes.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class THelpForm;
class TTechForm;
class TPCIForm;

// Asks the host for the text of installed card CardIndex (counted from 0).
using TPCIEvent = TEvent<std::string(TObject* Sender, int CardIndex)>;
// Asks the host for the line of calibration channel Channel (counted from 0);
// a handler whose channel answered sets ItsAllBad False. ItsAllBad is one
// variable shared by every channel of a pass and True when the pass begins.
using TCalibEvent = TEvent<std::string(TObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

// A reference to a variable that holds a control (or nullptr). The variable is
// read each time the control is needed, so a group can be registered before
// its controls exist. Accepts a variable of any class derived from T.
template <class T> class TControlVar {
public:
  TControlVar() = default;
  TControlVar(std::nullptr_t) {}
  template <class D, class = std::enable_if_t<std::is_base_of_v<T, D>>> TControlVar(D* const* Variable) {
    if (Variable) FRead = [Variable]() -> T* { return *Variable; };
  }
  // True when a variable is referred to (it may still hold nullptr).
  bool Assigned() const { return static_cast<bool>(FRead); }
  // The control the variable holds now; nullptr when none.
  T* Get() const { return FRead ? FRead() : nullptr; }

private:
  std::function<T*()> FRead;
};

// One calibration group: where a pass writes its channel lines, the button that
// becomes a "Start" button when calibration stops, and a control hidden at the
// start of every pass.
struct TCalibGroup {
  TControlVar<TMemo> TextControl;   // line Channel of its Lines receives that channel's line
  TControlVar<TControl> RunButton;  // any control with OnClick and a caption
  TControlVar<TControl> HideControl;
};

class TSetupSupporter : public TComponent {
  T_CLASS(TSetupSupporter, TComponent)
  explicit TSetupSupporter(TComponent* AOwner);
  ~TSetupSupporter() override;

  // Published properties, in the order a page stores them.
  const std::string& CompanyName() const { return FCompanyName; }
  void SetCompanyName(const std::string& Value) { FCompanyName = Value; }
  const std::string& CardNameA() const { return FCardNameA; }
  void SetCardNameA(const std::string& Value) { FCardNameA = Value; }
  const std::string& CardNameB() const { return FCardNameB; }
  void SetCardNameB(const std::string& Value) { FCardNameB = Value; }
  bool UseCardNameB() const { return FUseCardNameB; }
  void SetUseCardNameB(bool Value) { FUseCardNameB = Value; }
  const std::string& CallHow() const { return FCallHow; }
  void SetCallHow(const std::string& Value) { FCallHow = Value; }
  bool MultiPort() const { return FMultiPort; }
  void SetMultiPort(bool Value) { FMultiPort = Value; }
  std::uint8_t Channels() const { return FChannels; }
  void SetChannels(std::uint8_t Value) { FChannels = Value; }
  bool ChangeButtons() const { return FChangeButtons; }
  void SetChangeButtons(bool Value) { FChangeButtons = Value; }
  bool bSeries() const { return FbSeries; }
  void SetbSeries(bool Value) { FbSeries = Value; }
  // Fired at the start of every calibration pass. Assigning it restarts a
  // running timer's period; it starts no timer.
  const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
  void SetOnBeginCalib(const TNotifyEvent& Value);
  // Assigned: the installed-cards window, its "&File" entry and the help
  // text's cards sentence exist.
  TPCIEvent OnGetCardString;
  TCalibEvent OnGetCalibString;
  // Stored and loaded with the page; the component never fires it.
  TNotifyEvent OnStopButtonClick;
  // Given to the groups' run buttons when calibration stops.
  TNotifyEvent OnStartButtonClick;

  // CardNameB when UseCardNameB, else CardNameA.
  const std::string& CardName() const { return FUseCardNameB ? FCardNameB : FCardNameA; }

  // An idle handler for Application->OnIdle: unhooks itself, then builds the
  // header line and the windows once. Done is left as it came.
  void ApplicationIdle(TObject* Sender, bool& Done);

  // The windows built at the first idle moment (nullptr before, and the
  // installed-cards window stays nullptr when OnGetCardString is unassigned).
  // They belong to the application's main form.
  THelpForm* HelpForm() const { return FHelpForm; }
  TTechForm* TechForm() const { return FTechForm; }
  TPCIForm* PCIForm() const { return FPCIForm; }
  TLabel* HeaderLabel() const { return FHeaderLabel; }

  // Calibration: True starts a pass every 100 ms (the first about 100 ms later).
  bool Calibrating() const { return FCalibrating; }
  void SetCalibrating(bool Value);
  // With ChangeButtons, every group's run button becomes a "Start" button wired
  // to OnStartButtonClick; then calibration goes off.
  void StopCalibration();
  // Writes "Channel <n>\t<Text>" over line Channel of every group's text
  // control. A group whose variable holds no control, or whose list has no
  // line Channel, is skipped silently: the host gives each group's text
  // control one line per channel (Channels lines at least) before calibration
  // starts; lines are replaced, never added.
  void ShowChannel(std::uint8_t Channel, const std::string& Text);
  // Registers a group; returns its index. Refuses (returns -1, adds nothing) a
  // group with any of its three variables missing, and a 257th group.
  int AddCalibGroup(const TCalibGroup& Group);
  int CalibGroupCount() const { return static_cast<int>(FCalibGroups.size()); }
  static constexpr int MaxCalibGroups = 256;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void BuildWindows();
  void BuildHeaderLabel(TForm* MainForm);
  void BuildHelpForm(TForm* MainForm);
  void BuildTechForm(TForm* MainForm);
  void AddDisplayPCIEntry(TForm* MainForm);
  // Builds the installed-cards window and fills its list; true when a card was found.
  bool BuildPCIForm(TForm* MainForm);
  void WndProc(TMessage& Message);
  void UpdateTimer();
  void TimerTick();
  void CalibrationPass();
  void ShowPCIForm(TObject* Sender);
  void CloseButtonClick(TObject* Sender);
  void Track(TComponent* Window);

  std::string FCompanyName;
  std::string FCardNameA;
  std::string FCardNameB;
  bool FUseCardNameB = false;
  std::string FCallHow;
  bool FMultiPort = false;
  std::uint8_t FChannels = 8;
  bool FChangeButtons = true;
  bool FbSeries = true;
  TNotifyEvent FOnBeginCalib;

  bool FShowHelpPending = false;
  bool FCalibrating = false;
  // Set while a tick is handled, including the report of its exception, whose
  // box runs a nested event loop: ticks arriving meanwhile are dropped.
  bool FInTick = false;
  HWND FWindowHandle = 0;
  TLabel* FHeaderLabel = nullptr;
  THelpForm* FHelpForm = nullptr;
  TTechForm* FTechForm = nullptr;
  TPCIForm* FPCIForm = nullptr;
  std::vector<TCalibGroup> FCalibGroups;
};
