// The board page as the program builds it: every component with its values,
// the creation handler's effects, the handlers that keep controls in step
// (through real clicks), the menu bar after the first paint, the maximised
// window, and, in child processes, the end of the run and the first idle moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/TechForm.h"
#include "app/template.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"
#include "tests/fixtures/ChildTest.h"

namespace {

// A published value as text: identifiers by name, links by component name,
// handlers by handler name, lines joined with "|". Path "Font.Height" reads nested objects.
std::string Published(TObject* Object, const std::string& ClassName, const std::string& Path) {
  // Only the first dot splits the path: "Font.Height" gives "Font" here and leaves "Height" for
  // the recursion. Without a dot, find returns npos, and substr(0, npos) is the whole path.
  const auto dot = Path.find('.');
  const TPropInfo* p = FindProperty(ClassName, Path.substr(0, dot));
  // Failures come back as text in angle brackets instead of being thrown, so a mistyped row shows
  // up as an ordinary mismatch beside the expected value and the remaining rows still run.
  if (!p) return "<no property " + Path + ">";
  if (dot != std::string::npos) {
    if (p->Kind != TPropKind::Object) return "<not an object>";
    // The rest of the path is looked up under the nested object's own class, not the owner's,
    // because that is the class its properties are registered under.
    return Published(p->GetObject(*Object), p->ObjectClass, Path.substr(dot + 1));
  }
  // A picture is read through its own accessor, before the general Get below. Its text is the
  // resource name, so a row compares "BoardPhoto.jpg" and not image data.
  if (p->Kind == TPropKind::Picture) return p->GetPicture(*Object)->ResourceName();
  TPropValue v = p->Get(*Object);
  // Each case must ask std::get for the type that its kind stores; asking for another one throws
  // instead of converting.
  switch (p->Kind) {
    case TPropKind::Bool: return std::get<bool>(v) ? "True" : "False";
    case TPropKind::Int:
    // A colour shares the integer's path and so reads in decimal, as in "16777215" for the main
    // form; negative numbers keep their sign, as in "-11" for Font.Height.
    case TPropKind::Color: return std::to_string(std::get<std::int64_t>(v));
    case TPropKind::String: return std::get<std::string>(v);
    // The value is an index into the names. at() throws for one past the end, and a negative value
    // becomes a huge size_t and throws as well.
    case TPropKind::Enum: return p->EnumNames.at(static_cast<size_t>(std::get<std::int64_t>(v)));
    // Bit i of the number stands for EnumNames[i], so a value of 5 (bits 0 and 2) gives
    // "[first,third]" with the names at 0 and 2. The brackets are added even when no bit is set,
    // which is why an empty Font.Style reads "[]".
    case TPropKind::Set: {
      std::string s;
      for (size_t i = 0; i < p->EnumNames.size(); ++i)
        if (std::get<std::int64_t>(v) & (std::int64_t{1} << i)) s += (s.empty() ? "" : ",") + p->EnumNames[i];
      return "[" + s + "]";
    }
    case TPropKind::Strings: {
      std::string s;
      // The separator depends on the text so far, not on the line number. The lines "a", "", "b"
      // give "a", "a|", "a||b", which is how a blank line in V3Panel's text becomes "||" in the
      // table.
      for (const auto& line : std::get<std::vector<std::string>>(v)) s += (s.empty() ? "" : "|") + line;
      return s;
    }
    case TPropKind::Component: {
      TComponent* c = std::get<TComponent*>(v);
      // An empty link reads "nil", so a row can tell it from a link to a component whose name is
      // wrong.
      return c ? c->Name() : "nil";
    }
    case TPropKind::Event: {
      const TMethodValue& e = std::get<TMethodValue>(v);
      // Only the handler's name is compared, not its target object. An event without a handler
      // gives "unassigned", which rows for SetSup expect.
      return e.Assigned ? e.Handler : "unassigned";
    }
    // An Object property named without a dot ends here, as its contents have no single text; a row
    // has to name a nested property instead.
    default: return "<kind>";
  }
}

// The page created, not shown; tests show it when they need a paint.
class BoardPageTest : public BoardPageFixture {
protected:
  BoardPageTest() : BoardPageFixture({}) {}
  // Opens a circle's popup pinned, as a click on the circle does.
  void OpenPinned(TBoardHighlight* Circle, TRadioPanel* Panel) {
    // The click must come after the form is shown and painted, so callers run ShowAndPaint first.
    // The popup may take some event rounds to appear, hence the wait; a failed ASSERT leaves this
    // helper only, not the calling test.
    TestInput::Click(TestInput::CenterOf(Circle));
    ASSERT_TRUE(TestInput::WaitUntil([&] { return Panel->Showing(); }));
  }
  TComponent* Find(const std::string& Name) {
    // The form is not among its own components, so FindComponent would not find it by name. For
    // other names the result may be null, which the caller has to check.
    return Name == "MainForm" ? static_cast<TComponent*>(Form) : Form->FindComponent(Name);
  }
};

// One expected component. Its position in the table counts too, because row i is compared with the
// form's component i.
struct TComponentRow {
  const char* Name;
  const char* Class;
  const char* Parent;  // structural parent: a control's Parent, a menu item's menu or item, "" for the form's own
};
// The order is the form's component order, with parents ahead of their children. A component added
// to the page needs its row at the same position, or the rows after it fail as well.
const TComponentRow Components[] = {
    {"BoardImage1", "TBoardImage", "MainForm"},
    {"InHighlight", "TBoardHighlight", "BoardImage1"},
    {"ProgHighlight", "TBoardHighlight", "BoardImage1"},
    {"V3Highlight", "TBoardHighlight", "BoardImage1"},
    {"CalHighlight", "TBoardHighlight", "BoardImage1"},
    {"PosHighlight", "TBoardHighlight", "BoardImage1"},
    {"InPanel", "TRadioPanel", "MainForm"},
    {"Label1", "TLabel", "InPanel"},
    {"InJumper", "TTwoJumper", "InPanel"},
    {"V3Panel", "TRadioPanel", "MainForm"},
    {"Label3", "TLabel", "V3Panel"},
    {"V3Jumper", "TThreeJumper", "V3Panel"},
    {"V3Radio0", "TRadioButton", "V3Panel"},
    {"V3Radio1", "TRadioButton", "V3Panel"},
    {"ProgPanel", "TRadioPanel", "MainForm"},
    {"Label2", "TLabel", "ProgPanel"},
    {"ThreeJumper1", "TThreeJumper", "ProgPanel"},
    {"Label4", "TLabel", "ProgPanel"},
    {"ThreeJumper2", "TThreeJumper", "ProgPanel"},
    {"FactoryLabel", "TLabel", "ProgPanel"},
    {"CalPanel", "TRadioPanel", "MainForm"},
    {"PosPanel", "TRadioPanel", "MainForm"},
    {"PosDips", "TDipSwitch", "PosPanel"},
    {"Label5", "TLabel", "PosPanel"},
    {"Label6", "TLabel", "PosPanel"},
    {"PosRadios", "TRadioGroup", "PosPanel"},
    {"MainMenu1", "TMainMenu", ""},
    {"File1", "TMenuItem", "MainMenu1"},
    {"Exit2", "TMenuItem", "File1"},
    {"Help1", "TMenuItem", "MainMenu1"},
    {"Howtousethisprogram1", "TMenuItem", "Help1"},
    {"TechnicalSupport1", "TMenuItem", "Help1"},
    {"SetSup", "TSetupSupporter", ""},
};

TEST_F(BoardPageTest, EveryComponentInPageOrderUnderItsParent) {
  // This has to stop the test: the loop below indexes the form's components by the table's size,
  // and a shorter list would be read past its end.
  ASSERT_EQ(Form->ComponentCount(), static_cast<int>(std::size(Components)));
  for (size_t i = 0; i < std::size(Components); ++i) {
    const TComponentRow& row = Components[i];
    SCOPED_TRACE(row.Name);
    TComponent* c = Form->Components(static_cast<int>(i));
    EXPECT_EQ(c->Name(), row.Name);
    // The class name is compared as a C string; EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(c->ClassName(), row.Class);
    // The text stays empty for what is neither a control nor a menu item. That is the case for
    // MainMenu1 and SetSup, whose rows have "" as the parent.
    std::string parent;
    // A control without a parent gives "?", not "", so it cannot pass for one of the rows that
    // rightly have none.
    if (auto* control = dynamic_cast<TControl*>(c)) parent = control->Parent() ? control->Parent()->Name() : "?";
    // A menu's top entries hang under an unseen root item that has no parent itself. For Exit2 the
    // parent File1 has a parent, so the name is "File1"; for File1 the parent is that root, so the
    // name is taken from the menu, "MainMenu1".
    if (auto* item = dynamic_cast<TMenuItem*>(c))
      parent = item->Parent()->Parent() ? item->Parent()->Name() : item->Parent()->Menu()->Name();
    EXPECT_EQ(parent, row.Parent);
    // The loading state has to be over for the component once the page has been read.
    EXPECT_FALSE(c->HasState(csLoading));
  }
  // The published fields point at the components of the same name.
  EXPECT_EQ(Form->V3Jumper, Form->FindComponent("V3Jumper"));
  EXPECT_EQ(Form->SetSup, Form->FindComponent("SetSup"));
  EXPECT_EQ(Form->TechnicalSupport1, Form->FindComponent("TechnicalSupport1"));
  // Child lists in page order: the order of each parent's list.
  ASSERT_EQ(Form->ControlCount(), 6);
  // Only controls are in this list, not the menu or SetSup: the board image comes first, then the
  // five panels, so PosPanel is at index 5.
  EXPECT_EQ(Form->Controls(0), Form->BoardImage1);
  EXPECT_EQ(Form->Controls(5), Form->PosPanel);
  ASSERT_EQ(Form->BoardImage1->ControlCount(), 5);
  EXPECT_EQ(Form->BoardImage1->Controls(0), Form->InHighlight);
  EXPECT_EQ(Form->BoardImage1->Controls(4), Form->PosHighlight);
  // Index 3 is the last of PosDips, Label5, Label6 and PosRadios. CalPanel has nothing but its
  // text and therefore no child controls.
  EXPECT_EQ(Form->PosPanel->Controls(3), Form->PosRadios);
  EXPECT_EQ(Form->CalPanel->ControlCount(), 0);
}

// One expected value. Property may be a dotted path, and Value has to be written in the form that
// Published produces.
struct TValueRow {
  const char* Component;
  const char* Property;
  const char* Value;
};
// The values are read from the finished form, after its creation handler has run. What that
// handler changes, such as the font of FactoryLabel, is therefore left to the test of the
// restyling and has no row here.
const TValueRow Values[] = {
    {"MainForm", "Caption", "Setup"},
    {"MainForm", "Align", "alClient"},
    {"MainForm", "WindowState", "wsMaximized"},
    {"MainForm", "Position", "poScreenCenter"},
    {"MainForm", "Left", "181"},
    {"MainForm", "Top", "92"},
    {"MainForm", "Width", "826"},
    {"MainForm", "Height", "769"},
    {"MainForm", "Color", "16777215"},
    {"MainForm", "Font.Name", "MS Sans Serif"},
    {"MainForm", "Font.Height", "-11"},
    {"MainForm", "Font.Style", "[]"},
    {"MainForm", "Menu", "MainMenu1"},
    {"MainForm", "PixelsPerInch", "96"},
    {"MainForm", "TextHeight", "13"},
    {"MainForm", "OnCreate", "FormCreate"},
    {"BoardImage1", "Left", "118"},
    {"BoardImage1", "Top", "122"},
    {"BoardImage1", "Width", "600"},
    {"BoardImage1", "Height", "559"},
    {"BoardImage1", "First", "InHighlight"},
    {"BoardImage1", "Menu", "MainMenu1"},
    {"BoardImage1", "AutoSize", "False"},
    {"BoardImage1", "Stretch", "True"},
    {"BoardImage1", "CenterOnForm", "True"},
    {"BoardImage1", "Scale", "True"},
    {"BoardImage1", "Center", "False"},
    {"BoardImage1", "Transparent", "False"},
    {"BoardImage1", "Picture", "BoardPhoto.jpg"},
    {"InHighlight", "Left", "544"},
    {"InHighlight", "Top", "51"},
    {"InHighlight", "Width", "57"},
    {"InHighlight", "Height", "37"},
    {"InHighlight", "HighlightType", "htSettings"},
    {"InHighlight", "RadioPanel", "InPanel"},
    {"InHighlight", "Title", "&In 2"},
    {"InHighlight", "CreatePopup", "True"},
    {"ProgHighlight", "Left", "510"},
    {"ProgHighlight", "Top", "106"},
    {"ProgHighlight", "Width", "60"},
    {"ProgHighlight", "Height", "50"},
    {"ProgHighlight", "HighlightType", "htOptions"},
    {"ProgHighlight", "RadioPanel", "ProgPanel"},
    {"ProgHighlight", "Title", "Factory &Programming"},
    {"V3Highlight", "Left", "510"},
    {"V3Highlight", "Top", "160"},
    {"V3Highlight", "Width", "60"},
    {"V3Highlight", "Height", "28"},
    {"V3Highlight", "HighlightType", "htSettings"},
    {"V3Highlight", "RadioPanel", "V3Panel"},
    {"V3Highlight", "Title", "&3.3 Volt Source"},
    {"CalHighlight", "Left", "231"},
    {"CalHighlight", "Top", "409"},
    {"CalHighlight", "Width", "65"},
    {"CalHighlight", "Height", "71"},
    {"CalHighlight", "HighlightType", "htCalibration"},
    {"CalHighlight", "RadioPanel", "CalPanel"},
    {"CalHighlight", "Title", "Temperature &Calibration"},
    {"PosHighlight", "Left", "122"},
    {"PosHighlight", "Top", "528"},
    {"PosHighlight", "Width", "57"},
    {"PosHighlight", "Height", "33"},
    {"PosHighlight", "HighlightType", "htSettings"},
    {"PosHighlight", "RadioPanel", "PosPanel"},
    {"PosHighlight", "Title", "&Position In Stack"},
    {"InPanel", "Left", "400"},
    {"InPanel", "Top", "96"},
    {"InPanel", "Width", "260"},
    {"InPanel", "Height", "65"},
    {"InPanel", "BevelOuter", "bvNone"},
    {"InPanel", "TabOrder", "1"},
    {"InPanel", "Visible", "False"},
    {"InPanel", "MemoHeight", "58"},
    {"InPanel", "RadioEnabled", "False"},
    {"InPanel", "Lines", "This connector provides an alternate connection for the second isolated input."},
    {"V3Panel", "Left", "120"},
    {"V3Panel", "Top", "376"},
    {"V3Panel", "Width", "260"},
    {"V3Panel", "Height", "57"},
    {"V3Panel", "TabOrder", "2"},
    {"V3Panel", "Visible", "False"},
    {"V3Panel", "Lines",
     "The board can take 3.3-volt power from the PCI/104 connector (PCI setting), or can create it from 5-volt "
     "power using an internal voltage regulator (INT setting).||A standard bus provides 3.3V, and taking it from "
     "there is preferred for reduced analog noise. However, a nonstandard bus may not provide 3.3V, and the INT "
     "setting allows the board to work on such a bus."},
    {"ProgPanel", "Left", "120"},
    {"ProgPanel", "Top", "144"},
    {"ProgPanel", "Width", "260"},
    {"ProgPanel", "Height", "89"},
    {"ProgPanel", "TabOrder", "3"},
    {"ProgPanel", "Lines",
     "These pins are used at the factory to program the board's firmware. Do not connect signals to them."},
    {"CalPanel", "Left", "424"},
    {"CalPanel", "Top", "496"},
    {"CalPanel", "Width", "281"},
    {"CalPanel", "Height", "9"},
    {"CalPanel", "TabOrder", "4"},
    {"CalPanel", "Lines", "This potentiometer is used to calibrate the temperature sensor."},
    {"PosPanel", "Left", "304"},
    {"PosPanel", "Top", "608"},
    {"PosPanel", "Width", "194"},
    {"PosPanel", "Height", "105"},
    {"PosPanel", "TabOrder", "5"},
    {"PosPanel", "Lines",
     "These switches select which PCI clock, IDSEL, and INT lines are routed to the board\xE2\x80\x99s PCI bus "
     "interface, based on its position in the stack. See the manual for details."},
    {"Label1", "Left", "192"},
    {"Label1", "Top", "40"},
    {"Label1", "Width", "49"},
    {"Label1", "Height", "17"},
    {"Label1", "AutoSize", "False"},
    {"Label1", "Caption", "IN2"},
    {"Label1", "Alignment", "taCenter"},
    {"Label1", "Layout", "tlBottom"},
    {"InJumper", "Left", "208"},
    {"InJumper", "Top", "8"},
    {"InJumper", "Width", "18"},
    {"InJumper", "Height", "34"},
    {"InJumper", "Orientation", "otRight"},
    {"InJumper", "Enabled", "False"},
    {"InJumper", "Closed", "False"},
    {"Label3", "Left", "160"},
    {"Label3", "Top", "8"},
    {"Label3", "Width", "89"},
    {"Label3", "Height", "17"},
    {"Label3", "Caption", "INT 3.3V PCI"},
    {"Label3", "Alignment", "taCenter"},
    {"Label3", "Layout", "tlBottom"},
    {"V3Jumper", "Left", "184"},
    {"V3Jumper", "Top", "24"},
    {"V3Jumper", "Width", "43"},
    {"V3Jumper", "Height", "18"},
    {"V3Jumper", "JumperState", "jsRight"},
    {"V3Jumper", "AllowOpen", "False"},
    {"V3Jumper", "OnClick", "V3JumperClick"},
    {"V3Radio0", "Left", "8"},
    {"V3Radio0", "Top", "8"},
    {"V3Radio0", "Width", "145"},
    {"V3Radio0", "Height", "17"},
    {"V3Radio0", "Caption", "Create 3.3V Internally"},
    {"V3Radio0", "Checked", "False"},
    {"V3Radio0", "TabOrder", "0"},
    {"V3Radio0", "OnClick", "V3RadioClick"},
    {"V3Radio1", "Left", "8"},
    {"V3Radio1", "Top", "32"},
    {"V3Radio1", "Width", "169"},
    {"V3Radio1", "Height", "17"},
    {"V3Radio1", "Caption", "Take 3.3V From PCI Bus"},
    {"V3Radio1", "Checked", "True"},
    {"V3Radio1", "TabOrder", "1"},
    {"V3Radio1", "TabStop", "True"},
    {"V3Radio1", "OnClick", "V3RadioClick"},
    {"Label2", "Left", "160"},
    {"Label2", "Top", "8"},
    {"Label2", "Caption", "VCC TDO TDI"},
    {"Label2", "Alignment", "taCenter"},
    {"Label2", "Layout", "tlBottom"},
    {"ThreeJumper1", "Left", "184"},
    {"ThreeJumper1", "Top", "24"},
    {"ThreeJumper1", "Width", "43"},
    {"ThreeJumper1", "Height", "18"},
    {"ThreeJumper1", "Enabled", "False"},
    {"ThreeJumper1", "JumperState", "jsOpen"},
    {"Label4", "Left", "160"},
    {"Label4", "Top", "64"},
    {"Label4", "Caption", "TMS GND TCK"},
    {"Label4", "Alignment", "taCenter"},
    {"Label4", "Layout", "tlBottom"},
    {"ThreeJumper2", "Left", "184"},
    {"ThreeJumper2", "Top", "48"},
    {"ThreeJumper2", "Enabled", "False"},
    {"ThreeJumper2", "JumperState", "jsOpen"},
    {"FactoryLabel", "Left", "8"},
    {"FactoryLabel", "Top", "8"},
    {"FactoryLabel", "Width", "145"},
    {"FactoryLabel", "Height", "73"},
    {"FactoryLabel", "AutoSize", "False"},
    {"FactoryLabel", "Caption", "Factory\r\nUse Only!"},
    {"FactoryLabel", "Alignment", "taCenter"},
    {"FactoryLabel", "Layout", "tlCenter"},
    {"FactoryLabel", "WordWrap", "True"},
    {"PosDips", "Left", "56"},
    {"PosDips", "Top", "64"},
    {"PosDips", "Width", "43"},
    {"PosDips", "Height", "33"},
    {"PosDips", "Orientation", "otRight"},
    {"PosDips", "NumSwitches", "2"},
    {"PosDips", "BinaryValueStr", "11"},
    {"PosDips", "Value", "3"},
    {"Label5", "Left", "8"},
    {"Label5", "Top", "64"},
    {"Label5", "Width", "41"},
    {"Label5", "Caption", "SEL2"},
    {"Label5", "Alignment", "taRightJustify"},
    {"Label5", "Layout", "tlCenter"},
    {"Label6", "Left", "8"},
    {"Label6", "Top", "80"},
    {"Label6", "Caption", "SEL1"},
    {"Label6", "Alignment", "taRightJustify"},
    {"Label6", "Layout", "tlCenter"},
    {"PosRadios", "Left", "104"},
    {"PosRadios", "Top", "8"},
    {"PosRadios", "Width", "81"},
    {"PosRadios", "Height", "89"},
    {"PosRadios", "Caption", "Position"},
    {"PosRadios", "Items", "1st|2nd|3rd|4th"},
    {"PosRadios", "ItemIndex", "0"},
    {"PosRadios", "TabOrder", "0"},
    {"PosRadios", "OnClick", "PosRadiosClick"},
    {"File1", "Caption", "&File"},
    {"Exit2", "Caption", "&Exit"},
    {"Exit2", "OnClick", "Exit2Click"},
    {"Help1", "Caption", "&Help"},
    {"Howtousethisprogram1", "Caption", "H&ow to use this program"},
    {"Howtousethisprogram1", "OnClick", "Howtousethisprogram1Click"},
    {"TechnicalSupport1", "Caption", "&Technical Support"},
    {"TechnicalSupport1", "OnClick", "TechnicalSupport1Click"},
    {"SetSup", "CompanyName", "TORVEX"},
    {"SetSup", "CardNameA", "QX-400A"},
    {"SetSup", "CardNameB", "QX-400B"},
    {"SetSup", "CallHow", "Monday through Friday, 8:00 a.m. to 5:00 p.m. Eastern Time, at (555) 010-4400"},
    {"SetSup", "ChangeButtons", "True"},
    {"SetSup", "UseCardNameB", "False"},
    {"SetSup", "MultiPort", "False"},
    {"SetSup", "Channels", "8"},
    {"SetSup", "bSeries", "True"},
    {"SetSup", "OnBeginCalib", "unassigned"},
    {"SetSup", "OnStartButtonClick", "unassigned"},
};

TEST_F(BoardPageTest, EveryValueAsThePageStatesIt) {
  for (const TValueRow& row : Values) {
    TComponent* c = Find(row.Component);
    // Published takes its object by reference to the pointee, so a missing component must end the
    // test before the next line.
    ASSERT_NE(c, nullptr) << row.Component;
    // The lookup starts from the object's actual class, so a row can name properties that only the
    // derived class publishes.
    EXPECT_EQ(Published(c, c->ClassName(), row.Property), row.Value) << row.Component << "." << row.Property;
  }
  // The photograph has the same 600 x 559 as the Width and Height rows of BoardImage1, so
  // stretching it to the control leaves its scale at 1.
  EXPECT_EQ(Form->BoardImage1->Picture()->Width(), 600);
  EXPECT_EQ(Form->BoardImage1->Picture()->Height(), 559);
  EXPECT_FALSE(Form->SetSup->OnGetCardString.Assigned());
  EXPECT_FALSE(Form->SetSup->OnGetCalibString.Assigned());
  EXPECT_FALSE(Form->SetSup->OnStopButtonClick.Assigned());
  // The creation handler hooked the supporter's first-idle set-up.
  ASSERT_TRUE(PageIdleHook.Assigned());
  EXPECT_EQ(PageIdleHook.HandlerName(), "ApplicationIdle");
}

// The writer on the real page: reading what it wrote (into a main window
// emptied of its page) gives the same tree and the same text again.
TEST_F(BoardPageTest, WrittenBoardPageReadsBackTheSame) {
  // The form is written after its creation handler has run, so the text holds the values as
  // changed by it and not those of the embedded page.
  const std::string written = WritePage(*Form);
  // The picture is written as the name of its resource, not as its bytes.
  EXPECT_NE(written.find(R"("Picture": "BoardPhoto.jpg")"), std::string::npos);
  EXPECT_NE(written.find(R"("JumperState": "jsRight")"), std::string::npos);
  EXPECT_NE(written.find(R"("OnClick": "V3RadioClick")"), std::string::npos);
  EXPECT_NE(written.find("board\xE2\x80\x99s"), std::string::npos);

  // Without an owner the form belongs to this test, which deletes it at the end. The loop takes
  // the last component each time and asks for the count again, so it stays right when deleting a
  // component shortens the list by more than one.
  auto* second = CreateBoardPage(nullptr);
  while (second->ComponentCount() > 0) delete second->Components(second->ComponentCount() - 1);
  // The menu component went with the others, so the form's link to it is cleared; after the
  // reading, the link can only have come from the text.
  second->SetMenu(nullptr);
  ReadPage(*second, written);
  // The loop below uses one index for both forms, so their counts have to agree first.
  ASSERT_EQ(second->ComponentCount(), Form->ComponentCount());
  for (int i = 0; i < Form->ComponentCount(); ++i)
    EXPECT_EQ(second->Components(i)->Name(), Form->Components(i)->Name());
  // Parent, published fields and links must lead to the second form's own objects, although the
  // first form still lives and has components of the same names.
  EXPECT_EQ(second->V3Jumper->Parent(), second->V3Panel);
  EXPECT_EQ(second->InHighlight->RadioPanel(), second->InPanel);
  // The old label was deleted along with its font. The text carries the restyled size 16, not the
  // size in the embedded page.
  EXPECT_EQ(second->FactoryLabel->Font()->Size(), 16);
  // Comparing the two texts covers whatever the writer puts out, beyond the few values picked
  // above.
  EXPECT_EQ(WritePage(*second), written);
  delete second;
}

// The embedded photograph: a progressive JPEG, 8 bits, three components,
// 600 x 559, with JFIF and Exif headers.
TEST_F(BoardPageTest, PhotographIsAProgressiveJpegWithJfifAndExif) {
  const TResourceBytes* photo = FindResource("BoardPhoto.jpg");
  ASSERT_NE(photo, nullptr);
  const TResourceBytes& d = *photo;
  // The fixed offsets below need data to read; ASSERT stops the test here for a missing or cut-off
  // picture.
  ASSERT_GT(d.size(), 1000u);
  // FF D8 is the marker that starts a JPEG. It has no length field, so the walk through the
  // segments begins right behind it, at offset 2.
  EXPECT_EQ(d[0], 0xFF);
  EXPECT_EQ(d[1], 0xD8);
  bool jfif = false, exif = false, progressive = false;
  // At the top of the loop i stands on the FF of a marker. The bound leaves room for the marker's
  // two bytes and the two length bytes after it.
  for (size_t i = 2; i + 4 < d.size();) {
    if (d[i] != 0xFF) break;
    const unsigned marker = d[i + 1];
    // The length is big-endian and counts its own two bytes but not the marker's. A segment of
    // length 16 at offset 2 therefore ends at 2 + 2 + 16 = 20, where the next marker stands.
    const size_t length = (static_cast<size_t>(d[i + 2]) << 8) | d[i + 3];
    // The first six bytes of the segment's content, fewer at the end of the data; enough for
    // either signature.
    const std::string head(d.begin() + static_cast<long>(i) + 4,
                           d.begin() + static_cast<long>(std::min(d.size(), i + 10)));
    // The lengths are given because the signatures contain zero bytes: a string built from the
    // bare literal would end at the first one and lose it.
    if (marker == 0xE0 && head.compare(0, 5, std::string("JFIF\0", 5)) == 0) jfif = true;
    if (marker == 0xE1 && head.compare(0, 6, std::string("Exif\0\0", 6)) == 0) exif = true;
    // C2 is the frame header of a progressive picture; a baseline one has C0. The flag therefore
    // stays false for a baseline file, even if its size is right.
    if (marker == 0xC2) {
      progressive = true;
      EXPECT_EQ(d[i + 4], 8);                      // bits per sample
      // Height and width are two bytes each, high byte first: 2 and 47 give 2 * 256 + 47 = 559,
      // and 2 and 88 give 600.
      EXPECT_EQ((d[i + 5] << 8) | d[i + 6], 559);  // height
      EXPECT_EQ((d[i + 7] << 8) | d[i + 8], 600);  // width
      EXPECT_EQ(d[i + 9], 3);                      // components
    }
    // Compressed data follows the scan header without a length of its own, so the step from
    // segment to segment cannot go on past it.
    if (marker == 0xDA) break;  // the scans follow
    i += 2 + length;
  }
  EXPECT_TRUE(jfif);
  EXPECT_TRUE(exif);
  EXPECT_TRUE(progressive);
}

// A page without a component that the form's own code uses (the creation
// handler, the idle work it installs, the handlers that keep controls in
// step) is refused with one page error naming it, and leaves nothing behind;
// an idle moment afterwards runs nothing of the refused form.
TEST(BoardPageFaults, PageWithoutAComponentTheFormUsesIsRefused) {
  // There is no fixture in this test, so the page has to be registered here before its bytes can
  // be looked up.
  RegisterBoardPageOnce();
  const TResourceBytes& embedded = *FindResource(BoardPageResource);
  // A copy, because the loop registers other bytes under the same name. It is the starting point
  // for each altered page and what is put back at the end.
  const std::vector<unsigned char> original(embedded.begin(), embedded.end());
  for (const char* name : {"FactoryLabel", "SetSup", "V3Jumper", "V3Radio1", "PosRadios", "PosDips"}) {
    SCOPED_TRACE(name);
    // Renamed, the component is still on the page, but no longer the form's.
    std::string page(original.begin(), original.end());
    // The key includes the closing quote, so "V3Radio1" cannot match inside a longer name. It
    // relies on the page's text having one space after the colon.
    const std::string key = std::string("\"name\": \"") + name + "\"";
    const size_t at = page.find(key);
    ASSERT_NE(at, std::string::npos);
    // The insertion goes in front of the closing quote: "SetSup" becomes "SetSupRenamed", and the
    // text stays valid.
    page.insert(at + key.size() - 1, "Renamed");
    RegisterResource(BoardPageResource, {page.begin(), page.end()});
    const TKeepIdleHook keep;
    // The form would be owned by Application, so an unchanged count shows that the refused one did
    // not stay behind in its list.
    const int before = Application->ComponentCount();
    std::string message;
    try {
      // The constructor is expected to throw, and then the delete is not reached. Should the page
      // be accepted, the form is deleted at once, message stays empty and the comparison below
      // fails.
      delete new TMainForm(Application);
    } catch (const EPageError& e) {
      message = e.what();
    }
    // This gives a leftover idle handler its chance to run; it would then work on a form that no
    // longer exists.
    Application->ProcessMessages();
    EXPECT_EQ(message, std::string("Page error: MainForm: the page has no ") + name + ", which the form's code uses");
    EXPECT_EQ(Application->ComponentCount(), before);
  }
  // The registered page is shared by the whole process, so later tests need the original again.
  RegisterResource(BoardPageResource, original);
}

TEST_F(BoardPageTest, FormCreateRestylesTheFactoryLabelOnce) {
  TFont* font = Form->FactoryLabel->Font();
  EXPECT_EQ(font->Size(), 16);
  EXPECT_EQ(font->Color(), clRed);
  EXPECT_EQ(Form->FactoryLabel->Color(), clBlack);
  // Label2 keeping its size shows that the labels do not share one font object, through which the
  // restyling would reach them too.
  EXPECT_EQ(Form->Label2->Font()->Size(), 8);  // only the factory label changes
  // Running the creation step again (as Application.CreateForm does) changes nothing.
  Form->DoCreate();
  // The handler must set fixed values: a restyle relative to the current size would move on from
  // 16 on this second run.
  EXPECT_EQ(font->Size(), 16);

  // Red text on black: the panel's picture inside the label.
  TBitmap picture(Form->ProgPanel->Width(), Form->ProgPanel->Height());
  Form->ProgPanel->PaintTo(picture);
  // The label covers x from 8 to 152 and y from 8 to 80. These two points lie just inside opposite
  // corners, clear of the centred text, so they show the background.
  EXPECT_EQ(picture.Pixel(10, 10), clBlack);
  EXPECT_EQ(picture.Pixel(150, 78), clBlack);
  int red = 0;
  // The bounds are the label's own: 8 + 73 = 81 and 8 + 145 = 153, both exclusive.
  for (int y = 8; y < 81; ++y)
    for (int x = 8; x < 153; ++x)
      if (picture.Pixel(x, y) == clRed) ++red;
  // Only pixels of exactly clRed are counted, not the blended ones at the edges of smoothed
  // letters, so the limit is a loose lower one and not an exact number.
  EXPECT_GT(red, 150);                                    // two lines of 16-point text
  // The point 3, 3 is outside the label. clBtnFace names a system colour, which ColorToRGB turns
  // into the value that a pixel can hold.
  EXPECT_EQ(picture.Pixel(3, 3), ColorToRGB(clBtnFace));  // the panel around it keeps its colour
}

TEST_F(BoardPageTest, VoltSourceJumperAndRadioButtonsFollowEachOther) {
  ShowAndPaint();
  OpenPinned(Form->V3Highlight, Form->V3Panel);
  TThreeJumper* jumper = Form->V3Jumper;
  // The steps below depend on this starting state: the first click on the jumper is expected to
  // move it away from the right.
  ASSERT_EQ(jumper->JumperState(), jsRight);
  ASSERT_TRUE(Form->V3Radio1->Checked());

  // One click and the state expected after it. The steps build on one another, so changing their
  // order changes the expected values.
  struct TStep {
    const char* What;
    TControl* Target;
    TJumperState Jumper;
    bool Internal;  // "Create 3.3V Internally" checked
  };
  // The jumper has AllowOpen off, so a click moves it between right and left and never to open.
  // The repeated click on V3Radio0 checks that a button already chosen neither unchecks itself nor
  // moves the jumper.
  const TStep steps[] = {
      {"jumper to the left pair", jumper, jsLeft, true},
      {"jumper back to the right pair", jumper, jsRight, false},
      {"Create 3.3V Internally", Form->V3Radio0, jsLeft, true},
      {"Create 3.3V Internally again", Form->V3Radio0, jsLeft, true},
      {"Take 3.3V From PCI Bus", Form->V3Radio1, jsRight, false},
      {"jumper once more", jumper, jsLeft, true},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    TestInput::Click(TestInput::CenterOf(step.Target));
    TestInput::ProcessEvents();
    EXPECT_EQ(jumper->JumperState(), step.Jumper);
    EXPECT_EQ(Form->V3Radio0->Checked(), step.Internal);
    // Exactly one of the two buttons is checked after a step, whether the change began at the
    // jumper or at a button.
    EXPECT_EQ(Form->V3Radio1->Checked(), !step.Internal);
  }
}

TEST_F(BoardPageTest, PositionGroupSetsTheSwitches) {
  ShowAndPaint();
  OpenPinned(Form->PosHighlight, Form->PosPanel);
  // Pattern and Value are the same switches read in two ways, with the left digit worth 2: "10" is
  // 2 and "11" is 3. The positions do not count upwards: the 1st is 3, the 2nd 1, the 3rd 2 and
  // the 4th 0.
  struct TRow {
    int Item;
    const char* Pattern;
    unsigned Value;
  };
  // Starting from "1st", each click changes the choice.
  const TRow rows[] = {{1, "01", 1}, {2, "10", 2}, {3, "00", 0}, {0, "11", 3}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Item);
    // The group draws its buttons within one control, so the place to click comes from the item's
    // rectangle on the screen and not from the centre of a child control.
    const TRect r = Form->PosRadios->ButtonScreenRect(row.Item);
    TestInput::Click({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    TestInput::ProcessEvents();
    EXPECT_EQ(Form->PosRadios->ItemIndex(), row.Item);
    EXPECT_EQ(Form->PosDips->BinaryValueStr(), row.Pattern);
    EXPECT_EQ(Form->PosDips->Value(), row.Value);
  }
  // The switch itself takes no clicks.
  TestInput::Click(TestInput::CenterOf(Form->PosDips));
  // The last row left "11", so a click that moved a switch would show up as another pattern.
  EXPECT_EQ(Form->PosDips->BinaryValueStr(), "11");
}

TEST_F(BoardPageTest, DisabledJumpersIgnoreClicks) {
  ShowAndPaint();
  // The panel is hidden on the page, so its jumpers can be reached by the pointer only once the
  // circle's popup shows it.
  OpenPinned(Form->ProgHighlight, Form->ProgPanel);
  TestInput::Click(TestInput::CenterOf(Form->ThreeJumper1));
  TestInput::Click(TestInput::CenterOf(Form->ThreeJumper2));
  // Both jumpers are open and disabled on the page; had the click got through, at least the state
  // would have left jsOpen.
  EXPECT_EQ(Form->ThreeJumper1->JumperState(), jsOpen);
  EXPECT_EQ(Form->ThreeJumper2->JumperState(), jsOpen);
  OpenPinned(Form->InHighlight, Form->InPanel);
  TestInput::Click(TestInput::CenterOf(Form->InJumper));
  EXPECT_FALSE(Form->InJumper->Closed());
}

// The circles' entries as the board page's first paint leaves them.
void ExpectBoardPageMenuBar(TMainForm* Form) {
  // Items() is the menu's root item, whose children are the entries along the bar.
  TMenuItem* bar = Form->MainMenu1->Items();
  // The page itself has only File and Help. The three between them come from the circles'
  // highlight types, and their order is not that of the circles: ProgHighlight, under Options,
  // precedes CalHighlight, under Calibration, on the page.
  const char* captions[] = {"&File", "&Settings", "&Calibration", "&Options", "&Help"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->Items(i)->Caption(), captions[i]) << i;

  // Name is the name of the component made for the entry. As the rows show, it is drawn from the
  // caption without "&", spaces and a leading number, with a 1 added: "&In 2" becomes "In21" and
  // "&3.3 Volt Source" becomes "VoltSource1".
  struct TEntry {
    const char* Name;
    const char* Menu;
    int Index;
    const char* Caption;
  };
  // Within Settings the entries keep the circles' page order: InHighlight, V3Highlight,
  // PosHighlight.
  const TEntry entries[] = {
      {"In21", "&Settings", 0, "&In 2"},
      {"VoltSource1", "&Settings", 1, "&3.3 Volt Source"},
      {"PositionInStack1", "&Settings", 2, "&Position In Stack"},
      {"TemperatureCalibration1", "&Calibration", 0, "Temperature &Calibration"},
      {"FactoryProgramming1", "&Options", 0, "Factory &Programming"},
  };
  for (const TEntry& e : entries) {
    SCOPED_TRACE(e.Name);
    auto* item = dynamic_cast<TMenuItem*>(Form->FindComponent(e.Name));
    // The lines below use the item, so a missing entry ends the check here.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), e.Caption);
    ASSERT_NE(item->Parent(), nullptr);
    EXPECT_EQ(item->Parent()->Caption(), e.Menu);
    EXPECT_EQ(item->Parent()->IndexOf(item), e.Index);
  }
  // The rows account for positions 0 to 2; the count rules out a fourth entry, such as one added
  // twice.
  EXPECT_EQ(bar->Items(1)->Count(), 3);
  // The page's own entries are untouched.
  EXPECT_EQ(Form->File1->Count(), 1);
  EXPECT_EQ(Form->Help1->Count(), 2);
}

TEST_F(BoardPageTest, MenuBarAfterTheFirstPaint) {
  ShowAndPaint();
  ExpectBoardPageMenuBar(Form);
}

// A window too small for the board (as on a small screen or at a large
// scale) cuts "&Position In Stack" off: its entry is there all the same, in
// its place, and its rings wait until it is shown. (The window leaves the
// work area for a size of its own.)
TEST_F(BoardPageTest, MenuBarOfAWindowTooSmallForTheBoard) {
  // Alignment and state are changed before the bounds. The page sets alClient and wsMaximized, and
  // either would decide the window's size in place of SetBounds.
  Form->SetAlign(alNone);
  Form->SetWindowState(wsNormal);
  // With 350 for the whole window the board's 559 cannot fit. V3Highlight ends at 160 + 28 = 188
  // on the board, while PosHighlight only begins at 528.
  Form->SetBounds(0, 0, 800, 350);
  Form->Show();
  ASSERT_TRUE(
      TestInput::WaitUntil([&] { return Form->BoardImage1->DesignCaptured() && Probe(Form->V3Highlight).Prepared(); }));
  TestInput::ProcessEvents();
  // These three checks establish the situation the test is about. If the window had come out
  // larger, the menu check would pass without having tested the cut-off circle.
  ASSERT_EQ(Form->WindowState(), wsNormal);
  ASSERT_LT(Form->ClientHeight(), 559);
  ASSERT_FALSE(Probe(Form->PosHighlight).Prepared());
  ExpectBoardPageMenuBar(Form);
}

TEST_F(BoardPageTest, ShownMaximisedDespiteTheStoredSize) {
  ShowAndPaint();
  // 826 is the width stored in the page. The maximised size may arrive only some events after the
  // form is shown, so the test waits for the width to change before comparing it.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Width() != 826; }));
  EXPECT_EQ(Form->WindowState(), wsMaximized);
  EXPECT_EQ(Form->Width(), Screen->Width());
  EXPECT_EQ(Form->Height(), Screen->Height());
  // The board image remembers where the page put it, then centres itself.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->BoardImage1->DesignCaptured(); }));
  // The design position stays at the page's 118, 122 while Left moves. On a screen 1280 wide, Left
  // becomes (1280 - 600) / 2 = 340.
  EXPECT_EQ(Form->BoardImage1->DesignLeft(), 118);
  EXPECT_EQ(Form->BoardImage1->DesignTop(), 122);
  EXPECT_EQ(Form->BoardImage1->Left(), (Form->Width() - 600) / 2);
}

// --- Child processes: the application's own main form -------------------

bool InChild() { return std::getenv("PAGE_CHILD") != nullptr; }

// Creates the main form as the program does; the first form of the process.
void CreateMainForm() {
  // Registration comes first, because creating the form reads the registered page.
  RegisterBoardPageOnce();
  // CreateForm fills in the global MainForm, and the first form created this way becomes the
  // application's main form. The check after it confirms that no other form came before.
  Application->CreateForm(MainForm);
  ASSERT_EQ(Application->MainForm(), MainForm);
}

// The DISABLED_ prefix keeps this test out of an ordinary run; the parent test below starts it by
// name in a process of its own. The check for PAGE_CHILD also skips it when disabled tests are
// switched on by hand.
TEST(BoardPageChild, DISABLED_CloseEndsTheRun) {
  if (!InChild()) GTEST_SKIP();
  // Any question asked on closing is logged and answered instead of blocking.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  CreateMainForm();
  // The parent sets this variable together with PAGE_CHILD. It must be present, as a std::string
  // cannot be built from a null pointer.
  const std::string how = std::getenv("PAGE_CLOSE_HOW");
  bool timedOut = false;
  TWindowState stateWhenShown = wsNormal;
  int widthWhenShown = 0;
  // Declared before it is assigned so that the lambda can capture it by reference: by the time a
  // timer message arrives, it holds the handle that AllocateHWnd returned.
  HWND window = 0;
  window = AllocateHWnd([&](TMessage& Message) {
    if (Message.Msg != WM_TIMER) return;
    // A timer repeats until it is killed. It is stopped before anything else because the actions
    // below process events, and a second tick would start them again.
    KillTimer(window, static_cast<unsigned>(Message.WParam));
    // Timer 2 is the time limit: it ends the run if the chosen way of closing did not, so the
    // child fails instead of hanging.
    if (Message.WParam == 2) {
      timedOut = true;
      Application->Terminate();
      return;
    }
    // State and width are noted before the window is closed, since they are to be those of the
    // shown window.
    stateWhenShown = MainForm->WindowState();
    widthWhenShown = MainForm->Width();
    if (how == "menu") {
      TestInput::ChooseMenu(MainForm->Exit2);
    } else if (how == "closebox") {
      TestInput::CloseBox(MainForm);
    } else {
      // The help window may have taken the focus by now; the key goes to the main window.
      MainForm->SetFocus();
      // The key goes to the active window, so it is pressed only after the main window has become
      // active.
      TestInput::WaitUntil([] { return MainForm->Active(); });
      TestInput::PressKey("Alt+F4");
    }
  });
  // Both timers are set before Run, which does not return until the application ends. The closing
  // begins after 400 ms, when the window has had time to appear, and the limit is 8 seconds.
  SetTimer(window, 1, 400, nullptr);
  SetTimer(window, 2, 8000, nullptr);
  Application->Run();
  // The lambda refers to this function's local variables, so its window is removed before they go.
  DeallocateHWnd(window);
  // Terminated is true after the time limit as well; only this flag tells the two endings apart.
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(MainForm->Visible());
  EXPECT_EQ(stateWhenShown, wsMaximized);
  EXPECT_EQ(widthWhenShown, Screen->Width());
  EXPECT_TRUE(Application->MessageBoxLog().empty());  // no question asked
}

TEST(BoardPageProgram, ExitCloseBoxAndAltF4EndTheRun) {
  // Each way ends the application's run, so each gets a new process. The child treats a word other
  // than "menu" and "closebox" as Alt+F4.
  for (const char* how : {"menu", "closebox", "altf4"}) {
    SCOPED_TRACE(how);
    TChildResult r =
        RunChildTest({"BoardPageChild.DISABLED_CloseEndsTheRun", {{"PAGE_CHILD", "1"}, {"PAGE_CLOSE_HOW", how}}});
    // The child's output is added so that its own failed checks can be read in the parent's
    // report.
    EXPECT_TRUE(r.Passed) << r.Output;
  }
}

TEST(BoardPageChild, DISABLED_FirstIdleBuildsOnceAndHelpCommandsShowTheSameWindows) {
  if (!InChild()) GTEST_SKIP();
  CreateMainForm();
  TSetupSupporter* sup = MainForm->SetSup;
  // The creation handler has put its work in OnIdle, but no idle moment has come yet, so the help
  // and support windows do not exist.
  ASSERT_TRUE(Application->OnIdle.Assigned());

  // Before the first idle moment the commands have no window to show.
  TestInput::ChooseMenu(MainForm->Howtousethisprogram1);
  TestInput::ChooseMenu(MainForm->TechnicalSupport1);
  EXPECT_EQ(sup->HelpForm(), nullptr);
  EXPECT_EQ(sup->TechForm(), nullptr);

  MainForm->Show();
  // One idle moment runs the handler, which builds the two windows and the header label and then
  // takes itself out of OnIdle.
  TestInput::Idle();
  THelpForm* help = sup->HelpForm();
  TTechForm* tech = sup->TechForm();
  ASSERT_NE(help, nullptr);
  ASSERT_NE(tech, nullptr);
  ASSERT_NE(sup->HeaderLabel(), nullptr);
  EXPECT_EQ(sup->HeaderLabel()->Parent(), MainForm);
  EXPECT_FALSE(Application->OnIdle.Assigned());
  // Both counts are taken after the building, so a second round of it would raise them.
  const int forms = Screen->FormCount();
  const int owned = MainForm->ComponentCount();

  // The first tick shows the help window by itself; later idle moments build nothing.
  EXPECT_TRUE(TestInput::WaitUntil([&] { return help->Visible(); }, 3000));
  TestInput::Idle();
  TestInput::RunFor(250);
  EXPECT_EQ(sup->HelpForm(), help);
  EXPECT_EQ(Screen->FormCount(), forms);
  EXPECT_EQ(MainForm->ComponentCount(), owned);
  // Only the help window comes up by itself; the support window waits for its command.
  EXPECT_FALSE(tech->Visible());

  // Closing hides a window; its command shows the same window again.
  struct TCase {
    TForm* Window;
    TMenuItem* Command;
  };
  // The two passes start differently: the help window is already visible, the support window is
  // still hidden. Its command has to leave either one visible and active.
  for (TCase c : {TCase{help, MainForm->Howtousethisprogram1}, TCase{tech, MainForm->TechnicalSupport1}}) {
    SCOPED_TRACE(c.Window->ClassName());
    TestInput::ChooseMenu(c.Command);
    EXPECT_TRUE(TestInput::WaitUntil([&] { return c.Window->Visible(); }));
    // Made visible, the window is active (Esc reaches its Cancel button).
    EXPECT_TRUE(TestInput::WaitUntil([&] { return c.Window->Active(); }));
    TestInput::CloseBox(c.Window);
    EXPECT_TRUE(TestInput::WaitUntil([&] { return !c.Window->Visible(); }));
    TestInput::ChooseMenu(c.Command);
    EXPECT_TRUE(TestInput::WaitUntil([&] { return c.Window->Visible(); }));
    // Choosing it while it is visible changes nothing.
    TestInput::ChooseMenu(c.Command);
    EXPECT_TRUE(c.Window->Visible());
  }
  // The same pointers and the same number of forms show that the commands brought back the
  // existing windows and created no new ones.
  EXPECT_EQ(sup->HelpForm(), help);
  EXPECT_EQ(sup->TechForm(), tech);
  EXPECT_EQ(Screen->FormCount(), forms);

  // Minimised (as by its title bar's button), a window comes back through its command, active.
  for (TCase c : {TCase{help, MainForm->Howtousethisprogram1}, TCase{tech, MainForm->TechnicalSupport1}}) {
    SCOPED_TRACE(c.Window->ClassName());
    // The loop before left both windows visible, and this one depends on it.
    ASSERT_TRUE(c.Window->Visible());
    c.Window->SetWindowState(wsMinimized);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return c.Window->WindowState() == wsMinimized; }));
    TestInput::ChooseMenu(c.Command);
    EXPECT_TRUE(TestInput::WaitUntil([&] { return c.Window->WindowState() == wsNormal; }));
    EXPECT_TRUE(c.Window->Visible());
    EXPECT_TRUE(TestInput::WaitUntil([&] { return c.Window->Active(); }));
  }
  // Both showing, the support window in front: the help command leaves the help window behind it.
  tech->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return tech->Active(); }));
  TestInput::ChooseMenu(MainForm->Howtousethisprogram1);
  TestInput::ProcessEvents();
  const std::vector<TForm*> order = Screen->FormsInZOrder();
  // The list runs from front to back, so a smaller index means nearer the front.
  const auto at = [&](TForm* f) { return std::find(order.begin(), order.end(), f) - order.begin(); };
  EXPECT_LT(at(tech), at(help));
  EXPECT_TRUE(tech->Active());

  // Esc in the support window, active from its command, presses Close.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return tech->Active(); }));
  TestInput::PressKey("Escape");
  EXPECT_FALSE(tech->Visible());
}

