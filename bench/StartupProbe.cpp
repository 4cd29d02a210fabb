// Settings as its entry point starts it (the same RunSettings, so the same
// libraries linked and started), plus the bench's notice of the first painted main window: the board image has had
// its first paint and all five circles have built their rings. Prints
// "painted" at the first idle moment after that, then, half a second later,
// "rss <kB>" and ends the run. Nothing here exists in the program itself.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "app/SettingsMain.h"
#include "app/template.h"
#include "platform/system/Windows.h"
#include "tests/fixtures/BoardHighlightProbe.h"

namespace {
TIdleEvent PageIdle;  // the page's own idle handler, chained
HWND TimerWindow = 0;
bool Reported = false;

long ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// CPU time of the calling (main) thread since the process began, loading of
// the libraries included: the rest of a stage's time is spent waiting.
double MainThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// With BENCH_STAGES set: resident memory at each step of start-up, on stderr.
const auto MainEntered = std::chrono::steady_clock::now();
void Stage(const char* Name) {
  if (!std::getenv("BENCH_STAGES")) return;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - MainEntered).count();
  const struct mallinfo2 heap = mallinfo2();
  std::fprintf(stderr, "stage %-16s %6.1f ms (main thread on a CPU %6.1f ms) %6ld kB (heap in use %6zu kB)\n", Name, ms,
               MainThreadCpuMs(), ResidentKb(), (heap.uordblks + heap.hblkhd) / 1024);
}

// With BENCH_SMAPS=<file>: the process's map of resident memory at the moment
// "rss" is read, for comparing the two programs mapping by mapping.
void KeepMemoryMap() {
  const char* target = std::getenv("BENCH_SMAPS");
  if (!target) return;
  std::ifstream map("/proc/self/smaps");
  std::ofstream(target) << map.rdbuf();
}

bool FirstPainted() {
  if (!MainForm || !MainForm->BoardImage1 || !MainForm->BoardImage1->DesignCaptured()) return false;
  if (MainForm->Width() < Screen->Width()) return false;  // not maximised yet
  for (TBoardHighlight* c : {MainForm->InHighlight, MainForm->ProgHighlight, MainForm->V3Highlight,
                             MainForm->CalHighlight, MainForm->PosHighlight})
    if (!c || !Probe(c).Prepared()) return false;
  return true;
}

// The painted notice comes first: the program's own idle handler then builds
// its help windows, after the main window is already on the screen.
void ProbeIdle(TObject* Sender, bool& Done) {
  if (!Reported && FirstPainted()) {
    Reported = true;
    Stage("first paint");
    std::printf("painted\n");
    std::fflush(stdout);
    TimerWindow = AllocateHWnd([](TMessage& Message) {
      if (Message.Msg != WM_TIMER) return;
      KillTimer(TimerWindow, 1);
      Stage("half a second");
      const long rss = ResidentKb();
      KeepMemoryMap();
      std::printf("rss %ld\n", rss);
      std::fflush(stdout);
      Application->Terminate();
    });
    SetTimer(TimerWindow, 1, 500, nullptr);
  }
  if (PageIdle) {
    Stage("page idle");
    const TIdleEvent handler = PageIdle;  // the handler may unhook itself
    handler(Sender, Done);
    if (!Application->OnIdle) {
      PageIdle.Clear();
      Application->OnIdle = ProbeIdle;
    }
  }
}
}  // namespace

int main(int argc, char** argv) {
  Stage("process");
  TSettingsStartHooks hooks;
  hooks.PlatformUp = [] { Stage("platform"); };
  hooks.BeforeRun = [] {
    Stage("page read");
    PageIdle = Application->OnIdle;
    Application->OnIdle = ProbeIdle;
  };
  return RunSettings(argc, argv, hooks);
}
