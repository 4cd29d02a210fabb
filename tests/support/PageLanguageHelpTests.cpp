// The supporter of a page read in German builds its header, help and
// support texts from the German names, escaped in the help's RTF as any name
// is, and the page keeps its own names beside them.
#include <gtest/gtest.h>

#include <string>

#include "SupportFixture.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/pagedata/PageReader.h"

TEST_F(SupportTest, HelpAndSupportTextsComeFromTheChosenLanguagesNames) {
  SetPageLanguages({"de"});
  auto* page = new TForm(nullptr);
  ReadPage(*page, R"({"class": "TForm", "name": "LanguagePage", "children": [{"class": "TSetupSupporter",
    "name": "LanguageSupporter", "properties": {"CompanyName": "TORVEX", "CompanyName@de": "M\u00fcller {&} S\u00f6hne\\",
    "CardNameA": "QX-400A", "CallHow": "at noon", "CallHow@de": "mittags"}}]})");
  SetPageLanguages({});
  auto* sup = dynamic_cast<TSetupSupporter*>(page->FindComponent("LanguageSupporter"));
  ASSERT_NE(sup, nullptr);
  EXPECT_EQ(sup->PageTexts().OwnString("CompanyName", sup->CompanyName()), "TORVEX");
  BuildByIdle(sup);
  ASSERT_NE(sup->HelpForm(), nullptr);
  const std::string help = sup->HelpForm()->HelpRich->PlainText();
  EXPECT_NE(help.find("M\u00fcller {&} S\u00f6hne\\ QX-400A Series Settings Program"), std::string::npos) << help;
  const std::string support = sup->TechForm()->TechMemo->Lines()->Text();
  EXPECT_NE(support.find("mittags"), std::string::npos) << support;
  EXPECT_EQ(support.find("at noon"), std::string::npos) << support;
  // The windows the supporter built go with the main form first.
  TearDown();
  delete page;
  SetUp();
}
