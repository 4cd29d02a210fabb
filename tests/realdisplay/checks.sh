# Shared by the real-display scripts (sourced): counting checks, polling and
# finding windows by their exact title.
failures=0

# The virtual displays have no session bus. Without an address libdbus starts
# one by forking dbus-launch from the running program, and a child forked from
# a sanitizer build can hang on the allocator's lock (seen: the main window
# 25 s late and the child spinning on after the program ended). An address
# that cannot connect makes the toolkit go without the bus at once.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Polls COMMAND every 50 ms for at most SECONDS; succeeds as soon as it does.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 20))
  while [ $tries -gt 0 ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# The X id of the visible window with exactly this title (empty when none).
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
# The active window has exactly this title.
active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
