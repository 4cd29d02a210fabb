#!/usr/bin/env bash
# Runs one command on a private virtual X display (1280 x 1024 x 24, or
# XVFB_SCREEN, e.g. 2560x2048x24 for a high-DPI look) with a window manager:
# maximised windows and frames need one. XVFB_WM chooses it: openbox (the
# default), xfwm4 (Xfce's, compositor off, with a session bus of its own for
# its settings daemon) or metacity (the GNOME-style one, compositor off).
#   [XVFB_WM=openbox|xfwm4|metacity] run-on-xvfb.sh COMMAND [ARGS...]
# The display number is chosen by the server itself (-displayfd), so parallel
# runs never collide. Exit code 77 (skipped) when the X tools are missing.
# The command is ended after REALDISPLAY_SECONDS (default 600; CTest sets it
# below its own timeout, so that the display, the manager and the bus are
# still cleaned up here and the log says what ran out of time).
set -u

wm=${XVFB_WM:-openbox}
case $wm in
  openbox) wm_command=(openbox) ;;
  xfwm4) wm_command=(xfwm4 --compositor=off) ;;
  metacity) wm_command=(metacity --compositor=none --sm-disable) ;;
  *) echo "FAIL: unknown window manager XVFB_WM=$wm"; exit 1 ;;
esac
tools=(Xvfb "${wm_command[0]}" xdotool xwininfo xprop import timeout)
[ "$wm" = xfwm4 ] && tools+=(dbus-daemon)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./build.sh installs it)"
    exit 77
  fi
done

workdir=$(mktemp -d)
xvfb_pid="" wm_pid="" bus_pid="" command_pid=""
. "$(dirname "$0")/checks.sh"
cleanup() {
  stop_process "$command_pid"
  stop_process "$wm_pid"
  stop_process "$bus_pid"
  stop_process "$xvfb_pid"
  rm -rf "$workdir"
}
trap cleanup EXIT
# A test runner's timeout ends the script with a signal: clean up then too.
trap 'exit 143' TERM INT

# xfwm4 reads its settings through xfconf, which needs a session bus; the
# program itself keeps the unusable address that checks.sh gives it. The bus
# runs as a child of this script (not forked off into a session of its own),
# so whatever ends this script's process group ends the bus too.
start_bus() {
  [ "$wm" = xfwm4 ] || return 0
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$workdir/bus-address" >/dev/null 2>&1 &
  bus_pid=$!
  wait_for 10 test -s "$workdir/bus-address" || return 1
  # Without the accessibility bridge the manager starts no accessibility bus
  # (with its launcher and registry) on the session bus.
  wm_command=(env "DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/bus-address")" NO_AT_BRIDGE=1 "${wm_command[@]}")
}

# The manager is ready once it has announced itself on the root window: the
# window it names there carries the same announcement.
manager_ready() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check"
}
# Starts Xvfb and the window manager; returns 1 (leaving nothing running)
# when either fails, which happens now and then on a busy machine.
# -noreset: by default the server resets each time its last client leaves
# (each probe below, and each xdotool before the program has connected); a
# client that connects during a reset was seen refused, or left unanswered
# for good.
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if wait_for 10 test -s "$workdir/display"; then
    export DISPLAY=":$(head -n1 "$workdir/display")"
    if wait_for 10 server_answers; then
      "${wm_command[@]}" >"$workdir/wm.log" 2>&1 &
      wm_pid=$!
      wait_for 10 manager_ready && return 0
    fi
  fi
  echo "display ${DISPLAY:-?} did not come up with $wm:"; cat "$workdir/xvfb.log" "$workdir/wm.log" 2>/dev/null
  stop_process "$wm_pid"
  stop_process "$xvfb_pid"
  xvfb_pid="" wm_pid=""
  rm -f "$workdir/display" "$workdir/wm.log"
  return 1
}
# Everything started here keeps its sockets in the run's own folder.
export XDG_RUNTIME_DIR="$workdir"
start_bus || { echo "FAIL: no session bus for $wm"; exit 1; }
started=0
for attempt in 1 2 3; do
  if start_display; then started=1; break; fi
done
[ $started -eq 1 ] || { echo "FAIL: no virtual display with a window manager"; exit 1; }

# Qt picks its platform from the environment: the X display and nothing else.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export SETTINGS_REAL_DISPLAY=1
# Sanitizer builds: system libraries of the X11 platform keep some memory to exit.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XVFB_WM=$wm
echo "display $DISPLAY with $wm"
"$@" &
command_pid=$!
limit=${REALDISPLAY_SECONDS:-600}
sleep "$limit" &
sleeper=$!
finished=""
wait -n -p finished "$command_pid" "$sleeper"
status=$?
if [ "$finished" != "$command_pid" ]; then
  echo "FAIL: \"$*\" did not end within $limit s on $DISPLAY with $wm: stopped"
  stop_process "$command_pid"
  command_pid=""
  exit 1
fi
stop_process "$sleeper"
command_pid=""
exit $status
