#!/usr/bin/env bash
# The program on a high-DPI screen (run through run-on-xvfb.sh with
# XVFB_SCREEN=2560x2048x24): with QT_SCALE_FACTOR=2 every size is in logical
# pixels, so the screen of 1280 x 1024 logical pixels gives the same layout
# as at 1x, twice as large in device pixels.
#   hidpi.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
work=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"
client_size() {
  local w; w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$w" ] && xwininfo -id "$w" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w "x" h}'
}
# The client size matches the pattern, e.g. 976x442 or 2560x*.
size_is() { [[ $(client_size "$1") == $2 ]]; }
# Saves the window titled $1 (device pixels, its own top-left at 0, 0) as $2.
shoot() {
  local w; w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$w" ] && import -silent -window "$w" "$2" 2>/dev/null
}
# The pixels of crop GEOMETRY of FILE that differ from their 2 x 2 block made
# uniform. With even offsets every block is one logical pixel: 0 where the
# screen shows logical pixels enlarged, many where letters use the device pixels.
undoubled_pixels() {
  convert "$1" -crop "$2" +repage "$work/crop.png" 2>/dev/null &&
    convert "$work/crop.png" -sample 50% -sample 200% "$work/blocks.png" 2>/dev/null &&
    compare -metric AE "$work/crop.png" "$work/blocks.png" null: 2>&1 | awk '{ printf "%d", $1 }'
}
# More than Min undoubled pixels in the crop of a fresh picture of the window.
sharp() {  # TITLE GEOMETRY MIN
  shoot "$1" "$work/window.png" && [ "$(undoubled_pixels "$work/window.png" "$2")" -gt "$3" ]
}

QT_SCALE_FACTOR=2 "$program" &
app_pid=$!

wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
# Maximised over the whole 2560-pixel width.
if wait_for 5 size_is Setup 2560x*; then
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
# Painted text at device resolution: the header line (bold, centred, in the
# logical rows 20 to 50 below the menu bar) has letters drawn with the
# device pixels, while the photograph above the help window stays its
# logical pixels enlarged.
if wait_for 5 sharp Setup 1200x60+680+40 200; then
  pass "header line drawn at device resolution: $(undoubled_pixels "$work/window.png" 1200x60+680+40) undoubled pixels"
else
  fail "header line pixel-doubled: $(undoubled_pixels "$work/window.png" 1200x60+680+40) undoubled pixels"
fi
photo=$(shoot Setup "$work/window.png" && undoubled_pixels "$work/window.png" 1160x240+700+520)
if [ "$photo" = 0 ]; then
  pass "photograph shown in logical pixels, each a uniform 2 x 2 block"
else
  fail "photograph: ${photo:-no picture} pixels break the 2 x 2 blocks"
fi
# The walkthrough's popup: "In 2" is 260 x 174 logical pixels.
xdotool key Return
if wait_for 5 visible "In 2" && wait_for 5 size_is "In 2" "520x348"; then
  pass "\"In 2\" popup 520 x 348 device pixels (260 x 174 logical)"
else
  fail "\"In 2\" popup: $(client_size "In 2"), expected 520x348"
fi
# Its jumper label "IN2" (49 x 17 at 192, 40) is painted text too; the
# jumper drawing above it (18 x 34 at 208, 8) is logical-pixel artwork.
if wait_for 5 sharp "In 2" 98x34+384+80 20; then
  pass "jumper label drawn at device resolution"
else
  fail "jumper label pixel-doubled: $(undoubled_pixels "$work/window.png" 98x34+384+80) undoubled pixels"
fi
jumper=$(shoot "In 2" "$work/window.png" && undoubled_pixels "$work/window.png" 36x64+416+16)
if [ "$jumper" = 0 ]; then
  pass "jumper drawing in logical pixels"
else
  fail "jumper drawing: ${jumper:-no picture} pixels break the 2 x 2 blocks"
fi
shot_dir=${REALDISPLAY_SHOT_DIR:-}
[ -n "$shot_dir" ] && mkdir -p "$shot_dir" && import -silent -window root "$shot_dir/hidpi-scale2.png" 2>/dev/null

[ $failures -eq 0 ] || exit 1
echo "all checks passed"
