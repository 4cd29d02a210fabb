/*
 * Sends input to the X server and keeps count of it, through XDisplay or through shell commands
 * built here. The input goes out first and the counters rise after it, so one that throws is not
 * counted. FTotal rises together with the counter of the input's kind and equals the sum of
 * clicks, drags, keys, typed strings and wheel notches. Palette picks, sizing drags and
 * select-alls are subsets of those and add nothing to the total.
 */
#include "ActionCounter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "XDisplay.h"

namespace {
// One xdotool command line, bounded; Text goes inside single quotes and has none.
void Xdotool(const std::string& Arguments) {
  // A command still running after 15 seconds is ended, and killed 2 seconds later if it has not
  // gone; that gives a non-zero status too, so a hang throws like a failure.
  if (std::system(("timeout -k 2 15 xdotool " + Arguments + " >/dev/null 2>&1").c_str()) != 0)
    throw std::runtime_error("failed: xdotool " + Arguments);
}

// Within single quotes the shell takes every character literally except the quote itself, which
// would end the string, so such text is refused.
std::string Quoted(const std::string& Text) {
  if (Text.find('\'') != std::string::npos) throw std::invalid_argument("a quote in " + Text);
  return "'" + Text + "'";
}

// Case and spaces do not matter: "Ctrl + A" becomes "ctrl+a" and counts.
bool IsSelectAll(std::string Keys) {
  std::transform(Keys.begin(), Keys.end(), Keys.begin(), [](unsigned char C) { return std::tolower(C); });
  Keys.erase(std::remove(Keys.begin(), Keys.end(), ' '), Keys.end());
  return Keys == "ctrl+a" || Keys == "control+a";
}
}  // namespace

void TActionCounter::Click(TPoint Screen) {
  XDisplay::ClickAt(Screen);
  ++FTotal;
  ++FClicks;
}

void TActionCounter::PalettePick(TPoint Screen) {
  Click(Screen);
  ++FPalettePicks;
}

void TActionCounter::Drag(TPoint From, TPoint To, TDragKind Kind) {
  XDisplay::DragPointer(From, To);
  ++FTotal;
  ++FDrags;
  if (Kind == TDragKind::Size) ++FSizingDrags;
}

void TActionCounter::Key(const std::string& Keys) {
  XDisplay::PressKey(Keys);
  ++FTotal;
  ++FKeys;
  if (IsSelectAll(Keys)) ++FSelectAlls;
}

void TActionCounter::HoldShift() {
  Xdotool("keydown shift");
  ++FTotal;
  ++FKeys;
}

// Not counted, since HoldShift has already counted the whole hold as one key press.
void TActionCounter::ReleaseShift() { Xdotool("keyup shift"); }

void TActionCounter::Type(const std::string& Text) {
  Xdotool("type --delay 30 -- " + Quoted(Text));
  ++FTotal;
  ++FTyped;
}

void TActionCounter::Wheel(TPoint Screen, int Notches) {
  XDisplay::Wheel(Screen, Notches);
  // The sign of Notches is only the direction: -10 counts as 10.
  FTotal += std::abs(Notches);
  FWheel += std::abs(Notches);
}

// Call this before the action that opens the dialog: the script runs in the background and waits
// for the window, while the caller may be held in the modal loop.
void TActionCounter::AnswerDialog(const std::string& Title, const std::string& Text) {
  const std::string type = Text.empty() ? "" : "xdotool type --delay 30 -- " + Quoted(Text) + "; ";
  const std::string script = "w=$(xdotool search --sync --onlyvisible --name " + Quoted("^" + Title + "$") +
                             " | head -n 1); until [ \"$(xdotool getactivewindow)\" = \"$w\" ]; do sleep 0.1; done; " +
                             type + "xdotool key Return";
  // Quoted for the outer shell: the script's own quotes are single ones.
  std::string escaped;
  // Each single quote becomes '\'' : close the string, add an escaped quote, open it again.
  for (char c : script) escaped += c == '\'' ? std::string("'\\''") : std::string(1, c);
  // With the trailing & the status tells only that the job was started, not how the answer went.
  if (std::system(("timeout -k 2 30 sh -c '" + escaped + "' >/dev/null 2>&1 &").c_str()) != 0)
    throw std::runtime_error("cannot start the answer to " + Title);
  if (!Text.empty()) {
    ++FTotal;
    ++FTyped;
  }
  ++FTotal;
  ++FKeys;
}

std::string TActionCounter::Summary() const {
  return "total " + std::to_string(FTotal) + ": " + std::to_string(FClicks) + " clicks (" +
         std::to_string(FPalettePicks) + " palette picks), " + std::to_string(FDrags) + " drags (" +
         std::to_string(FSizingDrags) + " sizing), " + std::to_string(FKeys) + " key presses (" +
         std::to_string(FSelectAlls) + " Ctrl+A), " + std::to_string(FTyped) + " typed strings, " +
         std::to_string(FWheel) + " wheel notches";
}
