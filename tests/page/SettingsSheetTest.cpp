// The settings sheet of the board page: its text in every state the user can
// choose (through real clicks in the popups), the marked photograph, the PDF
// as a PDF reader sees it, and the File menu's three commands with their keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/SettingsSheet.h"
#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPageFixture.h"
#include "tests/fixtures/ChildTest.h"

namespace {

const TSheetStamp Stamp{"2026-12-17 09:30", "1.0"};

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> lines;
  std::istringstream in(Text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whitespace runs as one space: a PDF reader breaks long lines where the page
// did. Hyphens go too: the reader joins a word wrapped after its hyphen
// ("5-" / "volt") without it.
std::string OneSpaced(const std::string& Text) {
  std::string out;
  bool space = false;
  for (char c : Text) {
    if (c == '-') continue;
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// Standard output of a command line (the PDF tools); "" when it failed.
std::string CommandOutput(const std::string& Command) {
  std::string out;
  FILE* pipe = popen((Command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  return pclose(pipe) == 0 ? out : std::string();
}

// The page count pdfinfo reports; -1 when it reports none.
int PageCount(const std::string& PdfInfo) {
  for (const std::string& line : SplitLines(PdfInfo))
    if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
  return -1;
}

// A directory of its own for the files a test writes, removed afterwards.
class TScratchDir {
public:
  TScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sheet-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) FPath = pattern;
  }
  ~TScratchDir() {
    std::error_code ignored;
    if (!FPath.empty()) std::filesystem::remove_all(FPath, ignored);
  }
  std::string File(const std::string& Name) const { return FPath + "/" + Name; }

private:
  std::string FPath;
};

// The sheet of the board page as it starts, line by line, with the lines
// that change as the user chooses put in by name.
struct TChoiceLines {
  std::string V3Jumper;
  std::string V3Chosen;
  std::string Switches;
  std::string Position;
};

std::vector<std::string> ExpectedSheet(const TChoiceLines& Choice) {
  return {
      "QX-400A settings",
      "Made 2026-12-17 09:30 with Settings 1.0",
      "",
      "1. In 2 (setting, yellow circle)",
      "  This connector provides an alternate connection for the second isolated input.",
      "    IN2 jumper, open (fixed)",
      "2. 3.3 Volt Source (setting, yellow circle)",
      "  The board can take 3.3-volt power from the PCI/104 connector (PCI setting), or can create it from 5-volt "
      "power using an internal voltage regulator (INT setting).",
      "",
      "  A standard bus provides 3.3V, and taking it from there is preferred for reduced analog noise. However, a "
      "nonstandard bus may not provide 3.3V, and the INT setting allows the board to work on such a bus.",
      "    " + Choice.V3Jumper,
      "    " + Choice.V3Chosen,
      "3. Position In Stack (setting, yellow circle)",
      "  These switches select which PCI clock, IDSEL, and INT lines are routed to the board\u2019s PCI bus "
      "interface, based on its position in the stack. See the manual for details.",
      "    " + Choice.Switches,
      "    " + Choice.Position,
      "4. Temperature Calibration (calibration, red circle)",
      "  This potentiometer is used to calibrate the temperature sensor.",
      "5. Factory Programming (information, blue circle)",
      "  These pins are used at the factory to program the board's firmware. Do not connect signals to them.",
      "    VCC TDO TDI jumper, open (fixed)",
      "    TMS GND TCK jumper, open (fixed)",
  };
}

const TChoiceLines StartChoice{"INT 3.3V PCI jumper, right pair (3.3V and PCI)", "Chosen: Take 3.3V From PCI Bus",
                               "DIP switch, SEL2 on, SEL1 on", "Position: 1st"};

class SettingsSheetTest : public BoardPageFixture {
protected:
  SettingsSheetTest() : BoardPageFixture({TPoint{5, 1000}, true}) {}

  // Opens a circle's popup pinned, as a click on the circle does.
  void OpenPinned(TBoardHighlight* Circle, TRadioPanel* Panel) {
    TestInput::Click(TestInput::CenterOf(Circle));
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Panel->Showing(); }));
  }
  void ClickPosition(int Item) {
    const TRect r = Form->PosRadios->ButtonScreenRect(Item);
    TestInput::Click({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    TestInput::ProcessEvents();
  }
  std::vector<std::string> SheetNow() { return SplitLines(TSettingsSheet(*Form, Stamp).PlainText()); }
};

TEST_F(SettingsSheetTest, TextForEveryChoiceOfTheBoardPage) {
  EXPECT_EQ(SheetNow(), ExpectedSheet(StartChoice));

  struct TRow {
    const char* What;
    std::function<void()> Act;
    TChoiceLines Lines;
  };
  const std::string left = "INT 3.3V PCI jumper, left pair (INT and 3.3V)";
  const std::string right = StartChoice.V3Jumper;
  const std::string internal = "Chosen: Create 3.3V Internally";
  const std::string bus = StartChoice.V3Chosen;
  // Each row acts on the page as the rows before it left it.
  const TRow rows[] = {
      {"V3 jumper clicked: left pair",
       [&] {
         OpenPinned(Form->V3Highlight, Form->V3Panel);
         TestInput::Click(TestInput::CenterOf(Form->V3Jumper));
       },
       {left, internal, "DIP switch, SEL2 on, SEL1 on", "Position: 1st"}},
      {"V3 jumper clicked again: right pair",
       [&] { TestInput::Click(TestInput::CenterOf(Form->V3Jumper)); },
       {right, bus, "DIP switch, SEL2 on, SEL1 on", "Position: 1st"}},
      {"Create 3.3V Internally chosen",
       [&] { TestInput::Click(TestInput::CenterOf(Form->V3Radio0)); },
       {left, internal, "DIP switch, SEL2 on, SEL1 on", "Position: 1st"}},
      {"2nd position",
       [&] {
         OpenPinned(Form->PosHighlight, Form->PosPanel);
         ClickPosition(1);
       },
       {left, internal, "DIP switch, SEL2 off, SEL1 on", "Position: 2nd"}},
      {"3rd position", [&] { ClickPosition(2); }, {left, internal, "DIP switch, SEL2 on, SEL1 off", "Position: 3rd"}},
      {"4th position", [&] { ClickPosition(3); }, {left, internal, "DIP switch, SEL2 off, SEL1 off", "Position: 4th"}},
      {"1st position again",
       [&] { ClickPosition(0); },
       {left, internal, "DIP switch, SEL2 on, SEL1 on", "Position: 1st"}},
      {"Take 3.3V From PCI Bus chosen",
       [&] {
         OpenPinned(Form->V3Highlight, Form->V3Panel);
         TestInput::Click(TestInput::CenterOf(Form->V3Radio1));
       },
       StartChoice},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.What);
    row.Act();
    TestInput::ProcessEvents();
    EXPECT_EQ(SheetNow(), ExpectedSheet(row.Lines));
  }
}

TEST_F(SettingsSheetTest, ControlWordsAreTheScreenReaderNames) {
  // One source: the sheet says what the accessible name says, plus "(fixed)"
  // for a control the user cannot change.
  for (const TControl* control : {static_cast<TControl*>(Form->V3Jumper), static_cast<TControl*>(Form->PosDips),
                                  static_cast<TControl*>(Form->InJumper)}) {
    SCOPED_TRACE(control->Name());
    TAccessibleInfo info;
    ASSERT_TRUE(control->AccessibleInfo(info));
    EXPECT_EQ(SettingWords(*control), control->Enabled() ? info.Name : info.Name + " (fixed)");
  }
  EXPECT_EQ(SettingWords(*Form->Label3), "");    // a label holds no setting
  EXPECT_EQ(SettingWords(*Form->V3Radio0), "");  // an unchecked radio button says nothing
  Form->PosRadios->SetItemIndex(-1);
  EXPECT_EQ(SettingWords(*Form->PosRadios), "Position: none chosen");
  Form->V3Radio1->SetEnabled(false);
  EXPECT_EQ(SettingWords(*Form->V3Radio1), "Chosen: Take 3.3V From PCI Bus (fixed)");
}

TEST_F(SettingsSheetTest, PhotographMarksEveryCircleInItsColour) {
  const TSettingsSheet sheet(*Form, Stamp);
  const TBitmap& photo = sheet.MarkedPhoto();
  ASSERT_EQ(photo.Width(), 600);
  ASSERT_EQ(photo.Height(), 559);
  // The photograph alone, drawn the same way, for the pixels between marks.
  TBitmap plain(600, 559);
  plain.Canvas()->StretchDraw(Form->BoardImage1->PictureRect(), *Form->BoardImage1->Picture()->Graphic());

  struct TRow {
    TBoardHighlight* Circle;
    TColor Ring;
  };
  const TRow rows[] = {{Form->InHighlight, clYellow},
                       {Form->ProgHighlight, Form->ProgHighlight->RingColor()},
                       {Form->V3Highlight, clYellow},
                       {Form->CalHighlight, Form->CalHighlight->RingColor()},
                       {Form->PosHighlight, clYellow}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Circle->Name());
    const TRect r = row.Circle->BoundsRect();
    const int middle = (r.Left + r.Right) / 2;
    // The ring's outermost row at the circle's middle column, and the inside untouched.
    EXPECT_EQ(photo.Pixel(middle, r.Top), row.Ring);
    if (r.Bottom <= photo.Height()) {
      EXPECT_EQ(photo.Pixel(middle, r.Bottom - 1), row.Ring);
    }
    EXPECT_EQ(photo.Pixel(middle, (r.Top + r.Bottom) / 2), plain.Pixel(middle, (r.Top + r.Bottom) / 2));
    // The number's tag, in the same colour, at the upper left corner.
    const int tagX = std::max(0, r.Left - 8), tagY = std::max(0, r.Top - 8);
    EXPECT_EQ(photo.Pixel(tagX + 2, tagY + 2), row.Ring);
  }
  EXPECT_NE(Form->ProgHighlight->RingColor(), Form->CalHighlight->RingColor());
  EXPECT_EQ(photo.Pixel(300, 300), plain.Pixel(300, 300));  // no circle there
}

TEST_F(SettingsSheetTest, PdfIsOnePageWithThePhotographAndTheText) {
  // Kept in the build tree: the picture of a sheet in docs/settings-sheet.md is made from it.
  std::filesystem::create_directories(SHEET_OUTPUT_DIR);
  const std::string path = std::string(SHEET_OUTPUT_DIR) + "/settings-sheet.pdf";
  std::filesystem::remove(path);
  OpenPinned(Form->V3Highlight, Form->V3Panel);
  TestInput::Click(TestInput::CenterOf(Form->V3Jumper));
  OpenPinned(Form->PosHighlight, Form->PosPanel);
  ClickPosition(2);
  const TSettingsSheet sheet(*Form, Stamp);
  TDocumentOutput::WritePdf(sheet.Page(), path);

  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  ASSERT_NE(info, "") << "pdfinfo could not read " << path;
  EXPECT_EQ(PageCount(info), 1) << info;
  const char* paper = TDocumentOutput::LocalePaperSize() == TPaperSize::Letter ? "(letter)" : "(A4)";
  EXPECT_NE(info.find(paper), std::string::npos) << info;
  EXPECT_NE(info.find("QX-400A settings"), std::string::npos) << info;  // the document's title

  // The photograph at its own size: one image of 600 x 559.
  const std::vector<std::string> images = SplitLines(CommandOutput("pdfimages -list '" + path + "'"));
  ASSERT_EQ(images.size(), 3u) << "one image below the two header lines";
  std::istringstream row(images[2]);
  std::string page, num, type;
  int width = 0, height = 0;
  row >> page >> num >> type >> width >> height;
  EXPECT_EQ(width, 600);
  EXPECT_EQ(height, 559);

  // Every line of the sheet, in order, as the reader extracts it.
  const std::string text = OneSpaced(CommandOutput("pdftotext -enc UTF-8 '" + path + "' -"));
  size_t at = 0;
  for (const std::string& line : SplitLines(sheet.PlainText())) {
    const std::string words = OneSpaced(line);
    if (words.empty()) continue;
    const size_t found = text.find(words, at);
    EXPECT_NE(found, std::string::npos) << "missing or out of order: " << words << "\nin: " << text.substr(at);
    if (found != std::string::npos) at = found + words.size();
  }
  for (const char* words : {"INT 3.3V PCI jumper, left pair (INT and 3.3V)", "SEL2 on, SEL1 off", "Position: 3rd"})
    EXPECT_NE(text.find(words), std::string::npos) << words;
}

// The paper follows the locale: Letter for US measures, A4 elsewhere.
TEST(SettingsSheetPaper, FollowsTheLocale) {
  struct TRow {
    const char* Locale;
    const char* Paper;
  };
  for (const TRow& row : {TRow{"en_US.UTF-8", "(letter)"}, TRow{"de_DE.UTF-8", "(A4)"}, TRow{"en_GB.UTF-8", "(A4)"}}) {
    SCOPED_TRACE(row.Locale);
    const TScratchDir dir;
    const std::string path = dir.File("sheet.pdf");
    const TChildResult r = RunChildTest(
        {"SettingsSheetPaperChild.DISABLED_WritesOnePage", {{"LC_ALL", row.Locale}, {"SHEET_PDF", path}}, 60});
    ASSERT_TRUE(r.Passed) << r.Output;
    EXPECT_NE(CommandOutput("pdfinfo '" + path + "'").find(row.Paper), std::string::npos);
  }
}

TEST(SettingsSheetPaperChild, DISABLED_WritesOnePage) {
  TDocumentPage page;
  page.Title = "Paper";
  page.Lines.push_back({"One line", 0, false});
  TDocumentOutput::WritePdf(page, std::getenv("SHEET_PDF"));
}

// The File menu's commands, installed on the board page as the program does
// at start-up.
class SheetCommandsTest : public SettingsSheetTest {
protected:
  void SetUp() override {
    SettingsSheetTest::SetUp();
    Commands = TSheetCommands::Install(*Form, "9.8");
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Active(); }));
  }
  TSheetCommands* Commands = nullptr;
};

