#!/usr/bin/env bash
# The window behaviours the program relies on from a window manager, on one
# virtual display (run through run-on-xvfb.sh; desktop.sh loops over sizes).
# Outer rectangles are the client area (xwininfo) grown by the frame extents
# that the window manager publishes (_NET_FRAME_EXTENTS).
#   desktop-checks.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
trap 'stop_process "$app_pid"' EXIT

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
# "X Y W H" of a window's outer rectangle, frame included.
outer() {
  local id=$1 x y w h l r t b
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
on_screen() {
  local x y w h; read -r x y w h < <(outer "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ]
}
# Waits for a window to settle where it is (its outer rectangle unchanged for 300 ms).
settled() {
  local a b; a=$(outer "$1"); sleep 0.3; b=$(outer "$1"); [ "$a" = "$b" ]
}
check_on_screen() {
  local title=$1 id; id=$(window_of "$title")
  wait_for 5 framed "$id"; wait_for 3 settled "$id"
  if on_screen "$id"; then pass "\"$title\" wholly on the ${screen_w}x$screen_h screen: $(outer "$id")"
  else fail "\"$title\" is not wholly on the ${screen_w}x$screen_h screen: $(outer "$id")"; fi
}
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# (An answer is needed: a client that ran out of time proves nothing.)
unviewable() {
  local info; info=$(xwininfo -id "$1") || return 2
  [[ $info != *"Map State: IsViewable"* ]]
}
unmaximised() {
  local state; state=$(xprop -id "$1" _NET_WM_STATE) || return 2
  [[ $state != *MAXIMIZED* ]]
}

# The pointer rests on the main window's white margin, left of the board.
xdotool mousemove 0 $((screen_h - 1))
"$program" &
app_pid=$!

wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
main=$(window_of "Setup")

# The help window appears by itself, active (Enter or Esc presses Start), and
# centred on the main window by both outer sizes.
if wait_for 10 visible "Instructions for Settings utility"; then
  help=$(window_of "Instructions for Settings utility")
  wait_for 5 active_is "Instructions for Settings utility" && pass "the help window is active" ||
    fail "the help window is not active (active: $(xdotool getactivewindow getwindowname 2>/dev/null))"
  wait_for 5 framed "$help"; wait_for 3 settled "$help"
  read -r mx my mw mh < <(outer "$main")
  read -r hx hy hw hh < <(outer "$help")
  dx=$((hx - (mx + (mw - hw) / 2))) dy=$((hy - (my + (mh - hh) / 2)))
  # Forms count in whole logical pixels: at scale 2 a frame of an odd number
  # of device pixels (metacity's title bar is 37) is half a logical pixel, so
  # the centre may be off by one logical pixel, two device pixels.
  centre_give=$(( ${QT_SCALE_FACTOR:-1} > 1 ? 2 : 1 ))
  if [ "${dx#-}" -le $centre_give ] && [ "${dy#-}" -le $centre_give ]; then pass "help window centred on the main window ($dx, $dy)"
  else fail "help window off the main window's centre by $dx, $dy (main $mx $my $mw $mh, help $hx $hy $hw $hh)"; fi
else
  fail "the help window did not appear"; exit 1
fi

# Esc presses Start: the walkthrough's popup opens, wholly on the screen.
xdotool key Escape
if wait_for 5 visible "In 2"; then pass "Esc in the help window opened \"In 2\""; check_on_screen "In 2"
else fail "Esc in the help window did not start the walkthrough"; exit 1; fi
popup=$(window_of "In 2")

# Popups are owned tool windows: the window hints offer no minimise or
# maximise (openbox shows the buttons anyway), transient for the main window,
# no taskbar entry, above the others.
hints=($(xprop -id "$popup" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g'))
# Flags bit 0: functions given; functions: 1 all, 8 minimise, 16 maximise.
if (( ${#hints[@]} == 5 && (hints[0] & 1) && !(hints[1] & (1 | 8 | 16)) )); then
  pass "the popup's hints offer no minimise or maximise (${hints[*]})"
else
  fail "the popup's hints allow minimise or maximise: ${hints[*]}"
fi
transient=$(xprop -id "$popup" WM_TRANSIENT_FOR | sed 's/.*# //')
[ "$((transient))" -eq "$((main))" ] && pass "the popup belongs to the main window" ||
  fail "the popup is not transient for the main window: $transient"
state=$(xprop -id "$popup" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] && pass "the popup has no taskbar entry" ||
  fail "the popup would have a taskbar entry: $state"
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "the popup does not stay on top: $state"

# Minimising the main window hides its popups; restoring it brings them back.
xdotool windowminimize "$main"
if wait_for 5 unviewable "$popup"; then pass "minimising the main window hid the popup"
else fail "the popup stayed on the screen with the main window minimised"; fi
wmctrl -i -a "$main"
if wait_for 5 viewable "$main" && wait_for 5 viewable "$popup"; then pass "restoring the main window brought the popup back"
else fail "the popup did not come back with the main window"; fi

# Help > Technical Support: the support window is active, and Esc (its Close
# button is the Cancel button) hides it.
# (Restoring activated the main window; input sent before the window manager
# has finished restoring can be lost, so the test waits for that.)
wait_for 5 active_is "Setup" || fail "restoring the main window did not activate it"
xdotool key alt+h; sleep 0.3; xdotool key t
if wait_for 5 visible "Technical Support"; then
  wait_for 5 active_is "Technical Support" && pass "the support window is active" ||
    fail "the support window is not active (active: $(xdotool getactivewindow getwindowname 2>/dev/null))"
  xdotool key Escape
  wait_for 5 hidden "Technical Support" &&
    pass "Esc hid the support window" || fail "Esc did not hide the support window"
else
  fail "Help > Technical Support showed no window"
fi

# The "Position In Stack" popup from its menu entry: pinned, wholly on the
# screen, also where the window shows only part of the board. The entry's key
# goes to the menu once it shows.
wait_for 5 active_is "Setup" || { xdotool mousemove 0 $((screen_h - 1)) click 1; wait_for 5 active_is "Setup"; }
xdotool key alt+s; wait_for 5 program_menu_open || fail "Alt+S opened no menu"; xdotool key p
if wait_for 5 visible "Position In Stack"; then check_on_screen "Position In Stack"
else fail "the \"Position In Stack\" entry opened no popup"; fi

# Un-maximised, the main window fills the work area: title bar and menu on the screen.
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
if wait_for 5 unmaximised "$main"; then
  wait_for 3 settled "$main"
  read -r x y w h < <(outer "$main")
  # At a scale of 2 a 1-pixel frame side is half a logical pixel: one device
  # pixel of give on each side.
  give=$(( ${QT_SCALE_FACTOR:-1} > 1 ? 1 : 0 ))
  if [ "$x" -ge $((-give)) ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $((screen_w + give)) ] &&
     [ $((y + h)) -le "$screen_h" ] && [ "$w" -ge $((screen_w - 2)) ] && [ "$h" -ge $((screen_h - 2)) ]; then
    pass "the restored main window fills the screen: $x $y $w $h"
  else
    fail "the restored main window does not fill the ${screen_w}x$screen_h screen: $x $y $w $h"
  fi
else
  fail "the main window could not be un-maximised"
fi

# File > Exit ends the program.
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_for 5 active_is "Setup"
xdotool key alt+f; sleep 0.3; xdotool key e
if wait_for 5 exited "$app_pid"; then
  wait "$app_pid"; app_pid=""
else
  fail "File > Exit did not end the program"
fi

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
