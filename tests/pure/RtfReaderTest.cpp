// The RTF reader on pieces of the help text and on malformed input.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/RtfReader.h"

namespace {

const std::string kHelpHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";

std::string HelpText() {
  return kHelpHeader + "TORVEX QX-400A Series Settings Program}\\par\\par\\fs24\r\n" +
         "{\\cf1\\fs24\\b Yellow circles} provide information.\\par\\par\r\n" +
         "{\\fs32\\b Note:} Make sure \\emdash  the options; " +
         "Repeat the {\\cf3 calibration circles}.\\par\\par\r\n}";
}

TEST(RtfReader, ReadsTheHelpTextTablesTitleAndColours) {
  const TRtfDocument doc = ReadRtf(HelpText());
  ASSERT_EQ(doc.Fonts.size(), 1u);
  EXPECT_EQ(doc.Fonts[0], "Verdana");
  ASSERT_EQ(doc.Colors.size(), 4u);
  EXPECT_EQ(doc.Colors[0], RGB(64, 64, 64));
  EXPECT_EQ(doc.Colors[1], RGB(255, 255, 64));
  EXPECT_EQ(doc.Colors[2], RGB(64, 64, 255));
  EXPECT_EQ(doc.Colors[3], RGB(255, 64, 64));

  // Every \par ends a paragraph: title, empty, yellow line, empty, note, empty, and the empty last one.
  ASSERT_EQ(doc.Paragraphs.size(), 7u);
  EXPECT_EQ(doc.PlainText(),
            "TORVEX QX-400A Series Settings Program\n\nYellow circles provide information.\n\n"
            "Note: Make sure \u2014 the options; Repeat the calibration circles.\n\n");

  // The title: bold, 16 points (32 half-points), colour 0 of the table, Verdana.
  const auto& title = doc.Paragraphs[0].Runs;
  ASSERT_EQ(title.size(), 1u);
  EXPECT_TRUE(title[0].Bold);
  EXPECT_EQ(title[0].HalfPoints, 32);
  EXPECT_TRUE(title[0].HasColor);
  EXPECT_EQ(title[0].Color, RGB(64, 64, 64));
  EXPECT_EQ(title[0].FontName, "Verdana");

  // "Yellow circles" bold in colour 1; the rest of the line back to plain colour 0 at 12 points.
  const auto& yellow = doc.Paragraphs[2].Runs;
  ASSERT_EQ(yellow.size(), 2u);
  EXPECT_EQ(yellow[0].Text, "Yellow circles");
  EXPECT_TRUE(yellow[0].Bold);
  EXPECT_EQ(yellow[0].Color, RGB(255, 255, 64));
  EXPECT_EQ(yellow[1].Text, " provide information.");
  EXPECT_FALSE(yellow[1].Bold);
  EXPECT_EQ(yellow[1].HalfPoints, 24);
  EXPECT_EQ(yellow[1].Color, RGB(64, 64, 64));

  // The group of "Note:" ends its 16-point size; \emdash eats one of the two blanks.
  const auto& note = doc.Paragraphs[4].Runs;
  EXPECT_EQ(note[0].Text, "Note:");
  EXPECT_EQ(note[0].HalfPoints, 32);
  EXPECT_EQ(note[1].HalfPoints, 24);
  EXPECT_EQ(note.back().Text, ".");
  EXPECT_EQ(note[note.size() - 2].Text, "calibration circles");
  EXPECT_EQ(note[note.size() - 2].Color, RGB(255, 64, 64));
}

TEST(RtfReader, HtmlCarriesTheFormattingAndEscapesText) {
  const TRtfDocument doc = ReadRtf(kHelpHeader + "A <b> & \"c\"}\\par\\fs24\\cf1 x}");
  const std::string html = RtfToHtml(doc, [](const std::string& name) { return name == "Verdana" ? "Pinned" : name; });
  EXPECT_NE(html.find("font-family:'Pinned'; font-size:16pt; font-weight:700; color:#404040;\">"
                      "A &lt;b&gt; &amp; &quot;c&quot;</span>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("font-size:12pt"), std::string::npos) << html;
  EXPECT_NE(html.find("color:#ffff40;\">x</span>"), std::string::npos) << html;
  EXPECT_EQ(html.find("Verdana"), std::string::npos);
}

TEST(RtfReader, EscapesAndCharacterSets) {
  struct Case {
    const char* Rtf;
    const char* Text;
  };
  const Case cases[] = {
      {"{\\rtf1 a\\\\b\\{c\\}d}", "a\\b{c}d"},
      {"{\\rtf1 board\\'92s \\'e9t\\'e9}", "board\u2019s \u00e9t\u00e9"},      // Windows-1252 escapes
      {"{\\rtf1 board\u2019s}", "board\u2019s"},                               // raw UTF-8 passes through
      {"{\\rtf1\\uc1 x\\u8364?y}", "x\u20acy"},                                // \u with its fallback skipped
      {"{\\rtf1 a{\\*\\generator Riched20;}b{\\*\\unknowndest zz}c}", "abc"},  // ignorable destinations
      {"{\\rtf1 a\\unknownword42 b\\pard c}", "abc"},                          // unknown words vanish
      {"{\\rtf1 line\r\nbreaks\n}", "linebreaks"},                             // source line breaks are not text
      {"{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).PlainText(), c.Text) << c.Rtf;
}

TEST(RtfReader, MalformedInputNeverFails) {
  const char* cases[] = {
      "",
      "{",
      "}}}}plain",
      "{\\rtf1 {\\b unclosed",
      "{\\rtf1 trailing\\",
      "{\\rtf1 \\'",
      "{\\rtf1 \\'4",
      "{\\rtf1 \\'zz}",
      "{\\rtf1 \\fs99999999999999999999 big \\cf99999999999 \\f-99999999999 x}",
      "{\\rtf1 \\u-99999999999 \\uc999999999 \\u99999999 y}",
      "{\\rtf1{\\fonttbl{\\f99999999999 Huge;}{\\f2 Unterminated",
      "{\\colortbl\\red999\\green-5\\blue",
      "{\\rtf1 \\aVeryLongControlWordThatGoesOnAndOnAndOnForeverAndEverAndEver123 z}",
  };
  for (const char* rtf : cases) {
    const TRtfDocument doc = ReadRtf(rtf);
    EXPECT_FALSE(doc.Paragraphs.empty()) << rtf;
    (void)RtfToHtml(doc);
  }
  EXPECT_EQ(ReadRtf("}}}}plain").PlainText(), "plain");
  EXPECT_EQ(ReadRtf("{\\rtf1 {\\b unclosed").Paragraphs[0].Runs.at(0).Bold, true);
  EXPECT_EQ(ReadRtf("{\\rtf1 \\fs99999999999999999999 big}").Paragraphs[0].Runs.at(0).HalfPoints, 3276);
  EXPECT_EQ(ReadRtf("{\\rtf1 \\cf99999999999 x}").Paragraphs[0].Runs.at(0).HasColor, false);

  // Long text is read in linear time (one run grows; nothing is copied per character).
  const std::string longText(1000000, 'x');
  EXPECT_EQ(ReadRtf("{\\rtf1\\b " + longText + "}").Paragraphs[0].Runs.at(0).Text.size(), longText.size());

  // Deep nesting is only memory, not recursion.
  std::string deep(200000, '{');
  deep += "deep";
  EXPECT_EQ(ReadRtf(deep).PlainText(), "deep");
}

// A long font name, long blanks around a name and a long text in one font are
// read in linear time: the format of a run is built once per run, not per
// text byte, and a run keeps a face name of bounded length, so many short
// runs in a long-named font stay small too.
TEST(RtfReader, LongFontNamesAndTextsStayLinear) {
  const std::string name(1000000, 'F');
  const std::string text(1000000, 'x');
  const std::string blanks(1000000, ' ');
  const std::string table = "{\\fonttbl{\\f0 " + name + ";}{\\f1 " + blanks + "Arial" + blanks + ";}}";
  const TRtfDocument doc = ReadRtf("{\\rtf1" + table + "\\f0 " + text + "}");
  ASSERT_EQ(doc.Paragraphs.at(0).Runs.size(), 1u);
  const TRtfRun& run = doc.Paragraphs[0].Runs[0];
  EXPECT_EQ(run.Text, text);
  EXPECT_FALSE(run.FontName.empty());
  EXPECT_LT(run.FontName.size(), 1000u);
  EXPECT_EQ(name.compare(0, run.FontName.size(), run.FontName), 0);
  EXPECT_EQ(doc.Fonts.at(1), "Arial");

  std::string alternating = "{\\rtf1" + table + "\\f0 ";
  for (int i = 0; i < 20000; ++i) alternating += "\\b x\\b0 y";
  const TRtfDocument many = ReadRtf(alternating + "}");
  ASSERT_EQ(many.Paragraphs.at(0).Runs.size(), 40000u);
  EXPECT_EQ(many.Paragraphs[0].Runs[1].FontName, run.FontName);
  EXPECT_EQ(many.Paragraphs[0].Runs[0].Bold, true);
  EXPECT_EQ(many.Paragraphs[0].Runs[1].Bold, false);

  // Formatting that changes back and forth without text in between builds no runs.
  const TRtfDocument same = ReadRtf("{\\rtf1\\b a\\b0\\b b{\\i}c\\par d}");
  ASSERT_EQ(same.Paragraphs.size(), 2u);
  EXPECT_EQ(same.Paragraphs[0].Runs.size(), 1u);
  EXPECT_EQ(same.Paragraphs[0].Text(), "abc");
  EXPECT_EQ(same.Paragraphs[1].Runs.at(0).Bold, true);
}

}  // namespace
