// The program in the user's language: each case runs the board page in a
// process of its own with the locale variables given, as the program is
// started from a terminal. German shows German words everywhere the program
// speaks, yet every lookup (menus by caption, linked circles, entry names)
// works on the English texts; C, and C with LANGUAGE set, stay English.
#include <gtest/gtest.h>

#include <locale.h>

#include <algorithm>

#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/settingcontrols/AccessibleText.h"
#include "SetupCtrls/settingssheet/SettingsSheet.h"
#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/HelpText.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "platform/application/Translations.h"
#include "platform/core/Translate.h"
#include "platform/pagedata/PageFile.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/CaptionFit.h"
#include "tests/fixtures/ChildTest.h"
#include "translations/RegisterTranslations.h"

namespace {

// What the user reads of the program, gathered from the running board page.
struct TShownWords {
  std::vector<std::string> Bar;      // top-level captions, in order
  std::vector<std::string> BarKeys;  // the captions lookups compare
  std::vector<std::string> Entries;  // "Top > entry caption (entry name)" of the circle menus
  std::vector<std::string> PopupButtons;
  std::string HelpCaption, HelpLabel, Start, TechCaption, Close, Header;
  std::string Sheet;
  std::string Copied;            // the sheet as File > Copy Settings puts it on the clipboard
  const TForm* Popup = nullptr;  // the "&In 2" popup, open
};

void ExpectFits(const TButton* Button) {
  EXPECT_GE(CaptionSpare(*Button), 0) << Button->Name() << " \"" << Button->Caption() << "\" in " << Button->Width()
                                      << " px";
}

// Starts the board page as the program does, lets it reach its first idle
// moment (help and support windows built) and opens the "&In 2" popup.
TShownWords RunBoardPage() {
  TShownWords shown;
  RegisterBoardPageOnce();
  Application->CreateForm(MainForm);
  MainForm->Show();
  TestInput::Idle();
  // Bounded generously: a new process paints its first picture on a busy machine too.
  EXPECT_TRUE(TestInput::WaitUntil([] { return MainForm->MainMenu1->Items()->Count() == 5; }, 15000));
  TMenuItem* bar = MainForm->MainMenu1->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* top = bar->Items(i);
    shown.Bar.push_back(top->Caption());
    shown.BarKeys.push_back(top->CaptionKey() + " (" + top->Name() + ")");
    if (top->CaptionKey() == "&File" || top->CaptionKey() == "&Help") continue;
    for (int j = 0; j < top->Count(); ++j)
      shown.Entries.push_back(top->CaptionKey() + " > " + top->Items(j)->Caption() + " (" + top->Items(j)->Name() +
                              ")");
  }
  auto* entry = dynamic_cast<TMenuItem*>(MainForm->FindComponent("In21"));
  EXPECT_NE(entry, nullptr);
  if (entry) entry->Click();
  const TPopupForm* popup = TBoardHighlightProbe(*MainForm->InHighlight).Popup();
  EXPECT_NE(popup, nullptr);
  shown.Popup = popup;
  if (popup)
    for (const char* name : {"PreviousButton", "NextButton", "DoneButton"}) {
      const auto* button = static_cast<const TButton*>(popup->FindComponent(name));
      shown.PopupButtons.push_back(button->Caption());
      ExpectFits(button);
    }
  const THelpForm* help = MainForm->SetSup->HelpForm();
  const TTechForm* tech = MainForm->SetSup->TechForm();
  EXPECT_TRUE(help && tech);
  if (help && tech) {
    shown.HelpCaption = help->Caption();
    shown.HelpLabel = help->HelpLabel->Caption();
    shown.Start = help->StartButton->Caption();
    shown.TechCaption = tech->Caption();
    shown.Close = tech->CloseButton->Caption();
    ExpectFits(help->StartButton);
    ExpectFits(tech->CloseButton);
  }
  shown.Header = HeaderCaption("QX-400A", true, true);
  shown.Sheet = TSettingsSheet(*MainForm, {"NOW", "9.8", ""}).PlainText();
  TSheetCommands::Install(*MainForm, "9.8");
  if (auto* copy = dynamic_cast<TMenuItem*>(MainForm->FindComponent(TSheetCommands::CopyEntryName))) copy->Click();
  shown.Copied = TDocumentOutput::ClipboardText();
  return shown;
}

