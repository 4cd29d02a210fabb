// The board page as a screen reader sees it: circles, jumpers, DIP switch,
// popups, and the notices sent when their states change.
#include <algorithm>

#include "A11yFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {
// Reads the accessible tree of the main form or of a popup, compares names, roles, states and
// actions with fixed expectations, then drives the page by pointer or by accessible action and
// reads again. A node from Node() is a copy that does not follow later changes, so the tests fetch
// it anew after a step. Where notices matter, RecordChanges() runs just before the step and this
// helper then looks for the whole text, such as "StateChanged In 2, setting"; part of a text does
// not match. The fixture stops the recording when a test ends.
bool Contains(const std::vector<std::string>& List, const std::string& Item) {
  return std::find(List.begin(), List.end(), Item) != List.end();
}
}  // namespace

// The table fixes both the wording and the order: child i of the board pane is compared with row
// i, so reordering the circles on the page breaks this test even when the names stay the same.
TEST_F(A11yTest, FiveCirclesAreButtonsOfTheBoardNamedByTitleAndKind) {
  const TAccessibleNode tree = TestAccessibility::Tree(Form);
  EXPECT_EQ(tree.Role, "Window");
  EXPECT_EQ(tree.Name, "Setup");
  struct {
    const char* Name;
    const char* Colour;
  } const circles[] = {
      {"In 2, setting", "yellow"},
      {"Factory Programming, information", "blue"},
      {"3.3 Volt Source, setting", "yellow"},
      {"Temperature Calibration, calibration", "red"},
      {"Position In Stack, setting", "yellow"},
  };
  // All five are children of one pane (the board image), in reading order.
  const TAccessibleNode* board = nullptr;
  // Finds the board by its first child, since the pane is not looked up by a name of its own.
  // Panes without children are skipped before Children[0] is read. The pointer refers to the tree
  // read above, which must stay alive while board is used.
  for (const TAccessibleNode* pane : tree.All("Pane"))
    if (!pane->Children.empty() && pane->Children[0].Name == circles[0].Name) board = pane;
  ASSERT_NE(board, nullptr);
  // At least five rather than exactly five: other children may follow the circles. It must stop
  // the test, because the loop below indexes the children without a check.
  ASSERT_GE(board->Children.size(), std::size(circles));
  for (size_t i = 0; i < std::size(circles); ++i) {
    SCOPED_TRACE(circles[i].Name);
    const TAccessibleNode& c = board->Children[i];
    EXPECT_EQ(c.Name, circles[i].Name);
    EXPECT_EQ(c.Role, "Button");
    EXPECT_NE(c.Description.find(circles[i].Colour), std::string::npos) << c.Description;
    EXPECT_EQ(c.Actions, std::vector<std::string>{"Press"});
    EXPECT_TRUE(c.Has("focusable"));
    // No popup is open yet, so the three states that a hover or a click turns on must all be off.
    EXPECT_FALSE(c.Has("pressed"));
    EXPECT_FALSE(c.Has("checked"));
    EXPECT_FALSE(c.Has("expanded"));
    EXPECT_FALSE(c.Has("invisible"));
  }
  // The panels wait hidden on the main window: their controls are there but invisible.
  size_t shown = 0;
  // Counts the visible buttons of the whole tree, not just those of the board, so one more visible
  // button anywhere on the main window makes the sum 6 and fails.
  for (const TAccessibleNode* b : tree.All("Button")) shown += b->Has("invisible") ? 0 : 1;
  EXPECT_EQ(shown, std::size(circles));
  const TAccessibleNode* hidden = tree.Find("INT 3.3V PCI jumper");
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->Has("invisible"));
}

