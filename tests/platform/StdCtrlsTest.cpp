// The standard controls through the real message flow: labels painted on
// their parent, buttons and radio buttons clicked with the pointer, the radio
// group's click rules, memo and rich edit text, the status bar's panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Vcl.h"
#include "platform/testing/TestAccessibility.h"
#include "platform/testing/TestInput.h"

namespace {
using namespace TestInput;
using TLog = std::vector<std::string>;

class StdCtrlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    MoveMouse({1270, 1010});
    Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    Application->ClearMessageBoxLog();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetPosition(poDesigned);
    Form->SetBounds(100, 100, 500, 400);
    Panel = new TCustomPanel(Form.get());
    Panel->SetParent(Form.get());
    Panel->SetBevelOuter(bvNone);
    Panel->SetBounds(0, 0, 300, 200);
    Panel->SetColor(clYellow);
  }
  void TearDown() override {
    MoveMouse({1270, 1010});
    Form.reset();
    Application->SetMessageBoxHook(nullptr);
  }
  template <class T> T* Make(TWinControl* Parent, int L, int T_, int W, int H) {
    auto* c = new T(Form.get());
    c->SetParent(Parent);
    c->SetBounds(L, T_, W, H);
    return c;
  }
  void ShowForm() {
    Form->Show();
    ProcessEvents();
  }
  std::unique_ptr<TForm> Form;
  TCustomPanel* Panel = nullptr;
};

bool Reddish(TColor C) { return GetRValue(C) > 120 && GetGValue(C) < 100 && GetBValue(C) < 100; }

