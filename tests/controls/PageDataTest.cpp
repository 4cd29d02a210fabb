// The setting controls read from and written back to page data through their
// published properties, as the board page stores them.
#include "ControlsTestSupport.h"

namespace {

// The controls sit inside the panel, and the turned jumper is stored with its turned size, 18 x
// 34. Visible is absent for the panel, and so are the colours of the jumpers, which the checks on
// the written text rely on.
const char* const Page = R"({
  "class": "TForm",
  "name": "Host",
  "properties": {"Left": 40, "Top": 40, "Width": 420, "Height": 320},
  "children": [
    {
      "class": "TRadioPanel",
      "name": "Panel",
      "properties": {"Left": 8, "Top": 8, "Width": 260, "Height": 105, "RadioEnabled": true,
                     "MemoHeight": 40, "FinalAnchors": ["akLeft", "akTop", "akRight"],
                     "Lines": ["One.", "", "Three."]},
      "children": [
        {"class": "TTwoJumper", "name": "Two",
         "properties": {"Left": 208, "Top": 8, "Width": 18, "Height": 34, "Orientation": "otRight",
                        "Enabled": false, "Closed": true, "BorderStyle": "bsNone"}},
        {"class": "TThreeJumper", "name": "Three",
         "properties": {"Left": 100, "Top": 24, "Width": 43, "Height": 18, "JumperState": "jsRight",
                        "AllowOpen": false}},
        {"class": "TDipSwitch", "name": "Dips",
         "properties": {"Left": 56, "Top": 64, "Width": 43, "Height": 33, "Orientation": "otRight",
                        "NumSwitches": 2, "BinaryValueStr": "11", "Value": 3}}
      ]
    }
  ]
})";

TEST(SettingControlsPage, ReadAndWriteBack) {
  auto* Form = new TForm(Application);
  ReadPage(*Form, Page);
  // The controls are looked up by name on the form even though their parent is the panel. A
  // missing name or another class gives null, which the assertion below catches before the
  // pointers are used.
  auto* Panel = dynamic_cast<TRadioPanel*>(Form->FindComponent("Panel"));
  auto* Two = dynamic_cast<TTwoJumper*>(Form->FindComponent("Two"));
  auto* Three = dynamic_cast<TThreeJumper*>(Form->FindComponent("Three"));
  auto* Dips = dynamic_cast<TDipSwitch*>(Form->FindComponent("Dips"));
  ASSERT_TRUE(Panel && Two && Three && Dips);
  EXPECT_FALSE(Panel->Visible());  // never named: stays hidden
  EXPECT_TRUE(Panel->RadioEnabled());
  EXPECT_EQ(Panel->MemoHeight(), 40);
  EXPECT_EQ(Panel->FinalAnchors(), akLeft | akTop | akRight);
  EXPECT_EQ(Panel->Anchors(), akLeft | akTop);  // not in a popup yet
  EXPECT_EQ(Panel->Lines()->Items(), (std::vector<std::string>{"One.", "", "Three."}));
  EXPECT_EQ(Two->Parent(), Panel);
  EXPECT_TRUE(Two->Closed());
  EXPECT_FALSE(Two->Enabled());
  EXPECT_EQ(Two->Orientation(), otRight);
  EXPECT_EQ(Two->BorderStyle(), bsNone);
  // Reading a turned orientation must leave the stored size as it is, in whatever order the
  // properties arrive.
  EXPECT_EQ(Two->Width(), 18);
  EXPECT_EQ(Two->Height(), 34);
  EXPECT_EQ(Three->JumperState(), jsRight);
  EXPECT_FALSE(Three->AllowOpen());
  EXPECT_EQ(Dips->NumSwitches(), 2);
  EXPECT_EQ(Dips->BinaryValueStr(), "11");
  // The two properties describe the same switches: both on is binary 11, which is 3.
  EXPECT_EQ(Dips->Value(), 3u);

  // Only what differs from a fresh control goes back into the page.
  const std::string Written = WritePage(*Form);
  // The quotes are part of the search text. Without them, Value would also be found inside
  // BinaryValueStr and prove nothing.
  for (const char* Expected :
       {"\"RadioEnabled\"", "\"MemoHeight\"", "\"FinalAnchors\"", "\"otRight\"", "\"Closed\"", "\"bsNone\"",
        "\"jsRight\"", "\"AllowOpen\"", "\"NumSwitches\"", "\"BinaryValueStr\"", "\"Value\""})
    EXPECT_NE(Written.find(Expected), std::string::npos) << Expected;
  // These were not in the page and still have their initial values, so the writer has to leave
  // them out.
  for (const char* Absent : {"\"BaseColor\"", "\"PinColor\"", "\"JumperColor\"", "\"SwitchColor\"", "\"BevelOuter\"",
                             "\"OnRadioChange\"", "\"Visible\""})
    EXPECT_EQ(Written.find(Absent), std::string::npos) << Absent;

  // The written page reads back to the same state.
  delete Form;
  // The first form is deleted before the second is read, so the state checked below can come from
  // the written text alone.
  auto* Again = new TForm(Application);
  ReadPage(*Again, Written);
  auto* Dips2 = dynamic_cast<TDipSwitch*>(Again->FindComponent("Dips"));
  auto* Three2 = dynamic_cast<TThreeJumper*>(Again->FindComponent("Three"));
  ASSERT_TRUE(Dips2 && Three2);
  EXPECT_EQ(Dips2->BinaryValueStr(), "11");
  EXPECT_EQ(Dips2->Value(), 3u);
  EXPECT_EQ(Three2->JumperState(), jsRight);
  // Read back together with jsRight, this shows that restoring AllowOpen does not disturb a state
  // other than open.
  EXPECT_FALSE(Three2->AllowOpen());
  delete Again;
}

}  // namespace
