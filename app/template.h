#pragma once
// The main window and the board page: the components the page declares and
// the handlers that wire them together. The page itself is data
// (BoardPage.json, embedded), read by the constructor.
#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/settingcontrols/DipSwitch.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingcontrols/ThreeJumper.h"
#include "SetupCtrls/settingcontrols/TwoJumper.h"
#include "SetupCtrls/setupsupport/SetupSupporter.h"

class TPageFile;

class TMainForm : public TForm {
  T_CLASS(TMainForm, TForm)
  // Reads the embedded board page into the new form (FormCreate runs at its end).
  explicit TMainForm(TComponent* AOwner);
  // Reads a board page from a file instead (its pictures beside it).
  TMainForm(TComponent* AOwner, TPageFile& Page);

  // Published fields: filled by the page reader with the components of the same name.
  TBoardImage* BoardImage1 = nullptr;
  TBoardHighlight* InHighlight = nullptr;
  TBoardHighlight* ProgHighlight = nullptr;
  TBoardHighlight* V3Highlight = nullptr;
  TBoardHighlight* CalHighlight = nullptr;
  TBoardHighlight* PosHighlight = nullptr;
  TRadioPanel* InPanel = nullptr;
  TLabel* Label1 = nullptr;
  TTwoJumper* InJumper = nullptr;
  TRadioPanel* V3Panel = nullptr;
  TLabel* Label3 = nullptr;
  TThreeJumper* V3Jumper = nullptr;
  TRadioButton* V3Radio0 = nullptr;
  TRadioButton* V3Radio1 = nullptr;
  TRadioPanel* ProgPanel = nullptr;
  TLabel* Label2 = nullptr;
  TThreeJumper* ThreeJumper1 = nullptr;
  TLabel* Label4 = nullptr;
  TThreeJumper* ThreeJumper2 = nullptr;
  TLabel* FactoryLabel = nullptr;
  TRadioPanel* CalPanel = nullptr;
  TRadioPanel* PosPanel = nullptr;
  TDipSwitch* PosDips = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TRadioGroup* PosRadios = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* File1 = nullptr;
  TMenuItem* Exit2 = nullptr;
  TMenuItem* Help1 = nullptr;
  TMenuItem* Howtousethisprogram1 = nullptr;
  TMenuItem* TechnicalSupport1 = nullptr;
  TSetupSupporter* SetSup = nullptr;

  // Published handlers, bound by the page by name.
  void FormCreate(TObject* Sender);
  void Exit2Click(TObject* Sender);
  void Howtousethisprogram1Click(TObject* Sender);
  void TechnicalSupport1Click(TObject* Sender);
  void V3RadioClick(TObject* Sender);
  void V3JumperClick(TObject* Sender);
  void PosRadiosClick(TObject* Sender);

private:
  // Throws EPageError naming the first component of the form's code that the page lacks.
  void RequireUsedComponents() const;
};

extern TMainForm* MainForm;

// The name of the embedded page.
inline constexpr const char* BoardPageResource = "BoardPage.json";

// Makes TMainForm's handlers and fields known to the page reader.
void RegisterMainForm();
// Registers the embedded page and photograph (generated at build time).
void RegisterBoardResources();
