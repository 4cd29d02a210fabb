/*
 * Drives the X display by starting command-line clients and reading back what they print or write.
 * Input goes through Run, which throws when a client fails or overruns its bound. Queries go
 * through Output, which hands back whatever text came, so a missing window ends as an empty
 * string, an empty rectangle or false. A query such as WindowClientRect first looks up a window id
 * and then asks about that id in a second process, so the window can change in between; WaitFor
 * polls until the display has caught up.
 */
#include "XDisplay.h"

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/testing/TestInput.h"

namespace XDisplay {
namespace {

// Every X client runs with a bound: a server that accepts the connection and
// never answers would keep it waiting for ever. A query takes milliseconds.
constexpr int ClientSeconds = 15;

// The bound covers one program with its arguments: in a shell list such as "a; b" only a would run
// under timeout. A client that ignores TERM gets KILL two seconds later.
std::string Bounded(const std::string& Command) {
  return "timeout -k 2 " + std::to_string(ClientSeconds) + " " + Command;
}

// timeout's exit status for a command it had to end (TERM, then KILL).
bool TimedOut(int Status) { return WIFEXITED(Status) && (WEXITSTATUS(Status) == 124 || WEXITSTATUS(Status) == 137); }

void ReportTimeout(const std::string& Command) {
  std::fprintf(stderr, "TIMEOUT: \"%s\" did not finish within %d s\n", Command.c_str(), ClientSeconds);
}

// A client's failure is not reported apart from a timeout: callers get empty or partial text and
// must read that as "no answer".
std::string Output(const std::string& Command) {
  std::string result;
  FILE* pipe = popen((Bounded(Command) + " 2>/dev/null").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.append(buffer, got);
  if (TimedOut(pclose(pipe))) ReportTimeout(Command);
  return result;
}

void Run(const std::string& Command) {
  const int status = std::system((Bounded(Command) + " >/dev/null 2>&1").c_str());
  // A timeout is a non-zero status too, so it is tested first to get its own message.
  if (TimedOut(status))
    throw std::runtime_error("did not finish within " + std::to_string(ClientSeconds) + " s: " + Command);
  if (status != 0) throw std::runtime_error("failed: " + Command);
}

// Titles go into a shell command inside single quotes; ours have none.
std::string ExactTitle(const std::string& Title) { return "'^" + Title + "$'"; }

// xdotool matches names as regular expressions; the anchors from ExactTitle keep "In 2" from
// matching "In 20". When several windows match, the first id printed wins.
std::string FirstVisibleWindow(const std::string& Title) {
  std::istringstream ids(Output("xdotool search --onlyvisible --name " + ExactTitle(Title)));
  std::string id;
  ids >> id;
  return id;
}

}  // namespace

void MovePointer(TPoint Screen) {
  Run("xdotool mousemove " + std::to_string(Screen.X) + " " + std::to_string(Screen.Y));
}

void ClickAt(TPoint Screen) {
  Run("xdotool mousemove " + std::to_string(Screen.X) + " " + std::to_string(Screen.Y) + " click 1");
}

void DragPointer(TPoint From, TPoint To, int Steps) {
  std::string command =
      "xdotool mousemove " + std::to_string(From.X) + " " + std::to_string(From.Y) + " sleep 0.2 mousedown 1 sleep 0.2";
  // Multiplying before dividing keeps the integer steps even and ends exactly on To: from 10 to 25
  // in 10 steps gives 11 first and 25 last. The whole drag is one command under one bound, so the
  // pauses (0.6 s plus 0.05 s a step) must stay well below ClientSeconds.
  for (int i = 1; i <= Steps; ++i)
    command += " mousemove " + std::to_string(From.X + (To.X - From.X) * i / Steps) + " " +
               std::to_string(From.Y + (To.Y - From.Y) * i / Steps) + " sleep 0.05";
  Run(command + " sleep 0.2 mouseup 1");
}

TRect WindowFrameExtents(const std::string& Title) {
  const std::string id = FirstVisibleWindow(Title);
  if (id.empty()) return {};
  // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5": left, right, top, bottom.
  const std::string text = Output("xprop -id " + id + " _NET_FRAME_EXTENTS");
  const auto equals = text.find('=');
  int left = 0, right = 0, top = 0, bottom = 0;
  // Without the property xprop prints no "=", which gives the zero frame. The published order
  // differs from Rect's: 1, 1, 20, 5 becomes Left 1, Top 20, Right 1, Bottom 5.
  if (equals == std::string::npos ||
      std::sscanf(text.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
    return {};
  return Rect(left, top, right, bottom);
}

// Condition is tested at least once, even with a zero timeout, and again after the last sleep. Its
// own running time is not cut short, so a condition that starts X clients can overrun TimeoutMs.
bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  for (;;) {
    TestInput::ProcessEvents();
    if (Condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void RightClickAt(TPoint Screen) {
  Run("xdotool mousemove " + std::to_string(Screen.X) + " " + std::to_string(Screen.Y) + " click 3");
}

int UnframedWindowsShown() {
  // Menus and tooltips are override-redirect windows: the manager never frames them.
  std::istringstream ids(Output("xdotool search --onlyvisible --pid " + std::to_string(getpid()) + " ''"));
  int count = 0;
  // A window that closes after the search yields no "yes" and is not counted.
  for (std::string id; ids >> id;)
    if (Output("xwininfo -id " + id).find("Override Redirect State: yes") != std::string::npos) ++count;
  return count;
}

// The sign picks the button and the size the repeats: -3 becomes three clicks of button 5.
void Wheel(TPoint Screen, int Notches) {
  // Buttons 4 and 5 are the wheel turned away from and towards the user.
  Run("xdotool mousemove " + std::to_string(Screen.X) + " " + std::to_string(Screen.Y) + " click --repeat " +
      std::to_string(std::abs(Notches)) + " --delay 30 " + (Notches < 0 ? "5" : "4"));
}

// Keys reaches the shell unquoted, so it must hold plain xdotool key names.
void PressKey(const std::string& Keys) { Run("xdotool key " + Keys); }

bool WindowVisible(const std::string& Title) { return !FirstVisibleWindow(Title).empty(); }

TRect WindowClientRect(const std::string& Title) {
  const std::string id = FirstVisibleWindow(Title);
  if (id.empty()) return {};
  // xwininfo reports the absolute position of the client window correctly
  // under a reparenting window manager.
  std::istringstream info(Output("xwininfo -id " + id));
  std::string line;
  int x = 0, y = 0, w = 0, h = 0;
  while (std::getline(info, line)) {
    const auto colon = line.rfind(':');
    if (colon == std::string::npos) continue;
    // Lines without a number give 0 here, which does no harm because only the four labels below
    // use the value.
    const int value = std::atoi(line.c_str() + colon + 1);
    if (line.find("Absolute upper-left X") != std::string::npos)
      x = value;
    else if (line.find("Absolute upper-left Y") != std::string::npos)
      y = value;
    else if (line.find("  Width:") == 0)
      w = value;
    else if (line.find("  Height:") == 0)
      h = value;
  }
  return Bounds(x, y, w, h);
}

// A client area from 1, 20 to 801, 620 with frame widths 1, 20, 1, 5 gives 0, 0 to 802, 625.
TRect WindowOuterRect(const std::string& Title) {
  const TRect client = WindowClientRect(Title), frame = WindowFrameExtents(Title);
  return Rect(client.Left - frame.Left, client.Top - frame.Top, client.Right + frame.Right,
              client.Bottom + frame.Bottom);
}

// Returns once the request is sent; callers must wait for the new size themselves.
void ResizeWindow(const std::string& Title, TPoint ClientSize) {
  const std::string id = FirstVisibleWindow(Title);
  if (id.empty()) throw std::runtime_error("no visible window " + Title);
  Run("xdotool windowsize " + id + " " + std::to_string(ClientSize.X) + " " + std::to_string(ClientSize.Y));
}

bool WindowMaximised(const std::string& Title) {
  const std::string id = FirstVisibleWindow(Title);
  if (id.empty()) return false;
  const std::string state = Output("xprop -id " + id + " _NET_WM_STATE");
  // A window maximised in one direction only does not count.
  return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
         state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
}

std::string ActiveWindowTitle() {
  std::string title = Output("xdotool getactivewindow getwindowname");
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
  return title;
}

std::string ScreenshotDir() {
#ifdef REALDISPLAY_SHOT_DIR
  const std::string dir = REALDISPLAY_SHOT_DIR;
#else
  const std::string dir = "/tmp/realdisplay-shots";
#endif
  // Fails harmlessly when the folder exists; parent folders are not created.
  mkdir(dir.c_str(), 0755);
  return dir;
}

std::unique_ptr<TBitmap> Screenshot(const std::string& Name) {
  // One file per process: real-display tests run side by side and share the folder.
  const std::string ppm = ScreenshotDir() + "/last-screen-" + std::to_string(getpid()) + ".ppm";
  // import composes every window in its own visual (xwd -root shows some
  // windows black).
  Run("import -silent -window root -depth 8 ppm:" + ppm);
  if (!Name.empty()) Run("convert " + ppm + " png:" + ScreenshotDir() + "/" + Name + ".png");
  std::ifstream in(ppm, std::ios::binary);
  // Header: magic, width, height, maximum value; "#" starts a comment line.
  auto token = [&in] {
    // At the end of the file the token is empty, so its number becomes 0 and the format check
    // rejects it.
    std::string t;
    while (in >> t && t[0] == '#') in.ignore(1 << 20, '\n');
    return t;
  };
  const std::string magic = token();
  const int width = std::atoi(token().c_str()), height = std::atoi(token().c_str());
  const int maxValue = std::atoi(token().c_str());
  // Exactly one byte may go: skipping all white space would also swallow first pixels with values
  // such as 10 or 32.
  in.get();  // the single white space after the header
  if (magic != "P6" || maxValue != 255 || width <= 0 || height <= 0)
    throw std::runtime_error("unexpected screenshot format in " + ppm);
  auto screen = std::make_unique<TBitmap>(width, height);
  std::string row(static_cast<size_t>(width) * 3, '\0');
  for (int y = 0; y < height; ++y) {
    in.read(row.data(), static_cast<std::streamsize>(row.size()));
    std::uint8_t* line = screen->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      // The file holds red, green, blue: bytes 10, 20, 30 are stored as 30, 20, 10, 0.
      line[x * 4 + 0] = static_cast<std::uint8_t>(row[x * 3 + 2]);
      line[x * 4 + 1] = static_cast<std::uint8_t>(row[x * 3 + 1]);
      line[x * 4 + 2] = static_cast<std::uint8_t>(row[x * 3 + 0]);
      line[x * 4 + 3] = 0;
    }
  }
  // A failed read leaves the stream failed, so one test after the loop covers all rows.
  if (!in) throw std::runtime_error("short screenshot " + ppm);
  in.close();
  std::remove(ppm.c_str());
  return screen;
}
}  // namespace XDisplay
