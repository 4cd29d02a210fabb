// The save dialog's proposed name from a page's card name: one plain name,
// whatever the page holds.
#include "SetupCtrls/settingssheet/SuggestedFileName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row gives a stem and the name it must become; the calls share the extension ".pdf" and the
// fallback "settings", which stands in when nothing usable is left of the stem.
TEST(SuggestedFileName, IsOnePlainBoundedName) {
  struct TCase {
    std::string Stem;
    std::string Expected;
  };
  const std::string longName(150, 'a');
  // "é" is two bytes: 48 of them are 96, and the 49th would cross 96.
  std::string accents;
  for (int i = 0; i < 60; ++i) accents += "\xc3\xa9";
  // Cutting to 96 bytes keeps characters whole and leaves no space at the end. "x" and 47 accents
  // make 95 bytes, and one more accent would end at 97. 95 b's and " c" are cut after the space,
  // which then goes too.
  const std::vector<TCase> cases = {
      {"QX-400A settings", "QX-400A settings.pdf"},
      {"../../etc/cron.d/x settings", "etc cron.d x settings.pdf"},
      {"/abs/path settings", "abs path settings.pdf"},
      {"..\\windows\\x", "windows x.pdf"},
      {".hidden settings", "hidden settings.pdf"},
      {"  . .. name", "name.pdf"},
      {"tab\there\nnew\x7f"
       "line\x01",
       "tabherenewline.pdf"},
      {"a  //  b", "a b.pdf"},
      {"", "settings.pdf"},
      {"../..", "settings.pdf"},
      {"\x01\x02 / .", "settings.pdf"},
      {longName, std::string(96, 'a') + ".pdf"},
      {accents, accents.substr(0, 96) + ".pdf"},
      {"x" + accents, "x" + accents.substr(0, 94) + ".pdf"},
      {std::string(95, 'b') + " c", std::string(95, 'b') + ".pdf"},
      {"Karte \xc3\xa9t\xc3\xa9", "Karte \xc3\xa9t\xc3\xa9.pdf"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stem);
    const std::string name = SuggestedFileName(c.Stem, ".pdf", "settings");
    EXPECT_EQ(name, c.Expected);
    // The longest names here are 96 bytes of stem and 4 of ".pdf", so the limit has to cover 100.
    EXPECT_LE(name.size(), MaxSuggestedNameBytes);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name.front(), '.');
  }
}

}  // namespace
