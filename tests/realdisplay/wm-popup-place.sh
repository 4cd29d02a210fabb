#!/usr/bin/env bash
# Popups are placed once, when they are built; a popup closed and shown again
# comes back where it was, whether it was hidden for a while (Done, then its
# menu entry) or hid and showed itself within one handler (Next in a menu that
# holds it alone). And frames seen while a popup hides and shows itself do not
# change how the next popup is built: it gets the same place, size and minimum
# size as in a run without that step. One virtual display (run-on-xvfb.sh).
# Client rectangles are xwininfo's, in device pixels.
#   wm-popup-place.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null' EXIT

read -r screen_w screen_h < <(timeout 5 xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
scale=${QT_SCALE_FACTOR:-1}
# "X Y W H" of a window's client area on the screen.
client() {
  timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}
# "W H": the smallest client size the window lets the user give it.
minimum() { timeout 5 xprop -id "$1" WM_NORMAL_HINTS | awk '/minimum size/{print $(NF-2), $NF}'; }
# The window that holds the client: the window manager's frame, new at every map.
frame_of() { timeout 5 xwininfo -children -id "$1" | awk '/Parent window id/{print $4}'; }
framed() { timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
viewable() { timeout 5 xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
settled() { local a b; a=$(client "$1"); sleep 0.3; b=$(client "$1"); [ "$a" = "$b" ]; }
gone() { ! visible "$1"; }
reframed() { [ "$(frame_of "$1")" != "$2" ] && viewable "$1"; }
# The pointer's resting place: the main window's white margin, left of the board.
rest() { echo "mousemove 0 $((screen_h - 1))"; }

# The visible window with this title once it is framed and still.
shown_window() {
  wait_for 5 visible "$1" || return 1
  local id; id=$(window_of "$1")
  wait_for 5 framed "$id"; wait_for 3 settled "$id"
  echo "$id"
}

# A popup's buttons, by their places in the client area (logical pixels
# 58 x 25, 44 above the bottom edge); clicked, the pointer goes back to rest.
click_button() {
  local id=$1 which=$2 x y w h at
  read -r x y w h < <(client "$id")
  # The middle of the button, in device pixels.
  at=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v s="$scale" -v b="$which" 'BEGIN {
    cw = w / s
    bx = b == "previous" ? 6 : b == "next" ? int((cw - 58) / 2) : cw - 64
    printf "%d %d", x + (bx + 29) * s, y + h - 32 * s }')
  timeout 5 xdotool mousemove $at click 1 $(rest)
}

# Chooses a menu entry with the main window active: ALT+KEY, then ENTRY.
menu() {
  timeout 5 xdotool windowactivate --sync "$main" >/dev/null 2>&1
  wait_for 5 active_is "Setup"
  timeout 5 xdotool key "alt+$1"; sleep 0.3; timeout 5 xdotool key "$2"
}

# Starts the program; the help window's Start (Esc) opens "In 2" pinned.
start() {
  timeout 5 xdotool $(rest)
  "$program" &
  app_pid=$!
  wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
  main=$(window_of "Setup")
  wait_for 10 visible "Instructions for Settings utility" || { fail "the help window did not appear"; exit 1; }
  wait_for 5 active_is "Instructions for Settings utility"
  timeout 5 xdotool key Escape
  in2=$(shown_window "In 2") || { fail "the walkthrough opened no \"In 2\""; exit 1; }
}
stop() { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""; }

# Closes a popup with its Done button.
done_with() {
  click_button "$1" done
  wait_for 5 gone "$2" || fail "Done did not close \"$2\""
}

# A popup's client rectangle, "X Y W H", against the one it should have.
same_place() {
  local what=$1 now=$2 expected=$3 where=$4
  if [ "$now" = "$expected" ]; then pass "$what: \"$now\", $where"
  else fail "$what: \"$now\", $where: \"$expected\""; fi
}

# A popup just built: the smallest size it allows is the size it was built with.
check_minimum() {
  local title=$1 id=$2 x y w h
  read -r x y w h < <(client "$id")
  local min; min=$(minimum "$id")
  if [ "$min" = "$w $h" ]; then pass "\"$title\" built $w x $h, no smaller allowed"
  else fail "\"$title\" built $w x $h allows shrinking to $min"; fi
}

# ---- Shown again where it was ----
start
first=$(client "$in2")
for round in 1 2 3; do
  done_with "$in2" "In 2"
  menu s i
  id=$(shown_window "In 2") || { fail "Settings > In 2 did not show the popup again"; break; }
  same_place "\"In 2\" after Done and its menu entry (round $round)" "$(client "$id")" "$first" "as first shown"
done
done_with "$in2" "In 2"

# "Factory Programming" alone in its menu: Next hides it and shows it again.
menu o p
prog=$(shown_window "Factory Programming") || { fail "Options > Factory Programming showed no popup"; exit 1; }
first=$(client "$prog")
for step in next previous; do
  before=$(frame_of "$prog")
  click_button "$prog" $step
  if wait_for 5 reframed "$prog" "$before"; then
    wait_for 3 settled "$prog"
    same_place "\"Factory Programming\" after its $step" "$(client "$prog")" "$first" "as first shown"
  else
    fail "\"Factory Programming\" was not shown again by its $step"
  fi
done

# ---- The popups built after such a step ----
done_with "$prog" "Factory Programming"
menu c c
cal=$(shown_window "Temperature Calibration") || { fail "Calibration > Temperature Calibration showed no popup"; exit 1; }
cal_after=$(client "$cal")
check_minimum "Temperature Calibration" "$cal"
before=$(frame_of "$cal")
click_button "$cal" previous
wait_for 5 reframed "$cal" "$before" || fail "\"Temperature Calibration\" was not shown again by its Previous"
wait_for 3 settled "$cal"
done_with "$cal" "Temperature Calibration"
menu s 3
v3=$(shown_window "3.3 Volt Source") || { fail "Settings > 3.3 Volt Source showed no popup"; exit 1; }
v3_after=$(client "$v3")
check_minimum "3.3 Volt Source" "$v3"
stop

# The same popups built in a run where no popup hid and showed itself.
start
done_with "$in2" "In 2"
menu o p
prog=$(shown_window "Factory Programming") || { fail "Options > Factory Programming showed no popup"; exit 1; }
done_with "$prog" "Factory Programming"
menu c c
cal=$(shown_window "Temperature Calibration") || { fail "Calibration > Temperature Calibration showed no popup"; exit 1; }
same_place "\"Temperature Calibration\" built after a Next" "$cal_after" "$(client "$cal")" "as built without it"
done_with "$cal" "Temperature Calibration"
menu s 3
v3=$(shown_window "3.3 Volt Source") || { fail "Settings > 3.3 Volt Source showed no popup"; exit 1; }
same_place "\"3.3 Volt Source\" built after a Previous" "$v3_after" "$(client "$v3")" "as built without it"
stop

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
