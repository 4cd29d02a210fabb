// The built program as a terminal starts it: --help, --version and wrong
// arguments, and page files that cannot be read, each ending the program
// at once with its exit status and one message, while standard input stays
// open and unread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/ScratchFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path AppDir = fs::path(SETTINGS_TEST_DIR) / ".." / "app";
const std::string Usage = "Usage: Settings [--page FILE] [--help] [--version]\n";

struct TRun {
  std::optional<int> Status;  // empty: still running when the wait ended
  std::string Out, Err;
};

// Starts the program with Arguments. Its standard input is a pipe that is
// kept open and never written, so a program that reads it would wait. Waits
// up to WaitMs for the end; a program still running then is ended.
TRun RunProgram(const std::vector<std::string>& Arguments, const fs::path& Scratch, int WaitMs) {
  const fs::path out = Scratch / "stdout", err = Scratch / "stderr";
  int input[2];
  if (::pipe(input) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv{SETTINGS_PROGRAM};
  argv.insert(argv.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> argp;
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  // The toolkit's runtime folder is the scratch folder: no warning about a
  // missing one on standard error.
  ::setenv("XDG_RUNTIME_DIR", Scratch.c_str(), 1);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, SETTINGS_PROGRAM, &actions, nullptr, argp.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  TRun run;
  if (spawned != 0) {
    ::close(input[1]);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    run.Status = WEXITSTATUS(status);
  } else {
    run.Status = 128 + WTERMSIG(status);
  }
  ::close(input[1]);
  run.Out = ReadText(out);
  run.Err = ReadText(err);
  return run;
}

// Long enough for a sanitizer build on a busy machine; a program that waits
// for input never ends at all.
constexpr int kEndWithinMs = 30000;

struct TProgramCase {
  const char* Case;
  // Prepares the scratch folder; returns the arguments.
  std::function<std::vector<std::string>(const fs::path& Folder)> Prepare;
  int Status;
  std::string Out;  // "{version}" stands for the project's version
  std::string Err;  // "{folder}" stands for the scratch folder
  bool NeedsUnprivilegedUser = false;
};

std::vector<std::string> PageArguments(const fs::path& Page) { return {"--page", Page.string()}; }

void ReplaceAll(std::string& Text, const std::string& From, const std::string& To) {
  for (auto at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
    Text.replace(at, From.size(), To);
}

TEST(ProgramOptions, EachCaseEndsAtOnceWithItsStatusAndMessage) {
  const TProgramCase cases[] = {
      {"help", [](const fs::path&) { return std::vector<std::string>{"--help"}; }, 0, "", ""},
      {"version", [](const fs::path&) { return std::vector<std::string>{"--version"}; }, 0, "Settings {version}\n", ""},
      {"toolkit option kept",
       [](const fs::path&) {
         return std::vector<std::string>{"-platform", "offscreen", "--version"};
       },
       0, "Settings {version}\n", ""},
      {"unknown option", [](const fs::path&) { return std::vector<std::string>{"--bogus"}; }, 2, "",
       "Settings: unknown option '--bogus'\n" + Usage},
      {"argument without option", [](const fs::path&) { return std::vector<std::string>{"card.json"}; }, 2, "",
       "Settings: unexpected argument 'card.json' (a page file is given with --page)\n" + Usage},
      {"page option without file", [](const fs::path&) { return std::vector<std::string>{"--page"}; }, 2, "",
       "Settings: option --page needs a page file\n" + Usage},
      {"no such file", [](const fs::path& F) { return PageArguments(F / "none.json"); }, 1, "",
       "Page error: \"{folder}/none.json\": No such file or directory\n"},
      {"a directory", [](const fs::path& F) { return PageArguments(F); }, 1, "",
       "Page error: \"{folder}\": is a directory\n"},
      {"a named pipe nobody writes",
       [](const fs::path& F) {
         ::mkfifo((F / "pipe.json").c_str(), 0600);
         return PageArguments(F / "pipe.json");
       },
       1, "", "Page error: \"{folder}/pipe.json\": is not a regular file\n"},
      {"huge",
       [](const fs::path& F) {
         WriteText(F / "huge.json", "{}");
         fs::resize_file(F / "huge.json", (std::uintmax_t{16} << 20) + 1);
         return PageArguments(F / "huge.json");
       },
       1, "", "Page error: \"{folder}/huge.json\": is larger than 16 MiB\n"},
      {"unreadable",
       [](const fs::path& F) {
         WriteText(F / "locked.json", "{}");
         fs::permissions(F / "locked.json", fs::perms::none);
         return PageArguments(F / "locked.json");
       },
       1, "", "Page error: \"{folder}/locked.json\": Permission denied\n", true},
      {"no JSON",
       [](const fs::path& F) {
         WriteText(F / "notes.json", "{\"class\": \"TForm\",\n oops}");
         return PageArguments(F / "notes.json");
       },
       1, "",
       "Page error at line 2: syntax error while parsing object key - invalid literal; last read: "
       "'\"TForm\",<U+000A> o'; expected string literal\n"},
      {"no form",
       [](const fs::path& F) {
         WriteText(F / "button.json", R"({"class": "TButton", "name": "Lonely"})");
         return PageArguments(F / "button.json");
       },
       1, "", "Page error: Lonely: the page describes a TButton, which a TPageFileForm is not\n"},
      {"picture outside the page's folder",
       [](const fs::path& F) {
         std::string page = ReadText(AppDir / "BoardPage.json");
         ReplaceAll(page, "\"BoardPhoto.jpg\"", "\"../BoardPhoto.jpg\"");
         fs::copy_file(AppDir / "BoardPhoto.jpg", F / "BoardPhoto.jpg");
         WriteText(F / "page" / "BoardPage.json", page);
         return PageArguments(F / "page" / "BoardPage.json");
       },
       1, "", "Page error: BoardImage1.Picture: picture \"../BoardPhoto.jpg\" lies outside the page's folder\n"},
      {"board page without a component its code uses",
       [](const fs::path& F) {
         std::string page = ReadText(AppDir / "BoardPage.json");
         ReplaceAll(page, "\"name\": \"SetSup\"", "\"name\": \"OtherSup\"");
         fs::copy_file(AppDir / "BoardPhoto.jpg", F / "BoardPhoto.jpg");
         WriteText(F / "BoardPage.json", page);
         return PageArguments(F / "BoardPage.json");
       },
       1, "", "Page error: MainForm: the page has no SetSup, which the form's code uses\n"},
  };
  for (const TProgramCase& c : cases) {
    SCOPED_TRACE(c.Case);
    if (c.NeedsUnprivilegedUser && ::geteuid() == 0) {
      std::cout << "[ SKIPPED ] " << c.Case << ": the superuser reads every file\n";
      continue;
    }
    TScratchFolder scratch("options");
    ASSERT_FALSE(scratch.Path().empty());
    const std::vector<std::string> arguments = c.Prepare(scratch.Path());
    const TRun run = RunProgram(arguments, scratch.Path(), kEndWithinMs);
    ASSERT_TRUE(run.Status.has_value()) << "still running; standard error: " << run.Err;
    EXPECT_EQ(*run.Status, c.Status);
    std::string out = c.Out, err = c.Err;
    ReplaceAll(out, "{version}", SETTINGS_VERSION);
    ReplaceAll(err, "{folder}", scratch.Path().string());
    if (std::string(c.Case) == "help")
      EXPECT_EQ(run.Out.rfind(Usage, 0), 0u) << run.Out;
    else
      EXPECT_EQ(run.Out, out);
    EXPECT_EQ(run.Err, err);
  }
}

// A page that reads shows its window and runs until it is ended: the program
// is still running when the wait is over, having said nothing.
TEST(ProgramOptions, ReadablePageRunsUntilEnded) {
  TScratchFolder scratch("options");
  ASSERT_FALSE(scratch.Path().empty());
  fs::copy_file(AppDir / "BoardPage.json", scratch.Path() / "BoardPage.json");
  fs::copy_file(AppDir / "BoardPhoto.jpg", scratch.Path() / "BoardPhoto.jpg");
  const TRun run = RunProgram(PageArguments(scratch.Path() / "BoardPage.json"), scratch.Path(), 3000);
  EXPECT_FALSE(run.Status.has_value()) << "ended with status " << run.Status.value_or(-1) << ": " << run.Err;
  EXPECT_EQ(run.Err, "");
}

}  // namespace
