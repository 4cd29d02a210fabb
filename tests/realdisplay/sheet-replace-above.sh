#!/usr/bin/env bash
# The question a standard dialog asks of its own comes above every window of
# the program: the save dialog's "... already exists. Do you want to replace
# it?" is the topmost of the program's windows while the stay-on-top help
# window is open, in the window manager's stacking list, in the X server's
# stacking of the frames and at the question's centre; the question has the
# keyboard. Both times it is asked (No, then the same name again and Yes),
# and afterwards the help window is above the main window again. Twice: with
# the help window open before the dialog, and with the help window opening by
# itself (moments after the start) while the dialog is already open. Run through
# run-on-xvfb.sh (any window manager, any size):
#   sheet-replace-above.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$scratch"' EXIT
help_title="Instructions for Settings utility"
dialog_title="Save Settings Sheet as PDF"

# The program's windows that the window manager lists, bottom first.
program_clients() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
    [ "$(xprop -id "$id" _NET_WM_PID | sed -n 's/.* = //p')" = "$app_pid" ] && printf '%d\n' "$id"
  done
}
# The window manager's frame around client $1: its ancestor just below the root.
frame_of() {
  local id=$1 parent root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while parent=$(xwininfo -tree -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && [ $((parent)) -ne $((root)) ]; do
    id=$parent
  done
  printf '%d\n' "$id"
}
# The frames of the screen as the X server stacks them, bottom first
# (xwininfo lists the topmost first).
server_stacking() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/{print $1}' | tac); do printf '%d\n' "$id"; done
}
# The question: the dialog's title, transient for the dialog.
question_of() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$dialog_title\$"); do
    xprop -id "$id" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$dialog")\$" && { echo "$id"; return 0; }
  done
  return 1
}
asking() { question=$(question_of) && [ -n "$question" ]; }
# What stands above the question (empty when nothing of the program's does).
above_question_listed() {
  program_clients | sed -n "/^$question\$/,\$p" | tail -n +2
}
# The question is the last of the program's windows the manager lists.
question_last_listed() {
  [ "$(program_clients | tail -n1)" = "$question" ]
}
# The question's frame is above the help window's frame on the server.
question_frame_above_help() {
  local order qf hf
  qf=$(frame_of "$question") hf=$(frame_of "$help")
  order=$(server_stacking | grep -nxE "$qf|$hf" | cut -d: -f2 | tr '\n' ' ')
  [ "$order" = "$hf $qf " ]
}
# The window at the question's centre is the question (or its frame).
question_at_centre() {
  local x y w h under
  eval "$(xwininfo -id "$question" | awk '/Absolute upper-left X/{print "x=" $NF} /Absolute upper-left Y/{print "y=" $NF} /Width:/{print "w=" $NF} /Height:/{print "h=" $NF}')"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [ "$under" = "$question" ] || xwininfo -children -id "$under" 2>/dev/null | grep -q "^ *$(printf '0x%x' "$question") "
}
names_of() {
  local id
  for id in "$@"; do printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"; done
}
shot() {
  [ -n "${REALDISPLAY_SHOT_DIR:-}" ] || return 0
  mkdir -p "$REALDISPLAY_SHOT_DIR"
  import -window root "$REALDISPLAY_SHOT_DIR/sheet-replace-$1-${XVFB_WM:-openbox}-${XVFB_SCREEN:-1280x1024x24}.png" 2>/dev/null
}
# The question asked for the $1 time is above everything of the program's.
check_question() {
  wait_for 5 active_is "$dialog_title" || fail "the $1 question does not have the keyboard"
  wait_for 5 question_last_listed && pass "the $1 question is the topmost of the program's windows" ||
    fail "the $1 question is listed under $(names_of $(above_question_listed)) (stacking: $(names_of $(program_clients)))"
  wait_for 5 question_frame_above_help && pass "the $1 question's frame is above the help window's" ||
    fail "the $1 question's frame is under the help window's (frames $(frame_of "$question") $(frame_of "$help"), server: $(server_stacking | tr '\n' ' '))"
  wait_for 5 question_at_centre && pass "nothing covers the $1 question's centre" ||
    fail "another window covers the $1 question's centre"
}
help_above() {
  xprop -id "$help" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && dialog_gone &&
    [ "$(program_clients | tail -n1)" = "$help" ]
}
dialog_gone() { ! xdotool search --onlyvisible --name "^$dialog_title\$" >/dev/null 2>&1; }
dialog_last_listed() { [ "$(program_clients | tail -n1)" = "$dialog" ]; }

