// Start-up to the first painted main window and resident memory after
// start-up: Settings (bench_settings_probe) against a bare Qt 6 program
// (bench_bare_qt), each started as a fresh process, alternately, Runs times
// after one warm-up each. Time is from just before the process is started to
// its "painted" line; memory is its "rss" line half a second later.
//   bench_startup [runs] [settings-probe] [bare-qt]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {
struct TSample {
  double Ms = 0;
  long RssKb = 0;
  double CpuMs = -1;  // the main thread's CPU time at its first paint (BENCH_STAGES), or -1
  bool Ok = false;
};

// With BENCH_STAGES set the programs print their steps on stderr; the first
// paint's line gives the main thread's CPU time up to then.
double FirstPaintCpuMs(int Fd) {
  FILE* in = fdopen(Fd, "r");
  char line[512];
  double cpu = -1;
  while (in && std::fgets(line, sizeof line, in)) {
    const std::string text = line;
    const auto at = text.find("on a CPU");
    if (text.rfind("stage first paint", 0) == 0 && at != std::string::npos)
      cpu = std::atof(text.c_str() + at + std::strlen("on a CPU"));
  }
  if (in) std::fclose(in);
  return cpu;
}

std::string Sibling(const char* Self, const char* Name) {
  std::string path = Self;
  const auto slash = path.rfind('/');
  return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + Name;
}

TSample RunOnce(const std::string& Program) {
  TSample sample;
  int out[2], err[2];
  if (pipe(out) != 0) return sample;
  const bool stages = std::getenv("BENCH_STAGES") != nullptr;
  if (stages && pipe(err) != 0) return sample;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (stages) {
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
  }
  char* argv[] = {const_cast<char*>(Program.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (stages) close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    if (stages) close(err[0]);
    return sample;
  }
  FILE* in = fdopen(out[0], "r");
  char line[256];
  bool painted = false;
  while (std::fgets(line, sizeof line, in)) {
    if (!painted && std::string(line) == "painted\n") {
      sample.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      painted = true;
    } else if (std::sscanf(line, "rss %ld", &sample.RssKb) == 1) {
      break;
    }
  }
  // The rest of stdout (nothing after "rss"), so the program never blocks on it.
  while (std::fgets(line, sizeof line, in)) {}
  std::fclose(in);
  if (stages) sample.CpuMs = FirstPaintCpuMs(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  sample.Ok = painted && sample.RssKb > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return sample;
}

template <class T> T Median(std::vector<T> Values) {
  std::sort(Values.begin(), Values.end());
  const size_t n = Values.size();
  return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string settings = argc > 2 ? argv[2] : Sibling(argv[0], "bench_settings_probe");
  const std::string bare = argc > 3 ? argv[3] : Sibling(argv[0], "bench_bare_qt");
  const std::string programs[2] = {settings, bare};
  std::vector<double> ms[2], cpu[2], timeRatios, rssRatios;
  std::vector<long> rss[2];
  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches, not counted
    TSample pair[2];
    for (int p = 0; p < 2; ++p) {
      pair[p] = RunOnce(programs[p]);
      if (!pair[p].Ok) {
        std::fprintf(stderr, "%s did not report its first paint and memory\n", programs[p].c_str());
        return 1;
      }
    }
    if (i < 0) continue;
    for (int p = 0; p < 2; ++p) {
      ms[p].push_back(pair[p].Ms);
      rss[p].push_back(pair[p].RssKb);
      cpu[p].push_back(pair[p].CpuMs);
    }
    timeRatios.push_back(pair[0].Ms / pair[1].Ms);
    rssRatios.push_back(static_cast<double>(pair[0].RssKb) / static_cast<double>(pair[1].RssKb));
  }
  const char* names[2] = {"Settings", "bare Qt"};
  std::printf("Start-up to the first painted main window, %d interleaved pairs (QPA: %s)\n", runs,
              std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
  for (int p = 0; p < 2; ++p) {
    std::printf("  %-9s median %7.1f ms  min %7.1f ms  max %7.1f ms   rss median %6ld kB", names[p], Median(ms[p]),
                *std::min_element(ms[p].begin(), ms[p].end()), *std::max_element(ms[p].begin(), ms[p].end()),
                Median(rss[p]));
    if (Median(cpu[p]) >= 0) std::printf("   main thread's CPU to the first paint, median %6.1f ms", Median(cpu[p]));
    std::printf("\n");
  }
  // Each pair ran side by side: the median of their ratios, not the ratio of the medians.
  const double timeRatio = Median(timeRatios);
  const double rssRatio = Median(rssRatios);
  std::printf("  start-up ratio Settings / bare Qt (median of per-pair ratios): %.3f (goal <= 1.10) %s\n", timeRatio,
              timeRatio <= 1.10 ? "met" : "MISSED");
  std::printf("  memory ratio   Settings / bare Qt (median of per-pair ratios): %.3f (goal <= 1.10) %s\n", rssRatio,
              rssRatio <= 1.10 ? "met" : "MISSED");
  return 0;
}
