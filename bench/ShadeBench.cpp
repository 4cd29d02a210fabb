// Ring shading throughput and the repaint of a board image with five circles
// (after the first paint every circle is one block copy).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/RingShading.h"
#include "platform/Vcl.h"

namespace {
void FillPattern(TBitmap& Bitmap) {
  for (int Y = 0; Y < Bitmap.Height(); ++Y) {
    std::uint8_t* Row = Bitmap.ScanLine(Y);
    for (int X = 0; X < Bitmap.Width() * 4; ++X) Row[X] = static_cast<std::uint8_t>(X * 7 + Y * 13);
  }
}

// Pixels shaded per second for one circle size.
void BM_ShadeRing(benchmark::State& State) {
  const int W = static_cast<int>(State.range(0)), H = static_cast<int>(State.range(1));
  TBitmap Background(W, H);
  FillPattern(Background);
  TBitmap Work(W, H);
  for (auto _ : State) {
    Work.Assign(Background);
    ShadeRing(Work, W - 1, H - 1, 1.0f, clYellow, true);
    benchmark::DoNotOptimize(Work.ScanLine(0));
  }
  State.SetItemsProcessed(State.iterations() * W * H);
  State.SetLabel("items = pixels");
}
BENCHMARK(BM_ShadeRing)->Args({65, 65})->Args({57, 37})->Args({65, 71})->Args({600, 559});

// The board page's board image with its five circles, painted again and again.
void BM_BoardRepaint(benchmark::State& State) {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 1032, 776);
  auto* Board = new TBoardImage(Form.get());
  Board->SetParent(Form.get());
  Board->SetAutoSize(false);
  Board->SetBounds(118, 122, 600, 559);
  Board->SetStretch(true);
  auto Photo = std::make_unique<TBitmap>(600, 559);
  FillPattern(*Photo);
  Board->Picture()->SetGraphic(std::move(Photo));
  struct TCircle {
    const char* Title;
    THighlightType Type;
    TRect Box;
  };
  const TCircle Circles[] = {
      {"&In 2", htSettings, Bounds(544, 51, 57, 37)},
      {"Factory &Programming", htOptions, Bounds(510, 106, 60, 50)},
      {"&3.3 Volt Source", htSettings, Bounds(510, 160, 60, 28)},
      {"Temperature &Calibration", htCalibration, Bounds(231, 409, 65, 71)},
      {"&Position In Stack", htSettings, Bounds(122, 528, 57, 33)},
  };
  for (const TCircle& C : Circles) {
    auto* Circle = new TBoardHighlight(Form.get());
    Circle->SetParent(Board);
    Circle->SetBounds(C.Box.Left, C.Box.Top, C.Box.Width(), C.Box.Height());
    Circle->SetTitle(C.Title);
    Circle->SetHighlightType(C.Type);
  }
  TBitmap Shot;
  Board->PaintTo(Shot);  // the first paint builds the ring images
  for (auto _ : State) {
    Board->PaintTo(Shot);
    benchmark::DoNotOptimize(Shot.ScanLine(0));
  }
  State.SetItemsProcessed(State.iterations());
  State.SetLabel("items = repaints");
}
BENCHMARK(BM_BoardRepaint)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  // Headless unless a display is asked for.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  InitPlatform(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleasePlatform();
  return 0;
}
