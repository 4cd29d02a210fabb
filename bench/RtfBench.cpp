// The RTF reader's throughput on shapes that grow with the input: one long
// text, a long font name over a long text, and many short runs in a
// long-named font. Linear reading gives the same bytes per second at every size.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "platform/controls/RtfReader.h"

namespace {

std::string FontTable(std::size_t NameBytes) {
  return "{\\rtf1{\\fonttbl{\\f0 " + std::string(NameBytes, 'F') + ";}}\\f0 ";
}

void Read(benchmark::State& State, const std::string& Rtf) {
  for (auto _ : State) {
    const TRtfDocument document = ReadRtf(Rtf);
    benchmark::DoNotOptimize(document.Paragraphs.data());
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) * static_cast<std::int64_t>(Rtf.size()));
}

// Plain text in one format.
void BM_RtfLongText(benchmark::State& State) {
  Read(State, "{\\rtf1\\b " + std::string(static_cast<std::size_t>(State.range(0)), 'x') + "}");
}
BENCHMARK(BM_RtfLongText)->Arg(1 << 16)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A font name as long as the text that uses it.
void BM_RtfLongFontName(benchmark::State& State) {
  const auto size = static_cast<std::size_t>(State.range(0));
  Read(State, FontTable(size) + std::string(size, 'x') + "}");
}
BENCHMARK(BM_RtfLongFontName)->Arg(1 << 16)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A run per character in a long-named font.
void BM_RtfManyRuns(benchmark::State& State) {
  const auto size = static_cast<std::size_t>(State.range(0));
  std::string rtf = FontTable(size);
  for (std::size_t i = 0; i < size / 8; ++i) rtf += "\\b x\\b0 y";
  Read(State, rtf + "}");
}
BENCHMARK(BM_RtfManyRuns)->Arg(1 << 16)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
