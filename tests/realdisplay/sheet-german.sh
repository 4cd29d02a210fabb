#!/usr/bin/env bash
# The settings sheet's dialogs in German on a real X server with a window
# manager (run through run-on-xvfb.sh): under a German locale Ctrl+P opens the
# print dialog titled "Einstellungsblatt drucken" over the program's windows
# and Escape closes it; Ctrl+S opens the save dialog titled
# "Einstellungsblatt als PDF speichern". No English title shows.
#   sheet-german.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$scratch"' EXIT

main_active() {
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_for 5 active_is "$title" || fail "the main window did not become active"
}

# Opens a dialog with Keys and checks it comes up under its German title, on
# top and with the keyboard, and that Escape closes it.
dialog_in_german() {
  local keys=$1 german=$2 english=$3
  main_active
  timeout 5 xdotool key "$keys"
  if wait_for 10 visible "$german"; then
    pass "$keys opened \"$german\""
    wait_for 5 active_is "$german" || fail "\"$german\" did not take the keyboard"
    on_top "$german" && pass "\"$german\" is on top" || fail "\"$german\" is hidden under another window"
    visible "$english" && fail "a window titled \"$english\" shows too"
    timeout 5 xdotool key Escape
    wait_for 5 hidden "$german" && pass "Escape closed \"$german\"" || fail "Escape left \"$german\" open"
  else
    fail "$keys opened no window titled \"$german\""
    visible "$english" && fail "it is titled \"$english\""
    timeout 5 xdotool key Escape
  fi
}

HOME="$scratch" LC_ALL= LC_MESSAGES= LANGUAGE= LANG=de_DE.UTF-8 "$program" &
app_pid=$!
title="Einrichtung"
wait_for 10 visible "$title" || { fail "no main window \"$title\""; exit 1; }
main=$(window_of "$title")
wait_for 10 visible "Anleitung zum Einstellprogramm" || fail "the help window did not appear in German"

dialog_in_german ctrl+p "Einstellungsblatt drucken" "Print Settings Sheet"
dialog_in_german ctrl+s "Einstellungsblatt als PDF speichern" "Save Settings Sheet as PDF"

stop_process "$app_pid"; app_pid=""
if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
