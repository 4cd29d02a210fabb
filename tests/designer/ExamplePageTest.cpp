// The example page in examples/qx400b: made by the designer's document from
// the card photograph, step by step as a card maker makes it in the
// designer, and run as --page runs it, its circles driven by the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "app/PageFileForm.h"
#include "designer/document/DesignDocument.h"
#include "designer/document/FormDesigner.h"
#include "designer/document/PropertyRows.h"
#include "platform/pagedata/PageFile.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path ExampleDir = fs::path(SETTINGS_TEST_DIR) / ".." / "examples" / "qx400b";
const fs::path Photograph = fs::path(SETTINGS_TEST_DIR) / ".." / "app" / "BoardPhoto.jpg";
constexpr TPoint Away{1279, 1023};

// The designer's steps on its document: each addition and each property set
// is one edit, as the palette, the pointer and the property grid make them.
class TPageMaker {
public:
  explicit TPageMaker(TDesignDocument& Document) : FDocument(Document) {}

  // A component of ClassName added at At on Parent, as a palette click there
  // adds it, and renamed in the property grid.
  TComponent* Add(const std::string& ClassName, TComponent* Parent, TPoint At, const std::string& Name) {
    TComponent* added = FDocument.Add(ClassName, Parent, At);
    EXPECT_NE(added, nullptr) << ClassName << " on " << Parent->Name();
    if (!added) return nullptr;
    EXPECT_TRUE(FDocument.Edit("Rename to " + Name, [&] { RenameComponent(*FDocument.Root(), *added, Name); }));
    return added;
  }
  // A control clicked in on the grid near Bounds, then dragged and sized to it.
  TControl* AddControl(const std::string& ClassName, TComponent* Parent, const std::string& Name, TRect Bounds) {
    const TPoint click{TFormDesigner::Snap(Bounds.Left), TFormDesigner::Snap(Bounds.Top)};
    auto* control = dynamic_cast<TControl*>(Add(ClassName, Parent, click, Name));
    if (control) FDocument.SetControlBounds(*control, Bounds);
    return control;
  }
  // A shown text in German, as the property grid sets it with the language chooser on German.
  void SetGerman(TComponent* Component, const std::string& Path, const TPropValue& Value) {
    if (!Component) return;
    EXPECT_TRUE(
        FDocument.Edit("Set " + Path + " in German", [&] { SetPropertyTranslation(*Component, Path, "de", Value); }))
        << Component->Name() << "." << Path;
  }
  void Set(TComponent* Component, const std::string& Path, const TPropValue& Value) {
    if (!Component) return;
    EXPECT_TRUE(FDocument.Edit("Set " + Path, [&] { SetPropertyValue(FDocument, *Component, Path, Value); }))
        << Component->Name() << "." << Path;
  }
  // An enumeration by its identifier, as the property grid's list offers it.
  void SetEnum(TComponent* Component, const std::string& Path, const std::string& Identifier) {
    if (!Component) return;
    const TPropInfo* info = FindProperty(Component->ClassName(), Path);
    ASSERT_NE(info, nullptr) << Path;
    const auto at = std::find(info->EnumNames.begin(), info->EnumNames.end(), Identifier);
    ASSERT_NE(at, info->EnumNames.end()) << Identifier;
    Set(Component, Path, static_cast<std::int64_t>(at - info->EnumNames.begin()));
  }

private:
  TDesignDocument& FDocument;
};