TEST_F(SheetCommandsTest, EntriesAboveExitWithTheirKeys) {
  const std::vector<std::string> expected = {"&Print Settings Sheet...", "&Save Settings Sheet as PDF...",
                                             "&Copy Settings", "-", "&Exit"};
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->File1), expected);
  // Installing again (a second start-up call) adds nothing.
  EXPECT_EQ(TSheetCommands::Install(*Form, "9.8"), Commands);
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->File1), expected);
  const auto* print = dynamic_cast<TMenuItem*>(Form->FindComponent(TSheetCommands::PrintEntryName));
  const auto* save = dynamic_cast<TMenuItem*>(Form->FindComponent(TSheetCommands::SaveEntryName));
  const auto* copy = dynamic_cast<TMenuItem*>(Form->FindComponent(TSheetCommands::CopyEntryName));
  ASSERT_TRUE(print && save && copy);
  EXPECT_EQ(print->ShortCut(), "Ctrl+P");
  EXPECT_EQ(save->ShortCut(), "Ctrl+S");
  EXPECT_EQ(copy->ShortCut(), "Ctrl+Shift+C");  // Ctrl+C stays with text boxes
}

TEST_F(SheetCommandsTest, CtrlPPrintsTheSheetThroughThePrintDialog) {
  const TScratchDir dir;
  std::vector<std::string> asked;
  bool accept = false;
  Commands->Output().SetPrintDialogHook([&](TPrintDialogRequest& Request) {
    asked.push_back(Request.DocumentName);
    Request.OutputFile = dir.File("printed.pdf");
    return accept;
  });
  TestInput::PressKey("Ctrl+P");  // cancelled: nothing printed
  ASSERT_EQ(asked, std::vector<std::string>{"QX-400A settings"});
  EXPECT_FALSE(std::filesystem::exists(dir.File("printed.pdf")));

  accept = true;
  TestInput::ChooseMenu(static_cast<TMenuItem*>(Form->FindComponent(TSheetCommands::PrintEntryName)));
  ASSERT_EQ(asked.size(), 2u);
  const std::string text = OneSpaced(CommandOutput("pdftotext -enc UTF-8 '" + dir.File("printed.pdf") + "' -"));
  for (const char* words : {"QX-400A settings", "with Settings 9.8", "Position: 1st"})
    EXPECT_NE(text.find(OneSpaced(words)), std::string::npos) << words << " not in: " << text;
}

