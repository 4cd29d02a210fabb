// The hover answer on the board page: the pointer routed into a circle until
// its popup is shown and painted. The first time builds the popup (takes the
// radio panel in, adds the memo, buttons and status bar); later times only
// show it again.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "SetupCtrls/boardview/PopupForm.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPage.h"

namespace {
constexpr TPoint Away{1279, 1023};

TBoardHighlight* CircleOf(TMainForm* Form, int Index) {
  TBoardHighlight* circles[] = {Form->InHighlight, Form->ProgHighlight, Form->V3Highlight, Form->CalHighlight,
                                Form->PosHighlight};
  return circles[Index];
}

// The board page shown and painted once; the help window kept away.
TMainForm* ShowPage() {
  TestInput::MoveMouse(Away);
  TMainForm* form = CreateBoardPage(Application);
  form->Show();
  TestInput::WaitUntil([&] {
    for (int i = 0; i < 5; ++i)
      if (!CircleOf(form, i)->Prepared()) return false;
    return true;
  });
  return form;
}

bool Shown(TBoardHighlight* Circle) { return Circle->Popup() && Circle->Popup()->Visible(); }

void BM_HoverFirstBuild(benchmark::State& State) {
  const int index = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    TMainForm* form = ShowPage();
    TBoardHighlight* circle = CircleOf(form, index);
    const TPoint target = TestInput::CenterOf(circle);
    State.ResumeTiming();
    TestInput::MoveMouse(target);
    TestInput::ProcessEvents();  // the popup's first paint
    State.PauseTiming();
    if (!Shown(circle)) State.SkipWithError("no popup");
    TestInput::MoveMouse(Away);
    delete form;
    TestInput::ProcessEvents();
    State.ResumeTiming();
  }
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
    TestInput::MoveMouse(target);
    TestInput::ProcessEvents();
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
