// The DIP switch: text and value kept in step, the switch count, counts
// outside 1..32, painted pixels in two orientations, and the published order.
#include "ControlsTestSupport.h"

namespace {

using TCountingDip = TRepaintCounting<TDipSwitch>;

class DipSwitchTest : public ControlHostTest {
protected:
  TCountingDip* MakeDip(int Count, const std::string& Text) {
    auto* D = Place<TCountingDip>(Form, 10, 10);
    D->SetNumSwitches(static_cast<std::uint8_t>(Count));
    D->SetBinaryValueStr(Text);
    D->Repaints = 0;
    return D;
  }
};

TEST_F(DipSwitchTest, InitialState) {
  auto* D = Place<TDipSwitch>(Form, 10, 10);
  EXPECT_EQ(D->Width(), 53);
  EXPECT_EQ(D->Height(), 43);
  EXPECT_EQ(D->NumSwitches(), 3);
  EXPECT_EQ(D->BinaryValueStr(), "000");
  EXPECT_EQ(D->Value(), 0u);
  EXPECT_EQ(D->SwitchColor(), clWhite);
  EXPECT_EQ(D->Orientation(), otUp);
  EXPECT_TRUE(D->ControlStyle() & csReplicatable);
}

TEST_F(DipSwitchTest, TextWrites) {
  struct Case {
    int N;
    std::string Start, Write, Text;
    std::uint32_t Value;
    bool Repaint;
  } Cases[] = {
      // clang-format off
      {2, "00", "11", "11", 3, true},
      {2, "00", "01", "01", 1, true},
      {2, "00", "10", "10", 2, true},
      {2, "11", "00", "00", 0, true},
      {3, "000", "10101", "101", 5, true},  // the rightmost N characters stay
      {3, "000", "1", "001", 1, true},
      {3, "000", "1x0", "010", 2, true},    // the x is dropped, then padded
      {3, "101", "abc", "101", 5, false},   // nothing usable: ignored
      {3, "101", "", "101", 5, false},
      {3, "011", "011", "011", 3, false},   // the current value: nothing changes
      {3, "011", " 0 1 1 ", "011", 3, false},
      // clang-format on
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.N) + " '" + c.Start + "' <- '" + c.Write + "'");
    auto* D = MakeDip(c.N, c.Start);
    D->SetBinaryValueStr(c.Write);
    EXPECT_EQ(D->BinaryValueStr(), c.Text);
    EXPECT_EQ(D->Value(), c.Value);
    EXPECT_EQ(D->Repaints > 0, c.Repaint);
    delete D;
  }
}

TEST_F(DipSwitchTest, ValueWrites) {
  struct Case {
    std::uint32_t Start, Write;
    std::string Text;
    std::uint32_t Value;
    bool Repaint;
  } Cases[] = {
      // clang-format off
      {0, 5, "101", 5, true},
      {0, 8, "000", 0, true},   // bits at N and above are cleared
      {0, 13, "101", 5, true},
      {5, 5, "101", 5, false},
      {0, 0xFFFFFFFFu, "111", 7, true},
      // clang-format on
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Start) + " <- " + std::to_string(c.Write));
    auto* D = MakeDip(3, ValueToBinaryText(c.Start, 3));
    D->SetValue(c.Write);
    EXPECT_EQ(D->BinaryValueStr(), c.Text);
    EXPECT_EQ(D->Value(), c.Value);
    EXPECT_EQ(D->Repaints > 0, c.Repaint);
    delete D;
  }
}

TEST_F(DipSwitchTest, LookWritersRepaintOnlyOnChange) {
  auto* D = MakeDip(3, "000");
  D->SetSwitchColor(clWhite);
  D->SetOrientation(otUp);
  EXPECT_EQ(D->Repaints, 0);
  D->SetSwitchColor(clLime);
  EXPECT_EQ(D->Repaints, 1);
  D->SetOrientation(otDown);
  EXPECT_EQ(D->Repaints, 2);
  EXPECT_EQ(D->Width(), 53);  // same axis: the size stays
}