TEST_F(SheetCommandsTest, CtrlSSavesThePdfWhereTheUserSays) {
  const TScratchDir dir;
  std::vector<TFileDialogRequest> asked;
  std::string answer;  // Cancel first
  Commands->Output().SetFileDialogHook([&](const TFileDialogRequest& Request) {
    asked.push_back(Request);
    return answer;
  });
  TestInput::PressKey("Ctrl+S");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Save Settings Sheet as PDF");
  EXPECT_EQ(asked[0].SuggestedPath, "QX-400A settings.pdf");
  EXPECT_EQ(Commands->LastSavedPath(), "");

  // A name without an extension gets ".pdf".
  answer = dir.File("card");
  TestInput::PressKey("Ctrl+S");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(Commands->LastSavedPath(), dir.File("card.pdf"));
  EXPECT_EQ(PageCount(CommandOutput("pdfinfo '" + dir.File("card.pdf") + "'")), 1);

  // A place that cannot be written: the standard report, and the program goes on.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  answer = dir.File("no-such-folder/card.pdf");
  TestInput::PressKey("Ctrl+S");
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_NE(Application->MessageBoxLog()[0].Text.find("no-such-folder"), std::string::npos);
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags & MB_ICONERROR, MB_ICONERROR);
  Application->SetMessageBoxHook(nullptr);
  EXPECT_EQ(Commands->LastSavedPath(), dir.File("card.pdf"));
}

