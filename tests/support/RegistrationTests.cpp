// The supporter's published properties: their order, their initial values,
// and what a page stores and loads.
#include <gtest/gtest.h>

#include "SetupCtrls/SetupSupporter.h"

TEST(SupporterRegistration, PublishedPropertiesInOrder) {
  const TClassInfo* info = FindClassInfo("TSetupSupporter");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Parent, "TComponent");
  std::vector<std::string> names;
  for (const TPropInfo& p : info->Props) names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"CompanyName", "CardNameA", "CardNameB", "UseCardNameB", "CallHow",
                                             "MultiPort", "Channels", "ChangeButtons", "bSeries", "OnBeginCalib",
                                             "OnStopButtonClick", "OnStartButtonClick"}));
}

TEST(SupporterRegistration, InitialValues) {
  TSetupSupporter sup(nullptr);
  EXPECT_EQ(sup.CompanyName(), "");
  EXPECT_FALSE(sup.UseCardNameB());
  EXPECT_FALSE(sup.MultiPort());
  EXPECT_EQ(sup.Channels(), 8);
  EXPECT_TRUE(sup.ChangeButtons());
  EXPECT_TRUE(sup.bSeries());
  EXPECT_FALSE(sup.OnBeginCalib().Assigned());
  EXPECT_FALSE(sup.Calibrating());
  EXPECT_EQ(sup.CalibGroupCount(), 0);
}

TEST(SupporterRegistration, PageKeepsOnlyChangedValues) {
  TForm source(nullptr);
  source.SetName("PageRoot");
  auto* sup = new TSetupSupporter(&source);
  sup->SetName("SetSup");
  sup->SetCompanyName("TORVEX");
  sup->SetCardNameA("QX-400A");
  sup->SetChangeButtons(false);
  sup->SetChannels(12);
  const std::string page = WritePage(source);
  EXPECT_NE(page.find("ChangeButtons"), std::string::npos);
  EXPECT_EQ(page.find("bSeries"), std::string::npos);
  EXPECT_EQ(page.find("MultiPort"), std::string::npos);

  TForm target(nullptr);
  ReadPage(target, page);
  auto* loaded = dynamic_cast<TSetupSupporter*>(target.FindComponent("SetSup"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->CompanyName(), "TORVEX");
  EXPECT_EQ(loaded->CardNameA(), "QX-400A");
  EXPECT_FALSE(loaded->ChangeButtons());
  EXPECT_EQ(loaded->Channels(), 12);
  EXPECT_TRUE(loaded->bSeries());
  EXPECT_EQ(WritePage(target), page);
}
