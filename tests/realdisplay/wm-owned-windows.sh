#!/usr/bin/env bash
# The program's owned windows under a window manager (run through
# run-on-xvfb.sh): the help and support windows are transient for the main
# window; minimising the main window takes the help window, the support
# window and a pinned popup off the screen, and restoring it brings them back
# where they were; the help or support window minimised by itself comes back
# through its Help menu command.
#   wm-owned-windows.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null' EXIT

help_title="Instructions for Settings utility"
support_title="Technical Support"
popup_title="In 2"

# "X Y W H" of a window's outer rectangle, frame included.
outer() {
  local id=$1 x y w h l r t b
  read -r x y w h < <(timeout 5 xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}')
  read -r l r t b < <(timeout 5 xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
framed() { timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
settled() { local a b; a=$(outer "$1"); sleep 0.3; b=$(outer "$1"); [ "$a" = "$b" ]; }
viewable() { timeout 5 xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
unviewable() { ! viewable "$1"; }
transient_of() { timeout 5 xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p'; }
# WM_TRANSIENT_FOR names the main window (the number in any notation).
belongs_to_main() { local t; t=$(transient_of "$1"); [ -n "$t" ] && [ "$((t))" -eq "$((main))" ]; }
active_is_id() { [ "$(timeout 5 xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate_main() {
  timeout 5 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  wait_for 5 active_is_id "$main"
}
# Help menu command by its access key, from the active main window.
help_command() {
  activate_main || { fail "the main window could not be activated for Help > $1"; return 1; }
  timeout 5 xdotool key alt+h; sleep 0.3; timeout 5 xdotool key "$1"
}

read -r screen_w screen_h < <(timeout 5 xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
echo "screen ${screen_w}x$screen_h, scale ${QT_SCALE_FACTOR:-1}, manager ${XVFB_WM:-openbox}"
timeout 5 xdotool mousemove 0 $((screen_h - 1))
"$program" &
app_pid=$!

wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
main=$(window_of "Setup")
wait_for 10 visible "$help_title" || { fail "the help window did not appear"; exit 1; }
help=$(window_of "$help_title")
if wait_for 5 belongs_to_main "$help"; then pass "the help window is transient for the main window"
else fail "the help window's WM_TRANSIENT_FOR is \"$(transient_of "$help")\", not the main window $main"; fi

# Esc starts the walkthrough: "In 2" opens pinned (the help window hides).
timeout 5 xdotool key Escape
wait_for 5 visible "$popup_title" || { fail "Esc in the help window opened no popup"; exit 1; }
popup=$(window_of "$popup_title")
help_command o
wait_for 5 viewable "$help" || { fail "Help > How to use this program showed no window"; exit 1; }
help_command t
wait_for 5 visible "$support_title" || { fail "Help > Technical Support showed no window"; exit 1; }
support=$(window_of "$support_title")
if wait_for 5 belongs_to_main "$support"; then pass "the support window is transient for the main window"
else fail "the support window's WM_TRANSIENT_FOR is \"$(transient_of "$support")\", not the main window $main"; fi

names=("the help window" "the support window" "the pinned popup")
windows=("$help" "$support" "$popup")
places=()
for i in 0 1 2; do
  wait_for 5 framed "${windows[i]}"; wait_for 3 settled "${windows[i]}"
  places[i]=$(outer "${windows[i]}")
done

# Minimising the main window takes the owned windows with it.
timeout 5 xdotool windowminimize "$main"
wait_for 5 unviewable "$main" || fail "the main window could not be minimised"
for i in 0 1 2; do
  if wait_for 5 unviewable "${windows[i]}"; then pass "minimising the main window hid ${names[i]}"
  else fail "${names[i]} stayed on the screen with the main window minimised"; fi
done

# Restoring it brings them back, where they were.
timeout 5 wmctrl -i -a "$main"
wait_for 5 viewable "$main" || fail "the main window did not come back"
for i in 0 1 2; do
  if wait_for 5 viewable "${windows[i]}"; then
    wait_for 3 settled "${windows[i]}"
    now=$(outer "${windows[i]}")
    if [ "$now" = "${places[i]}" ]; then pass "${names[i]} came back with the main window at ${places[i]}"
    else fail "${names[i]} came back at $now, not at ${places[i]}"; fi
  else
    fail "${names[i]} did not come back with the main window"
  fi
done

# Minimised by itself, the help or support window comes back through its
# command. (openbox minimises a transient window's whole family, the main
# window first: there the window comes back with the main window.)
for case in "o:$help:help window:How to use this program" "t:$support:support window:Technical Support"; do
  IFS=: read -r key id name command <<<"$case"
  timeout 5 xdotool windowminimize "$id"
  if ! wait_for 5 unviewable "$id"; then fail "the $name could not be minimised by itself"; continue; fi
  if unviewable "$main"; then
    echo "note: ${XVFB_WM:-openbox} minimised the main window along with the $name"
    timeout 5 wmctrl -i -a "$main"
    if wait_for 5 viewable "$id"; then pass "restoring the main window brought the minimised $name back"
    else fail "the minimised $name did not come back with the main window"; fi
    continue
  fi
  help_command "$key"
  if wait_for 5 viewable "$id"; then pass "Help > $command brought the minimised $name back"
  else fail "Help > $command did not bring the minimised $name back"; fi
done

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
