// The texts built from the supporter's properties and the help window's
// screen scaling, as pure functions.
#include <gtest/gtest.h>

#include "SetupCtrls/setupsupport/HelpForm.h"
#include "SetupCtrls/setupsupport/HelpText.h"
#include "platform/controls/RtfReader.h"

namespace {

// The instructions as the board page shows them: no Note paragraph, no cards sentence.
const std::string BoardPageRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
    "{\\b TORVEX QX-400A Series Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this product. "
    "You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
    "features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually controlling "
    "the hardware device. Run this settings program again once the card is installed. Repeat the "
    "{\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n"
    "}";

// The paragraph expected when the MultiPort flag is set. It goes in whole, with its own paragraph
// marks, so that pieces can be joined in any combination.
const std::string NotePieces =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
    "for each port are handled identically; this program only shows the setup once, but you need to perform "
    "this setup for each group of options on your device.\\par\\par\r\n";

// The quoted words must match the menu entry's text, which HeaderCaptions checks through
// DisplayPCICaption.
std::string CardsPiece(const std::string& Card) {
  return "To see a list of " + Card + " cards installed, click \"Display " + Card +
         " Cards Installed\" under the File menu.\\par\\par\r\n";
}

}  // namespace

TEST(HelpText, BoardPageInstructionsAreExact) {
  // The fields go by position: company, card, whether "Series" follows the card name, whether the
  // Note paragraph appears, whether the cards sentence appears.
  THelpTextInfo info{"TORVEX", "QX-400A", true, false, false};
  EXPECT_EQ(HelpRtfText(info), BoardPageRtf);
}

// The optional paragraphs come after the fixed body, Note first, then the
// cards sentence, and the closing brace last.
TEST(HelpText, OptionalParagraphsInOrder) {
  // Drops the last character, the brace that closes the document, so that optional paragraphs can
  // be put inside it. With an empty tail, body plus brace is BoardPageRtf again.
  const std::string body = BoardPageRtf.substr(0, BoardPageRtf.size() - 1);
  struct Case {
    bool MultiPort, ListsCards;
    std::string Tail;
  } cases[] = {
      {false, false, ""},
      {true, false, NotePieces},
      {false, true, CardsPiece("QX-400A")},
      {true, true, NotePieces + CardsPiece("QX-400A")},
  };
  for (const Case& c : cases) {
    THelpTextInfo info{"TORVEX", "QX-400A", true, c.MultiPort, c.ListsCards};
    // The flags in the message print as digits: 10 means the Note alone, 01 the cards sentence
    // alone.
    EXPECT_EQ(HelpRtfText(info), body + c.Tail + "}") << c.MultiPort << c.ListsCards;
  }
}

TEST(HelpText, TitleFollowsCardNameAndSeries) {
  THelpTextInfo info{"ACME", "QX-400B", false, false, true};
  const std::string rtf = HelpRtfText(info);
  EXPECT_NE(rtf.find("{\\b ACME QX-400B Settings Program}\\par\\par\\fs24\r\n"), std::string::npos);
  // Searches the whole text, not just the title: without the series flag the word may not appear
  // anywhere.
  EXPECT_EQ(rtf.find("Series"), std::string::npos);
  EXPECT_NE(rtf.find(CardsPiece("QX-400B")), std::string::npos);
}

