#!/usr/bin/env bash
# A crash loses nothing: the designer killed (SIGKILL) after two edits of a
# page, started again on it, offers the unsaved changes and brings back the
# last one; a copy declined is gone, and none is ever kept beside the page.
# Runs on a real X server with a window manager (through run-on-xvfb.sh).
#   designer-recovery.sh PATH/TO/settings-designer PATH/TO/BoardPage.json PATH/TO/BoardPhoto.jpg
set -u
designer=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$work"' EXIT
export XDG_STATE_HOME=$work/state
mkdir -p "$work/pages"
cp "$2" "$work/pages/BoardPage.json"
cp "$3" "$work/pages/BoardPhoto.jpg"
page=$work/pages/BoardPage.json
folder=$XDG_STATE_HOME/qx400-settings-designer

# BoardImage1's Left in a page file (empty when the file cannot be read).
board_left() {
  python3 -c 'import json,sys
def find(n):
    if n.get("name") == "BoardImage1": return n["properties"].get("Left", 0)
    for c in n.get("children", []):
        r = find(c)
        if r is not None: return r
print(find(json.load(open(sys.argv[1]))))' "$1" 2>/dev/null
}
# A recovery copy in the state folder holds BoardImage1 at Left $1.
copy_holds() { local f; for f in "$folder"/*.json; do [ "$(board_left "$f")" = "$1" ] && return 0; done; return 1; }
saved_left_is() { [ "$(board_left "$page")" = "$1" ]; }
no_copy() { ! ls "$folder"/*.json >/dev/null 2>&1; }
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
start() {
  "$designer" "$page" &
  app_pid=$!
  wait_for 10 visible "Setup" || fail "the page's form did not appear"
}
question_shown() { visible "Settings Designer"; }

# Two edits: the board image (118, 122 to 718, 681 in the form) chosen and
# moved right twice with the arrow key.
start
origin=$(client_origin "$(window_of "Setup")"); set -- $origin
xdotool mousemove $(($1 + 140)) $(($2 + 392)) click 1
sleep 0.5
xdotool key Right
sleep 0.3
xdotool key Right
if wait_for 8 copy_holds 120; then pass "the recovery copy holds the last edit within its bound"
else fail "no recovery copy with the last edit (BoardImage1 at Left 120)"; fi
kill -KILL "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
[ "$(board_left "$page")" = 118 ] || fail "the page file itself changed"
extra=$(ls -A "$work/pages" | grep -v -x -e BoardPage.json -e BoardPhoto.jpg)
[ -z "$extra" ] && pass "nothing was written beside the page" || fail "written beside the page: $extra"

# Started again: the offer; Yes brings the last edit back, Ctrl+S saves it.
start
if wait_for 10 question_shown; then
  pass "the restart offered the unsaved changes"
  xdotool key alt+y
  wait_for 5 hidden "Settings Designer" || fail "Yes did not close the question"
  xdotool windowactivate --sync "$(window_of "Setup")" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+s
  if wait_for 10 saved_left_is 120; then pass "restored and saved: the last edit is back"
  else fail "after the restore the saved page has BoardImage1 at Left $(board_left "$page"), not 120"; fi
  wait_for 5 no_copy && pass "the save removed the recovery copy" || fail "the save left the recovery copy"
else
  fail "the restart offered nothing"
fi
stop_process "$app_pid"; app_pid=""

# An edit, a crash, and the offer declined: the copy goes, the page stays.
start
origin=$(client_origin "$(window_of "Setup")"); set -- $origin
xdotool mousemove $(($1 + 140)) $(($2 + 392)) click 1
sleep 0.5
xdotool key Left
wait_for 8 copy_holds 119 || fail "no recovery copy of the third edit"
kill -KILL "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
start
if wait_for 10 question_shown; then
  xdotool key alt+n
  wait_for 5 hidden "Settings Designer" || fail "No did not close the question"
  wait_for 5 no_copy && pass "declined, the recovery copy is gone" || fail "declined, the recovery copy stayed"
  [ "$(board_left "$page")" = 120 ] || fail "declining changed the page file"
else
  fail "the second restart offered nothing"
fi
stop_process "$app_pid"; app_pid=""

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
