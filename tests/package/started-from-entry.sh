#!/usr/bin/env bash
# Run through run-on-xvfb.sh: starts the command line of a desktop entry's
# Exec key (no field codes in ours) and waits for the main window "Setup".
#   started-from-entry.sh "EXEC LINE"
set -u
. "$(dirname "$0")/../realdisplay/checks.sh"
read -r -a command <<<"$1"
"${command[@]}" &
app_pid=$!
trap 'stop_process "$app_pid"' EXIT
if wait_for 20 visible "Setup"; then
  pass "main window \"Setup\" of $(readlink -f "/proc/$app_pid/exe") is on the screen"
else
  fail "no main window \"Setup\""
fi
[ $failures -eq 0 ]
