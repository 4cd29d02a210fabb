// The plain title and the identifier made from a circle's title.
#include <gtest/gtest.h>

#include "SetupCtrls/boardview/TitleText.h"

TEST(TitleText, PlainTitleAndIdentifier) {
  struct TCase {
    const char* Title;
    const char* Plain;
    const char* Ident;
  };
  const TCase Cases[] = {
      {"&In 2", "In 2", "In2"},
      {"&3.3 Volt Source", "3.3 Volt Source", "VoltSource"},
      {"Factory &Programming", "Factory Programming", "FactoryProgramming"},
      {"Temperature &Calibration", "Temperature Calibration", "TemperatureCalibration"},
      {"&Position In Stack", "Position In Stack", "PositionInStack"},
      {"", "", ""},
      {"123", "123", ""},
      {"_a b", "_a b", "_ab"},
      {"&&", "", ""},
      {"In2", "In2", "In2"},
      {"_x9", "_x9", "_x9"},
      // Only ASCII letters count; a multibyte character is dropped byte by byte.
      {"\xC3\xA9t\xC3\xA9 1", "\xC3\xA9t\xC3\xA9 1", "t1"},
      {"9 Lives-Left", "9 Lives-Left", "LivesLeft"},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(StripAmpersands(C.Title), C.Plain) << C.Title;
    EXPECT_EQ(MakeIdent(C.Title), C.Ident) << C.Title;
  }
}
