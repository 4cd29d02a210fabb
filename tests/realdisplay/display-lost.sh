#!/usr/bin/env bash
# The program and a display that fails it: the X server killed under the
# running program, a DISPLAY that names no server, and no display at all.
# Each ends the program by itself with a failure status (not a crash), and
# one line on standard error that says why.
#   display-lost.sh PATH/TO/Settings
# Starts its own Xvfb (the test kills it). Exit code 77 when tools are missing.
set -u
program=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./build.sh installs it)"
    exit 77
  fi
done
. "$(dirname "$0")/checks.sh"

workdir=$(mktemp -d)
xvfb_pid="" app_pid=""
display_number=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # A killed server leaves its lock and socket behind.
  [ -n "$display_number" ] && rm -f "/tmp/.X$display_number-lock" "/tmp/.X11-unix/X$display_number"
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Qt picks its platform from the environment: the X display and nothing else.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$workdir"
# Sanitizer builds: system libraries of the X11 platform keep some memory to exit.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# check_end WHAT STATUS STDERR-FILE EXPECTED-TEXT
check_end() {
  local what=$1 status=$2 errors=$3 expected=$4
  if [ "$status" -eq 0 ]; then fail "$what: status 0, not a failure"
  elif [ "$status" -ge 124 ]; then fail "$what: status $status (a crash, a signal or a hang)"
  else pass "$what: status $status"; fi
  local lines; lines=$(wc -l <"$errors")
  if [ "$lines" -eq 1 ] && grep -q "^Settings: .*$expected" "$errors"; then pass "$what: one line: $(cat "$errors")"
  else fail "$what: expected one line saying \"$expected\", got $lines:"; head -n 20 "$errors"; fi
}

# 1. The X server goes away while the program runs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for 10 test -s "$workdir/display"; then echo "FAIL: Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; fi
display_number=$(head -n1 "$workdir/display")
export DISPLAY=":$display_number"
"$program" 2>"$workdir/lost.err" &
app_pid=$!
wait_for 10 visible "Setup" || fail "no main window \"Setup\""
# The help window comes after the first idle moment: the run is under way.
wait_for 10 visible "Instructions for Settings utility" || fail "the help window did not appear"
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
if wait_for 10 ended; then
  wait "$app_pid"; status=$?; app_pid=""
  check_end "display killed under the program" "$status" "$workdir/lost.err" "the connection to the display was lost"
else
  fail "display killed under the program: the program did not end"
fi

# 2. DISPLAY names a server that is not there (the one just killed).
timeout 20 "$program" 2>"$workdir/nowhere.err"
check_end "DISPLAY=$DISPLAY with no server" $? "$workdir/nowhere.err" "no usable display"

# 3. No display at all.
env -u DISPLAY timeout 20 "$program" 2>"$workdir/none.err"
check_end "no DISPLAY" $? "$workdir/none.err" "no usable display"

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
