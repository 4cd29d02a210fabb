#!/usr/bin/env bash
# The built program as a user meets it, on a real X server with a window
# manager (run through run-on-xvfb.sh): the maximised main window, the help
# window that appears by itself, Enter starting the walkthrough, Next through
# the "&Settings" popups, Done, and File > Exit ending the program.
#   smoke.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
trap 'stop_process "$app_pid"' EXIT

# "X Y W H" of a window's client area on the screen (xwininfo reports the
# absolute position right under a reparenting window manager).
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}
maximised() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
# A drop-down menu of the program is on the screen (a window of its own).
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --class '^Settings$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
wide_as_screen() {
  local g; g=$(client_geometry "$1"); set -- $g
  [ "$3" -eq 1280 ] && [ "$4" -ge 950 ] && [ "$4" -le 1024 ]
}
# Clicks a popup button: Previous (6, CH - 44), Next ((CW - 58) div 2, CH - 44),
# Done (CW - 64, CH - 44), each 58 x 25, at its centre.
click_popup_button() {
  local w; w=$(window_of "$1")
  local g; g=$(client_geometry "$w"); set -- $g "$2"
  local left
  case $5 in
    Previous) left=6 ;;
    Next) left=$((($3 - 58) / 2)) ;;
    Done) left=$(($3 - 64)) ;;
  esac
  xdotool mousemove $(($1 + left + 29)) $(($2 + $4 - 44 + 12)) click 1
}

"$program" &
app_pid=$!

# 1. The main window "Setup", maximised by the window manager.
if wait_for 10 visible "Setup"; then
  main=$(window_of "Setup")
  if wait_for 5 maximised "$main" && wait_for 5 wide_as_screen "$main"; then
    pass "main window \"Setup\" is maximised: $(client_geometry "$main")"
  else
    fail "main window is not maximised: $(client_geometry "$main")"; xprop -id "$main" _NET_WM_STATE
  fi
else
  fail "no main window \"Setup\""; exit 1
fi

# The window carries the program's icon and the class its desktop entry names.
# (_NET_WM_ICON read as plain numbers: width, height, then ARGB pixels; the
# card's green 0xff1f6b3a is 4280249146.)
icon=$(xprop -id "$main" -f _NET_WM_ICON 32c _NET_WM_ICON)
if [[ "$icon" == *"= 256, 256, "* && "$icon" == *"4280249146"* ]]; then pass "window icon set (256 x 256, the card)"
else fail "no 256 px window icon: ${icon:0:80}"; fi
xprop -id "$main" WM_CLASS | grep -q '"Settings"' || fail "window class is not Settings"

# 2. The help window appears by itself shortly after and takes the keyboard.
if wait_for 5 visible "Instructions for Settings utility"; then
  pass "help window appeared by itself"
else
  fail "the help window did not appear"; exit 1
fi
wait_for 5 active_is "Instructions for Settings utility" || fail "the help window is not the active window"

# 3. Enter presses its Start button: help hidden, "In 2" open.
xdotool key Return
if wait_for 5 visible "In 2" && wait_for 5 hidden "Instructions for Settings utility"; then
  pass "Enter hid the help window and opened \"In 2\""
else
  fail "Enter in the help window did not open \"In 2\""
fi

# 4. The walkthrough's popup is pinned: a click on the white main window far
# from every circle (the main window becomes active, so the program has handled
# the pointer's way there) leaves it open.
xdotool mousemove 40 1000 click 1
wait_for 5 active_is "Setup" || fail "a click on the main window did not activate it"
if visible "In 2"; then pass "\"In 2\" stays open with the pointer elsewhere"; else fail "\"In 2\" closed"; fi

# 5. Next walks the "&Settings" popups and wraps around; Previous goes back.
step() {
  local from=$1 button=$2 to=$3
  click_popup_button "$from" "$button"
  if wait_for 5 visible "$to" && wait_for 5 hidden "$from"; then
    pass "$button in \"$from\" opened \"$to\""
  else
    fail "$button in \"$from\" did not open \"$to\""
  fi
}
step "In 2" Next "3.3 Volt Source"
step "3.3 Volt Source" Next "Position In Stack"
step "Position In Stack" Next "In 2"
step "In 2" Previous "Position In Stack"
step "Position In Stack" Next "In 2"

# 6. Done closes it.
click_popup_button "In 2" Done
if wait_for 5 hidden "In 2"; then pass "Done closed \"In 2\""; else fail "Done did not close \"In 2\""; fi

# 7. File > Exit by keyboard ends the program with status 0.
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_for 5 active_is "Setup"
xdotool key alt+f
wait_for 5 menu_open || fail "Alt+F opened no menu"
xdotool key e
if wait_for 5 exited "$app_pid"; then
  wait "$app_pid"; status=$?; app_pid=""
  if [ $status -eq 0 ]; then pass "File > Exit ended the program"; else fail "the program ended with status $status"; fi
else
  fail "File > Exit did not end the program"
fi

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