// The walkthrough's pinned popup goes with the minimised main window and comes
// back with it, pinned, where it was; the help window, hidden by Start, stays hidden.
TEST(BoardPageChild, DISABLED_PinnedPopupGoesAndComesBackWithTheMainWindow) {
  // Run only by the parent test further down, which sets PAGE_CHILD.
  if (!InChild()) GTEST_SKIP();
  CreateMainForm();
  MainForm->Show();
  TestInput::Idle();
  THelpForm* help = MainForm->SetSup->HelpForm();
  ASSERT_NE(help, nullptr);
  // The help window opens by itself shortly after the first idle moment, and Esc reaches it only
  // once it is active.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return help->Active(); }, 3000));
  TestInput::PressKey("Escape");
  // The walkthrough begins at InHighlight, which the page names as the First of BoardImage1.
  TBoardHighlight* circle = MainForm->InHighlight;
  // The popup may not exist yet, so the pointer is tested before it is asked whether it is
  // showing.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Probe(circle).Popup() && Probe(circle).Popup()->Showing(); }));
  TPopupForm* popup = Probe(circle).Popup();
  ASSERT_TRUE(Probe(circle).Pinned());
  // Pending events are handled first, so that the place noted is the popup's final one.
  TestInput::ProcessEvents();
  const TRect place = popup->BoundsRect();

  MainForm->SetWindowState(wsMinimized);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return popup->WindowState() == wsMinimized; }));
  // The main window returns to the maximised state that the page gives it, while the popup has to
  // return to normal.
  MainForm->SetWindowState(wsMaximized);
  EXPECT_TRUE(TestInput::WaitUntil([&] { return popup->WindowState() == wsNormal; }));
  EXPECT_TRUE(popup->Showing());
  EXPECT_TRUE(Probe(circle).Pinned());
  EXPECT_EQ(popup->BoundsRect(), place);
  EXPECT_FALSE(help->Visible());
}

TEST(BoardPageProgram, PinnedPopupFollowsTheMainWindow) {
  // The text is the child test's full name, DISABLED_ included; renaming the test there means
  // changing it here too.
  TChildResult r =
      RunChildTest({"BoardPageChild.DISABLED_PinnedPopupGoesAndComesBackWithTheMainWindow", {{"PAGE_CHILD", "1"}}});
  EXPECT_TRUE(r.Passed) << r.Output;
}

TEST(BoardPageProgram, FirstIdleAndHelpCommands) {
  TChildResult r = RunChildTest(
      {"BoardPageChild.DISABLED_FirstIdleBuildsOnceAndHelpCommandsShowTheSameWindows", {{"PAGE_CHILD", "1"}}});
  EXPECT_TRUE(r.Passed) << r.Output;
}

}  // namespace
