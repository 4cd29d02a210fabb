// Reading and freeing large pages: N labels on a form, N entries in one menu,
// and the same N labels followed by one broken entry (the reader takes back
// everything it made). Each iteration reads the page into a fresh form and
// frees the form again; both are timed.
#include <benchmark/benchmark.h>

#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "platform/pagedata/PageReader.h"

namespace {

std::string LabelsPage(int Count, bool Broken) {
  std::string page = R"({"class": "TForm", "name": "Big", "children": [)";
  for (int i = 0; i < Count; ++i) {
    if (i) page += ",";
    // Positions wrap to stay small however long the page: i = 1000 gives Left 200, Top 400.
    page += R"({"class": "TLabel", "name": "Label)" + std::to_string(i + 1) + R"(", "properties": {"Left": )" +
            std::to_string(i % 800) + R"(, "Top": )" + std::to_string(i % 600) + R"(, "Caption": "Label"}})";
  }
  // The broken entry comes last, so the reader has gone through all N labels before it fails. Its
  // leading comma needs at least one label in front.
  if (Broken) page += R"(, {"class": "TLabel", "name": "Last", "properties": {"Left": 40000}})";
  return page + "]}";
}

std::string MenuPage(int Count) {
  // The form's Menu property names Menu1 ahead of the entry that defines it, so the reader has to
  // cope with a forward reference.
  std::string page = R"({"class": "TForm", "name": "Big", "properties": {"Menu": "Menu1"}, "children": [
    {"class": "TMainMenu", "name": "Menu1", "children": [{"class": "TMenuItem", "name": "Top1",
     "properties": {"Caption": "&Items"}, "children": [)";
  for (int i = 0; i < Count; ++i) {
    if (i) page += ",";
    page +=
        R"({"class": "TMenuItem", "name": "Item)" + std::to_string(i + 1) + R"(", "properties": {"Caption": "Item"}})";
  }
  return page + "]}]}]}";
}

void ReadAndFree(benchmark::State& State, const std::string& Page, bool ExpectError) {
  for (auto _ : State) {
    auto* form = new TForm(nullptr);
    bool failed = false;
    try {
      ReadPage(*form, Page);
    } catch (const EPageError&) {
      failed = true;
    }
    // Outside the try block, so the form is freed on both paths; it has no owner that would do it.
    delete form;
    // A mismatch counts either way: a good page that fails, or a broken one that is read without
    // an error.
    if (failed != ExpectError) State.SkipWithError(failed ? "the page failed" : "the broken page was read");
  }
  // Items are the N of the page, without the broken entry, so a steady rate across sizes means
  // linear cost.
  State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_Labels(benchmark::State& State) {
  // The page text is built as an argument, before the timed loop starts.
  ReadAndFree(State, LabelsPage(static_cast<int>(State.range(0)), false), false);
}
void BM_LabelsFailing(benchmark::State& State) {
  ReadAndFree(State, LabelsPage(static_cast<int>(State.range(0)), true), true);
}
void BM_MenuItems(benchmark::State& State) { ReadAndFree(State, MenuPage(static_cast<int>(State.range(0))), false); }

BENCHMARK(BM_Labels)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LabelsFailing)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuItems)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
