#!/usr/bin/env bash
# A page whose card name holds a path ("../elsewhere/QX") on a real X server
# with a window manager (run through run-on-xvfb.sh): Ctrl+S and Return save
# the sheet in the home folder under one plain name, and nothing lands in the
# folder the card name points at.
#   sheet-card-name.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
here=$(cd "$(dirname "$0")" && pwd)
. "$here/checks.sh"
installed pdfinfo || { echo "SKIP: pdfinfo is not installed (./build.sh installs it)"; exit 77; }
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/elsewhere" "$scratch/page"
sed 's|"CardNameA": "QX-400A"|"CardNameA": "../elsewhere/QX"|' "$here/../../app/BoardPage.json" > "$scratch/page/BoardPage.json"
cp "$here/../../app/BoardPhoto.jpg" "$scratch/page/"
grep -q '"\.\./elsewhere/QX"' "$scratch/page/BoardPage.json" || { fail "the page does not hold the card name"; exit 1; }

# A home without a Documents folder: the save dialog starts there.
HOME="$scratch/home" "$program" --page "$scratch/page/BoardPage.json" &
app_pid=$!
wait_for 10 visible "Setup" || { fail "no main window \"Setup\""; exit 1; }
main=$(window_of "Setup")
wait_for 10 visible "Instructions for Settings utility" || fail "the help window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_for 5 active_is "Setup" || fail "the main window did not become active"
xdotool key ctrl+s
if wait_for 10 visible "Save Settings Sheet as PDF"; then
  pass "Ctrl+S opened the save dialog"
  wait_for 5 active_is "Save Settings Sheet as PDF" || fail "the save dialog did not take the keyboard"
  sleep 0.5  # its frame and first paint
  [ -n "${REALDISPLAY_SHOT_DIR:-}" ] && mkdir -p "$REALDISPLAY_SHOT_DIR" &&
    import -window root "$REALDISPLAY_SHOT_DIR/sheet-card-name-${XVFB_SCREEN:-1280x1024x24}.png" 2>/dev/null
  xdotool key Return
  wait_for 5 hidden "Save Settings Sheet as PDF" || fail "the save dialog stayed open"
else
  fail "Ctrl+S opened no save dialog"
fi
if wait_for 10 pdfinfo "$scratch/home/elsewhere QX settings.pdf"; then
  pass "the sheet was saved in the home folder as \"elsewhere QX settings.pdf\""
else
  fail "no sheet in the home folder (there: $(ls -A "$scratch/home" | tr '\n' ' '))"
fi
[ -z "$(ls -A "$scratch/elsewhere")" ] && pass "nothing in the folder the card name names" ||
  fail "the card name chose the folder: $(ls -A "$scratch/elsewhere" | tr '\n' ' ')"

stop_process "$app_pid"; app_pid=""
if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
