#!/usr/bin/env bash
# Runs one command on a private virtual X display (1280 x 1024 x 24, or
# XVFB_SCREEN, e.g. 2560x2048x24 for a high-DPI look) with the
# openbox window manager: maximised windows and frames need a manager.
#   run-on-xvfb.sh COMMAND [ARGS...]
# The display number is chosen by the server itself (-displayfd), so parallel
# runs never collide. Exit code 77 (skipped) when the X tools are missing.
set -u

for tool in Xvfb openbox xdotool xwininfo xprop import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./build.sh installs it)"
    exit 77
  fi
done

workdir=$(mktemp -d)
xvfb_pid="" wm_pid="" command_pid=""
cleanup() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
. "$(dirname "$0")/checks.sh"
# A test runner's timeout ends the script with a signal: clean up then too.
trap 'exit 143' TERM INT

# Starts Xvfb and openbox; returns 1 (leaving nothing running) when either
# fails, which happens now and then on a busy machine.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if wait_for 10 test -s "$workdir/display"; then
    export DISPLAY=":$(head -n1 "$workdir/display")"
    if wait_for 10 xprop -root; then
      openbox >"$workdir/openbox.log" 2>&1 &
      wm_pid=$!
      # The manager is ready once it has announced itself on the root window.
      wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' && return 0
    fi
  fi
  echo "display ${DISPLAY:-?} did not come up:"; cat "$workdir/xvfb.log" "$workdir/openbox.log" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
  xvfb_pid="" wm_pid=""
  rm -f "$workdir/display" "$workdir/openbox.log"
  return 1
}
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
export XDG_RUNTIME_DIR="$workdir"
echo "display $DISPLAY with openbox"
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit $status