TEST_F(StdCtrlsTest, LabelPaintsItsColourBehindItsTextOrThePanelsColour) {
  // The board page's factory label: 16-point red text on black, centred on two lines.
  auto* factory = new TLabel(Form.get());
  factory->SetParent(Panel);
  factory->SetAutoSize(false);
  factory->SetBounds(8, 8, 145, 73);
  factory->SetCaption("Factory\r\nUse Only!");
  factory->SetAlignment(taCenter);
  factory->SetLayout(tlCenter);
  factory->SetWordWrap(true);
  factory->Font()->SetSize(factory->Font()->Size() * 2);
  factory->Font()->SetColor(clRed);
  factory->SetColor(clBlack);
  // A plain label shows the panel's colour behind its text.
  auto* plain = new TLabel(Form.get());
  plain->SetParent(Panel);
  plain->SetBounds(200, 10, 0, 0);
  plain->SetCaption("IN2");

  TBitmap b;
  Panel->PaintTo(b);
  EXPECT_EQ(b.Pixel(8, 8), clBlack);
  EXPECT_EQ(b.Pixel(152, 80), clBlack);
  EXPECT_EQ(b.Pixel(7, 8), clYellow);
  EXPECT_EQ(b.Pixel(153, 80), clYellow);
  int top = -1, bottom = -1, left = 1000, right = -1;
  for (int y = 8; y < 81; ++y)
    for (int x = 8; x < 153; ++x) {
      const TColor c = b.Pixel(x, y);
      ASSERT_TRUE(c == clBlack || GetBValue(c) < 40) << x << "," << y;  // only black and red shades
      if (Reddish(c)) {
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  ASSERT_GE(top, 0);
  EXPECT_GT(bottom - top, 30);                         // two lines of 21-pixel type
  EXPECT_LE(std::abs((top - 8) - (80 - bottom)), 8);   // centred vertically
  EXPECT_LE(std::abs((left - 8) - (152 - right)), 6);  // and horizontally
  EXPECT_EQ(b.Pixel(plain->Left(), plain->Top()), clYellow);
  EXPECT_EQ(b.Pixel(plain->Left() + plain->Width() - 1, plain->Top() + plain->Height() - 1), clYellow);

  // Transparent: what the parent painted shows through.
  factory->SetTransparent(true);
  Panel->PaintTo(b);
  EXPECT_EQ(b.Pixel(8, 8), clYellow);
}

TEST_F(StdCtrlsTest, LabelAutoSizeFollowsTheTextUnlessSwitchedOffOrAligned) {
  auto* label = new TLabel(Form.get());
  EXPECT_TRUE(label->AutoSize());
  label->SetParent(Panel);
  label->SetCaption("INT 3.3V PCI");
  TBitmap scratch(1, 1);
  scratch.Canvas()->Font.Assign(*label->Font());
  EXPECT_EQ(label->Width(), scratch.Canvas()->TextWidth("INT 3.3V PCI"));
  EXPECT_EQ(label->Height(), 13);
  label->SetCaption("two\r\nlines");
  EXPECT_EQ(label->Height(), 26);

  auto* fixed = new TLabel(Form.get());
  fixed->SetParent(Panel);
  fixed->SetAutoSize(false);
  fixed->SetBounds(160, 8, 89, 17);
  fixed->SetCaption("a much longer caption than fits");
  EXPECT_EQ(fixed->Width(), 89);
  EXPECT_EQ(fixed->Height(), 17);

  // Loaded from a page: the stored bounds stand while loading, whatever order the properties come in.
  for (const bool autoSize : {false, true}) {
    auto* loaded = new TLabel(Form.get());
    loaded->SetLoadingState();
    loaded->SetParent(Panel);
    loaded->SetBounds(192, 40, 49, 17);
    loaded->SetCaption("IN2");
    loaded->SetAutoSize(autoSize);
    EXPECT_EQ(loaded->Width(), 49);
    static_cast<TComponent*>(loaded)->Loaded();
    if (autoSize) {
      scratch.Canvas()->Font.Assign(*loaded->Font());
      EXPECT_EQ(loaded->Width(), scratch.Canvas()->TextWidth("IN2"));
    } else {
      EXPECT_EQ(loaded->Width(), 49);
      EXPECT_EQ(loaded->Height(), 17);
    }
  }

  // A header across the top: the alignment gives the width, the text the height.
  auto* header = new TLabel(Form.get());
  header->SetParent(Form.get());
  header->SetAlign(alTop);
  header->Font()->SetName("Tahoma");
  header->Font()->SetSize(18);
  header->Font()->SetStyle(fsBold);
  header->SetCaption("QX-400A Series Settings Program");
  EXPECT_EQ(header->Width(), Form->ClientWidth());
  EXPECT_EQ(header->Height(), 28);
}

// A label painted, changed and painted again shows what a label made with the
// final settings shows: nothing measured for the old text, font or width is drawn.
TEST_F(StdCtrlsTest, ALabelChangedAfterItsPaintDrawsLikeOneMadeThatWay) {
  struct Change {
    const char* What;
    void (*Apply)(TLabel&);
  };
  const Change changes[] = {
      {"caption", [](TLabel& l) { l.SetCaption("Use Only! Factory"); }},
      {"caption with a line break", [](TLabel& l) { l.SetCaption("Factory\r\nUse"); }},
      {"font size", [](TLabel& l) { l.Font()->SetSize(l.Font()->Size() * 2); }},
      {"font name", [](TLabel& l) { l.Font()->SetName("Courier New"); }},
      {"font style", [](TLabel& l) { l.Font()->SetStyle(fsBold); }},
      {"narrower", [](TLabel& l) { l.SetWidth(40); }},
      {"wider", [](TLabel& l) { l.SetWidth(140); }},
      {"wrap off", [](TLabel& l) { l.SetWordWrap(false); }},
      {"alignment", [](TLabel& l) { l.SetAlignment(taRightJustify); }},
      {"layout", [](TLabel& l) { l.SetLayout(tlBottom); }},
  };
  const auto make = [this](int Left) {
    auto* label = new TLabel(Form.get());
    label->SetParent(Panel);
    label->SetAutoSize(false);
    label->SetBounds(Left, 4, 90, 90);
    label->SetWordWrap(true);
    label->SetAlignment(taCenter);
    label->SetCaption("Factory Use Only! Do not change");
    return label;
  };
  const auto picture = [this](const TLabel& Label) {
    TBitmap b;
    Panel->PaintTo(b);
    std::vector<TColor> pixels;
    for (int y = Label.Top(); y < Label.Top() + Label.Height(); ++y)
      for (int x = Label.Left(); x < Label.Left() + Label.Width(); ++x) pixels.push_back(b.Pixel(x, y));
    return pixels;
  };
  for (const Change& change : changes) {
    TLabel* changed = make(0);
    const std::vector<TColor> before = picture(*changed);
    change.Apply(*changed);
    const std::vector<TColor> after = picture(*changed);
    TLabel* fresh = make(150);
    change.Apply(*fresh);
    fresh->SetBounds(changed->Left(), changed->Top(), changed->Width(), changed->Height());
    changed->SetVisible(false);
    EXPECT_NE(after, before) << change.What;  // the change shows
    EXPECT_EQ(after, picture(*fresh)) << change.What;
    delete changed;
    delete fresh;
  }
}

TEST_F(StdCtrlsTest, ButtonClickFiresOnClickAndExceptionsGoToTheReport) {
  auto* button = Make<TButton>(Form.get(), 320, 20, 75, 25);
  button->SetCaption("Start");
  int clicks = 0;
  button->OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, button);
    ++clicks;
  };
  ShowForm();
  Click(CenterOf(button));
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(false);
  Click(CenterOf(button));
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(true);

  button->OnClick = [](TObject*) { throw Exception("The handler failed"); };
  Click(CenterOf(button));
  ProcessEvents();
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Text, "The handler failed");
  EXPECT_TRUE(Application->MessageBoxLog()[0].Flags & MB_ICONERROR);

  // Enter presses the default button, Esc the cancel button.
  int defaults = 0, cancels = 0;
  button->OnClick = [&](TObject*) { ++defaults; };
  button->SetDefault(true);
  auto* cancel = Make<TButton>(Form.get(), 320, 60, 75, 25);
  cancel->SetCancel(true);
  cancel->OnClick = [&](TObject*) { ++cancels; };
  PressKey("Return");
  PressKey("Escape");
  EXPECT_EQ(defaults, 1);
  EXPECT_EQ(cancels, 1);
}

