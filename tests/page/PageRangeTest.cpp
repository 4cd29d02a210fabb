// Integer values from a page lie within the range their property declares:
// positions and sizes in the window system's coordinate space, frame and font
// sizes far below it, narrow types (Byte, Cardinal) within the type. A value
// outside is one page error naming the component, the property, the value
// and the range, and the page leaves nothing behind; every value inside reads
// as it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Vcl.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

// A page whose root (a plain form, "Host") holds one component, "Subject",
// with one property; an empty class puts the property on the root instead.
std::string PageWith(const std::string& Class, const std::string& Property, const std::string& Value) {
  std::string props = "{" + Property + ": " + Value + "}";
  if (Class.empty()) return R"({"class": "TForm", "name": "Host", "properties": )" + props + "}";
  return R"({"class": "TForm", "name": "Host", "children": [{"class": ")" + Class +
         R"(", "name": "Subject", "properties": )" + props + "}]}";
}

// Property is a JSON key with its quotes, or a nested object's key and an
// opening brace ("Font": {"Height") closed by the Value column.
struct TOutOfRange {
  const char* Class;
  const char* Property;
  const char* Value;
  const char* Message;
};

const TOutOfRange OutOfRange[] = {
    // Positions and sizes: the window system's 16-bit space.
    {"TLabel", R"("Left")", "32768", "Subject.Left: expected an integer from -32768 to 32767, found the integer 32768"},
    {"TLabel", R"("Left")", "2147483647",
     "Subject.Left: expected an integer from -32768 to 32767, found the integer 2147483647"},
    {"TLabel", R"("Top")", "-32769", "Subject.Top: expected an integer from -32768 to 32767, found the integer -32769"},
    {"TCustomPanel", R"("Width")", "-1", "Subject.Width: expected an integer from 0 to 32767, found the integer -1"},
    {"TCustomPanel", R"("Height")", "40000",
     "Subject.Height: expected an integer from 0 to 32767, found the integer 40000"},
    {"TLabel", R"("Constraints": {"MaxWidth")", "32768}",
     "Subject.Constraints.MaxWidth: expected an integer from 0 to 32767, found the integer 32768"},
    {"TRadioPanel", R"("MemoHeight")", "-1",
     "Subject.MemoHeight: expected an integer from 0 to 32767, found the integer -1"},
    {"", R"("ClientWidth")", "32768", "Host.ClientWidth: expected an integer from 0 to 32767, found the integer 32768"},
    // Frames and fonts.
    {"TCustomPanel", R"("BorderWidth")", "-2147483648",
     "Subject.BorderWidth: expected an integer from 0 to 1000, found the integer -2147483648"},
    {"TCustomPanel", R"("BevelWidth")", "0",
     "Subject.BevelWidth: expected an integer from 1 to 1000, found the integer 0"},
    {"TRadioPanel", R"("BevelWidth")", "1001",
     "Subject.BevelWidth: expected an integer from 1 to 1000, found the integer 1001"},
    {"TLabel", R"("Font": {"Height")", "2147483648}",
     "Subject.Font.Height: expected an integer from -1000 to 1000, found the integer 2147483648"},
    {"TLabel", R"("Font": {"Height")", "-1001}",
     "Subject.Font.Height: expected an integer from -1000 to 1000, found the integer -1001"},
    {"TLabel", R"("Font": {"Charset")", "256}",
     "Subject.Font.Charset: expected an integer from 0 to 255, found the integer 256"},
    {"", R"("PixelsPerInch")", "0", "Host.PixelsPerInch: expected an integer from 1 to 32767, found the integer 0"},
    // Counts and indexes.
    {"TRadioGroup", R"("Columns")", "17", "Subject.Columns: expected an integer from 1 to 16, found the integer 17"},
    {"TRadioGroup", R"("ItemIndex")", "-2",
     "Subject.ItemIndex: expected an integer from -1 to 2147483647, found the integer -2"},
    {"TCustomPanel", R"("TabOrder")", "32768",
     "Subject.TabOrder: expected an integer from -1 to 32767, found the integer 32768"},
    {"TLabel", R"("Cursor")", "-32769",
     "Subject.Cursor: expected an integer from -32768 to 32767, found the integer -32769"},
    // Narrow types: the whole type, no more.
    {"TSetupSupporter", R"("Channels")", "256",
     "Subject.Channels: expected an integer from 0 to 255, found the integer 256"},
    {"TSetupSupporter", R"("Channels")", "-1",
     "Subject.Channels: expected an integer from 0 to 255, found the integer -1"},
    {"TDipSwitch", R"("NumSwitches")", "256",
     "Subject.NumSwitches: expected an integer from 0 to 255, found the integer 256"},
    {"TDipSwitch", R"("Value")", "4294967296",
     "Subject.Value: expected an integer from 0 to 4294967295, found the integer 4294967296"},
    {"TDipSwitch", R"("Value")", "-1", "Subject.Value: expected an integer from 0 to 4294967295, found the integer -1"},
    {"TLabel", R"("HelpContext")", "2147483648",
     "Subject.HelpContext: expected an integer from -2147483648 to 2147483647, found the integer 2147483648"},
    {"TLabel", R"("Tag")", "9223372036854775808",
     "Subject.Tag: expected an integer, found the integer 9223372036854775808"},
    {"TLabel", R"("Left")", R"("12")",
     R"(Subject.Left: expected an integer from -32768 to 32767, found the string "12")"},
};

class PageRangeTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterBoardPageOnce(); }
};

TEST_F(PageRangeTest, AValueOutsideItsRangeIsOneClearErrorAndLeavesNothing) {
  for (const TOutOfRange& row : OutOfRange) {
    SCOPED_TRACE(std::string(row.Class) + " " + row.Property + " " + row.Value);
    auto* form = new TForm(nullptr);
    std::string message = "no error";
    try {
      ReadPage(*form, PageWith(row.Class, row.Property, row.Value));
    } catch (const EPageError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, std::string("Page error: ") + row.Message);
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->Name(), "");
    delete form;
  }
}

struct TInRange {
  const char* Class;
  const char* Property;
  std::int64_t Value;
};

// The ends of each range read as they are; so does every Byte.
const TInRange InRange[] = {
    {"TLabel", "Left", -32768},
    {"TLabel", "Left", 32767},
    {"TLabel", "Top", -32768},
    {"TCustomPanel", "Width", 0},
    {"TCustomPanel", "Width", 32767},
    {"TCustomPanel", "Height", 32767},
    {"TCustomPanel", "BorderWidth", 0},
    {"TCustomPanel", "BorderWidth", 1000},
    {"TCustomPanel", "BevelWidth", 1},
    {"TCustomPanel", "BevelWidth", 1000},
    {"TCustomPanel", "TabOrder", -1},
    {"TRadioGroup", "Columns", 16},
    {"TRadioPanel", "MemoHeight", 32767},
    {"TDipSwitch", "Value", 0},
    {"TLabel", "Tag", INT64_MIN},
    {"TLabel", "Tag", INT64_MAX},
};

TEST_F(PageRangeTest, EveryValueInsideItsRangeReadsAsItIs) {
  for (const TInRange& row : InRange) {
    SCOPED_TRACE(std::string(row.Class) + " " + row.Property + " " + std::to_string(row.Value));
    auto* form = new TForm(nullptr);
    ReadPage(*form, PageWith(row.Class, std::string("\"") + row.Property + "\"", std::to_string(row.Value)));
    TComponent* subject = form->FindComponent("Subject");
    ASSERT_NE(subject, nullptr);
    const TPropInfo* prop = FindProperty(row.Class, row.Property);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(std::get<std::int64_t>(prop->Get(*subject)), row.Value);
    delete form;
  }
  // Every Byte, 0 included: a count of no channels or no switches is the
  // component's own business, not a page error.
  for (const char* cls : {"TSetupSupporter", "TDipSwitch"}) {
    const char* name = std::string(cls) == "TDipSwitch" ? "NumSwitches" : "Channels";
    const TPropInfo* prop = FindProperty(cls, name);
    ASSERT_NE(prop, nullptr);
    for (int v = 0; v <= 255; ++v) {
      auto* form = new TForm(nullptr);
      ReadPage(*form, PageWith(cls, std::string("\"") + name + "\"", std::to_string(v)));
      EXPECT_EQ(std::get<std::int64_t>(prop->Get(*form->FindComponent("Subject"))), v) << cls << " " << v;
      delete form;
    }
  }
}

// Nesting is recursion in the reader and in the toolkit's window tree: a page
// a hundred levels deep reads, one deeper is refused with one error.
TEST_F(PageRangeTest, NestingDeeperThanAHundredLevelsIsRefused) {
  auto nested = [](int Levels) {
    std::string page = R"({"class": "TForm", "name": "Host", "children": [)";
    for (int i = 1; i <= Levels; ++i)
      page += R"({"class": "TCustomPanel", "name": "P)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 1; i <= Levels; ++i) page += "]}";
    return page + "]}";
  };
  auto* form = new TForm(nullptr);
  ReadPage(*form, nested(100));
  EXPECT_EQ(form->ComponentCount(), 100);
  delete form;
  form = new TForm(nullptr);
  std::string message = "no error";
  try {
    ReadPage(*form, nested(101));
  } catch (const EPageError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Page error: P100: components nested deeper than 100 levels");
  EXPECT_EQ(form->ComponentCount(), 0);
  delete form;
}

// A range wider than the property's type is refused when the class registers.
TEST_F(PageRangeTest, ARangeMustLieWithinThePropertysType) {
  struct TNarrow : TComponent {
    using TComponent::TComponent;
    std::uint8_t Count() const { return 0; }
    void SetCount(std::uint8_t) {}
  };
  EXPECT_THROW(
      TClassBuilder<TNarrow>("TNarrowProbe", "TComponent").Int("Count", &TNarrow::Count, &TNarrow::SetCount, {0, 256}),
      std::logic_error);
  EXPECT_NO_THROW(
      TClassBuilder<TNarrow>("TNarrowProbe", "TComponent").Int("Count", &TNarrow::Count, &TNarrow::SetCount, {1, 32}));
  EXPECT_EQ(TIntRange::Of<std::uint8_t>().Max, 255);
}

}  // namespace
