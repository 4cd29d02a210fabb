// The settings sheet's File entries beside the supporter's installed-cards
// entry, and the card the sheet names, on a page other than the board page.
#include "SetupCtrls/settingssheet/SettingsSheet.h"
#include "SetupCtrls/settingssheet/SheetCommands.h"
#include "SupportFixture.h"

namespace {

TEST_F(SupportTest, SheetEntriesFollowTheInstalledCardsEntry) {
  TMainMenu* menu = MakeMenu({"&File", "&Help"});
  // At start-up, before the first idle moment adds the installed-cards entry at the top.
  TSheetCommands::Install(*TestMainForm(), "1.0");
  TSetupSupporter* sup = MakeSupporter();
  sup->OnGetCardString = [](TObject*, int) { return std::string("card"); };
  BuildByIdle(sup);
  EXPECT_EQ(TestInput::ShownMenuEntries(menu->Items()->Items(0)),
            (std::vector<std::string>{"Display QX-400A Cards Installed", "&Print Settings Sheet...",
                                      "&Save Settings Sheet as PDF...", "&Copy Settings", "-", "&Exit"}));
  EXPECT_EQ(TestInput::ShownMenuEntries(menu->Items()->Items(1)), std::vector<std::string>{"&Exit"});
}

TEST_F(SupportTest, SheetNamesTheSupportersCard) {
  struct TRow {
    bool UseCardNameB;
    const char* CardName;
    const char* Heading;
  };
  TSetupSupporter* sup = MakeSupporter();
  for (const TRow& row : {TRow{false, "QX-400A", "QX-400A settings"}, TRow{true, "QX-400B", "QX-400B settings"}}) {
    SCOPED_TRACE(row.Heading);
    sup->SetUseCardNameB(row.UseCardNameB);
    const TSettingsSheet sheet(*TestMainForm(), {"2026-12-17 10:00 UTC (UTC+00:00)", "1.0", ""});
    EXPECT_EQ(sheet.CardName(), row.CardName);
    ASSERT_FALSE(sheet.Heading().empty());
    EXPECT_EQ(sheet.Heading()[0].Text, row.Heading);
    EXPECT_TRUE(sheet.Lines().empty());  // no board image, no circles
    EXPECT_TRUE(sheet.Photo().Empty());
    EXPECT_EQ(sheet.Page().Map.Photo, nullptr);
    EXPECT_TRUE(sheet.Page().Blocks.empty());
  }
  // Without a supporter the form's caption names the sheet.
  delete sup;
  const std::string caption = TestMainForm()->Caption();
  TestMainForm()->SetCaption("&Bench rig");
  EXPECT_EQ(TSettingsSheet(*TestMainForm(), {"2026-12-17 10:00 UTC (UTC+00:00)", "1.0", ""}).CardName(), "Bench rig");
  TestMainForm()->SetCaption(caption);
}

}  // namespace
