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
#include <string>
#include <vector>

extern char** environ;

namespace {
struct TSample {
  double Ms = 0;
  long RssKb = 0;
  bool Ok = false;
};

std::string Sibling(const char* Self, const char* Name) {
  std::string path = Self;
  const auto slash = path.rfind('/');
  return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + Name;
}

TSample RunOnce(const std::string& Program) {
  TSample sample;
  int out[2];
  if (pipe(out) != 0) return sample;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(Program.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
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
  std::fclose(in);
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
  std::vector<double> ms[2];
  std::vector<long> rss[2];
  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches, not counted
    for (int p = 0; p < 2; ++p) {
      const TSample s = RunOnce(programs[p]);
      if (!s.Ok) {
        std::fprintf(stderr, "%s did not report its first paint and memory\n", programs[p].c_str());
        return 1;
      }
      if (i < 0) continue;
      ms[p].push_back(s.Ms);
      rss[p].push_back(s.RssKb);
    }
  }
  const char* names[2] = {"Settings", "bare Qt"};
  std::printf("Start-up to the first painted main window, %d runs each (QPA: %s)\n", runs,
              std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
  for (int p = 0; p < 2; ++p)
    std::printf("  %-9s median %7.1f ms  min %7.1f ms  max %7.1f ms   rss median %6ld kB\n", names[p], Median(ms[p]),
                *std::min_element(ms[p].begin(), ms[p].end()), *std::max_element(ms[p].begin(), ms[p].end()),
                Median(rss[p]));
  const double timeRatio = Median(ms[0]) / Median(ms[1]);
  const double rssRatio = static_cast<double>(Median(rss[0])) / static_cast<double>(Median(rss[1]));
  std::printf("  start-up ratio Settings / bare Qt: %.3f (goal <= 1.10) %s\n", timeRatio,
              timeRatio <= 1.10 ? "met" : "MISSED");
  std::printf("  memory ratio   Settings / bare Qt: %.3f (goal <= 1.10) %s\n", rssRatio,
              rssRatio <= 1.10 ? "met" : "MISSED");
  return 0;
}
