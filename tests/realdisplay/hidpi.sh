#!/usr/bin/env bash
# The program on a high-DPI screen (run through run-on-xvfb.sh with
# XVFB_SCREEN=2560x2048x24): with QT_SCALE_FACTOR=2 every size is in logical
# pixels, so the screen of 1280 x 1024 logical pixels gives the same layout
# as at 1x, twice as large in device pixels.
#   hidpi.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null' EXIT
. "$(dirname "$0")/checks.sh"
client_size() {
  local w; w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$w" ] && xwininfo -id "$w" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w "x" h}'
}
size_is() { [ "$(client_size "$1")" = "$2" ]; }

QT_SCALE_FACTOR=2 "$program" &
app_pid=$!

wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
# Maximised over the whole 2560-pixel width.
if wait_for 5 sh -c "xwininfo -id \$(xdotool search --onlyvisible --name '^Setup\$' | head -n1) | grep -q 'Width: 2560'"; then
  pass "main window spans the 2560-pixel screen: $(client_size Setup)"
else
  fail "main window: $(client_size Setup)"
fi
# The help window: 305 x 138 grown by min(1280 / 800, 1024 / 450) = 1.6 to
# 488 x 221 logical pixels, that is 976 x 442 device pixels.
if wait_for 5 visible "Instructions for Settings utility" &&
   wait_for 5 size_is "Instructions for Settings utility" "976x442"; then
  pass "help window 976 x 442 device pixels (488 x 221 logical)"
else
  fail "help window: $(client_size "Instructions for Settings utility"), expected 976x442"
fi
# The walkthrough's popup: "In 2" is 260 x 174 logical pixels.
xdotool key Return
if wait_for 5 visible "In 2" && wait_for 5 size_is "In 2" "520x348"; then
  pass "\"In 2\" popup 520 x 348 device pixels (260 x 174 logical)"
else
  fail "\"In 2\" popup: $(client_size "In 2"), expected 520x348"
fi
shot_dir=${REALDISPLAY_SHOT_DIR:-}
[ -n "$shot_dir" ] && mkdir -p "$shot_dir" && import -silent -window root "$shot_dir/hidpi-scale2.png" 2>/dev/null

[ $failures -eq 0 ] || exit 1
echo "all checks passed"
