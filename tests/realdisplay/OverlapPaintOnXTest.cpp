// A window's overlapping graphic children on a real X server with a window
// manager: however often the window is painted (the window manager's
// exposures included), each child of a chain that overlaps is painted as
// often as a child that overlaps nothing. Runs only under run-on-xvfb.sh
// (SETTINGS_REAL_DISPLAY).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "XDisplay.h"
#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/CountingMark.h"

namespace {

using XDisplay::WaitFor;

TCountingMark* Mark(TForm* Form, int Left, int Top) {
  auto* mark = new TCountingMark(Form);
  mark->SetParent(Form);
  mark->SetBounds(Left, Top, 16, 12);
  return mark;
}

}  // namespace

TEST(OverlapPaintOnX, EachChildOfAnOverlappingChainIsPaintedAsOftenAsALoneOne) {
  ASSERT_TRUE(std::getenv("SETTINGS_REAL_DISPLAY")) << "run through tests/realdisplay/run-on-xvfb.sh";
  auto* form = new TForm(nullptr);
  form->SetCaption("Overlapping");
  form->SetPosition(poDesigned);
  form->SetBounds(60, 60, 400, 300);
  // Alone, far from the chain: one piece of its own in every paint.
  TCountingMark* lone = Mark(form, 360, 260);
  std::vector<TCountingMark*> chain;
  for (int i = 0; i < 30; ++i) chain.push_back(Mark(form, 8 + i * 6, 8 + i * 3));
  form->Show();
  ASSERT_TRUE(WaitFor([] { return XDisplay::WindowVisible("Overlapping"); }, 5000));
  ASSERT_TRUE(WaitFor([&] { return lone->Paints > 0 && chain.back()->Paints > 0; }, 5000));
  TestInput::RunFor(200);
  const int before = lone->Paints;
  form->Invalidate();
  ASSERT_TRUE(WaitFor([&] { return lone->Paints > before; }, 5000));
  TestInput::RunFor(200);
  for (TCountingMark* m : chain) EXPECT_EQ(m->Paints, lone->Paints) << "mark at " << m->Left();
  delete form;
  TestInput::ProcessEvents();
}
