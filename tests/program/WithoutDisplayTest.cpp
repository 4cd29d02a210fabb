// Both programs started where there is no display at all (DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM unset): their own options are answered
// as anywhere else, --help and --version on standard output with status 0,
// wrong arguments with the usage line and status 2; only a run that needs
// windows ends with "no usable display" and status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "designer/windows/DesignerCommandLine.h"
#include "tests/fixtures/ScratchFolder.h"

extern char** environ;

namespace {

struct TRun {
  int Status = -1;
  std::string Out, Err;
};

// The environment less every way to a display.
std::vector<std::string> EnvironmentWithoutDisplay(const std::string& RuntimeDir) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_RUNTIME_DIR")
      environment.push_back(entry);
  }
  environment.push_back("XDG_RUNTIME_DIR=" + RuntimeDir);
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& Texts) {
  std::vector<char*> pointers;
  for (std::string& t : Texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs Program to its end (a program that ends with no display cannot wait for
// anything; CTest's timeout bounds a fault).
TRun RunWithoutDisplay(const std::string& Program, const std::vector<std::string>& Arguments) {
  TScratchFolder scratch("nodisplay");
  const std::string out = (scratch.Path() / "stdout").string(), err = (scratch.Path() / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv{Program};
  argv.insert(argv.end(), Arguments.begin(), Arguments.end());
  std::vector<std::string> environment = EnvironmentWithoutDisplay(scratch.Path().string());
  std::vector<char*> argp = Pointers(argv), envp = Pointers(environment);
  pid_t pid = 0;
  TRun run;
  const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.Out = ReadText(out);
  run.Err = ReadText(err);
  return run;
}

struct TNoDisplayCase {
  std::vector<std::string> Arguments;
  int Status;
  std::string Out, Err;
};

void Check(const std::string& Program, const std::vector<TNoDisplayCase>& Cases) {
  for (const TNoDisplayCase& c : Cases) {
    std::string shown;
    for (const std::string& a : c.Arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const TRun run = RunWithoutDisplay(Program, c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, c.Err);
  }
}

const std::string NoDisplay = "no usable display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";

TEST(WithoutDisplay, TheProgramAnswersItsOptions) {
  const std::string usage = UsageLine("Settings") + "\n";
  Check(SETTINGS_PROGRAM,
        {
            {{"--help"}, 0, HelpText("Settings"), ""},
            {{"-h"}, 0, HelpText("Settings"), ""},
            {{"--version"}, 0, VersionText("Settings"), ""},
            {{"--bogus"}, 2, "", "Settings: unknown option '--bogus'\n" + usage},
            {{"card.json"},
             2,
             "",
             "Settings: unexpected argument 'card.json' (a page file is given with --page)\n" + usage},
            {{"--page"}, 2, "", "Settings: option --page needs a page file\n" + usage},
            {{"--page", "a.json", "--page=b.json"}, 2, "", "Settings: option --page given twice\n" + usage},
            // The toolkit's options and their values are not the program's.
            {{"-display", ":0", "--bogus"}, 2, "", "Settings: unknown option '--bogus'\n" + usage},
            {{"-platform", "xcb", "-style", "Fusion", "--version"}, 0, VersionText("Settings"), ""},
            // Options that are right need windows.
            {{}, 1, "", "Settings: " + NoDisplay},
            {{"--page", "card.json"}, 1, "", "Settings: " + NoDisplay},
        });
}

TEST(WithoutDisplay, TheDesignerAnswersItsOptions) {
  const std::string name = "settings-designer";
  const std::string usage = DesignerUsageLine(name) + "\n";
  Check(DESIGNER_PROGRAM,
        {
            {{"--help"}, 0, DesignerHelpText(name), ""},
            {{"--version"}, 0, VersionText(name), ""},
            // Taken for a page file before.
            {{"--bogus"}, 2, "", name + ": unknown option '--bogus'\n" + usage},
            {{"a.json", "b.json"}, 2, "", name + ": unexpected argument 'b.json' (one page at a time)\n" + usage},
            {{"--photograph"}, 2, "", name + ": option --photograph needs a picture file\n" + usage},
            {{"-display", ":0", "--version"}, 0, VersionText(name), ""},
            {{}, 1, "", name + ": " + NoDisplay},
            {{"card.json"}, 1, "", name + ": " + NoDisplay},
            {{"--photograph", "card.jpg"}, 1, "", name + ": " + NoDisplay},
        });
}

}  // namespace
