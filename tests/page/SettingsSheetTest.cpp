// The settings sheet of the board page: its text in every state the user can
// choose (through real clicks in the popups), the marked photograph, the PDF
// as a PDF reader sees it, and the File menu's three commands with their keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SetupCtrls/settingssheet/PanelDrawing.h"
#include "SetupCtrls/settingssheet/SettingsSheet.h"
#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPageFixture.h"
#include "tests/fixtures/ChildTest.h"

namespace {

const TSheetStamp Stamp{"2026-12-17 09:30 CET (UTC+01:00)", "1.0", ""};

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

// A PPM picture (P6) that pdfimages wrote, as a bitmap; empty when unreadable.
std::unique_ptr<TBitmap> ReadPpm(const std::string& Path) {
  auto picture = std::make_unique<TBitmap>();
  FILE* file = std::fopen(Path.c_str(), "rb");
  if (!file) return picture;
  int w = 0, h = 0, top = 0;
  if (std::fscanf(file, "P6 %d %d %d", &w, &h, &top) == 3 && top == 255 && std::fgetc(file) != EOF) {
    std::vector<unsigned char> bytes(static_cast<size_t>(w) * h * 3);
    if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
      picture->SetSize(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const unsigned char* p = &bytes[(static_cast<size_t>(y) * w + x) * 3];
          picture->SetPixel(x, y, static_cast<TColor>(p[0] | p[1] << 8 | p[2] << 16));
        }
    }
  }
  std::fclose(file);
  return picture;
}

// The pictures of a PDF in the order of the file, as pdfimages extracts them.
std::vector<std::unique_ptr<TBitmap>> PdfPictures(const std::string& Pdf, const std::string& Prefix) {
  std::vector<std::unique_ptr<TBitmap>> pictures;
  if (CommandOutput("pdfimages '" + Pdf + "' '" + Prefix + "' && echo done") != "done\n") return pictures;
  for (int i = 0;; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "-%03d.ppm", i);
    if (!std::filesystem::exists(Prefix + name)) break;
    pictures.push_back(ReadPpm(Prefix + name));
  }
  return pictures;
}

// The differing pixels of two pictures ("" when they are the same).
std::string Difference(const TBitmap& A, const TBitmap& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height())
    return std::to_string(A.Width()) + "x" + std::to_string(A.Height()) + " against " + std::to_string(B.Width()) +
           "x" + std::to_string(B.Height());
  int differ = 0;
  for (int y = 0; y < A.Height(); ++y)
    for (int x = 0; x < A.Width(); ++x) differ += A.Pixel(x, y) != B.Pixel(x, y);
  return differ ? std::to_string(differ) + " pixels differ" : std::string();
}

