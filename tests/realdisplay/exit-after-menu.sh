#!/usr/bin/env bash
# Ending the program after a text box's context menu was open, on a real X
# server with a window manager (run through run-on-xvfb.sh): right-click in
# the help text, Escape, File > Exit; then, in a second run, right-click in
# the support text, Escape, Alt+F4 on the main window. Both runs end with
# status 0.
#   exit-after-menu.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
trap 'stop_process "$app_pid"' EXIT

client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
# A window of the program of the given _NET_WM_WINDOW_TYPE is on the screen.
window_type_shown() {
  local w
  for w in $(xdotool search --onlyvisible --class '^Settings$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1" && return 0
  done
  return 1
}
# A popup of the program (a window the manager does not frame) is on the
# screen; the context menu is the only one here. Status 1 is a plain no
# (a window gone meanwhile counts as not open), 2 a client out of time.
context_menu_open() {
  local w ids info
  ids=$(xdotool search --onlyvisible --class '^Settings$' 2>/dev/null)
  [ $? -le 1 ] || return 2
  for w in $ids; do
    info=$(xwininfo -id "$w" 2>/dev/null)
    [ $? -le 1 ] || return 2
    [[ $info == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}
context_menu_closed() { context_menu_open; [ $? -eq 1 ]; }
menu_open() { window_type_shown DROPDOWN_MENU; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# run TEXT_WINDOW X Y ENDING: right-click at client point X, Y of the window
# titled TEXT_WINDOW, Escape, then end the program by ENDING (exit or alt-f4).
run() {
  local title=$1 x=$2 y=$3 ending=$4
  "$program" &
  app_pid=$!
  if ! wait_for 10 visible "Setup"; then fail "no main window \"Setup\""; kill "$app_pid"; app_pid=""; return; fi
  local main; main=$(window_of "Setup")
  wait_for 10 visible "Instructions for Settings utility" || fail "the help window did not appear"
  if [ "$title" = "Technical Support" ]; then
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    wait_for 5 active_is "Setup"
    xdotool key alt+h
    wait_for 5 menu_open || fail "Alt+H opened no menu"
    xdotool key t
    wait_for 5 visible "Technical Support" || fail "Help > Technical Support showed no window"
  fi
  context_menu_closed || fail "a popup was open before the right-click"
  local text; text=$(window_of "$title")
  local origin; origin=$(client_origin "$text"); set -- $origin
  xdotool mousemove $(($1 + x)) $(($2 + y)) click 3
  if wait_for 5 context_menu_open; then pass "right-click in \"$title\" opened the context menu"
  else fail "right-click in \"$title\" opened no context menu"; fi
  xdotool key Escape
  wait_for 5 context_menu_closed || fail "Escape did not close the context menu"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_for 5 active_is "Setup" || fail "the main window did not become active"
  if [ "$ending" = exit ]; then
    xdotool key alt+f
    wait_for 5 menu_open || fail "Alt+F opened no menu"
    xdotool key e
  else
    xdotool key alt+F4
  fi
  if wait_for 10 ended; then
    wait "$app_pid"; local status=$?; app_pid=""
    if [ $status -eq 0 ]; then pass "$ending after the context menu of \"$title\" ended the program with status 0"
    else fail "$ending after the context menu of \"$title\" ended the program with status $status"; fi
  else
    fail "$ending after the context menu of \"$title\" did not end the program"
    kill -KILL "$app_pid" 2>/dev/null; app_pid=""
  fi
}

# The help text sits at 0, 24 (305 x 73) in its window, the support text at 8, 8 (305 x 89).
run "Instructions for Settings utility" 150 60 exit
run "Technical Support" 150 50 alt-f4

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
