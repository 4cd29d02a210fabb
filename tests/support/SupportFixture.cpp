#include "SupportFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;

TForm* TestMainForm() {
  static TForm* form = nullptr;
  if (!form) {
    Application->CreateForm(form);
    form->SetName("MainForm");
    form->SetBounds(0, 0, 900, 700);
  }
  return form;
}

void SupportTest::SetUp() {
  TestMainForm();
  ASSERT_EQ(Application->MainForm(), TestMainForm());
  Answer = [](const TMessageBoxRequest& r) { return (r.Flags & 0xF) == MB_RETRYCANCEL ? IDCANCEL : IDOK; };
  Application->SetMessageBoxHook([this](const TMessageBoxRequest& r) {
    Boxes.push_back(r);
    return Answer(r);
  });
}

void SupportTest::TearDown() {
  SetTimerCreationFailsForTesting(false);
  Application->OnIdle.Clear();
  TForm* mainForm = TestMainForm();
  mainForm->SetMenu(nullptr);
  while (mainForm->ComponentCount() > 0) delete mainForm->Components(mainForm->ComponentCount() - 1);
  Application->SetMessageBoxHook({});
}

TSetupSupporter* SupportTest::MakeSupporter() {
  auto* supporter = new TSetupSupporter(TestMainForm());
  supporter->SetName("SetSup");
  supporter->SetCompanyName("TORVEX");
  supporter->SetCardNameA("QX-400A");
  supporter->SetCardNameB("QX-400B");
  supporter->SetCallHow("weekdays from 8 to 5 at 555-0100");
  return supporter;
}

void SupportTest::BuildByIdle(TSetupSupporter* Supporter) {
  Application->OnIdle = TIdleEvent::Of(Supporter, &TSetupSupporter::ApplicationIdle);
  TestInput::Idle();
}

TMainMenu* SupportTest::MakeMenu(const std::vector<std::string>& Captions) {
  TForm* mainForm = TestMainForm();
  auto* menu = new TMainMenu(mainForm);
  menu->SetName("MainMenu1");
  for (const std::string& caption : Captions) {
    auto* top = new TMenuItem(mainForm);
    top->SetCaption(caption);
    menu->Items()->Add(top);
    auto* exitItem = new TMenuItem(mainForm);
    exitItem->SetCaption("&Exit");
    top->Add(exitItem);
  }
  mainForm->SetMenu(menu);
  return menu;
}

TChildRun RunChildTest(const std::string& TestName, const std::map<std::string, std::string>& Env) {
  TChildRun run;
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return run;

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!Env.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [key, value] : Env) env.push_back(key + "=" + value);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string filter = "--gtest_filter=" + TestName;
  std::string disabled = "--gtest_also_run_disabled_tests";
  std::vector<char*> argv{exe, filter.data(), disabled.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) run.Output.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool ChildPassed(const TChildRun& Run) {
  return Run.ExitCode == 0 && Run.Output.find("[  PASSED  ] 1 test.") != std::string::npos;
}
