// Pages read for a page designer: the root stands in for the page's class,
// every component is in design mode from its construction on, events keep
// their handlers' names without code behind them, and a fragment of a page is
// written without links that leave it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "app/template.h"
#include "platform/core/Resources.h"
#include "tests/fixtures/BoardPage.h"

namespace {
std::string EmbeddedBoardPage() {
  RegisterBoardPageOnce();
  const TResourceBytes* page = FindResource("BoardPage.json");
  return page ? std::string(page->begin(), page->end()) : std::string();
}

class TEmbedded : public TPagePictures {
public:
  const std::vector<unsigned char>& Find(const std::string& Name) override {
    const TResourceBytes& data = *FindResource(Name);
    return FCopies[Name] = std::vector<unsigned char>(data.begin(), data.end());
  }

private:
  std::map<std::string, std::vector<unsigned char>> FCopies;
};
}  // namespace

TEST(DesignRead, APlainFormStandsInForTheBoardPagesClass) {
  const std::string text = EmbeddedBoardPage();
  ASSERT_FALSE(text.empty());
  TKeepIdleHook keep;
  Application->OnIdle.Clear();
  TForm root(nullptr);
  TEmbedded pictures;
  ReadPageForDesign(root, text, pictures);
  EXPECT_TRUE(root.HasState(csDesigning));
  for (int i = 0; i < root.ComponentCount(); ++i) {
    EXPECT_TRUE(root.Components(i)->HasState(csDesigning)) << root.Components(i)->Name();
    EXPECT_FALSE(root.Components(i)->HasState(csLoading)) << root.Components(i)->Name();
  }
  // The form's creation handler did not run (it would hook the idle moment).
  EXPECT_FALSE(Application->OnIdle.Assigned());
  // Events name their handlers and run no code.
  auto* jumper = dynamic_cast<TThreeJumper*>(root.FindComponent("V3Jumper"));
  ASSERT_NE(jumper, nullptr);
  ASSERT_TRUE(jumper->OnClick.Assigned());
  EXPECT_EQ(jumper->OnClick.HandlerName(), "V3JumperClick");
  jumper->OnClick(jumper);
  EXPECT_EQ(jumper->JumperState(), jsRight);
  // Hidden panels are still drawn and hit on the form being designed.
  auto* panel = dynamic_cast<TRadioPanel*>(root.FindComponent("InPanel"));
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(panel->ShownOnParent());
  // Written back under the class the page named, the same page again.
  const std::string written = WritePage(root, "TMainForm");
  EXPECT_EQ(written.rfind("{\n  \"class\": \"TMainForm\",", 0), 0u);
  TForm again(nullptr);
  ReadPageForDesign(again, written, pictures);
  EXPECT_EQ(WritePage(again, "TMainForm"), written);
}

TEST(DesignRead, AClassTheRootCannotStandInForIsRefused) {
  TForm root(nullptr);
  TEmbedded pictures;
  try {
    ReadPageForDesign(root, R"({"class": "TRadioPanel", "name": "P"})", pictures);
    FAIL() << "read";
  } catch (const EPageError& e) {
    EXPECT_STREQ(e.what(), "Page error: P: the page describes a TRadioPanel, which a TForm cannot stand in for");
  }
  EXPECT_EQ(root.ComponentCount(), 0);
  // A handler the page's class does not publish is an error as at run time.
  EXPECT_THROW(ReadPageForDesign(root,
                                 R"({"class": "TMainForm", "children": [
                                      {"class": "TTwoJumper", "name": "J", "properties": {"OnClick": "Nothing"}}]})",
                                 pictures),
               EPageError);
  EXPECT_EQ(root.ComponentCount(), 0);
}

TEST(DesignRead, AFragmentIsWrittenWithoutLinksThatLeaveIt) {
  TForm root(nullptr);
  TEmbedded pictures;
  ReadPageForDesign(root, EmbeddedBoardPage(), pictures);
  const TComponent* circle = root.FindComponent("InHighlight");
  const TComponent* panel = root.FindComponent("V3Panel");
  const std::string fragment = WritePageFragment(root, "TMainForm", {circle, panel});
  EXPECT_EQ(fragment.rfind(
                "{\n  \"class\": \"TMainForm\",\n  \"children\": [\n    {\n      \"class\": \"TBoardHighlight\",", 0),
            0u);
  // The circle's panel is not in the fragment; the panel's own children are.
  EXPECT_EQ(fragment.find("\"RadioPanel\""), std::string::npos);
  EXPECT_NE(fragment.find("\"V3Jumper\""), std::string::npos);
  EXPECT_NE(fragment.find(R"("OnClick": "V3JumperClick")"), std::string::npos);
  EXPECT_EQ(fragment.find("\"MainForm\""), std::string::npos);
  // With the panel the link stays.
  const std::string linked = WritePageFragment(root, "TMainForm", {root.FindComponent("V3Highlight"), panel});
  EXPECT_NE(linked.find(R"("RadioPanel": "V3Panel")"), std::string::npos);
}
