#!/usr/bin/env bash
# Quitting the designer on a real X server with a window manager (run
# through run-on-xvfb.sh): File > Quit, Ctrl+Q and the close box end the
# process with status 0; with changes the designer asks first, and Cancel, or
# a save whose file dialog is cancelled, keeps it running.
#   designer-quit.sh PATH/TO/settings-designer PATH/TO/photograph.jpg
set -u
designer=$1
photograph=$2
app_pid=""
. "$(dirname "$0")/checks.sh"
trap 'stop_process "$app_pid"' EXIT
# The recovery copies of this run stay in a folder of its own.
export XDG_STATE_HOME=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$XDG_STATE_HOME"' EXIT

running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

# start [ARGS...]: the designer, its main window shown and active.
start() {
  "$designer" "$@" &
  app_pid=$!
  # Titles are patterns for visible and window_of: the modified mark is escaped.
  local title="Settings Designer" pattern="Settings Designer"
  [ $# -gt 0 ] && title="Untitled* - Settings Designer" pattern="Untitled\\* - Settings Designer"
  if ! wait_for 10 visible "$pattern"; then fail "no designer window \"$title\""; return 1; fi
  [ $# -gt 0 ] && { wait_for 10 visible "Form1" || fail "the page's form did not appear"; }
  xdotool windowactivate --sync "$(window_of "$pattern")" 2>/dev/null || true
  wait_for 5 active_is "$title" || fail "the designer window did not become active"
}

# quit_by HOW: File > Quit (menu), Ctrl+Q (key) or the close box (close).
quit_by() {
  case $1 in
    menu) xdotool key alt+f; sleep 0.3; xdotool key q ;;
    key) xdotool key ctrl+q ;;
    close) wmctrl -c "$(xdotool getactivewindow getwindowname 2>/dev/null)" ;;
  esac
}

# expect_end WHAT: the process ends within 10 s with status 0.
expect_end() {
  if wait_for 10 ended; then
    wait "$app_pid"; local status=$?; app_pid=""
    if [ $status -eq 0 ]; then pass "$1 ended the designer with status 0"
    else fail "$1 ended the designer with status $status"; fi
  else
    fail "$1 left the designer running"
    stop_process "$app_pid"; app_pid=""
  fi
}

# Without changes nothing is asked.
for how in menu key close; do
  start || { stop_process "$app_pid"; app_pid=""; continue; }
  quit_by $how
  expect_end "quit ($how) without a page"
done

# With changes (a new page): Cancel keeps the designer, No ends it.
for how in key close; do
  start --photograph "$photograph" || { stop_process "$app_pid"; app_pid=""; continue; }
  quit_by $how
  if wait_for 10 visible "Settings Designer"; then
    pass "quit ($how) with changes asked whether to save them"
    xdotool key Escape
    wait_for 5 hidden "Settings Designer" || fail "Escape did not close the question"
    sleep 1
    if running && visible "Untitled\\* - Settings Designer"; then pass "Cancel kept the designer running"
    else fail "Cancel did not keep the designer running"; fi
    # Yes, then the save dialog cancelled: the designer stays.
    quit_by key
    if wait_for 10 visible "Settings Designer"; then
      xdotool key alt+y
      if wait_for 10 visible "Save Page As"; then
        xdotool key Escape
        wait_for 5 hidden "Save Page As" || fail "Escape did not close the save dialog"
        sleep 1
        if running; then pass "a save cancelled kept the designer running"
        else fail "a save cancelled ended the designer"; fi
      else
        fail "Yes opened no save dialog"
      fi
    fi
    quit_by key
    if wait_for 10 visible "Settings Designer"; then
      xdotool key alt+n
      expect_end "quit ($how) with changes, answered No,"
    else
      fail "the second quit asked nothing"
    fi
  else
    fail "quit ($how) with changes asked nothing"
  fi
  [ -n "$app_pid" ] && { stop_process "$app_pid"; app_pid=""; }
done

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