// The differing pixels of a picture and Part of another one.
std::string Difference(const TBitmap& A, const TBitmap& Whole, const TRect& Part) {
  TBitmap part(Part.Width(), Part.Height());
  for (int y = 0; y < Part.Height(); ++y)
    for (int x = 0; x < Part.Width(); ++x) part.SetPixel(x, y, Whole.Pixel(Part.Left + x, Part.Top + y));
  return Difference(A, part);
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
      "Made 2026-12-17 09:30 CET (UTC+01:00) with Settings 1.0",
      "Page: built-in page",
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

// The sheet draws each panel's controls as its popup shows them, from the
// state its words name: each control's picture in the PDF is, pixel for
// pixel, the one the panel paints (and the open popup shows) at that moment,
// and the 3.3-volt jumper's is the picture of a jumper on the pair its words
// name. Through real clicks in the popups, as the user would.
TEST_F(SettingsSheetTest, PdfDrawsEachControlAsThePopupShowsIt) {
  const TScratchDir dir;
  // The panels in the sheet's order, and in each the controls that draw a
  // picture of their own.
  const std::vector<TRadioPanel*> panels = {Form->InPanel, Form->V3Panel, Form->PosPanel, Form->CalPanel,
                                            Form->ProgPanel};
  struct TRow {
    const char* What;
    std::function<void()> Act;
    TJumperState V3;   // where the words put the cap
    const char* Dips;  // and the switches: SEL2, SEL1
  };
  const TRow rows[] = {
      {"as the page starts", [] {}, jsRight, "11"},
      {"V3 jumper clicked: left pair",
       [&] {
         OpenPinned(Form->V3Highlight, Form->V3Panel);
         TestInput::Click(TestInput::CenterOf(Form->V3Jumper));
       },
       jsLeft, "11"},
      {"V3 jumper clicked again: right pair", [&] { TestInput::Click(TestInput::CenterOf(Form->V3Jumper)); }, jsRight,
       "11"},
      {"Create 3.3V Internally chosen", [&] { TestInput::Click(TestInput::CenterOf(Form->V3Radio0)); }, jsLeft, "11"},
      {"2nd position",
       [&] {
         OpenPinned(Form->PosHighlight, Form->PosPanel);
         ClickPosition(1);
       },
       jsLeft, "01"},
      {"3rd position", [&] { ClickPosition(2); }, jsLeft, "10"},
      {"4th position", [&] { ClickPosition(3); }, jsLeft, "00"},
      {"1st position again", [&] { ClickPosition(0); }, jsLeft, "11"},
      {"Take 3.3V From PCI Bus chosen",
       [&] {
         OpenPinned(Form->V3Highlight, Form->V3Panel);
         TestInput::Click(TestInput::CenterOf(Form->V3Radio1));
       },
       jsRight, "11"},
  };
  // The picture of Reference, a control like Original, in Original's place
  // on its panel (the last child is painted over the page's own).
  auto referencePicture = [](TGraphicControl* Reference, const TControl* Original, TBitmap& Into) {
    Reference->SetBounds(Original->Left(), Original->Top(), Original->Width(), Original->Height());
    Reference->SetParent(Original->Parent());
    TBitmap painted;
    Original->Parent()->PaintTo(painted);
    delete Reference;
    const TRect r = Original->BoundsRect();
    Into.SetSize(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x) Into.SetPixel(x, y, painted.Pixel(r.Left + x, r.Top + y));
  };
  int n = 0;
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.What);
    row.Act();
    TestInput::ProcessEvents();
    const TSettingsSheet sheet(*Form, Stamp);
    const std::string pdf = dir.File("sheet" + std::to_string(++n) + ".pdf");
    TDocumentOutput::WritePdf(sheet.Page(), pdf);
    const std::vector<std::unique_ptr<TBitmap>> pictures = PdfPictures(pdf, dir.File("picture" + std::to_string(n)));

    // The photograph first, then the controls' pictures, panel by panel.
    std::vector<std::pair<TRadioPanel*, TControl*>> drawn;
    for (TRadioPanel* panel : panels)
      for (int i = 0; i < panel->ControlCount(); ++i)
        if (panel->Controls(i)->Visible() && (panel->Controls(i)->ControlStyle() & csReplicatable))
          drawn.emplace_back(panel, panel->Controls(i));
    ASSERT_EQ(pictures.size(), 1 + drawn.size());
    EXPECT_EQ(pictures[0]->Width(), 600);
    auto pictureOf = [&](const TControl* Control) -> const TBitmap& {
      const auto at = std::find_if(drawn.begin(), drawn.end(), [&](auto& d) { return d.second == Control; });
      return *pictures.at(static_cast<size_t>(at - drawn.begin()) + 1);
    };
    for (auto [panel, control] : drawn) {
      SCOPED_TRACE(control->Name());
      TBitmap painted;
      panel->PaintTo(painted);
      EXPECT_EQ(Difference(pictureOf(control), painted, control->BoundsRect()), "");
      if (panel->Showing()) {
        TBitmap shown;
        TestInput::GrabClient(panel, control->BoundsRect(), shown);
        EXPECT_EQ(Difference(pictureOf(control), shown), "") << "as the popup shows it";
      }
    }

    // The words and the pictures name the same pair and the same switches.
    const std::string v3Words = row.V3 == jsLeft ? "INT 3.3V PCI jumper, left pair (INT and 3.3V)"
                                                 : "INT 3.3V PCI jumper, right pair (3.3V and PCI)";
    const std::string dipWords = std::string("DIP switch, SEL2 ") + (row.Dips[0] == '1' ? "on" : "off") + ", SEL1 " +
                                 (row.Dips[1] == '1' ? "on" : "off");
    for (const std::string& words : {v3Words, dipWords})
      EXPECT_NE(sheet.PlainText().find("    " + words + "\n"), std::string::npos) << words;
    auto* jumper = new TThreeJumper(nullptr);
    jumper->SetAllowOpen(false);
    jumper->SetJumperState(row.V3);
    TBitmap expected;
    referencePicture(jumper, Form->V3Jumper, expected);
    EXPECT_EQ(Difference(pictureOf(Form->V3Jumper), expected), "") << "a jumper on the " << v3Words;
    auto* dips = new TDipSwitch(nullptr);
    dips->SetNumSwitches(Form->PosDips->NumSwitches());
    dips->SetOrientation(Form->PosDips->Orientation());
    dips->SetBinaryValueStr(row.Dips);
    referencePicture(dips, Form->PosDips, expected);
    EXPECT_EQ(Difference(pictureOf(Form->PosDips), expected), "") << "switches " << dipWords;
  }
}