TEST_F(StdCtrlsTest, RadioButtonsUncheckTheirSiblingsAndClickOnlyWhenChecked) {
  TLog log;
  auto* r0 = Make<TRadioButton>(Panel, 8, 8, 145, 17);
  auto* r1 = Make<TRadioButton>(Panel, 8, 32, 169, 17);
  auto* r2 = Make<TRadioButton>(Panel, 8, 56, 169, 17);
  auto* other = Make<TRadioButton>(Form.get(), 320, 150, 100, 17);  // another parent
  r0->SetName("R0");
  r1->SetName("R1");
  r2->SetName("R2");
  other->SetName("Other");
  for (TRadioButton* r : {r0, r1, r2, other})
    r->OnClick = [&log](TObject* Sender) { log.push_back(static_cast<TComponent*>(Sender)->Name()); };
  other->SetChecked(true);
  log.clear();

  // From code: checking fires OnClick (the platform's exception to the rule), unchecking does not.
  r1->SetChecked(true);
  EXPECT_EQ(log, (TLog{"R1"}));
  r1->SetChecked(true);  // unchanged
  r0->SetChecked(false);
  EXPECT_EQ(log, (TLog{"R1"}));
  r2->SetChecked(true);
  EXPECT_FALSE(r1->Checked());
  EXPECT_TRUE(other->Checked());

  // By the pointer: an unchecked button becomes checked; a checked one ignores the click.
  ShowForm();
  log.clear();
  Click(CenterOf(r0));
  EXPECT_EQ(log, (TLog{"R0"}));
  EXPECT_TRUE(r0->Checked());
  EXPECT_FALSE(r2->Checked());
  Click(CenterOf(r0));
  Click(CenterOf(r0));
  EXPECT_EQ(log, (TLog{"R0"}));
  EXPECT_TRUE(r0->Checked());
  EXPECT_TRUE(other->Checked());
}

// Radio buttons inside a hidden panel get their text and check mark when they
// are first shown; what was set meanwhile is what shows, later changes at once.
TEST_F(StdCtrlsTest, RadioButtonsInAHiddenPanelShowWhatWasSetMeanwhile) {
  Panel->SetVisible(false);
  auto* r0 = Make<TRadioButton>(Panel, 8, 8, 145, 17);
  auto* r1 = Make<TRadioButton>(Panel, 8, 32, 169, 17);
  r0->SetCaption("Off");
  r1->SetCaption("On");
  r1->SetChecked(true);
  ShowForm();
  r0->SetCaption("Supply off");
  r0->SetChecked(true);
  Panel->SetVisible(true);
  ProcessEvents();
  const auto shown = [this] {
    std::vector<std::string> names;
    const TAccessibleNode tree = TestAccessibility::Tree(Form.get());
    for (const TAccessibleNode* b : tree.All("CheckBox")) names.push_back(b->Name + (b->Has("checked") ? "*" : ""));
    return names;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"Supply off*", "On"}));
  r1->SetCaption("Supply on");
  r1->SetChecked(true);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Supply off", "Supply on*"}));
  Click(CenterOf(r0));
  EXPECT_TRUE(r0->Checked());
  EXPECT_EQ(shown(), (std::vector<std::string>{"Supply off*", "Supply on"}));
}

