// Both programs started from a terminal in the user's language: their
// answers to the command line, read before the toolkit starts, are German
// under a German locale and English as written under C (LANGUAGE notwithstanding).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct TAnswer {
  int Status = -1;
  std::string Output;  // standard output and error
};

// Runs Program with Arguments under the locale variables given (the others
// unset, and the variables Unset: "-u NAME ..."); a program that does not end
// is ended after 30 s.
TAnswer RunInLocale(const std::string& Program, const std::string& Arguments, const std::string& Lang,
                    const std::string& Language, const std::string& Unset = "") {
  const std::string command = "env -u LC_ALL -u LC_MESSAGES " + Unset + " LANG='" + Lang + "' LANGUAGE='" + Language +
                              "' timeout 30 '" + Program + "' " + Arguments + " 2>&1 </dev/null";
  TAnswer answer;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return answer;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) answer.Output.append(buffer.data(), n);
  const int status = pclose(pipe);
  answer.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return answer;
}

struct TCase {
  const char* Program;
  const char* Arguments;
  int Status;
  const char* German;   // a line of the German answer
  const char* English;  // the same line as written
};

TEST(ProgramLanguage, CommandLineAnswersInTheUsersLanguage) {
  const TCase cases[] = {
      {SETTINGS_PROGRAM, "--bogus", 2, "Settings: unbekannte Option '--bogus'\n",
       "Settings: unknown option '--bogus'\n"},
      {SETTINGS_PROGRAM, "--help", 0, "Aufruf: Settings [--page DATEI] [--help] [--version]\n",
       "Usage: Settings [--page FILE] [--help] [--version]\n"},
      {DESIGNER_PROGRAM, "--photograph", 2, "settings-designer: Option --photograph braucht eine Bilddatei\n",
       "settings-designer: option --photograph needs a picture file\n"},
      {DESIGNER_PROGRAM, "--help", 0, "  -h, --help               diese Hilfe zeigen und beenden\n",
       "  -h, --help               show this help and exit\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Program) + " " + c.Arguments);
    const TAnswer german = RunInLocale(c.Program, c.Arguments, "de_DE.UTF-8", "");
    EXPECT_EQ(german.Status, c.Status);
    EXPECT_NE(german.Output.find(c.German), std::string::npos) << german.Output;
    for (const char* language : {"", "de"}) {
      const TAnswer english = RunInLocale(c.Program, c.Arguments, "C", language);
      EXPECT_EQ(english.Status, c.Status);
      EXPECT_NE(english.Output.find(c.English), std::string::npos) << "LANGUAGE=" << language << "\n" << english.Output;
    }
  }
}

// Without any display the one line that says so is in the user's language too.
TEST(ProgramLanguage, NoDisplayIsSaidInTheUsersLanguage) {
  const std::string unset = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE";
  const TAnswer german = RunInLocale(SETTINGS_PROGRAM, "", "de_DE.UTF-8", "", unset);
  EXPECT_EQ(german.Status, 1);
  EXPECT_NE(german.Output.find("Settings: kein nutzbares Display (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)\n"),
            std::string::npos)
      << german.Output;
  const TAnswer english = RunInLocale(SETTINGS_PROGRAM, "", "C", "de", unset);
  EXPECT_EQ(english.Status, 1);
  EXPECT_NE(english.Output.find("Settings: no usable display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"),
            std::string::npos)
      << english.Output;
}

// A page the reader refuses: its one line is German under a German locale,
// the reader's frame, its explanation and the parts from elsewhere (the
// parser's explanation, the page file's picture rule, the component's name
// rule) alike; English as written under C.
TEST(ProgramLanguage, APageErrorIsOneLineInOneLanguage) {
  char folder[] = "/tmp/page-language-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  struct TPageCase {
    const char* Page;
    const char* German;
    const char* English;
  };
  const TPageCase cases[] = {
      {R"({"class": "TForm", "name": "Sheet", "children": [{"class": "TBoardImage", "name": "Photo",
          "properties": {"Picture": "../photo.jpg"}}]})",
       "Seitenfehler: Photo.Picture: Bild \"../photo.jpg\" liegt außerhalb des Ordners der Seite\n",
       "Page error: Photo.Picture: picture \"../photo.jpg\" lies outside the page's folder\n"},
      {R"({"class": "TForm", "properties": {"Left": "x"}})",
       "Seitenfehler: <TForm ohne Namen>.Left: erwartet: eine ganze Zahl von -32768 bis 32767, gefunden: die "
       "Zeichenkette \"x\"\n",
       "Page error: <unnamed TForm>.Left: expected an integer from -32768 to 32767, found the string \"x\"\n"},
      {R"({"class": "TForm", "children": [{"class": "TLabel", "name": "Label1"}, {"class": "TLabel", "name": "Label1"}]})",
       "Seitenfehler: Label1: Eine Komponente namens Label1 gibt es schon\n",
       "Page error: Label1: A component named Label1 already exists\n"},
      {R"({"class": "TForm")",
       "Seitenfehler in Zeile 1: Syntaxfehler in einem Objekt - unerwartet: Ende der Eingabe; "
       "erwartet: '}'\n",
       "Page error at line 1: syntax error while parsing object - unexpected end of input; expected '}'\n"},
      {R"({"class": "TForm", "properties": {"Left": 1e999}})", "Seitenfehler: Zahlenüberlauf beim Lesen von '1e999'\n",
       "Page error: number overflow parsing '1e999'\n"},
      {R"({"properties": {}})", "Seitenfehler: Seite: „class“ fehlt\n", "Page error: page: missing \"class\"\n"},
      {R"({"class": "TNoSuchForm"})", "Seitenfehler: <TNoSuchForm ohne Namen>: unbekannte Klasse \"TNoSuchForm\"\n",
       "Page error: <unnamed TNoSuchForm>: unknown class \"TNoSuchForm\"\n"},
  };
  int index = 0;
  for (const TPageCase& c : cases) {
    const std::string path = std::string(folder) + "/page" + std::to_string(index++) + ".json";
    std::ofstream(path) << c.Page;
    SCOPED_TRACE(c.Page);
    const std::string arguments = "-platform offscreen --page '" + path + "'";
    const TAnswer german = RunInLocale(SETTINGS_PROGRAM, arguments, "de_DE.UTF-8", "");
    EXPECT_EQ(german.Status, 1);
    EXPECT_NE(german.Output.find(c.German), std::string::npos) << german.Output;
    EXPECT_EQ(german.Output.find("Page error"), std::string::npos) << german.Output;
    const TAnswer english = RunInLocale(SETTINGS_PROGRAM, arguments, "C", "de");
    EXPECT_EQ(english.Status, 1);
    EXPECT_NE(english.Output.find(c.English), std::string::npos) << english.Output;
    std::remove(path.c_str());
  }
  std::remove(folder);
}

}  // namespace
