// What a small page can make the built program allocate: the program runs
// under an address-space limit (prlimit --as) and is watched from outside.
// A page whose sizes are all within their ranges shows at most a screen's
// worth of window, says nothing on standard error and does not end by
// itself (no abort); a page past its picture budget ends at once with its
// one page error and status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/ScratchFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Less than the program would need for one window of the page's sizes
// (4.2 GB for 32767 x 32767 pixels), more than it needs for a screen's.
const std::string AddressSpace = "3000000000";
// The largest resident size allowed: the program with a screen-sized window
// takes about 30 MB (more with the sanitizers).
constexpr long kResidentLimitKb = 256 * 1024;

struct TRun {
  std::optional<int> Status;  // empty: still running when the wait ended
  long PeakKb = -1;           // the largest resident size seen while it ran
  std::string Err;
};

long PeakResidentKb(pid_t Pid) {
  std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Starts the program on Page under the address-space limit (the sanitizers
// reserve far more address space than any limit would leave: there the
// resident size alone is watched), waits WaitMs, then ends it.
TRun RunUnderLimit(const fs::path& Page, const fs::path& Scratch, int WaitMs) {
  const fs::path err = Scratch / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
#ifdef SETTINGS_SANITIZE
  std::vector<std::string> argv{SETTINGS_PROGRAM};
#else
  std::vector<std::string> argv{"prlimit", "--as=" + AddressSpace, SETTINGS_PROGRAM};
#endif
  argv.insert(argv.end(), {"--page", Page.string()});
  std::vector<char*> argp;
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  ::setenv("XDG_RUNTIME_DIR", Scratch.c_str(), 1);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  TRun run;
  if (spawned != 0) return run;
  // prlimit runs the program in its own process: the pid is the program's.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
    run.PeakKb = std::max(run.PeakKb, PeakResidentKb(pid));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (ended == 0) {
    run.PeakKb = std::max(run.PeakKb, PeakResidentKb(pid));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else {
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.Err = ReadText(err);
  return run;
}

// A tiny JPEG claiming Width x Height: the 32 x 32 fixture with its frame
// header patched and its quantisation tables taken out (its header reads,
// its pixels never decode).
std::string Claiming(int Width, int Height) {
  const std::string jpeg = ReadText(fs::path(SETTINGS_TEST_DIR) / "fixtures" / "baseline-32x32.jpg");
  std::string out = jpeg.substr(0, 2);
  for (size_t at = 2; at + 4 <= jpeg.size();) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    const size_t length =
        size_t{static_cast<unsigned char>(jpeg[at + 2])} << 8 | static_cast<unsigned char>(jpeg[at + 3]);
    if (marker == 0xDA) {
      out += jpeg.substr(at);
      break;
    }
    std::string segment = jpeg.substr(at, length + 2);
    if (marker == 0xC0) {
      segment[5] = static_cast<char>(Height >> 8);
      segment[6] = static_cast<char>(Height);
      segment[7] = static_cast<char>(Width >> 8);
      segment[8] = static_cast<char>(Width);
    }
    if (marker != 0xDB) out += segment;
    at += length + 2;
  }
  return out;
}

const std::string HugePanel =
    R"({"class": "TBoardImage", "name": "Board1", "properties": {"CenterOnForm": false, "AutoSize": false,)"
    R"( "Width": 32767, "Height": 32767}})";

std::string EightImagesOf(const std::string& Picture) {
  std::string children;
  for (int i = 1; i <= 8; ++i)
    children += std::string(i > 1 ? ", " : "") + R"({"class": "TBoardImage", "name": "Image)" + std::to_string(i) +
                R"(", "properties": {"Picture": ")" + Picture + R"("}})";
  return R"({"class": "TForm", "name": "Form1", "children": [)" + children + "]}";
}

TEST(PageMemory, SizesWithinTheirRangesCostAtMostAScreensWorth) {
  struct TCase {
    const char* Case;
    std::string Page;
  };
  const TCase cases[] = {
      {"a form of 32767 x 32767 (70 bytes)",
       R"({"class":"TForm","name":"Form1","properties":{"Width":32767,"Height":32767}})"},
      {"that form holding a panel as large",
       R"({"class": "TForm", "name": "Form1", "properties": {"Width": 32767, "Height": 32767}, "children": [)" +
           HugePanel + "]}"},
      {"a 400 x 300 form holding that panel",
       R"({"class": "TForm", "name": "Form1", "properties": {"Width": 400, "Height": 300}, "children": [)" + HugePanel +
           "]}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Case);
    TScratchFolder scratch("pagememory");
    ASSERT_FALSE(scratch.Path().empty());
    WriteText(scratch.Path() / "page.json", c.Page);
    // Long enough for the window's first paints, even in a sanitizer build.
    const TRun run = RunUnderLimit(scratch.Path() / "page.json", scratch.Path(), 4000);
    EXPECT_FALSE(run.Status.has_value()) << "ended with status " << run.Status.value_or(-1);
    EXPECT_EQ(run.Err, "");
    EXPECT_GT(run.PeakKb, 0);
    EXPECT_LE(run.PeakKb, kResidentLimitKb);
  }
}

TEST(PageMemory, APagePastItsPictureBudgetEndsWithOneLine) {
  TScratchFolder scratch("pagememory");
  ASSERT_FALSE(scratch.Path().empty());
  const std::string claim = Claiming(8192, 8192);
  ASSERT_LT(claim.size(), 400u);
  WriteText(scratch.Path() / "claim.jpg", claim);
  const std::string page = EightImagesOf("claim.jpg");
  WriteText(scratch.Path() / "page.json", page);
  const TRun run = RunUnderLimit(scratch.Path() / "page.json", scratch.Path(), 30000);
  ASSERT_TRUE(run.Status.has_value()) << "still running; standard error: " << run.Err;
  EXPECT_EQ(*run.Status, 1);
  EXPECT_EQ(run.Err,
            "Page error: Image2.Picture: picture \"claim.jpg\" (8192 x 8192) would take the page's pictures past 64 "
            "Mpixel\n");
}

}  // namespace