// The QX-400B page: three circles on the photograph (the second input's
// link jumper, the stack position switches, the calibration trimmer without
// a panel of its own), their panels, a main menu the circles fill, and the
// setup supporter's header and help.
void MakeExamplePage(TDesignDocument& Document) {
  TPageMaker maker(Document);
  Document.NewFromPhotograph(Photograph);
  TComponent* root = Document.Root();
  maker.Set(root, "Caption", std::string("QX-400B Setup"));
  maker.SetGerman(root, "Caption", std::string("QX-400B Einrichtung"));

  // Room above the photograph for the supporter's header line, and a strip
  // beside it to lay the panels out on: a click on the photograph would put
  // them onto the board image.
  auto* image = dynamic_cast<TControl*>(root->FindComponent("BoardImage1"));
  ASSERT_NE(image, nullptr);
  Document.SetControlBounds(*image, Bounds(8, 40, image->Width(), image->Height()));
  const int width = Document.RootForm()->Width();
  const int strip = image->Left() + image->Width() + 16;
  maker.Set(root, "Width", std::int64_t{width + 280});
  // Height counts the frame: the header line, the menu bar and the title bar fit.
  maker.Set(root, "Height", std::int64_t{Document.RootForm()->Height() + 72});

  TControl* inputPanel = maker.AddControl("TRadioPanel", root, "InputPanel", Bounds(strip, 16, 260, 65));
  maker.Set(inputPanel, "Lines",
            std::vector<std::string>{"Closing this jumper links the second isolated input to the IN2 connector."});
  maker.SetGerman(inputPanel, "Lines",
                  std::vector<std::string>{"Eine gesteckte Steckbrücke verbindet den zweiten isolierten Eingang "
                                           "mit dem Steckverbinder IN2."});
  TControl* inputLabel = maker.AddControl("TLabel", inputPanel, "InputLabel", Bounds(192, 40, 49, 17));
  // A label sizes itself to its caption until AutoSize is off: sized again after.
  maker.Set(inputLabel, "AutoSize", false);
  if (inputLabel) Document.SetControlBounds(*inputLabel, Bounds(192, 40, 49, 17));
  maker.Set(inputLabel, "Caption", std::string("IN2"));
  maker.SetGerman(inputLabel, "Caption", std::string("IN2"));
  maker.SetEnum(inputLabel, "Alignment", "taCenter");
  maker.SetEnum(inputLabel, "Layout", "tlBottom");
  TControl* jumper = maker.AddControl("TTwoJumper", inputPanel, "InputJumper", Bounds(208, 8, 18, 34));
  maker.SetEnum(jumper, "Orientation", "otRight");

  TControl* positionPanel = maker.AddControl("TRadioPanel", root, "PositionPanel", Bounds(strip, 120, 194, 81));
  maker.Set(positionPanel, "Lines",
            std::vector<std::string>{"These switches tell the board its position in the stack: 1st (both on) "
                                     "to 4th (both off). See the manual for details."});
  maker.SetGerman(positionPanel, "Lines",
                  std::vector<std::string>{"Diese DIP-Schalter geben der Karte ihre Position im Stapel an: 1. (beide "
                                           "ein) bis 4. (beide aus). Einzelheiten finden Sie im Handbuch."});
  maker.Set(positionPanel, "MemoHeight", std::int64_t{42});
  TControl* dips = maker.AddControl("TDipSwitch", positionPanel, "PositionDips", Bounds(56, 40, 43, 33));
  maker.SetEnum(dips, "Orientation", "otRight");
  maker.Set(dips, "NumSwitches", std::int64_t{2});

  // Dragged near their circles (hidden while the page runs, a panel opens
  // its popup where it sits), and the strip taken away again.
  if (inputPanel) Document.SetControlBounds(*inputPanel, Bounds(344, 136, 260, 65));
  if (positionPanel) Document.SetControlBounds(*positionPanel, Bounds(304, 456, 194, 81));
  maker.Set(root, "Width", std::int64_t{width});

  TComponent* input = maker.AddControl("TBoardHighlight", image, "InputCircle", Bounds(544, 51, 57, 37));
  maker.Set(input, "Title", std::string("&Input 2 Link"));
  maker.SetGerman(input, "Title", std::string("&Eingang-2-Steckbrücke"));
  maker.Set(input, "RadioPanel", static_cast<TComponent*>(inputPanel));
  TComponent* position = maker.AddControl("TBoardHighlight", image, "PositionCircle", Bounds(122, 528, 57, 33));
  maker.Set(position, "Title", std::string("&Position In Stack"));
  maker.SetGerman(position, "Title", std::string("&Position im Stapel"));
  maker.Set(position, "RadioPanel", static_cast<TComponent*>(positionPanel));
  TComponent* calibration = maker.AddControl("TBoardHighlight", image, "CalibrationCircle", Bounds(231, 409, 65, 71));
  maker.Set(calibration, "Title", std::string("Temperature &Calibration"));
  maker.SetGerman(calibration, "Title", std::string("Temperatur&kalibrierung"));
  maker.SetEnum(calibration, "HighlightType", "htCalibration");

  TComponent* menu = maker.Add("TMainMenu", root, {0, 0}, "MainMenu1");
  maker.Set(root, "Menu", menu);
  maker.Set(image, "Menu", menu);
  maker.Set(image, "First", input);

  TComponent* supporter = maker.Add("TSetupSupporter", root, {0, 0}, "SetSup");
  maker.Set(supporter, "CompanyName", std::string("TORVEX"));
  maker.SetGerman(supporter, "CompanyName", std::string("TORVEX"));
  maker.Set(supporter, "CardNameA", std::string("QX-400A"));
  maker.SetGerman(supporter, "CardNameA", std::string("QX-400A"));
  maker.Set(supporter, "CardNameB", std::string("QX-400B"));
  maker.SetGerman(supporter, "CardNameB", std::string("QX-400B"));
  maker.Set(supporter, "UseCardNameB", true);
  maker.Set(supporter, "CallHow", std::string("Monday through Friday, 8:00 a.m. to 5:00 p.m. Eastern Time"));
  maker.SetGerman(supporter, "CallHow",
                  std::string("montags bis freitags von 8:00 bis 17:00 Uhr (Ostküstenzeit der USA)"));
}