TEST_F(DipSwitchTest, SwitchCountWrites) {
  struct Case {
    int From;
    std::string Start;
    int To;
    std::string Text;
    std::uint32_t Value;
  } Cases[] = {
      {3, "101", 2, "01", 1},  // the most significant switch goes
      {2, "11", 3, "011", 3},  // a new switch, off, in front
      {3, "111", 1, "1", 1},
      {3, "110", 32, std::string(29, '0') + "110", 6},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.From) + " -> " + std::to_string(c.To));
    auto* D = MakeDip(c.From, c.Start);
    D->SetNumSwitches(static_cast<std::uint8_t>(c.To));
    EXPECT_EQ(D->BinaryValueStr(), c.Text);
    EXPECT_EQ(D->Value(), c.Value);
    EXPECT_GT(D->Repaints, 0);
    const int Before = D->Repaints;
    D->SetNumSwitches(static_cast<std::uint8_t>(c.To));
    EXPECT_EQ(D->Repaints, Before);
    delete D;
  }
}

TEST_F(DipSwitchTest, ThirtyTwoSwitchesUseTheTopBit) {
  auto* D = MakeDip(32, "1");
  D->SetValue(0x80000001u);
  EXPECT_EQ(D->BinaryValueStr(), "1" + std::string(30, '0') + "1");
  D->SetBinaryValueStr(std::string(32, '1'));
  EXPECT_EQ(D->Value(), 0xFFFFFFFFu);
}

// No switches: empty text, value 0, a picture of the body and the ON mark.
TEST_F(DipSwitchTest, NoSwitches) {
  auto* D = MakeDip(3, "101");
  D->SetNumSwitches(0);
  EXPECT_EQ(D->BinaryValueStr(), "");
  EXPECT_EQ(D->Value(), 0u);
  D->SetValue(6);
  EXPECT_EQ(D->Value(), 0u);
  D->SetBinaryValueStr("11");
  EXPECT_EQ(D->BinaryValueStr(), "");
  EXPECT_EQ(D->Value(), 0u);
  const TShot B = Render(Form);
  const TRect Whole = Rect(0, 0, 53, 43);
  EXPECT_EQ(CountColor(B, D, Whole, clGray), 0);
  EXPECT_GT(CountMarkPixels(B, D, Rect(0, 0, 30, 13)), 10);
  EXPECT_EQ(PixelOf(B, D, 40, 30), clBlack);
  D->SetNumSwitches(2);
  EXPECT_EQ(D->BinaryValueStr(), "00");
  EXPECT_EQ(D->Value(), 0u);
}

// Above 32 switches the text keeps its length; the characters beyond bit 31 read '0'.
TEST_F(DipSwitchTest, FortySwitches) {
  auto* D = MakeDip(3, "101");
  D->SetNumSwitches(40);
  EXPECT_EQ(D->BinaryValueStr(), std::string(37, '0') + "101");
  EXPECT_EQ(D->Value(), 5u);
  D->SetBinaryValueStr(std::string(40, '1'));
  EXPECT_EQ(D->BinaryValueStr(), std::string(8, '0') + std::string(32, '1'));
  EXPECT_EQ(D->Value(), 0xFFFFFFFFu);
  D->SetValue(1);
  EXPECT_EQ(D->BinaryValueStr(), std::string(39, '0') + "1");
  // A leading '1' that has no bit: the value stays, the text is written back.
  D->SetBinaryValueStr("1" + std::string(38, '0') + "1");
  EXPECT_EQ(D->BinaryValueStr(), std::string(39, '0') + "1");
  EXPECT_EQ(D->Value(), 1u);
  D->SetWidth(200);
  const TShot B = Render(Form);  // 40 switches drawn without failing
  EXPECT_GT(CountColor(B, D, Rect(0, 13, 200, 40), clGray), 0);
  D->SetNumSwitches(3);
  EXPECT_EQ(D->BinaryValueStr(), "001");
  EXPECT_EQ(D->Value(), 1u);
}

