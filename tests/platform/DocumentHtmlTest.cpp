// A document as HTML: its texts verbatim but escaped, its fields as blank
// cells, its photograph and drawings as PNG pictures of their own size.
#include <gtest/gtest.h>

#include <string>

#include "platform/application/DocumentHtml.h"
#include "platform/graphics/TBitmap.h"

namespace {

size_t Count(const std::string& Text, const std::string& What) {
  size_t n = 0;
  for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1)) ++n;
  return n;
}

TEST(DocumentHtml, TextsEscapedFieldsBlankPicturesInside) {
  TBitmap photo(40, 30), part(5, 4);
  TDocumentPage page;
  page.Title = "A & B";
  page.Heading = {{"Card <QX> & \"more\"", 0, true}, {"Made today", 0, false}};
  page.Fields = {"Installed by"};
  page.Map.Photo = &photo;
  page.Map.Marks = {{TRect{5, 5, 20, 15}, clYellow, clBlack, "1"}};
  TDocumentBlock block;
  block.Title = {"1. Jumper's <cap>", 0, true};
  block.Lines = {{"Set it & forget it", 1, false}};
  block.Drawing.Width = 12;
  block.Drawing.Height = 8;
  block.Drawing.Pictures = {{TPoint{1, 1}, &part}};
  block.Drawing.Texts = {{TRect{0, 0, 12, 8}, {"<a>"}, {}, clNone, taLeftJustify, tlTop}};
  page.Blocks = {block, TDocumentBlock{{"2. Without a drawing", 0, true}, {}, {}}};
  page.Lines = {{"Last & least", 0, false}};

  const std::string html = DocumentHtml(page);
  for (const char* escaped :
       {"<title>A &amp; B</title>", "Card &lt;QX&gt; &amp; &quot;more&quot;", "Made today", "<td>Installed by:</td>",
        "1. Jumper's &lt;cap&gt;", "Set it &amp; forget it", "2. Without a drawing", "Last &amp; least"})
    EXPECT_NE(html.find(escaped), std::string::npos) << escaped << "\nin " << html.substr(0, 400);
  EXPECT_EQ(html.find("<QX>"), std::string::npos);
  // The photograph and the one drawing, each at its own size.
  EXPECT_EQ(Count(html, "<img src=\"data:image/png;base64,"), 2u);
  EXPECT_NE(html.find("width=\"40\" height=\"30\""), std::string::npos);
  EXPECT_NE(html.find("width=\"12\" height=\"8\""), std::string::npos);
}

}  // namespace