TEST_F(SheetCommandsTest, CtrlShiftCCopiesTheSheetAsText) {
  TDocumentOutput::SetClipboardText("before");
  TestInput::PressKey("Ctrl+C");  // not ours
  EXPECT_EQ(TDocumentOutput::ClipboardText(), "before");
  OpenPinned(Form->PosHighlight, Form->PosPanel);
  ClickPosition(2);
  Form->Show();  // back to the main window, where the keys belong
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Active(); }));
  TestInput::PressKey("Ctrl+Shift+C");
  const std::vector<std::string> copied = SplitLines(TDocumentOutput::ClipboardText());
  ASSERT_GT(copied.size(), 3u);
  EXPECT_EQ(copied[0], "QX-400A settings");
  EXPECT_EQ(copied[1].rfind("Made ", 0), 0u);
  EXPECT_NE(copied[1].find(" with Settings 9.8"), std::string::npos);
  // Everything below the time stamp is the sheet of the page as it is now.
  std::vector<std::string> expected =
      ExpectedSheet({StartChoice.V3Jumper, StartChoice.V3Chosen, "DIP switch, SEL2 on, SEL1 off", "Position: 3rd"});
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(std::vector<std::string>(copied.begin() + 2, copied.end()), expected);
}

TEST_F(SettingsSheetTest, EntriesThePageAlreadyNamesAreUsed) {
  // A page whose File menu already holds a Copy Settings entry of its own.
  auto* own = new TMenuItem(Form);
  own->SetName(TSheetCommands::CopyEntryName);
  own->SetCaption("Copy the &Record");
  Form->File1->Insert(0, own);
  TSheetCommands::Install(*Form, "9.8");
  EXPECT_EQ(TestInput::ShownMenuEntries(Form->File1),
            (std::vector<std::string>{"Copy the &Record", "&Print Settings Sheet...", "&Save Settings Sheet as PDF...",
                                      "-", "&Exit"}));
  TDocumentOutput::SetClipboardText("before");
  TestInput::ChooseMenu(own);
  EXPECT_EQ(SplitLines(TDocumentOutput::ClipboardText()).at(0), "QX-400A settings");
}

}  // namespace