// A group inside a hidden panel gets its title and buttons when it is first
// shown; what was set meanwhile is what shows.
TEST_F(StdCtrlsTest, RadioGroupInAHiddenPanelShowsWhatWasSetMeanwhile) {
  Panel->SetVisible(false);
  auto* group = Make<TRadioGroup>(Panel, 104, 8, 81, 89);
  group->SetCaption("Position");
  group->Items()->SetItems({"1st", "2nd"});
  group->SetItemIndex(1);
  ShowForm();
  group->SetCaption("Slot");
  group->Items()->SetItems({"A", "B", "C"});
  group->SetItemIndex(2);
  Panel->SetVisible(true);
  ProcessEvents();
  const TAccessibleNode tree = TestAccessibility::Tree(Form.get());
  const TAccessibleNode* box = tree.Find("Slot");
  ASSERT_NE(box, nullptr);
  std::vector<std::string> shown;
  for (const TAccessibleNode* b : box->All("CheckBox")) shown.push_back(b->Name + (b->Has("checked") ? "*" : ""));
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C*"}));
  Click(CenterOf(group));  // the middle button
  EXPECT_EQ(group->ItemIndex(), 1);
}

// The buttons of a group inside a hidden panel are made at an idle moment,
// before the panel is first shown: that show (a popup's, as the pointer
// arrives) does not wait for them.
TEST_F(StdCtrlsTest, AHiddenGroupsButtonsAreMadeAtAnIdleMoment) {
  Panel->SetVisible(false);
  ShowForm();
  auto* group = Make<TRadioGroup>(Panel, 104, 8, 81, 89);
  group->Items()->SetItems({"1st", "2nd", "3rd"});
  group->SetItemIndex(2);
  const int before = TestInput::LiveWidgetCount();
  TestInput::Idle();
  EXPECT_EQ(TestInput::LiveWidgetCount() - before, 3);
  Panel->SetVisible(true);
  ProcessEvents();
  EXPECT_EQ(TestInput::LiveWidgetCount() - before, 3);
  group->SetItemIndex(0);
  Click(CenterOf(group));  // the middle button
  EXPECT_EQ(group->ItemIndex(), 1);
}

TEST_F(StdCtrlsTest, RadioGroupClicksWhenItsIndexChangesExceptWhileLoading) {
  auto* group = Make<TRadioGroup>(Panel, 104, 8, 81, 89);
  group->SetCaption("Position");
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };

  // As the page reader sets it: no click while loading, the index survives the load.
  group->SetLoadingState();
  group->SetItemIndex(0);
  group->Items()->SetItems({"1st", "2nd", "3rd", "4th"});
  static_cast<TComponent*>(group)->Loaded();
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(clicks, 0);

  group->SetItemIndex(3);
  EXPECT_EQ(clicks, 1);
  group->SetItemIndex(3);
  EXPECT_EQ(clicks, 1);
  group->SetItemIndex(99);  // beyond the items: the last one
  EXPECT_EQ(group->ItemIndex(), 3);
  group->SetItemIndex(-7);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);

  // The buttons share the height below the caption line: 17 pixels each from row 15.
  const TPoint origin = group->ClientToScreen({0, 0});
  for (int i = 0; i < 4; ++i) {
    const TRect r = group->ButtonScreenRect(i);
    EXPECT_EQ(r.Top - origin.Y, 15 + 17 * i);
    EXPECT_EQ(r.Height(), 17);
    EXPECT_EQ(r.Left - origin.X, 8);
  }
  EXPECT_EQ(group->ButtonScreenRect(4), TRect{});

  // Two columns: the items run down the first column, then the second.
  auto* wide = Make<TRadioGroup>(Panel, 0, 100, 185, 105);
  wide->Items()->SetItems({"a", "b", "c", "d"});
  wide->SetColumns(2);
  const TPoint wideOrigin = wide->ClientToScreen({0, 0});
  const TRect third = wide->ButtonScreenRect(2);
  EXPECT_EQ(third.Left - wideOrigin.X, 8 + 87);
  EXPECT_EQ(third.Top - wideOrigin.Y, 14);
  EXPECT_EQ(wide->ButtonScreenRect(1).Top - wideOrigin.Y, 14 + 43);

  ShowForm();
  auto centre = [&](int i) {
    const TRect r = group->ButtonScreenRect(i);
    return TPoint{r.Left + 8, (r.Top + r.Bottom) / 2};
  };
  Click(centre(1));
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(clicks, 3);
  Click(centre(1));  // the chosen item again: nothing
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(clicks, 3);
  Click(centre(2));
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(clicks, 4);

  // A click handler that replaces the items (and so the button being clicked) is safe.
  group->OnClick = [&](TObject*) {
    ++clicks;
    group->Items()->SetItems({"x", "y"});
  };
  Click(centre(0));
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(group->ItemIndex(), 0);
  ProcessEvents();
  EXPECT_EQ(group->ButtonScreenRect(1).Height(), (89 - 13 - 5) / 2);
  EXPECT_EQ(group->ButtonScreenRect(2), TRect{});
}

