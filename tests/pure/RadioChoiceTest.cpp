// The button an arrow key moves to in a group of radio buttons.
#include <gtest/gtest.h>

#include <vector>

#include "platform/toolkit/RadioChoice.h"

TEST(RadioChoice, NextAndPreviousGoRoundAndSkipWhatCannotBeChosen) {
  const std::vector<bool> all(4, true);
  const std::vector<bool> secondOff = {true, false, true, true};
  const std::vector<bool> onlyThird = {false, false, true, false};
  struct TCase {
    const std::vector<bool>* Choosable;
    int Current, Step, Expected;
  };
  const TCase Cases[] = {
      {&all, 0, 1, 1},        {&all, 2, 1, 3},         {&all, 3, 1, 0},  // round past the end
      {&all, 1, -1, 0},       {&all, 0, -1, 3},                          // round past the start
      {&all, -1, 1, 0},       {&all, -1, -1, 3},                         // none current
      {&secondOff, 0, 1, 2},  {&secondOff, 2, -1, 0},                    // the disabled one is passed
      {&onlyThird, 2, 1, -1}, {&onlyThird, 2, -1, -1},                   // nowhere else to go
      {&onlyThird, 0, 1, 2},  {&onlyThird, -1, -1, 2}, {&all, 1, 0, -1},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(NextRadioChoice(*C.Choosable, C.Current, C.Step), C.Expected)
        << "current " << C.Current << ", step " << C.Step;
  EXPECT_EQ(NextRadioChoice({}, -1, 1), -1);
}
