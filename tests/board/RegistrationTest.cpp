// Published properties of the board view classes and a small page read through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {
// Reads only the class's own entry, so names inherited from a parent class are left out. An
// unregistered name gives an empty list, which makes the comparison in the caller fail instead of
// dereferencing null.
std::vector<std::string> OwnProperties(const char* ClassName) {
  std::vector<std::string> Names;
  if (const TClassInfo* Info = FindClassInfo(ClassName))
    for (const TPropInfo& P : Info->Props) Names.push_back(P.Name);
  return Names;
}
}  // namespace

// The name lists are compared as ordered vectors, so moving a property in its class's registration
// fails here just as adding or removing one does.
TEST(BoardViewRegistration, ClassesAndPropertiesInDeclarationOrder) {
  const TClassInfo* Image = FindClassInfo("TBoardImage");
  ASSERT_NE(Image, nullptr);
  EXPECT_EQ(Image->Parent, "TCustomPanel");
  EXPECT_EQ(OwnProperties("TBoardImage"),
            (std::vector<std::string>{"First", "Menu", "CenterOnForm", "Scale", "AutoSize", "Center", "Picture",
                                      "Stretch", "Transparent"}));
  const TClassInfo* Circle = FindClassInfo("TBoardHighlight");
  ASSERT_NE(Circle, nullptr);
  EXPECT_EQ(Circle->Parent, "TGraphicControl");
  EXPECT_EQ(OwnProperties("TBoardHighlight"),
            (std::vector<std::string>{"CreatePopup", "HighlightType", "RadioPanel", "Title"}));
  const TPropInfo* Type = FindProperty("TBoardHighlight", "HighlightType");
  ASSERT_NE(Type, nullptr);
  EXPECT_EQ(Type->EnumNames, (std::vector<std::string>{"htOptions", "htSettings", "htCalibration"}));
  // AutoSize is re-declared where the board image declares it, not where the base class does.
  const auto All = AllProperties("TBoardImage");
  // Position of a name in the merged list of own and inherited properties, or -1 when it is
  // absent.
  auto IndexOf = [&](const std::string& Name) {
    for (size_t I = 0; I < All.size(); ++I)
      if (All[I]->Name == Name) return static_cast<int>(I);
    return -1;
  };
  EXPECT_LT(IndexOf("Scale"), IndexOf("AutoSize"));
  EXPECT_LT(IndexOf("AutoSize"), IndexOf("Picture"));
  ASSERT_TRUE(Image->Create);
  // Created without an owner, so nothing else frees it and the test deletes it itself.
  TComponent* Made = Image->Create(nullptr);
  EXPECT_STREQ(Made->ClassName(), "TBoardImage");
  delete Made;
}

TEST(BoardViewRegistration, PageWithBoardImageCirclesAndLinks) {
  // Board names InCircle and Menu1, and InCircle names InPanel, before those components appear in
  // the text. The links can therefore be resolved only once the later components exist.
  const std::string Page = R"({
    "class": "TForm", "name": "PageForm",
    "properties": {"Width": 1032, "Height": 776},
    "children": [
      {"class": "TBoardImage", "name": "Board",
       "properties": {"Left": 118, "Top": 122, "Width": 600, "Height": 559, "First": "InCircle",
                      "Menu": "Menu1", "AutoSize": false, "Stretch": true},
       "children": [
         {"class": "TBoardHighlight", "name": "InCircle",
          "properties": {"Left": 10, "Top": 20, "Width": 57, "Height": 37, "RadioPanel": "InPanel", "Title": "&In 2"}},
         {"class": "TBoardHighlight", "name": "ProgCircle",
          "properties": {"HighlightType": "htOptions", "CreatePopup": false, "Title": "Factory &Programming"}}
       ]},
      {"class": "TRadioPanel", "name": "InPanel",
       "properties": {"Left": 400, "Top": 96, "Width": 260, "Height": 65, "Lines": ["A line."]}},
      {"class": "TMainMenu", "name": "Menu1",
       "children": [{"class": "TMenuItem", "name": "Help1", "properties": {"Caption": "&Help"}}]}
    ]})";
  // Root owns the components read into it, which is why FindComponent finds them and why no
  // deletes follow.
  TForm Root(nullptr);
  ReadPage(Root, Page);
  auto* Board = static_cast<TBoardImage*>(Root.FindComponent("Board"));
  auto* In = static_cast<TBoardHighlight*>(Root.FindComponent("InCircle"));
  auto* Prog = static_cast<TBoardHighlight*>(Root.FindComponent("ProgCircle"));
  // Stops the test before any of the three pointers is dereferenced.
  ASSERT_TRUE(Board && In && Prog);
  EXPECT_EQ(Board->BoundsRect(), Bounds(118, 122, 600, 559));  // the page's size stands
  EXPECT_EQ(Board->First(), In);
  EXPECT_EQ(Board->Menu(), Root.FindComponent("Menu1"));
  EXPECT_FALSE(Board->AutoSize());
  EXPECT_TRUE(Board->Stretch());
  EXPECT_EQ(In->Parent(), Board);
  EXPECT_EQ(In->RadioPanel(), Root.FindComponent("InPanel"));
  // The page gives InCircle no HighlightType, so this is the type a new circle starts with.
  EXPECT_EQ(In->HighlightType(), htSettings);
  // "&In 2" loses its ampersand and its space.
  EXPECT_EQ(Probe(In).TitleIdent(), "In2");
  EXPECT_EQ(Prog->HighlightType(), htOptions);
  EXPECT_FALSE(Prog->CreatePopup());
  // The page gives ProgCircle no bounds, so it keeps the initial 65 x 65 at the parent's origin.
  EXPECT_EQ(Prog->BoundsRect(), Bounds(0, 0, 65, 65));

  const std::string Written = WritePage(Root);
  // ProgCircle's type differs from the initial htSettings, so it has to be written, and by its
  // enum name.
  EXPECT_NE(Written.find("\"htOptions\""), std::string::npos);
  EXPECT_NE(Written.find("\"InCircle\""), std::string::npos);
  EXPECT_EQ(Written.find("CenterOnForm"), std::string::npos);  // still its initial value
  // InCircle still has the initial type, and values equal to the initial one are left out of the
  // written page.
  EXPECT_EQ(Written.find("htSettings"), std::string::npos);
}