TEST_F(DipSwitchTest, UprightPicture) {
  auto* D = MakeDip(3, "100");
  D->SetSwitchColor(clLime);  // apart from the white ON mark
  const TShot B = Render(Form);
  // Switch 0 on: lever at the top next to the ON mark, slot below it.
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 13, 19, 43), clLime), Rect(6, 14, 16, 23));
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 13, 19, 43), clGray), Rect(6, 24, 16, 39));
  // Switches 1 and 2 off: levers at the bottom end.
  EXPECT_EQ(BoundsOfColor(B, D, Rect(19, 13, 35, 43), clLime), Rect(22, 30, 32, 39));
  EXPECT_EQ(BoundsOfColor(B, D, Rect(35, 13, 53, 43), clLime), Rect(38, 30, 48, 39));
  EXPECT_EQ(BoundsOfColor(B, D, Rect(35, 13, 53, 43), clGray), Rect(38, 14, 48, 29));
  // Outlines and the body.
  EXPECT_EQ(PixelOf(B, D, 5, 20), clBlack);
  EXPECT_EQ(PixelOf(B, D, 16, 20), clBlack);
  EXPECT_EQ(PixelOf(B, D, 10, 13), clBlack);
  EXPECT_EQ(PixelOf(B, D, 10, 23), clBlack);
  EXPECT_EQ(PixelOf(B, D, 18, 30), clBlack);  // the gap between switches
  EXPECT_EQ(PixelOf(B, D, 52, 42), clBlack);
  // The ON mark: white letters above the slots, nowhere else.
  EXPECT_GT(CountMarkPixels(B, D, Rect(0, 0, 53, 13)), 10);
  EXPECT_EQ(CountMarkPixels(B, D, Rect(0, 13, 53, 43)), 0);
  EXPECT_EQ(CountMarkPixels(B, D, Rect(30, 0, 53, 13)), 0);
}

TEST_F(DipSwitchTest, OneSwitchSitsRightOfAGapAsWideAsItself) {
  auto* D = MakeDip(1, "0");
  D->SetSwitchColor(clLime);
  const TShot B = Render(Form);
  TRect Inside = BoundsOfColor(B, D, Rect(0, 14, 53, 39), clGray);
  EXPECT_EQ(Inside, Rect(27, 14, 50, 29));
  EXPECT_EQ(PixelOf(B, D, 26, 20), clBlack);
  EXPECT_EQ(PixelOf(B, D, 50, 20), clBlack);
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 13, 53, 43), clLime), Rect(27, 30, 50, 39));
}

// The board page's switch: 43 x 33, otRight, two switches, "10".
TEST_F(DipSwitchTest, TurnedRightAsOnTheBoardPage) {
  auto* D = Place<TDipSwitch>(Form, 56, 64);
  D->SetBounds(56, 64, 43, 33);
  D->SetOrientation(otRight);
  D->SetNumSwitches(2);
  D->SetBinaryValueStr("10");
  D->SetSwitchColor(clLime);
  Render(Form);
  const TShot B = Render(Form);
  ASSERT_EQ(D->Width(), 43);
  ASSERT_EQ(D->Height(), 33);
  // Upper switch (first character, '1'): rows 6..15, lever at the right end (columns 19..29).
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 0, 30, 18), clLime), Rect(20, 7, 29, 15));
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 0, 30, 18), clGray), Rect(4, 7, 19, 15));
  // Lower switch ('0'): rows 21..30, lever at the left end (columns 3..13).
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 18, 30, 33), clLime), Rect(4, 22, 13, 30));
  EXPECT_EQ(BoundsOfColor(B, D, Rect(0, 18, 30, 33), clGray), Rect(14, 22, 29, 30));
  for (int Row : {6, 15, 21, 30}) EXPECT_EQ(PixelOf(B, D, 10, Row), clBlack) << Row;
  EXPECT_EQ(PixelOf(B, D, 19, 10), clBlack);
  EXPECT_EQ(PixelOf(B, D, 3, 25), clBlack);
  // The ON mark at the top right, reading downwards.
  EXPECT_GT(CountMarkPixels(B, D, Rect(30, 0, 43, 25)), 10);
  EXPECT_EQ(CountMarkPixels(B, D, Rect(0, 0, 30, 33)), 0);
}

