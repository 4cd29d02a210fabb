// Long use of the board page through real pointer routing: hover, pin, Next,
// Previous and Done, thousands of times. Nothing may pile up: the number of
// components, forms and toolkit widgets after the run is the number after the
// first round, and (in the normal build) the heap does not keep growing.
// Leaks of objects nobody owns any more are LeakSanitizer's part (sanitizer build).
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

#include "SetupCtrls/boardview/PopupForm.h"
#include "app/template.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

// Cycles of the soak: SETTINGS_SOAK_CYCLES when set, else the build's
// default (the sanitizer build runs fewer, see tests/CMakeLists.txt).
int SoakCycles() {
  const char* text = std::getenv("SETTINGS_SOAK_CYCLES");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : SETTINGS_SOAK_DEFAULT_CYCLES;
}

int CountOwned(const TComponent* Owner) {
  int n = Owner->ComponentCount();
  for (int i = 0; i < Owner->ComponentCount(); ++i) n += CountOwned(Owner->Components(i));
  return n;
}

struct TLiveCounts {
  int Components, Forms, Widgets;
  bool operator==(const TLiveCounts&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TLiveCounts& C) {
  return Out << C.Components << " components, " << C.Forms << " forms, " << C.Widgets << " widgets";
}
TLiveCounts LiveCounts() { return {CountOwned(Application), Screen->FormCount(), TestInput::LiveWidgetCount()}; }

// Bytes the C heap holds in use now (the sanitizer's allocator does not report here).
size_t HeapInUse() { return mallinfo2().uordblks; }

class SoakTest : public BoardPageFixture {
protected:
  // The supporter's help window would sit over the board; the fixture keeps
  // the application's own idle hook, so the help window never appears.
  SoakTest() : BoardPageFixture({.PointerRest = Away, .ShowAndPaint = true}) {}
  void SetUp() override {
    BoardPageFixture::SetUp();
    Circles = {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight, Form->PosHighlight};
  }
  void TearDown() override {
    TestInput::MoveMouse(Away);
    BoardPageFixture::TearDown();
  }

  static TControl* Button(TBoardHighlight* Circle, const char* Name) {
    return Probe(Circle).Popup() ? dynamic_cast<TControl*>(Probe(Circle).Popup()->FindComponent(Name)) : nullptr;
  }
  static bool Open(TBoardHighlight* Circle) { return Probe(Circle).Popup() && Probe(Circle).Popup()->Visible(); }

  // One cycle on Circle: hover opens its popup, a click pins it, Next opens the
  // neighbour's popup pinned, Previous comes back, Done closes, the pointer leaves.
  // Returns what went wrong, or an empty text.
  std::string Cycle(TBoardHighlight* Circle) {
    TestInput::MoveMouse(TestInput::CenterOf(Circle));
    if (!Open(Circle)) return "hover opened no popup on " + Circle->Name();
    TestInput::Click(TestInput::CenterOf(Circle));
    if (!Probe(Circle).Pinned()) return "click did not pin " + Circle->Name();
    TControl* next = Button(Circle, "NextButton");
    if (!next) return "no Next button on " + Circle->Name();
    TestInput::Click(TestInput::CenterOf(next));
    TBoardHighlight* shown = nullptr;
    for (TBoardHighlight* c : Circles)
      if (Open(c)) shown = c;
    if (!shown || !Probe(shown).Pinned()) return "Next opened no pinned popup from " + Circle->Name();
    TControl* previous = Button(shown, "PreviousButton");
    if (!previous) return "no Previous button on " + shown->Name();
    TestInput::Click(TestInput::CenterOf(previous));
    if (!Open(Circle) || !Probe(Circle).Pinned()) return "Previous did not come back to " + Circle->Name();
    TestInput::Click(TestInput::CenterOf(Button(Circle, "DoneButton")));
    // A closed popup keeps its pinned flag until it is shown again.
    if (Open(Circle) || Probe(Circle).Lit()) return "Done left the popup of " + Circle->Name() + " open";
    TestInput::MoveMouse(Away);
    return {};
  }

  static constexpr TPoint Away{1279, 1023};
  std::vector<TBoardHighlight*> Circles;
};

TEST_F(SoakTest, ManyCyclesLeaveNothingBehind) {
  const int cycles = SoakCycles();
  // The first round builds every popup; from then on nothing new may appear.
  for (TBoardHighlight* c : Circles) ASSERT_EQ(Cycle(c), "");
  TestInput::ProcessEvents();
  const TLiveCounts before = LiveCounts();
  ASSERT_GT(before.Widgets, 0);
  size_t heapAtTenth = 0;
  for (int i = 0; i < cycles; ++i) {
    const std::string fault = Cycle(Circles[static_cast<size_t>(i) % Circles.size()]);
    ASSERT_EQ(fault, "") << "cycle " << i;
    if (i == cycles / 10) heapAtTenth = HeapInUse();
  }
  TestInput::ProcessEvents();
  EXPECT_EQ(LiveCounts(), before);
  // Caches settle within the first tenth; after that the heap stays put
  // (a leak of a few dozen bytes per cycle would show here).
  if (heapAtTenth > 0 && cycles >= 1000) {
    const size_t heapAtEnd = HeapInUse();
    EXPECT_LT(heapAtEnd, heapAtTenth + 64 * 1024) << "heap grew from " << heapAtTenth << " to " << heapAtEnd;
  }
}

}  // namespace