# The ids of the shown main window, dialog and help window. (A search can
# come back empty while another window goes away: the wait tries again.)
dialog_found() { dialog=$(window_of "$dialog_title") && [ -n "$dialog" ]; }
main_found() { main=$(window_of "Setup") && [ -n "$main" ]; }
help_found() { help=$(window_of "$help_title") && [ -n "$help" ]; }
# The program started in a home of its own, where an older sheet lies under
# the name the test types, its main window shown. (The help window may come
# before the main window ever has the keyboard: it takes it when it opens.)
start_program() {
  printf 'an older sheet' >"$scratch/card.pdf"
  HOME="$scratch" "$program" &
  app_pid=$!
  wait_for 10 main_found
}
open_dialog() {
  xdotool key ctrl+s
  wait_for 10 dialog_found
}
# The name typed, the question asked and checked, No, asked again, Yes.
replace_twice() {
  wait_for 5 active_is "$dialog_title" || fail "the save dialog does not have the keyboard"
  xdotool key ctrl+a
  # A name without ".pdf" where NAME.pdf is already: the dialog asks first.
  xdotool type --delay 20 "card"
  xdotool key Return
  question=""
  if wait_for 5 asking; then
    check_question "first$1"
    shot "first$2"
    xdotool key Escape  # No
    wait_for 5 eval '! question_of' || fail "the question stayed after No"
    xdotool key Return
    if wait_for 5 asking; then
      check_question "second$1"
      xdotool key alt+y
    else
      fail "the question did not come again"
    fi
  else
    fail "a name over card.pdf brought no question"
  fi
  wait_for 10 dialog_gone || fail "the save dialog stayed open"
  wait_for 5 help_above && pass "the help window is above the main window again$1" ||
    fail "after the save the help window is not above the main window$1"
  stop_process "$app_pid"; app_pid=""
}

# The help window open before the dialog.
if start_program; then
  wait_for 10 help_found || fail "the help window did not appear"
  wait_for 5 help_above || fail "the help window is not above the main window at start"
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_for 5 active_is "Setup" || fail "the main window did not become active"
  if open_dialog; then replace_twice "" ""; else fail "Ctrl+S opened no save dialog"; fi
else
  fail "no main window \"Setup\""
fi
stop_process "$app_pid"; app_pid=""

# The help window opening by itself while the dialog is already open: Ctrl+S
# as soon as the main window has the keyboard. Which comes first is up to the
# program's start; a start where the help window came first (and took the
# keyboard) is tried again, at most three starts.
late=""
for try in 1 2 3; do
  if start_program && wait_for 10 active_is "Setup" && ! visible "$help_title"; then
    if open_dialog; then
      late=yes
      break
    fi
  fi
  echo "(start $try: the help window came before the dialog; started again)"
  stop_process "$app_pid"; app_pid=""
done
if [ -n "$late" ]; then
  wait_for 10 help_found || fail "the help window did not appear during the dialog"
  wait_for 5 dialog_last_listed && pass "the save dialog is above the help window that opened after it" ||
    fail "the save dialog $dialog is not the topmost of the program's windows (stacking: $(names_of $(program_clients)); all: $(xprop -root _NET_CLIENT_LIST_STACKING); active: $(xdotool getactivewindow))"
  replace_twice " (help window opened during the dialog)" "-late"
else
  echo "note: the help window came before the dialog at every start: not checked with the help window opening later"
fi

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
