// The hover answer on the board page: the pointer routed into a circle until
// its popup is shown and painted. The first time builds the popup (takes the
// radio panel in, adds the memo, buttons and status bar); later times only
// show it again.
#include <benchmark/benchmark.h>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SetupCtrls/boardview/PopupForm.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardHighlightProbe.h"
#include "tests/fixtures/BoardPage.h"

namespace {
constexpr TPoint Away{1279, 1023};

TBoardHighlight* CircleOf(TMainForm* Form, int Index) {
  TBoardHighlight* circles[] = {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight,
                                Form->PosHighlight};
  return circles[Index];
}

// The board page shown and painted once; the help window kept away. Pages
// that live side by side have no owner (names are unique per owner).
TMainForm* ShowPage(TComponent* Owner = Application) {
  TestInput::MoveMouse(Away);
  TMainForm* form = CreateBoardPage(Owner);
  form->Show();
  TestInput::WaitUntil([&] {
    for (int i = 0; i < 5; ++i)
      if (!Probe(CircleOf(form, i)).Prepared()) return false;
    return true;
  });
  // The page settles before the pointer comes: the board image centres itself
  // at its first paint and repaints at its place afterwards, which a user
  // never waits for and which is no part of the hover.
  TestInput::Idle();
  TestInput::Idle();
  return form;
}

// With BENCH_PERF_CONTROL and BENCH_PERF_ACK naming the fifos of `perf
// record --control=fifo:CONTROL,ACK -D -1`, the profiler samples only the
// timed part: each switch waits for perf's answer. Under `valgrind
// --tool=callgrind --collect-atstart=no` the same switches count only the
// timed part.
class TProfilerSwitch {
public:
  TProfilerSwitch() {
    const char* control = std::getenv("BENCH_PERF_CONTROL");
    const char* ack = std::getenv("BENCH_PERF_ACK");
    if (!control || !ack) return;
    FFifo = std::fopen(control, "w");
    FAck = std::fopen(ack, "r");
  }
  ~TProfilerSwitch() {
    if (FFifo) std::fclose(FFifo);
    if (FAck) std::fclose(FAck);
  }
  void Enable() {
    Say("enable\n");
    CALLGRIND_TOGGLE_COLLECT;
  }
  void Disable() {
    CALLGRIND_TOGGLE_COLLECT;
    Say("disable\n");
  }

private:
  void Say(const char* Command) {
    if (!FFifo) return;
    std::fputs(Command, FFifo);
    std::fflush(FFifo);
    char answer[16];
    if (FAck) std::fgets(answer, sizeof answer, FAck);
  }
  std::FILE* FFifo = nullptr;
  std::FILE* FAck = nullptr;
};

TProfilerSwitch& Profiler() {
  static TProfilerSwitch profiler;
  return profiler;
}

bool Shown(TBoardHighlight* Circle) { return Probe(Circle).Popup() && Probe(Circle).Popup()->Visible(); }

void BM_HoverFirstBuild(benchmark::State& State) {
  const int index = static_cast<int>(State.range(0));
  // A page per iteration, all made before the first timed hover: making one
  // right before each (a photograph decoded, rings shaded, windows made)
  // would leave the caches colder than the floor's, which makes only a panel.
  // The newest page is the one on top; each goes after its hover.
  std::vector<TMainForm*> pages;
  for (benchmark::IterationCount i = 0; i < State.max_iterations; ++i) pages.push_back(ShowPage(nullptr));
  for (auto _ : State) {
    State.PauseTiming();
    TMainForm* form = pages.back();
    pages.pop_back();
    TBoardHighlight* circle = CircleOf(form, index);
    const TPoint target = TestInput::CenterOf(circle);
    State.ResumeTiming();
    Profiler().Enable();
    TestInput::MoveMouse(target);
    TestInput::ProcessEvents();  // the popup's first paint
    Profiler().Disable();
    State.PauseTiming();
    if (!Shown(circle)) State.SkipWithError("no popup");
    TestInput::MoveMouse(Away);
    delete form;
    TestInput::ProcessEvents();
    State.ResumeTiming();
  }
  for (TMainForm* form : pages) delete form;
  TestInput::ProcessEvents();
  const char* names[] = {"InHighlight", "ProgHighlight", "V3Highlight", "CalHighlight", "PosHighlight"};
  State.SetLabel(names[index]);
}
BENCHMARK(BM_HoverFirstBuild)->DenseRange(0, 4)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoverReshow(benchmark::State& State) {
  TMainForm* form = ShowPage();
  TBoardHighlight* circle = CircleOf(form, static_cast<int>(State.range(0)));
  const TPoint target = TestInput::CenterOf(circle);
  TestInput::MoveMouse(target);  // builds the popup once
  TestInput::ProcessEvents();
  for (auto _ : State) {
    State.PauseTiming();
    TestInput::MoveMouse(Away);
    TestInput::ProcessEvents();
    State.ResumeTiming();
    Profiler().Enable();
    TestInput::MoveMouse(target);
    TestInput::ProcessEvents();
    Profiler().Disable();
  }
  if (!Shown(circle)) State.SkipWithError("no popup");
  State.SetLabel(circle->Name());
  TestInput::MoveMouse(Away);
  delete form;
  TestInput::ProcessEvents();
}
BENCHMARK(BM_HoverReshow)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  RegisterBoardPageOnce();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleasePlatform();
  return 0;
}
