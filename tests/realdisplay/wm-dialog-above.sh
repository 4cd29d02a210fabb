#!/usr/bin/env bash
# Message boxes and dialogs come above every window of the program, the
# stay-on-top help window included, and take the keyboard; once they are
# closed the help window stands above the main window again. Help > About is
# the main window's own modal dialog, and Escape closes it. Run through
# run-on-xvfb.sh (any window manager, any size):
#   wm-dialog-above.sh PATH/TO/Settings
# The PDF's name in the save dialog leads into a folder nobody can write
# (/proc), so the failed save opens its message box while the help window
# shows, as at start.
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
scratch=$(mktemp -d)
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
help_title="Instructions for Settings utility"

gone() { ! visible "$1"; }
above_again() {
  timeout 5 xprop -id "$help" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && on_top "$help_title"
}
# A box or dialog titled $1 is on top and has the keyboard.
check_above() {
  wait_for 5 active_is "$1" && pass "\"$1\" has the keyboard" ||
    fail "\"$1\" does not have the keyboard (active: $(timeout 5 xdotool getactivewindow getwindowname 2>/dev/null))"
  wait_for 5 on_top "$1" && pass "\"$1\" is above the program's windows" ||
    fail "\"$1\" is hidden under another window"
}
main_active() {
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_for 5 active_is "Setup" || fail "the main window did not become active"
}

ln -s /proc/card.pdf "$scratch/card.pdf"
HOME="$scratch" "$program" &
app_pid=$!
wait_for 10 visible "Setup" || { fail "no main window \"Setup\""; exit 1; }
main=$(window_of "Setup")
wait_for 10 visible "$help_title" || { fail "the help window did not appear"; exit 1; }
help=$(window_of "$help_title")
wait_for 5 above_again || fail "the help window is not above the main window at start"

# The save dialog, then the message box of the failed save.
main_active
timeout 5 xdotool key ctrl+s
if wait_for 10 visible "Save Settings Sheet as PDF"; then
  check_above "Save Settings Sheet as PDF"
  # The folder goes in front of the name: typed first, it opens the name
  # completer, which takes keys.
  timeout 5 xdotool key ctrl+a
  timeout 10 xdotool type --delay 20 "card.pdf"
  timeout 5 xdotool key Return
  wait_for 5 gone "Save Settings Sheet as PDF" || fail "the save dialog stayed open"
  if wait_for 10 visible "Settings"; then
    check_above "Settings"
    timeout 5 xdotool key Return
    wait_for 5 gone "Settings" && pass "Return closed the message box" || fail "Return left the message box open"
    wait_for 5 above_again && pass "the help window is above the main window again" ||
      fail "after the message box the help window is not above the main window"
  else
    fail "the failed save showed no message box"
  fi
else
  fail "Ctrl+S opened no save dialog"
fi

# The print dialog.
main_active
timeout 5 xdotool key ctrl+p
if wait_for 10 visible "Print Settings Sheet"; then
  check_above "Print Settings Sheet"
  timeout 5 xdotool key Escape
  wait_for 5 gone "Print Settings Sheet" || fail "Escape left the print dialog open"
  wait_for 5 above_again && pass "the help window is above the main window after the print dialog" ||
    fail "after the print dialog the help window is not above the main window"
else
  fail "Ctrl+P opened no print dialog"
fi

# Help > About, from the keyboard: a modal dialog that the window manager
# keeps with the main window (transient for it), above it, with the keyboard.
about_title="About Settings"
owned_by_main() {
  timeout 5 xprop -id "$(window_of "$about_title")" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$main")\$"
}
modal() { timeout 5 xprop -id "$(window_of "$about_title")" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
main_active
timeout 5 xdotool key alt+h
if wait_for 5 program_menu_open; then
  timeout 5 xdotool key a
else
  fail "Alt+H opened no menu"
fi
if wait_for 10 visible "$about_title"; then
  check_above "$about_title"
  wait_for 5 owned_by_main && pass "\"$about_title\" belongs to the main window" ||
    fail "\"$about_title\" is not transient for the main window: $(timeout 5 xprop -id "$(window_of "$about_title")" WM_TRANSIENT_FOR)"
  modal && pass "\"$about_title\" is modal" || fail "\"$about_title\" is not modal"
  timeout 5 xdotool key Escape
  wait_for 5 gone "$about_title" && pass "Escape closed \"$about_title\"" || fail "Escape left \"$about_title\" open"
  wait_for 5 active_is "Setup" && pass "the main window has the keyboard again" ||
    fail "after the About box the main window is not active"
  wait_for 5 above_again && pass "the help window is above the main window after the About box" ||
    fail "after the About box the help window is not above the main window"
else
  fail "Help > About showed no \"$about_title\""
  timeout 5 xdotool key Escape
fi

# The help window still answers: Esc presses Start.
timeout 5 xdotool windowactivate --sync "$help" 2>/dev/null || true
timeout 5 xdotool key Escape
wait_for 5 gone "$help_title" && pass "the help window's Start still works" || fail "the help window no longer answers"

kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""
if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