// The drawings keep their pixels on paper: lossless (not JPEG), not smoothed,
// at a whole number of the PDF's 300 dots per pixel.
TEST_F(SettingsSheetTest, DrawingsGoIntoThePdfLosslessAtAWholeScale) {
  const TScratchDir dir;
  const TSettingsSheet sheet(*Form, Stamp);
  TDocumentOutput::WritePdf(sheet.Page(), dir.File("sheet.pdf"));
  const std::vector<std::string> rows = SplitLines(CommandOutput("pdfimages -list '" + dir.File("sheet.pdf") + "'"));
  ASSERT_GT(rows.size(), 3u);
  for (size_t i = 3; i < rows.size(); ++i) {  // below the header and the photograph
    SCOPED_TRACE(rows[i]);
    std::istringstream row(rows[i]);
    std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id;
    int xPpi = 0, yPpi = 0;
    row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object >> id >> xPpi >>
        yPpi;
    EXPECT_EQ(enc, "image");
    EXPECT_EQ(interp, "no");
    ASSERT_GT(xPpi, 0);
    EXPECT_EQ(300 % xPpi, 0);
    EXPECT_LT(xPpi, 300);
    EXPECT_EQ(xPpi, yPpi);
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

TEST_F(SettingsSheetTest, MapMarksEveryCircleInItsColour) {
  const TSettingsSheet sheet(*Form, Stamp);
  const TBitmap& photo = sheet.Photo();
  ASSERT_EQ(photo.Width(), 600);
  ASSERT_EQ(photo.Height(), 559);
  // The photograph as the board draws it: the marks are shapes over it.
  TBitmap plain(600, 559);
  plain.Canvas()->StretchDraw(Form->BoardImage1->PictureRect(), *Form->BoardImage1->Picture()->Graphic());
  // Nothing burned in: where each ring runs (the top of its circle) and far
  // from every circle.
  std::vector<TPoint> points = {{300, 300}};
  for (const TBoardHighlight* circle :
       {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight, Form->PosHighlight}) {
    const TRect r = circle->BoundsRect();
    points.push_back({(r.Left + r.Right) / 2, r.Top + 1});
    points.push_back({std::max(0, r.Left - 6), std::max(0, r.Top - 6)});  // under the numbered tag
  }
  for (const TPoint p : points) EXPECT_EQ(photo.Pixel(p.X, p.Y), plain.Pixel(p.X, p.Y)) << p.X << "," << p.Y;

  struct TRow {
    TBoardHighlight* Circle;
    const char* Number;
    TColor Ring;
    TColor Text;
  };
  // In the menu's order: Settings, Calibration, Options.
  const TRow rows[] = {{Form->InHighlight, "1", clYellow, clBlack},
                       {Form->V3Highlight, "2", clYellow, clBlack},
                       {Form->PosHighlight, "3", clYellow, clBlack},
                       {Form->CalHighlight, "4", Form->CalHighlight->RingColor(), clWhite},
                       {Form->ProgHighlight, "5", Form->ProgHighlight->RingColor(), clWhite}};
  ASSERT_EQ(sheet.Marks().size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].Circle->Name());
    const TDocumentMark& mark = sheet.Marks()[i];
    EXPECT_EQ(mark.Ring, rows[i].Circle->BoundsRect());
    EXPECT_EQ(mark.Label, rows[i].Number);
    EXPECT_EQ(mark.Color, rows[i].Ring);
    EXPECT_EQ(mark.TextColor, rows[i].Text);
  }
  EXPECT_NE(Form->ProgHighlight->RingColor(), Form->CalHighlight->RingColor());
}

TEST_F(SettingsSheetTest, PdfIsOnePageWithThePhotographTheDrawingsAndTheText) {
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

  // The photograph at its own size (600 x 559), then the drawings' pictures.
  size_t drawn = 0;
  for (const auto& drawing : sheet.Drawings())
    if (drawing) drawn += drawing->Drawing().Pictures.size();
  EXPECT_EQ(drawn, 5u);  // one two-pin and three three-pin jumpers, the DIP switch
  const std::vector<std::string> images = SplitLines(CommandOutput("pdfimages -list '" + path + "'"));
  ASSERT_EQ(images.size(), 3u + drawn) << "below the two header lines";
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
  // The record: the card, the time with its zone, the version, the page, and
  // the lines to fill in by hand.
  for (const char* words :
       {"QX-400A settings", "Made 2026-12-17 09:30 CET (UTC+01:00) with Settings 1.0", "Page: built-in page",
        "Machine or system:", "Card serial number:", "Installed by:", "Date:", "Signature:"})
    EXPECT_NE(text.find(OneSpaced(words)), std::string::npos) << words;
}