// Goes through three states of one circle: hovered gives expanded only, clicked adds pressed and
// checked, and closed by Done clears pressed and expanded again.
TEST_F(A11yTest, CircleIsExpandedOnHoverAndPressedWhilePinned) {
  TestAccessibility::Tree(Form);  // a screen reader has seen the circles
  TestAccessibility::RecordChanges();
  const std::string name = "3.3 Volt Source, setting";

  // Only a move, no click: the popup opens unpinned. The opening is waited for, as it need not be
  // finished when the move returns.
  TestInput::MoveMouse(TestInput::CenterOf(Form->V3Highlight));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->V3Panel->Showing(); }));
  TAccessibleNode circle = Node(Form, name);
  EXPECT_TRUE(circle.Has("expanded"));
  EXPECT_FALSE(circle.Has("pressed"));

  // The pointer is already on the circle, so this click pins the popup that the hover opened
  // instead of opening a new one.
  TestInput::Click(TestInput::CenterOf(Form->V3Highlight));
  circle = Node(Form, name);
  EXPECT_TRUE(circle.Has("pressed"));
  EXPECT_TRUE(circle.Has("checked"));
  EXPECT_TRUE(circle.Has("expanded"));
  // While pinned, the circle's description has to mention closing, which is what the next press
  // would do.
  EXPECT_NE(circle.Description.find("close"), std::string::npos);
  EXPECT_TRUE(Contains(TestAccessibility::Changes(), "StateChanged " + name));

  // Done closes: no longer pressed, and the change is told.
  TestAccessibility::RecordChanges();
  // The button is looked up by its component name inside the popup; the cast is needed because
  // CenterOf takes a control.
  TestInput::Click(
      TestInput::CenterOf(static_cast<TControl*>(Probe(Form->V3Highlight).Popup()->FindComponent("DoneButton"))));
  circle = Node(Form, name);
  EXPECT_FALSE(circle.Has("pressed"));
  EXPECT_FALSE(circle.Has("expanded"));
  EXPECT_TRUE(Contains(TestAccessibility::Changes(), "StateChanged " + name));
  // Other circles did not change.
  EXPECT_FALSE(Contains(TestAccessibility::Changes(), "StateChanged In 2, setting"));
}

// Uses the press action as a toggle: the first press opens and pins, the second closes. After
// both, the menu entry's check mark has to agree with the circle's state.
TEST_F(A11yTest, PressActionDoesWhatTheMenuEntryDoes) {
  // MenuEntry compares captions exactly, so the ampersands of the shortcut letters belong to the
  // search text.
  TMenuItem* entry = MenuEntry("&Settings", "&Position In Stack");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(TestAccessibility::DoAction(Form, "Position In Stack", "Press"));
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->PosPanel->Showing(); }));
  EXPECT_TRUE(entry->Checked());
  EXPECT_TRUE(Probe(Form->PosHighlight).Pinned());
  EXPECT_TRUE(Node(Form, "Position In Stack").Has("pressed"));
  // Pinned: the pointer passing over and away leaves it open.
  TestInput::MoveMouse(TestInput::CenterOf(Form->PosHighlight));
  // Same point as the fixture's kAway. A popup that was merely hovered could close here; a pinned
  // one may not.
  TestInput::MoveMouse({5, 1000});
  EXPECT_TRUE(Form->PosPanel->Showing());

  // The results are checked at once without waiting, so closing has to be complete when DoAction
  // returns.
  ASSERT_TRUE(TestAccessibility::DoAction(Form, "Position In Stack", "Press"));
  EXPECT_FALSE(Form->PosPanel->Showing());
  EXPECT_FALSE(entry->Checked());
  EXPECT_FALSE(Probe(Form->PosHighlight).Lit());
  EXPECT_FALSE(Node(Form, "Position In Stack").Has("pressed"));
}

