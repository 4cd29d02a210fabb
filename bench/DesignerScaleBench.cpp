// The page designer on large pages, through its windows (offscreen):
//   BM_PasteAll/<N>      a page of N labels, all chosen, copied and pasted once
//                        (the paste and the windows' answer to it are timed);
//   BM_PasteAllOverlapping/<N>  the same with the labels on a diagonal, each
//                        overlapping its neighbours;
//   BM_OpenEditSave/<N>  a page of N labels opened, one label moved, saved under
//                        another name and that file opened again (all timed);
//   BM_UndoPerEdit/<N>   a page of N labels with long captions: one move per
//                        iteration (timed); the counters give the bytes the undo
//                        history and the process hold per edit.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <filesystem>
#include <fstream>
#include <string>

#include "SetupCtrls/SetupCtrls.h"
#include "app/template.h"
#include "designer/windows/ComponentTree.h"
#include "designer/windows/DesignerWindow.h"
#include "platform/application/TApplication.h"

namespace {

// Labels in rows of 40, apart from each other, or on a diagonal overlapping.
std::string LabelsPage(int Count, std::size_t CaptionLength, bool Overlapping = false) {
  const std::string caption(CaptionLength, 'x');
  std::string page = R"({"class": "TForm", "name": "Big", "children": [)";
  for (int i = 0; i < Count; ++i) {
    if (i) page += ",";
    // Label i = 41 lands at Left 48, Top 20 when apart, and at Left 41, Top 41 when overlapping.
    // The diagonal wraps separately in each direction (i = 800 gives Left 0, Top 200), so a
    // position first repeats at i = 2400.
    page += R"({"class": "TLabel", "name": "Label)" + std::to_string(i + 1) + R"(", "properties": {"Left": )" +
            std::to_string(Overlapping ? i % 800 : i % 40 * 48) + R"(, "Top": )" +
            std::to_string(Overlapping ? i % 600 : i / 40 * 20) + R"(, "Caption": ")" + caption + R"("}})";
  }
  return page + "]}";
}

std::filesystem::path Folder() {
  // The static is set up on the first call, so later calls return the same folder; the process id
  // keeps simultaneous runs apart.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("designer-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::filesystem::path WritePageFile(const std::string& Name, const std::string& Text) {
  const std::filesystem::path path = Folder() / Name;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path is handed out.
  std::ofstream(path, std::ios::binary) << Text;
  return path;
}

void Settle() {
  // Handling one event can post others, so several passes follow; their fixed number keeps the
  // wait bounded.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  // The second number in statm is the resident size in pages, hence the factor below: 1000 pages
  // of 4096 bytes give 4096000.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

void SelectAllLabels(TDesignDocument& Document) {
  std::vector<TComponent*> all;
  for (int i = 0; i < Document.Root()->ComponentCount(); ++i) all.push_back(Document.Root()->Components(i));
  Document.Select(all);
}

void PasteAll(benchmark::State& State, bool Overlapping) {
  const int count = static_cast<int>(State.range(0));
  const std::filesystem::path page = WritePageFile("paste.json", LabelsPage(count, 5, Overlapping));
  TDesignerWindow window;
  window.show();
  for (auto _ : State) {
    State.PauseTiming();
    // Opened afresh each time, so that a paste meets N labels and not the 2N the previous paste
    // left.
    window.OpenPage(page);
    SelectAllLabels(window.Document());
    window.Command("copy")->trigger();
    // Handles events still pending from opening and copying, whose cost would otherwise fall into
    // the timed paste.
    Settle();
    State.ResumeTiming();
    window.Command("paste")->trigger();
    Settle();
    State.PauseTiming();
    // Checked off the clock. The size comparison comes first, so back() is reached only when the
    // selection holds count labels; only the last one is looked up in the tree.
    if (window.Document().Selection().size() != static_cast<std::size_t>(count) ||
        window.ComponentTree().ItemOf(window.Document().Selection().back()) == nullptr)
      State.SkipWithError("the pasted labels are not all chosen and listed");
    State.ResumeTiming();
  }
  window.Document().Close();
  State.SetComplexityN(count);
}

void BM_PasteAll(benchmark::State& State) { PasteAll(State, false); }
void BM_PasteAllOverlapping(benchmark::State& State) { PasteAll(State, true); }

void BM_OpenEditSave(benchmark::State& State) {
  const int count = static_cast<int>(State.range(0));
  const std::filesystem::path page = WritePageFile("open.json", LabelsPage(count, 5));
  const std::filesystem::path saved = Folder() / "saved.json";
  TDesignerWindow window;
  window.show();
  for (auto _ : State) {
    window.OpenPage(page);
    Settle();
    TDesignDocument& document = window.Document();
    document.Select({document.Root()->FindComponent("Label1")});
    document.MoveSelection(8, 0);
    Settle();
    // The other name leaves open.json as written, so a further iteration would begin with the same
    // page.
    document.SaveAs(saved);
    window.OpenPage(saved);
    Settle();
  }
  window.Document().Close();
  State.SetComplexityN(count);
}

void BM_UndoPerEdit(benchmark::State& State) {
  const int count = static_cast<int>(State.range(0));
  // With 900 characters a caption, 5000 labels carry 4.5 MB of caption text, so a history storing
  // whole pages would stand out in the counters.
  const std::filesystem::path page = WritePageFile("undo.json", LabelsPage(count, 900));
  TDesignDocument document;
  document.Open(page);
  document.Select({document.Root()->FindComponent("Label1")});
  // Both baselines are read after opening and selecting, so the page itself is not charged to the
  // edits.
  const long residentBefore = ResidentBytes();
  const std::size_t historyBefore = document.UndoBytes();
  std::int64_t edits = 0;
  for (auto _ : State) {
    document.MoveSelection(1, 0);
    ++edits;
  }
  State.counters["page_MB"] = static_cast<double>(document.PageText().size()) / 1e6;
  State.counters["history_B_per_edit"] = static_cast<double>(document.UndoBytes() - historyBefore) / edits;
  State.counters["resident_B_per_edit"] = static_cast<double>(ResidentBytes() - residentBefore) / edits;
  State.counters["history_MB"] = static_cast<double>(document.UndoBytes()) / 1e6;
  State.SetComplexityN(count);
}

BENCHMARK(BM_PasteAll)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();
BENCHMARK(BM_PasteAllOverlapping)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();
BENCHMARK(BM_OpenEditSave)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Complexity();
// The fixed 20 iterations make 20 edits at every size, so the per-edit counters can be compared
// between sizes.
BENCHMARK(BM_UndoPerEdit)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  RegisterSetupCtrls();
  RegisterMainForm();
  // Message boxes are answered with IDOK, so that one raised during an unattended run does not
  // wait for a click.
  Application->SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  // With an error code given, a failed removal is not thrown and leaves the exit code at 0. If no
  // benchmark asked for the folder, this call creates it first.
  std::filesystem::remove_all(Folder(), error);
  ReleasePlatform();
  return 0;
}