TEST_F(DipSwitchTest, OnMarkEndsUpWhereTheOrientationSays) {
  struct Case {
    TOrientationType O;
    TRect Mark;
  } Cases[] = {
      {otUp, {0, 0, 30, 13}},      // top left, upright
      {otDown, {23, 30, 53, 43}},  // bottom right
      {otLeft, {0, 30, 13, 53}},   // bottom left (the control is 43 x 53)
      {otRight, {30, 0, 43, 30}},  // top right
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(static_cast<int>(c.O));
    auto* D = Place<TDipSwitch>(Form, 10, 10);
    D->SetOrientation(c.O);
    D->SetSwitchColor(clLime);
    const TPictureSize S = TurnedSize(c.O, 53, 43);
    D->SetBounds(10, 10, S.Width, S.Height);
    const TShot B = Render(Form);
    const int InMark = CountMarkPixels(B, D, c.Mark);
    EXPECT_GT(InMark, 10);
    EXPECT_EQ(CountMarkPixels(B, D, Rect(0, 0, S.Width, S.Height)), InMark);
    delete D;
  }
}

TEST_F(DipSwitchTest, SizeFollowsAnAxisChangeAfterTheFirstPaint) {
  auto* D = Place<TDipSwitch>(Form, 10, 10);
  Render(Form);
  D->SetOrientation(otLeft);
  EXPECT_EQ(D->Width(), 53);
  Render(Form);
  EXPECT_EQ(D->Width(), 43);
  EXPECT_EQ(D->Height(), 53);
  D->SetOrientation(otRight);
  Render(Form);
  EXPECT_EQ(D->Width(), 43);
}

TEST_F(DipSwitchTest, ClicksChangeNothing) {
  auto* D = MakeDip(2, "11");
  TestInput::Click(TestInput::CenterOf(D));
  EXPECT_EQ(D->BinaryValueStr(), "11");
  EXPECT_EQ(D->Value(), 3u);
  EXPECT_EQ(D->Repaints, 0);
}

// The page applies the published properties in declaration order.
TEST_F(DipSwitchTest, PublishedOrderLoadsThePagesState) {
  const TClassInfo* Info = FindClassInfo("TDipSwitch");
  ASSERT_NE(Info, nullptr);
  std::vector<std::string> Names;
  for (const TPropInfo& P : Info->Props) Names.push_back(P.Name);
  ASSERT_GE(Names.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(Names.begin(), Names.begin() + 5),
            (std::vector<std::string>{"SwitchColor", "Orientation", "NumSwitches", "BinaryValueStr", "Value"}));
  ASSERT_NE(Info->Create, nullptr);
  TComponent* Made = Info->Create(Form);
  ASSERT_STREQ(Made->ClassName(), "TDipSwitch");
  auto* D = static_cast<TDipSwitch*>(Made);
  const std::pair<const char*, TPropValue> Page[] = {
      {"Value", std::int64_t{3}}, {"NumSwitches", std::int64_t{2}}, {"BinaryValueStr", std::string("11")}};
  // Applied in the class' order, not the order listed here.
  for (const std::string& Name : Names)
    for (const auto& [PropName, V] : Page)
      if (Name == PropName) FindProperty("TDipSwitch", Name)->Set(*D, V);
  EXPECT_EQ(D->NumSwitches(), 2);
  EXPECT_EQ(D->BinaryValueStr(), "11");
  EXPECT_EQ(D->Value(), 3u);
  delete D;
}

}  // namespace