// Company and card names are inserted as text: whatever they hold shows exactly
// as given, and the formatting around them is untouched.
TEST(HelpText, InsertedValuesShowExactlyAsGiven) {
  // Backslashes and braces are RTF syntax and have to be escaped on the way in. Inserted raw, the
  // fourth company would close the bold group and start a new paragraph, and its card name would
  // turn into an accented letter and a closing brace. A carriage return with line feed must come
  // back as a single line break.
  struct Case {
    const char* Company;
    const char* Card;
    const char* Title;  // as the reader shows it
  } cases[] = {
      {"R&D\\Labs", "QX-400A", "R&D\\Labs QX-400A Series Settings Program"},
      {"ACME {Europe", "QX-400A", "ACME {Europe QX-400A Series Settings Program"},
      {"ACME", "QX\\400", "ACME QX\\400 Series Settings Program"},
      {"}{\\b0\\par", "\\'e9}", "}{\\b0\\par \\'e9} Series Settings Program"},
      {"Zürich AG", "QX-400\u2011A", "Zürich AG QX-400\u2011A Series Settings Program"},
      {"Two\r\nLines", "QX-400A", "Two\nLines QX-400A Series Settings Program"},
  };
  for (const Case& c : cases) {
    THelpTextInfo info{c.Company, c.Card, true, false, true};
    // Reading the text back with the RTF reader checks what a user sees, so the test does not
    // depend on which form of escaping is used.
    const TRtfDocument doc = ReadRtf(HelpRtfText(info));
    // The title ends with two paragraph marks, so paragraph 0 is the title, 1 is empty and 2 is
    // the first body text. The check also guards the indexing below.
    ASSERT_GE(doc.Paragraphs.size(), 3u) << c.Company;
    EXPECT_EQ(doc.Paragraphs[0].Text(), c.Title);
    // A run that isn't bold would mean an inserted value had ended the title's formatting group.
    for (const TRtfRun& run : doc.Paragraphs[0].Runs) EXPECT_TRUE(run.Bold) << c.Company;
    // The body after the title is plain text at 12 points, as for any other name.
    const TRtfParagraph& body = doc.Paragraphs[2];
    ASSERT_FALSE(body.Runs.empty());
    // rfind with position 0 can match only at the start, so this asks whether the paragraph begins
    // with these words.
    EXPECT_EQ(body.Text().rfind("This program will help you", 0), 0u) << c.Company;
    EXPECT_FALSE(body.Runs[0].Bold) << c.Company;
    // RTF gives font sizes in half points, so 24 is the 12 points of the body.
    EXPECT_EQ(body.Runs[0].HalfPoints, 24) << c.Company;
    // The card name is inserted twice in this sentence, and both places must escape it.
    const std::string cards = "To see a list of " + std::string(c.Card) + " cards installed, click \"Display " +
                              c.Card + " Cards Installed\" under the File menu.";
    EXPECT_NE(doc.PlainText().find(cards), std::string::npos) << c.Card;
  }
}

TEST(HelpText, SupportTextIsThreeLines) {
  // The company name appears in both paragraphs and the second argument follows "call us"
  // unchanged, so it has to read on from there. The break between the paragraphs is a blank line,
  // which makes the three lines.
  EXPECT_EQ(SupportText("TORVEX", "weekdays at 555-0100"),
            "There are several ways to get technical support. First and fastest is to skim the relevant sections "
            "of the manual. However, some questions require personal assistance, and TORVEX stands ready to "
            "provide that help. You can call us weekdays at 555-0100 for any of your product questions.\r\n\r\n"
            "In order to provide the best and fastest support possible, we ask that you be at your computer when "
            "you call, and have the TORVEX product manual and Quillset CD at hand.");
}

TEST(HelpText, HeaderCaptions) {
  // Found decides between a title and a "No ... Found" text. The word "Card" appears only when a
  // series card is missing; without the series flag the text is just "No QX-400A Found".
  struct Case {
    const char* Card;
    bool Series, Found;
    const char* Expected;
  } cases[] = {
      {"QX-400A", true, true, "QX-400A Series Settings Program"},
      {"QX-400A", true, false, "No QX-400A Series Card Found"},
      {"QX-400A", false, true, "QX-400A Settings Program"},
      {"QX-400A", false, false, "No QX-400A Found"},
      {"QX-400B", true, true, "QX-400B Series Settings Program"},
  };
  for (const Case& c : cases) EXPECT_EQ(HeaderCaption(c.Card, c.Series, c.Found), c.Expected);
  EXPECT_EQ(DisplayPCICaption("QX-400A"), "Display QX-400A Cards Installed");
}

TEST(HelpWindowScaling, ScalesBySmallerRatioRoundingHalvesToEven) {
  struct Case {
    TClientSize Client;
    int ScreenW, ScreenH;
    TClientSize Expected;
  } cases[] = {
      {{305, 138}, 800, 600, {305, 138}},    // at most 800 wide: unscaled
      {{305, 138}, 640, 480, {305, 138}},    // never shrinks
      {{305, 138}, 1600, 400, {305, 138}},   // at most 450 high: unscaled
      {{305, 138}, 1024, 768, {390, 177}},   // 390.4 and 176.64
      {{305, 138}, 1280, 1024, {488, 221}},  // the width ratio 1.6 is the smaller
      {{305, 138}, 1920, 900, {610, 276}},   // the height ratio 2 is the smaller
      {{305, 139}, 1200, 675, {458, 208}},   // 457.5 -> 458 and 208.5 -> 208
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleToScreen(c.Client, c.ScreenW, c.ScreenH), c.Expected) << c.ScreenW << "x" << c.ScreenH;
}