TEST_F(StdCtrlsTest, MemoShowsItsLinesAndTypingUpdatesThem) {
  auto* memo = Make<TMemo>(Form.get(), 8, 210, 305, 89);
  memo->SetScrollBars(ssVertical);
  memo->Lines()->Add("first");
  memo->Lines()->Add("second");
  EXPECT_EQ(memo->DisplayedText(), "first\nsecond");
  memo->Lines()->SetText("There are several ways.\r\n\r\nIn order to provide");
  EXPECT_EQ(memo->DisplayedText(), "There are several ways.\n\nIn order to provide");
  memo->Lines()->Clear();
  EXPECT_EQ(memo->DisplayedText(), "");

  ShowForm();
  memo->SetFocus();
  ProcessEvents();
  PressKey("A");
  PressKey("B");
  EXPECT_EQ(memo->Lines()->Text().substr(0, 2), "ab");
  EXPECT_EQ(memo->Lines()->Count(), 1);

  // Read-only: typing changes nothing.
  memo->SetReadOnly(true);
  PressKey("C");
  EXPECT_EQ(memo->DisplayedText(), "ab");
}

TEST_F(StdCtrlsTest, RichEditReadsRtfFromItsLines) {
  auto* rich = Make<TRichEdit>(Form.get(), 0, 210, 305, 73);
  rich->SetReadOnly(true);
  rich->SetColor(static_cast<TColor>(0x00DDDDDD));
  rich->Lines()->LoadFromStream(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
      "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
      "{\\b TORVEX QX-400A Series Settings Program}\\par\\par\\fs24\r\n"
      "{\\cf1\\fs24\\b Yellow circles} provide information \\emdash  on jumpers.\\par\\par\r\n}");
  EXPECT_EQ(rich->PlainText(),
            "TORVEX QX-400A Series Settings Program\n\nYellow circles provide information \u2014 on jumpers.\n\n");
  ASSERT_EQ(rich->Lines()->Count(), 5);
  EXPECT_EQ(rich->Lines()->Get(0), "TORVEX QX-400A Series Settings Program");
  EXPECT_EQ(rich->Lines()->Get(2), "Yellow circles provide information \u2014 on jumpers.");
  const std::string html = rich->Html();
  EXPECT_NE(html.find("font-size:16pt; font-weight:700;"), std::string::npos) << html;
  EXPECT_NE(html.find("color:#ffff40;\">Yellow circles"), std::string::npos) << html;
  EXPECT_NE(html.find("font-family:'DejaVu Sans'"), std::string::npos) << html;  // Verdana pinned

  // Plain lines written afterwards replace the rich text.
  rich->Lines()->SetText("plain");
  EXPECT_EQ(rich->PlainText(), "plain");
  EXPECT_EQ(rich->Html(), "");
}

TEST_F(StdCtrlsTest, StatusBarPaintsItsPanelsAtTheGivenHeight) {
  auto* bar = Make<TStatusBar>(Form.get(), 0, 300, 260, 19);
  bar->SetAlign(alNone);
  bar->SetBounds(0, 300, 260, 19);
  EXPECT_EQ(bar->Height(), 19);
  TStatusPanel& first = bar->AddPanel();
  first.Bevel = bvNone;
  TBitmap b;
  bar->PaintTo(b);
  ASSERT_EQ(b.Height(), 19);
  const TColor face = ColorToRGB(clBtnFace);
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 260; ++x) ASSERT_EQ(b.Pixel(x, y), face);

  first.Bevel = bvLowered;
  first.Width = 50;
  TStatusPanel& second = bar->AddPanel();
  second.Bevel = bvLowered;
  second.Text = "Ready";
  bar->PaintTo(b);
  EXPECT_EQ(b.Pixel(0, 2), clGray);      // top-left of a lowered panel is in shadow
  EXPECT_EQ(b.Pixel(49, 18), clWhite);   // bottom-right in light
  EXPECT_EQ(b.Pixel(50, 10), face);      // the gap between panels
  EXPECT_EQ(b.Pixel(259, 18), clWhite);  // the last panel reaches the right edge
  int ink = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 53; x < 100; ++x) ink += b.Pixel(x, y) != face ? 1 : 0;
  EXPECT_GT(ink, 10);  // its text
}

}  // namespace