const std::vector<std::string> kBarKeys = {"&File (File1)", "&Settings (Settings1)", "&Calibration (Calibration1)",
                                           "&Options (Options1)", "&Help (Help1)"};
const std::vector<std::string> kEntries = {"&Settings > &In 2 (In21)", "&Settings > &3.3 Volt Source (VoltSource1)",
                                           "&Settings > &Position In Stack (PositionInStack1)",
                                           "&Calibration > Temperature &Calibration (TemperatureCalibration1)",
                                           "&Options > Factory &Programming (FactoryProgramming1)"};

bool Contains(const std::string& Text, const std::string& Part) { return Text.find(Part) != std::string::npos; }

// What reading a page file that is not there says: our words around the system's.
std::string MissingPageMessage() {
  try {
    TPageFile page("/nonexistent-folder/page.json");
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The toolkit's own dialog buttons, as a message box shows them.
std::string ToolkitButtons() {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return (box.button(QMessageBox::Yes)->text() + "|" + box.button(QMessageBox::No)->text() + "|" +
          box.button(QMessageBox::Cancel)->text())
      .toStdString();
}

// What the print dialog would be titled, asked through File > Print as the
// user asks it (the hook stands in for the dialog and cancels).
std::string PrintDialogTitle() {
  TSheetCommands* commands = TSheetCommands::Install(*MainForm, "9.8");
  std::string title;
  commands->Output().SetPrintDialogHook([&title](TPrintDialogRequest& Request) {
    title = Request.Title;
    return false;
  });
  if (auto* print = dynamic_cast<TMenuItem*>(MainForm->FindComponent(TSheetCommands::PrintEntryName))) print->Click();
  commands->Output().SetPrintDialogHook({});
  return title;
}

// What saving the sheet as a PDF into a folder that is not there says.
std::string PdfFailureMessage() {
  try {
    TDocumentOutput::WritePdf(TSettingsSheet(*MainForm, {"NOW", "9.8", ""}).Page(), "/nonexistent-folder/sheet.pdf");
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Every action of the painted controls in the main window and the open popup,
// as assistive technology offers them: the name it matches stays the
// toolkit's standard one; the name and description it shows are the
// toolkit's own for its push buttons and check boxes, in the same language.
// Returns the labels seen, for the caller to check the language.
std::vector<std::string> ExpectActionsAsTheToolkitsOwn(const TForm* Popup) {
  const TestAccessibility::TToolkitActions press = TestAccessibility::ToolkitButtonActions(false);
  const TestAccessibility::TToolkitActions toggle = TestAccessibility::ToolkitButtonActions(true);
  std::vector<std::string> labels;
  const TAccessibleNode main = TestAccessibility::Tree(MainForm);
  const TAccessibleNode popup = TestAccessibility::Tree(Popup);
  const auto withActions = [](const TAccessibleNode& Node) { return !Node.Actions.empty(); };
  std::vector<const TAccessibleNode*> nodes = main.AllWhere(withActions);
  for (const TAccessibleNode* node : popup.AllWhere(withActions)) nodes.push_back(node);
  for (const TAccessibleNode* node : nodes) {
    SCOPED_TRACE(node->Role + " " + node->Name);
    EXPECT_EQ(node->ActionLabels.size(), node->Actions.size());
    EXPECT_EQ(node->ActionDescriptions.size(), node->Actions.size());
    for (std::size_t i = 0;
         i < node->Actions.size() && i < node->ActionLabels.size() && i < node->ActionDescriptions.size(); ++i) {
      if (node->Actions[i] != "Press" && node->Actions[i] != "Toggle") continue;
      const TestAccessibility::TToolkitActions& own = node->Actions[i] == "Press" ? press : toggle;
      EXPECT_EQ(node->ActionLabels[i], own.Labels.at(0)) << node->Actions[i];
      EXPECT_EQ(node->ActionDescriptions[i], own.Descriptions.at(0)) << node->Actions[i];
      labels.push_back(node->Actions[i] + "=" + node->ActionLabels[i] + ": " + node->ActionDescriptions[i]);
    }
  }
  return labels;
}

bool HasLabel(const std::vector<std::string>& Labels, const std::string& Label) {
  return std::find(Labels.begin(), Labels.end(), Label) != Labels.end();
}

// --- Child processes --------------------------------------------------------

TEST(LanguageChild, DISABLED_GermanWordsOverEnglishKeys) {
  if (!std::getenv("LANGUAGE_CHILD")) GTEST_SKIP();
  RegisterTranslations();
  ASSERT_EQ(InstallTranslations(), "de");
  const TShownWords shown = RunBoardPage();
  // The page's own menus keep the page's words; the circles' menus are German,
  // in the order Settings, Calibration, Options before the page's Help.
  EXPECT_EQ(shown.Bar, (std::vector<std::string>{"&File", "&Einstellungen", "&Kalibrierung", "&Optionen", "&Help"}));
  EXPECT_EQ(shown.BarKeys, kBarKeys);
  EXPECT_EQ(shown.Entries, kEntries);
  EXPECT_EQ(shown.PopupButtons, (std::vector<std::string>{"Zurück", "Weiter", "Fertig"}));
  EXPECT_EQ(shown.HelpCaption, "Anleitung zum Einstellprogramm");
  EXPECT_EQ(shown.HelpLabel, "So benutzen Sie dieses Programm");
  EXPECT_EQ(shown.Start, "Start");
  EXPECT_EQ(shown.TechCaption, "Technischer Support");
  EXPECT_EQ(shown.Close, "Schließen");
  EXPECT_EQ(shown.Header, "Einstellprogramm für die Serie QX-400A");
  EXPECT_TRUE(Contains(shown.Sheet, "Erstellt am NOW mit Settings 9.8")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "Seite: eingebaute Seite")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "Gewählt: ")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "DIP-Schalter, ")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "(Einstellung, gelber Kreis)")) << shown.Sheet;
  EXPECT_FALSE(Contains(shown.Sheet, "Chosen")) << shown.Sheet;
  // The time as German writes it: day.month.year hours:minutes.
  EXPECT_TRUE(std::regex_search(shown.Copied, std::regex("\\nErstellt am [0-3][0-9]\\.[01][0-9]\\.20[0-9]{2} "
                                                         "[0-2][0-9]:[0-5][0-9] ")))
      << shown.Copied;
  EXPECT_EQ(ToolkitButtons(), "&Ja|&Nein|Abbrechen");
  EXPECT_EQ(PrintDialogTitle(), "Einstellungsblatt drucken");
  const std::vector<std::string> actions = ExpectActionsAsTheToolkitsOwn(shown.Popup);
  EXPECT_TRUE(HasLabel(actions, "Press=Drücken: Aktion auslösen")) << ::testing::PrintToString(actions);
  EXPECT_TRUE(HasLabel(actions, "Toggle=Umschalten: Schaltet den Zustand um")) << ::testing::PrintToString(actions);
  // A German help text is escaped for RTF like any inserted value.
  const std::string rtf = HelpRtfText({"A{B}", "QX-400A", true, true, true});
  EXPECT_TRUE(Contains(rtf, "{\\cf1\\fs24\\b Gelbe Kreise}")) << rtf;
  EXPECT_TRUE(Contains(rtf, "{\\b A\\{B\\} Einstellprogramm")) << rtf;
  EXPECT_TRUE(Contains(rtf, "{\\fs32\\b Hinweis:} ")) << rtf;
  // The system's words in the program's language, where the C library runs
  // in a German locale (LANG's locale may not be installed).
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages && std::string(messages).rfind("de_DE", 0) == 0) {
    EXPECT_EQ(SystemErrorText(ENOENT), "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(MissingPageMessage(),
              "Seitenfehler: \"/nonexistent-folder/page.json\": Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(PdfFailureMessage(),
              "„/nonexistent-folder/sheet.pdf“ kann nicht geschrieben werden: Datei oder Verzeichnis nicht gefunden");
  }
}

