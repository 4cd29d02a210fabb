// A window's graphic children that overlap one another, each touching the
// next: one paint of the window paints each of them once, however long the
// chain (each child's piece grows to the whole chain, and a child inside a
// piece already taken is painted with it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Probes.h"
#include "tests/fixtures/CountingMark.h"

namespace {

struct TChainCase {
  const char* What;
  int Count;
  int Step;  // the distance from one child to the next, smaller than its width: they overlap
};

}  // namespace

TEST(OverlapPaintTest, OnePaintOfTheWindowPaintsEachOverlappingChildOnce) {
  const std::vector<TChainCase> cases = {
      {"two overlapping", 2, 10}, {"a chain of ten", 10, 10}, {"a chain of forty", 40, 5}, {"all on one place", 25, 0}};
  for (const TChainCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto form = std::make_unique<TForm>(nullptr);
    PlaceForm(*form, "Chain", 40, 40, 320, 240);
    // Alone, far from the chain: one piece of its own in every paint.
    TCountingMark* lone = MakeControl<TCountingMark>(form.get(), "Lone", 290, 210, 16, 12);
    std::vector<TCountingMark*> marks;
    for (int i = 0; i < c.Count; ++i)
      marks.push_back(MakeControl<TCountingMark>(form.get(), ("Mark" + std::to_string(i)).c_str(), 8 + i * c.Step,
                                                 8 + i * c.Step / 2, 16, 12));
    form->SetVisible(true);
    ASSERT_TRUE(TestInput::WaitUntil([&] { return marks.back()->Paints > 0; }));
    TestInput::Idle();
    for (TCountingMark* m : marks) m->Paints = 0;
    lone->Paints = 0;
    form->Invalidate();
    ASSERT_TRUE(TestInput::WaitUntil([&] { return lone->Paints > 0; }));
    TestInput::Idle();
    EXPECT_EQ(lone->Paints, 1);
    for (TCountingMark* m : marks) EXPECT_EQ(m->Paints, lone->Paints) << m->Name();
    form.reset();
    TestInput::ProcessEvents();
  }
}
