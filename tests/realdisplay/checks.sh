# Shared by the real-display scripts (sourced): counting checks, polling and
# finding windows by their exact title. Every wait here has a bound in time,
# and so has every single X client the scripts run: a display that accepts a
# connection and never answers would keep xprop waiting for ever.
failures=0

# The virtual displays have no session bus. Without an address libdbus starts
# one by forking dbus-launch from the running program, and a child forked from
# a sanitizer build can hang on the allocator's lock (seen: the main window
# 25 s late and the child spinning on after the program ended). An address
# that cannot connect makes the toolkit go without the bus at once.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Notes about commands that ran out of time go to the script's own standard
# error, even from a call whose errors are thrown away, and one line each to
# a file that wait_for reads (the calls may run in subshells).
# (The file is deleted at once and kept open: nothing to clean up.)
exec {report_fd}>&2
timeouts_file=$(mktemp)
exec {timeouts_fd}<>"$timeouts_file"
rm -f "$timeouts_file"
timeouts_file=/proc/$$/fd/$timeouts_fd

# bounded SECONDS COMMAND [ARGS...]: runs the program COMMAND, ended (and
# reported) when it has not finished after SECONDS.
bounded() {
  local seconds=$1; shift
  timeout -k 2 "$seconds" "$@"
  local status=$?
  if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "TIMEOUT: \"$*\" did not finish within $seconds s" >&$report_fd
    echo "$*" >&$timeouts_fd
  fi
  return $status
}
# The X clients the scripts use, each call bounded. A query takes
# milliseconds; one that takes seconds is ended and tried again (a client
# that connected while the server reset was seen left unanswered for good).
# Pictures take longer.
query_seconds=${X_QUERY_SECONDS:-5}
picture_seconds=${X_PICTURE_SECONDS:-30}
for client in xprop xdotool xwininfo xdpyinfo wmctrl xclip; do
  eval "$client() { bounded \$query_seconds $client \"\$@\"; }"
done
for client in import convert compare; do
  eval "$client() { bounded \$picture_seconds $client \"\$@\"; }"
done
# Whether a program is installed (the wrappers above would answer for it).
installed() { type -P "$1" >/dev/null 2>&1; }

# Polls COMMAND every 50 ms for at most SECONDS; succeeds as soon as it does.
# A function is bounded by the X clients it runs, any other command try by
# try. A try in which a client ran out of time does not count against the
# bound: one more try follows (at most three such). Giving up, it says what
# it waited for.
wait_for() {
  local seconds=$1; shift
  local deadline=$(( ${EPOCHREALTIME//[.,]/} + seconds * 1000000 ))
  local bound=() before retries=3
  [ "$(type -t "$1")" = file ] && bound=(bounded "$seconds")
  while :; do
    before=$(<"$timeouts_file")
    "${bound[@]}" "$@" >/dev/null 2>&1 && return 0
    if [ "$(<"$timeouts_file")" != "$before" ] && [ $retries -gt 0 ] && [ ${#bound[@]} -eq 0 ]; then
      retries=$((retries - 1))
      continue
    fi
    [ "${EPOCHREALTIME//[.,]/}" -ge "$deadline" ] && break
    sleep 0.05
  done
  echo "(waited $seconds s in vain for: $*)"
  return 1
}
# The X server of DISPLAY answers a request (each try bounded on its own: a
# server that accepts the connection and never answers keeps a client waiting).
server_answers() { bounded 3 xprop -root >/dev/null 2>&1; }
# Status 1 is a plain no; a client that ran out of time gives another status,
# so that a "not shown" check never passes on a display that did not answer.
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
hidden() { visible "$1"; [ $? -eq 1 ]; }
# The X id of the visible window with exactly this title (empty when none).
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
# The active window has exactly this title.
active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
# The process PID has ended (or was never there).
exited() { ! kill -0 "$1" 2>/dev/null; }
# stop_process PID: ends a child of this shell, by force when it does not go
# within 10 s, and collects it.
stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait_for 10 exited "$1" >/dev/null || { echo "(process $1 did not end on SIGTERM: killed)"; kill -KILL "$1" 2>/dev/null; }
  wait "$1" 2>/dev/null
  return 0
}
# How many windows titled $1 are shown (a file dialog's replace question has
# the dialog's title).
shown_count() { timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# An open menu of the program: its mapped window that no window manager
# frames (override-redirect, class Settings).
program_menu_open() {
  local id info
  for id in $(timeout 5 xwininfo -root -children | awk '/^ +0x/{print $1}'); do
    info=$(timeout 5 xwininfo -id "$id")
    [[ $info == *"Override Redirect State: yes"* && $info == *IsViewable* ]] || continue
    timeout 5 xprop -id "$id" WM_CLASS | grep -q '"Settings"' && return 0
  done
  return 1
}

# The window at the centre of the visible window titled $1 is that window (or
# its frame, the manager's window around it): nothing of the program's (the
# stay-on-top help window) hides it.
on_top() {
  local id; id=$(window_of "$1")
  [ -n "$id" ] || return 1
  local x y w h
  eval "$(timeout 5 xwininfo -id "$id" | awk '/Absolute upper-left X/{print "x=" $NF} /Absolute upper-left Y/{print "y=" $NF} /Width:/{print "w=" $NF} /Height:/{print "h=" $NF}')"
  timeout 5 xdotool mousemove $((x + w / 2)) $((y + h / 2))
  local under; under=$(timeout 5 xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [ "$under" = "$id" ] || timeout 5 xwininfo -children -id "$under" 2>/dev/null | grep -q "^ *$(printf '0x%x' "$id") "
}
