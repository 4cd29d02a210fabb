#!/usr/bin/env bash
# The program and a display that fails it: the X server killed under the
# running program, a DISPLAY that names no server, and no display at all.
# Each ends the program by itself with a failure status (not a crash), and
# one line on standard error that says why.
#   display-lost.sh PATH/TO/Settings
# Starts its own Xvfb (the test kills it). Exit code 77 when tools are missing.
set -u
program=$1
for tool in Xvfb xdotool perl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./build.sh installs it)"
    exit 77
  fi
done
. "$(dirname "$0")/checks.sh"

workdir=$(mktemp -d)
xvfb_pid="" app_pid="" holder_pid=""
display_number=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  stop_process "$xvfb_pid"
  stop_process "$holder_pid"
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

# Reserves a display number where no server can be while this script runs,
# and writes it to the file $1. Servers started with -displayfd take the
# lowest free number below 59536 (65536 minus the X TCP port 6000), so the
# number is chosen above that; it is held by binding the server's abstract
# socket name (a server started on it by number refuses to start), without
# listening, so a client's connection is refused at once. The kernel frees
# the name with the holder, which ends when it is stopped or this script is
# gone. No socket file may be there (a client would try that next).
reserve_dead_display() {
  perl -MSocket -e '
    my $parent = getppid();
    for my $n (60000 .. 60999) {
      next if -e "/tmp/.X11-unix/X$n";
      socket(my $s, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
      next unless bind($s, pack_sockaddr_un("\0/tmp/.X11-unix/X$n"));
      open(my $out, ">", $ARGV[0]) or die; print $out "$n\n"; close($out);
      sleep 1 while getppid() == $parent;
      exit 0;
    }
    die "no free display number from 60000 to 60999\n";' "$1" &
  holder_pid=$!
  wait_for 10 test -s "$1"
}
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

# Starts Xvfb on a display of its own; returns 1 (leaving nothing running)
# when it does not come up answering, which happens now and then on a busy machine.
# (-noreset: see run-on-xvfb.sh.)
start_server() {
  rm -f "$workdir/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if wait_for 10 test -s "$workdir/display"; then
    display_number=$(head -n1 "$workdir/display")
    export DISPLAY=":$display_number"
    wait_for 10 server_answers && return 0
  fi
  echo "Xvfb did not come up on ${DISPLAY:-?}:"; cat "$workdir/xvfb.log"
  stop_process "$xvfb_pid"; xvfb_pid="" display_number=""
  return 1
}

# 1. The X server goes away while the program runs.
start_server || start_server || start_server || { echo "FAIL: Xvfb did not start"; exit 1; }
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

# 2. DISPLAY names a server that is not there: a number of its own that no
# other test's server can take meanwhile.
if reserve_dead_display "$workdir/dead-display"; then
  export DISPLAY=":$(head -n1 "$workdir/dead-display")"
  timeout 20 "$program" 2>"$workdir/nowhere.err"
  check_end "DISPLAY=$DISPLAY with no server" $? "$workdir/nowhere.err" "no usable display"
else
  fail "no display number could be reserved"
fi
stop_process "$holder_pid"; holder_pid=""

# 3. No display at all.
env -u DISPLAY timeout 20 "$program" 2>"$workdir/none.err"
check_end "no DISPLAY" $? "$workdir/none.err" "no usable display"

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
