// The supporter's published properties: their order, their initial values,
// and what a page stores and loads.
#include <gtest/gtest.h>

#include "SetupCtrls/setupsupport/SetupSupporter.h"

// The expected list is compared as a whole vector, so a property that is added, removed, renamed
// or moved fails the test. The order counts as much as the names.
TEST(SupporterRegistration, PublishedPropertiesInOrder) {
  const TClassInfo* info = FindClassInfo("TSetupSupporter");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Parent, "TComponent");
  std::vector<std::string> names;
  for (const TPropInfo& p : info->Props) names.push_back(p.Name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"CompanyName", "CardNameA", "CardNameB", "UseCardNameB", "CallHow", "MultiPort",
                                      "Channels", "ChangeButtons", "bSeries", "OnBeginCalib", "OnGetCardString",
                                      "OnGetCalibString", "OnStopButtonClick", "OnStartButtonClick"}));
}

// These values are what a page relies on when it leaves a property out. The supporter has no owner
// here, so nothing but its own constructor can have set them.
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
  // The initial value is 8, so 12 counts as a change and has to come back from the page.
  sup->SetChannels(12);
  const std::string page = WritePage(source);
  EXPECT_NE(page.find("ChangeButtons"), std::string::npos);
  // bSeries is still true and MultiPort still false, as constructed, so neither name may appear in
  // the text.
  EXPECT_EQ(page.find("bSeries"), std::string::npos);
  EXPECT_EQ(page.find("MultiPort"), std::string::npos);

  // Loading into a second, empty form shows that the text alone carries the values, with nothing
  // shared with the source.
  TForm target(nullptr);
  ReadPage(target, page);
  auto* loaded = dynamic_cast<TSetupSupporter*>(target.FindComponent("SetSup"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->CompanyName(), "TORVEX");
  EXPECT_EQ(loaded->CardNameA(), "QX-400A");
  EXPECT_FALSE(loaded->ChangeButtons());
  EXPECT_EQ(loaded->Channels(), 12);
  // The page holds no bSeries, so this true comes from the loaded supporter's own initial value.
  EXPECT_TRUE(loaded->bSeries());
  // Writing the loaded form again must give the same text, which also covers the names and the
  // order that the checks above skip.
  EXPECT_EQ(WritePage(target), page);
}

namespace {
// A host page whose handlers answer the supporter's text events.
class TTextHostForm : public TForm {
  T_CLASS(TTextHostForm, TForm)
  explicit TTextHostForm(TComponent* AOwner) : TForm(AOwner) {}
  std::string CardText(TObject*, int CardIndex) { return "Card " + std::to_string(CardIndex); }
  std::string CalibText(TObject*, std::uint8_t Channel, bool& ItsAllBad) {
    // The flag goes back through the reference beside the returned text, and channel 3 alone sets
    // it.
    ItsAllBad = Channel == 3;
    return "ch" + std::to_string(Channel);
  }
};
}  // namespace

// The two events that return texts are set from page data like any other,
// bound to host handlers of their own signature, and written back by name.
TEST(SupporterRegistration, TextEventsBindFromPageData) {
  // The static initialiser runs once per process, so repeating the test does not register the
  // class a second time.
  static const bool registered = [] {
    TClassBuilder<TTextHostForm>("TTextHostForm", "TForm")
        .Method("CardText", &TTextHostForm::CardText)
        .Method("CalibText", &TTextHostForm::CalibText)
        .Register();
    return true;
  }();
  ASSERT_TRUE(registered);
  const std::string page = R"({"class": "TTextHostForm", "name": "Host", "children": [
    {"class": "TSetupSupporter", "name": "SetSup",
     "properties": {"OnGetCardString": "CardText", "OnGetCalibString": "CalibText"}}]})";
  TTextHostForm host(nullptr);
  ReadPage(host, page);
  auto* sup = dynamic_cast<TSetupSupporter*>(host.FindComponent("SetSup"));
  ASSERT_NE(sup, nullptr);
  ASSERT_TRUE(sup->OnGetCardString.Assigned());
  EXPECT_EQ(sup->OnGetCardString(sup, 2), "Card 2");
  bool allBad = false;
  // Channel 3 is the one that makes the handler set the flag. The call therefore proves both the
  // returned text and that the reference reaches the handler: allBad goes from false to true.
  EXPECT_EQ(sup->OnGetCalibString(sup, 3, allBad), "ch3");
  EXPECT_TRUE(allBad);
  const std::string written = WritePage(host);
  EXPECT_NE(written.find(R"("OnGetCardString": "CardText")"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("OnGetCalibString": "CalibText")"), std::string::npos) << written;

  // Swapped, each handler is refused with the event type it does not fit.
  TTextHostForm other(nullptr);
  // The test checks the whole message, so it catches the error itself. If no error comes, FAIL
  // ends the test.
  try {
    ReadPage(other, R"({"class": "TTextHostForm", "name": "Host", "children": [
      {"class": "TSetupSupporter", "name": "SetSup", "properties": {"OnGetCardString": "CalibText"}}]})");
    FAIL() << "no error";
  } catch (const EPageError& e) {
    EXPECT_STREQ(
        e.what(),
        R"(Page error: SetSup.OnGetCardString: the handler "CalibText" does not fit a TPCIEvent (its parameters or result differ))");
  }
  // The refused supporter must not stay behind on the form after the failed read.
  EXPECT_EQ(other.ComponentCount(), 0);
}