// One row for each kind of circle. The caption and accessible name stay plain, and the kind is
// told only in the description, whereas a circle on the board carries its kind in its name.
TEST_F(A11yTest, PopupsNameTheirKindBesideThePlainCaption) {
  struct {
    TBoardHighlight* Circle;
    const char* Caption;
    const char* Description;
  } const rows[] = {
      {Form->V3Highlight, "3.3 Volt Source", "Setting (yellow circle)"},
      {Form->ProgHighlight, "Factory Programming", "Information (blue circle)"},
      {Form->CalHighlight, "Temperature Calibration", "Calibration (red circle)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Caption);
    TPopupForm* popup = OpenPinned(row.Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Caption(), row.Caption);
    const TAccessibleNode tree = TestAccessibility::Tree(popup);
    EXPECT_EQ(tree.Role, "Window");
    EXPECT_EQ(tree.Name, row.Caption);
    EXPECT_EQ(tree.Description, row.Description);
    // Qt's own buttons and memo keep their accessibility.
    const TAccessibleNode* done = tree.Find("Done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Role, "Button");
    // Closes the popup through its own button, and the wait after it lets the next row begin with
    // this popup gone.
    EXPECT_TRUE(TestAccessibility::DoAction(popup, "Done", "Press"));
    EXPECT_TRUE(TestInput::WaitUntil([&] { return !popup->Showing(); }));
  }
}

// The jumper's name is built from its label, the word jumper and its current value, so stepping it
// must change the name and send a NameChanged notice carrying the new name.
TEST_F(A11yTest, JumpersTellTheirStateAndPinLabels) {
  TPopupForm* v3 = OpenPinned(Form->V3Highlight);
  ASSERT_NE(v3, nullptr);
  // Lookups go by the start of the name, and "INT 3.3V PCI" alone would find the label, so the
  // word jumper must be part of the prefix.
  TAccessibleNode jumper = Node(v3, "INT 3.3V PCI jumper");
  EXPECT_EQ(jumper.Name, "INT 3.3V PCI jumper, right pair (3.3V and PCI)");
  EXPECT_EQ(jumper.Value, "right pair (3.3V and PCI)");
  EXPECT_EQ(jumper.Role, "Button");
  EXPECT_EQ(jumper.Actions, std::vector<std::string>{"Press"});
  EXPECT_FALSE(jumper.Has("disabled"));
  EXPECT_EQ(Node(v3, "INT 3.3V PCI").Role, "StaticText");  // the label itself comes first
  EXPECT_TRUE(Node(v3, "Take 3.3V From PCI Bus").Has("checked"));

  // The press action is a click: the jumper steps and the radio buttons follow.
  TestAccessibility::RecordChanges();
  // From the right pair one press leads to the left pair, which belongs to V3Radio0; the click on
  // V3Radio1 further down leads back.
  ASSERT_TRUE(TestAccessibility::DoAction(v3, "INT 3.3V PCI jumper", "Press"));
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsLeft);
  EXPECT_TRUE(Form->V3Radio0->Checked());
  EXPECT_EQ(Node(v3, "INT 3.3V PCI jumper").Name, "INT 3.3V PCI jumper, left pair (INT and 3.3V)");
  EXPECT_TRUE(Node(v3, "Create 3.3V Internally").Has("checked"));
  EXPECT_TRUE(Contains(TestAccessibility::Changes(), "NameChanged INT 3.3V PCI jumper, left pair (INT and 3.3V)"));

  // A radio button set from the pointer updates the jumper's name too.
  TestAccessibility::RecordChanges();
  TestInput::Click(TestInput::CenterOf(Form->V3Radio1));
  EXPECT_EQ(Form->V3Jumper->JumperState(), jsRight);
  EXPECT_TRUE(Contains(TestAccessibility::Changes(), "NameChanged INT 3.3V PCI jumper, right pair (3.3V and PCI)"));
}

// A disabled jumper stays in the tree with its state but offers no action. The roles differ: the
// IN2 jumper is a CheckBox, the two factory ones are Buttons.
TEST_F(A11yTest, DisabledJumpersAreReadOnlyPictures) {
  struct {
    TBoardHighlight* Circle;
    const char* Name;
    const char* Role;
  } const rows[] = {
      {Form->InHighlight, "IN2 jumper, open", "CheckBox"},
      {Form->ProgHighlight, "VCC TDO TDI jumper, open", "Button"},
      {Form->ProgHighlight, "TMS GND TCK jumper, open", "Button"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TPopupForm* popup = OpenPinned(row.Circle);
    ASSERT_NE(popup, nullptr);
    const TAccessibleNode jumper = Node(popup, row.Name);
    EXPECT_EQ(jumper.Name, row.Name);
    EXPECT_EQ(jumper.Role, row.Role);
    EXPECT_TRUE(jumper.Has("disabled"));
    EXPECT_FALSE(jumper.Has("checked"));
    EXPECT_TRUE(jumper.Actions.empty());
    // Both action names are tried on all rows, so the refusal does not depend on which one would
    // suit the role.
    EXPECT_FALSE(TestAccessibility::DoAction(popup, row.Name, "Press"));
    EXPECT_FALSE(TestAccessibility::DoAction(popup, row.Name, "Toggle"));
    EXPECT_EQ(Node(popup, row.Name).Name, row.Name);  // unchanged
    // Two rows share ProgHighlight, so the popup is closed here to let the next OpenPinned start
    // from an idle circle.
    popup->Close();
  }
  // The popup is closed by now, but its tree can still be read.
  EXPECT_EQ(Node(Probe(Form->ProgHighlight).Popup(), "Factory Use Only!").Role, "StaticText");
}

// Bit 0 of the item index turns SEL2 off and bit 1 turns SEL1 off: item 0 is on and on, item 1 has
// only SEL2 off, item 2 only SEL1 off, item 3 both.
TEST_F(A11yTest, DipSwitchReadsTheLabelledPositionsOfEachChoice) {
  TPopupForm* pos = OpenPinned(Form->PosHighlight);
  ASSERT_NE(pos, nullptr);
  TAccessibleNode dip = Node(pos, "DIP switch");
  EXPECT_EQ(dip.Name, "DIP switch, SEL2 on, SEL1 on");
  EXPECT_EQ(dip.Role, "Graphic");
  EXPECT_TRUE(dip.Has("readOnly"));
  EXPECT_TRUE(dip.Actions.empty());
  // The order matters: the switch starts at item 0, so that row comes last. This way each click
  // picks a new item and must send a NameChanged notice; starting with item 0 would change
  // nothing.
  struct {
    int Item;
    const char* Name;
  } const rows[] = {
      {3, "DIP switch, SEL2 off, SEL1 off"},
      {1, "DIP switch, SEL2 off, SEL1 on"},
      {2, "DIP switch, SEL2 on, SEL1 off"},
      {0, "DIP switch, SEL2 on, SEL1 on"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TestAccessibility::RecordChanges();
    const TRect b = Form->PosRadios->ButtonScreenRect(row.Item);
    // Clicks the middle of the one radio button. The rectangle is already in screen coordinates,
    // as Click expects.
    TestInput::Click({(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
    ASSERT_EQ(Form->PosRadios->ItemIndex(), row.Item);
    EXPECT_EQ(Node(pos, "DIP switch").Name, row.Name);
    EXPECT_TRUE(Contains(TestAccessibility::Changes(), std::string("NameChanged ") + row.Name));
  }
}

// With both labels hidden the name falls back to numbers. In "10" the first character is switch 1,
// on, and the second is switch 2, off.
TEST_F(A11yTest, DipSwitchWithoutLabelsNumbersItsSwitches) {
  // Away from its labels the switches are counted from the first character's.
  Form->Label5->SetVisible(false);
  Form->Label6->SetVisible(false);
  Form->PosDips->SetBinaryValueStr("10");
  TPopupForm* pos = OpenPinned(Form->PosHighlight);
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(Node(pos, "DIP switch").Name, "DIP switch, switch 1 on, switch 2 off");
}