// The paper follows the locale: Letter for US measures, A4 elsewhere.
// The saved PDF and, with no printer configured, the printed sheet (the
// print dialog's answer sends it to a file) are on the locale's paper.
TEST(SettingsSheetPaper, FollowsTheLocale) {
  struct TRow {
    const char* Locale;
    const char* Paper;
  };
  for (const TRow& row : {TRow{"en_US.UTF-8", "(letter)"}, TRow{"de_DE.UTF-8", "(A4)"}, TRow{"en_GB.UTF-8", "(A4)"}}) {
    SCOPED_TRACE(row.Locale);
    const TScratchDir dir;
    const std::string path = dir.File("sheet.pdf"), printed = dir.File("printed.pdf");
    const TChildResult r = RunChildTest({"SettingsSheetPaperChild.DISABLED_WritesOnePage",
                                         {{"LC_ALL", row.Locale}, {"SHEET_PDF", path}, {"SHEET_PRINTED", printed}},
                                         60});
    ASSERT_TRUE(r.Passed) << r.Output;
    EXPECT_NE(CommandOutput("pdfinfo '" + path + "'").find(row.Paper), std::string::npos);
    if (TDocumentOutput::PrinterPaper().Width > 0) continue;  // the printer's paper decides
    EXPECT_NE(CommandOutput("pdfinfo '" + printed + "'").find(row.Paper), std::string::npos);
  }
}

TEST(SettingsSheetPaperChild, DISABLED_WritesOnePage) {
  TDocumentPage page;
  page.Title = "Paper";
  page.Lines.push_back({"One line", 0, false});
  TDocumentOutput::WritePdf(page, std::getenv("SHEET_PDF"));
  TDocumentOutput output;
  output.SetPrintDialogHook([](TPrintDialogRequest& Request) {
    Request.OutputFile = std::getenv("SHEET_PRINTED");
    return true;
  });
  EXPECT_TRUE(output.Print(page, nullptr));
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

  // The dialog adds ".pdf" to a name typed without it (before it asks about
  // replacing a file); the sheet goes where the dialog says.
  EXPECT_EQ(asked[0].DefaultSuffix, "pdf");
  answer = dir.File("card.pdf");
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

// The width and height in the header of a PNG given as base64 text (a data:
// URI's body); {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const std::string& Base64) {
  static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (char c : Base64.substr(0, 64)) {
    const size_t v = digits.find(c);
    if (v == std::string::npos) break;
    bits = bits << 6 | static_cast<unsigned>(v);
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 0xFF);
  }
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto number = [&](size_t At) {
    int n = 0;
    for (size_t i = At; i < At + 4; ++i) n = n << 8 | static_cast<unsigned char>(bytes[i]);
    return n;
  };
  return {number(16), number(20)};
}

// The HTML of a text as Qt escapes it.
std::string HtmlEscaped(const std::string& Text) {
  std::string out;
  for (char c : Text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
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
  // The time with its zone, by name and by offset from UTC.
  const std::string made = copied[1].substr(0, copied[1].find(" with "));
  ASSERT_GT(made.size(), 30u) << made;
  EXPECT_EQ(made.substr(made.size() - 12, 5), " (UTC") << made;
  EXPECT_EQ(made.back(), ')') << made;

  // Beside it, the same sheet as HTML: every line of the text, escaped, and
  // the photograph and the four panels' drawings as PNG pictures inside.
  const std::string html = TDocumentOutput::ClipboardHtml();
  ASSERT_NE(html, "");
  for (std::string line : copied) {
    line.erase(0, line.find_first_not_of(' '));
    if (!line.empty()) {
      EXPECT_NE(html.find(HtmlEscaped(line)), std::string::npos) << line;
    }
  }
  for (const std::string& field : TSettingsSheet::Fields())
    EXPECT_NE(html.find("<td>" + field + ":</td>"), std::string::npos) << field;  // with a blank cell to write in
  const TSettingsSheet sheet = Commands->MakeSheet();
  std::vector<std::pair<int, int>> sizes = {{600, 559}};
  for (const auto& drawing : sheet.Drawings())
    if (drawing && !drawing->Drawing().Empty()) sizes.emplace_back(drawing->Drawing().Width, drawing->Drawing().Height);
  EXPECT_EQ(sizes.size(), 5u);
  const std::string uri = "src=\"data:image/png;base64,";
  std::vector<std::pair<int, int>> found;
  for (size_t at = html.find(uri); at != std::string::npos; at = html.find(uri, at + 1))
    found.push_back(PngSize(html.substr(at + uri.size(), 64)));
  EXPECT_EQ(found, sizes);
}

TEST_F(SettingsSheetTest, SheetNamesThePageFile) {
  TSheetCommands* commands = TSheetCommands::Install(*Form, "9.8", "bench-card.json");
  const std::vector<std::string> lines = SplitLines(commands->MakeSheet().PlainText());
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[2], "Page: bench-card.json");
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