class ExamplePage : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterBoardPageOnce();
    // A message box would say that a step went wrong: recorded, never waited for.
    Application->ClearMessageBoxLog();
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDNO; });
    TestInput::MoveMouse(Away);
  }
  void TearDown() override {
    TestInput::MoveMouse(Away);
    TestInput::ProcessEvents();
    Application->SetMessageBoxHook(nullptr);
    Application->ClearMessageBoxLog();
  }
};

TEST_F(ExamplePage, IsWhatTheDesignerMakesOfItsSteps) {
  TScratchFolder scratch("example");
  ASSERT_FALSE(scratch.Path().empty());
  TDesignDocument document;
  TFormDesigner designer(document);
  MakeExamplePage(document);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Application->MessageBoxLog().empty());
  document.SaveAs(scratch.Path() / "page.json");
  // Kept in the build tree: when the steps change on purpose, this is the new page.
  WriteText(fs::path(EXAMPLE_OUTPUT_DIR) / "page.json", ReadText(scratch.Path() / "page.json"));

  EXPECT_EQ(ReadText(scratch.Path() / "page.json"), ReadText(ExampleDir / "page.json"));
  EXPECT_EQ(ReadText(scratch.Path() / "BoardPhoto.jpg"), ReadText(ExampleDir / "BoardPhoto.jpg"));
}

struct TCircleCase {
  const char* Circle;
  const char* Caption;
  const char* Panel;  // nullptr: the circle has none
};

TEST_F(ExamplePage, RunsAsAPageFileAndItsCirclesOpenTheirPopups) {
  TPageFile file((ExampleDir / "page.json").string());
  TKeepIdleHook keep;
  auto* form = new TPageFileForm(Application, file);
  const std::unique_ptr<TPageFileForm> owned(form);
  EXPECT_EQ(form->Caption(), "QX-400B Setup");
  form->Show();

  const TCircleCase cases[] = {
      {"InputCircle", "Input 2 Link", "InputPanel"},
      {"PositionCircle", "Position In Stack", "PositionPanel"},
      {"CalibrationCircle", "Temperature Calibration", nullptr},
  };
  for (const TCircleCase& c : cases) {
    SCOPED_TRACE(c.Circle);
    auto* circle = dynamic_cast<TBoardHighlight*>(form->FindComponent(c.Circle));
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(TestInput::WaitUntil([circle] { return Probe(circle).Prepared(); }));
    TestInput::MoveMouse(Away);
    TestInput::MoveMouse(TestInput::CenterOf(circle));
    TPopupForm* popup = Probe(circle).Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->Caption(), c.Caption);
    if (c.Panel) {
      auto* panel = dynamic_cast<TControl*>(form->FindComponent(c.Panel));
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->Parent(), static_cast<TWinControl*>(popup));
    }
  }

  // The circles made their own menu entries.
  ASSERT_NE(form->Menu(), nullptr);
  std::vector<std::string> entries;
  for (int i = 0; i < form->Menu()->Items()->Count(); ++i) {
    TMenuItem* top = form->Menu()->Items()->Items(i);
    for (int j = 0; j < top->Count(); ++j) entries.push_back(top->Caption() + " > " + top->Items(j)->Caption());
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"&Settings > &Input 2 Link", "&Settings > &Position In Stack",
                                               "&Calibration > Temperature &Calibration"}));

  // The jumper sits on its panel in the popup and answers the pointer there.
  auto* circle = dynamic_cast<TBoardHighlight*>(form->FindComponent("InputCircle"));
  auto* jumper = dynamic_cast<TTwoJumper*>(form->FindComponent("InputJumper"));
  ASSERT_NE(jumper, nullptr);
  TestInput::MoveMouse(Away);
  TestInput::MoveMouse(TestInput::CenterOf(circle));
  ASSERT_NE(Probe(circle).Popup(), nullptr);
  EXPECT_EQ(jumper->Parent(), form->FindComponent("InputPanel"));
  EXPECT_EQ(GetParentForm(jumper), static_cast<TForm*>(Probe(circle).Popup()));
  TestInput::Click(TestInput::CenterOf(circle));
  const bool closedBefore = jumper->Closed();
  TestInput::Click(TestInput::CenterOf(jumper));
  EXPECT_NE(jumper->Closed(), closedBefore);
}

}  // namespace