TEST(LanguageChild, DISABLED_EnglishAsWritten) {
  if (!std::getenv("LANGUAGE_CHILD")) GTEST_SKIP();
  RegisterTranslations();
  ASSERT_EQ(InstallTranslations(), "");
  const TShownWords shown = RunBoardPage();
  EXPECT_EQ(shown.Bar, (std::vector<std::string>{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
  EXPECT_EQ(shown.BarKeys, kBarKeys);
  EXPECT_EQ(shown.Entries, kEntries);
  EXPECT_EQ(shown.PopupButtons, (std::vector<std::string>{"Previous", "Next", "Done"}));
  EXPECT_EQ(shown.HelpCaption, "Instructions for Settings utility");
  EXPECT_EQ(shown.HelpLabel, "How to use this program");
  EXPECT_EQ(shown.Start, "Start");
  EXPECT_EQ(shown.TechCaption, "Technical Support");
  EXPECT_EQ(shown.Close, "Close");
  EXPECT_EQ(shown.Header, "QX-400A Series Settings Program");
  EXPECT_TRUE(Contains(shown.Sheet, "Made NOW with Settings 9.8")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "Page: built-in page")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "DIP switch, ")) << shown.Sheet;
  EXPECT_TRUE(Contains(shown.Sheet, "(setting, yellow circle)")) << shown.Sheet;
  EXPECT_TRUE(
      std::regex_search(shown.Copied, std::regex("\\nMade 20[0-9]{2}-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9] ")))
      << shown.Copied;
  EXPECT_EQ(ToolkitButtons(), "&Yes|&No|Cancel");
  EXPECT_EQ(PrintDialogTitle(), "Print Settings Sheet");
  const std::vector<std::string> actions = ExpectActionsAsTheToolkitsOwn(shown.Popup);
  EXPECT_TRUE(HasLabel(actions, "Press=Press: Triggers the action")) << ::testing::PrintToString(actions);
  EXPECT_TRUE(HasLabel(actions, "Toggle=Toggle: Toggles the state")) << ::testing::PrintToString(actions);
  // Ours in English, so the system's too, whatever language its catalogue has.
  EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(MissingPageMessage(), "Page error: \"/nonexistent-folder/page.json\": No such file or directory");
  EXPECT_EQ(PdfFailureMessage(), "cannot write \"/nonexistent-folder/sheet.pdf\": No such file or directory");
}

// The locale variables of one case; the others are emptied, which the C
// library and the toolkit both read as unset.
std::map<std::string, std::string> Locale(const std::string& Lang, const std::string& Language,
                                          const std::string& LcMessages = "") {
  return {{"LANGUAGE_CHILD", "1"}, {"LANG", Lang}, {"LANGUAGE", Language}, {"LC_ALL", ""}, {"LC_MESSAGES", LcMessages}};
}

TEST(Language, GermanLocaleShowsGermanOverEnglishKeys) {
  const TChildResult r = RunChildTest({"LanguageChild.DISABLED_GermanWordsOverEnglishKeys", Locale("de_DE.UTF-8", "")});
  EXPECT_TRUE(r.Passed) << r.Output;
}

TEST(Language, GermanFromLanguageListOverAnEnglishLocale) {
  const TChildResult r =
      RunChildTest({"LanguageChild.DISABLED_GermanWordsOverEnglishKeys", Locale("en_US.UTF-8", "de:en")});
  EXPECT_TRUE(r.Passed) << r.Output;
}

TEST(Language, CAndEnglishLocalesStayEnglish) {
  struct TCase {
    std::string Lang, Language, LcMessages;
  };
  const TCase cases[] = {
      {"C", "", ""},
      {"C", "de", ""},             // LANGUAGE does not count under C
      {"de_DE.UTF-8", "de", "C"},  // nor under a C messages category
      {"C.UTF-8", "de_DE", ""},
      {"en_US.UTF-8", "", ""},
      {"de_DE.UTF-8", "en:de", ""},  // English first
      {"de_DE.UTF-8", "fr", ""},     // no catalogue of French: ours and the system's English
  };
  for (const TCase& c : cases) {
    const TChildResult r =
        RunChildTest({"LanguageChild.DISABLED_EnglishAsWritten", Locale(c.Lang, c.Language, c.LcMessages)});
    EXPECT_TRUE(r.Passed) << "LANG=" << c.Lang << " LANGUAGE=" << c.Language << " LC_MESSAGES=" << c.LcMessages << "\n"
                          << r.Output;
  }
}

}  // namespace
