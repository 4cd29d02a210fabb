#!/usr/bin/env bash
# The program on a Wayland desktop: a private headless weston compositor
# (1280 x 1024, software renderer), with and without XWayland.
#   wayland.sh PATH/TO/Settings [PATH/TO/wayland_tests]
# Left to choose, the program must run as an X11 client of XWayland where
# there is one (so that it places its popups itself), natively where there is
# none, and natively also when DISPLAY names an X server that does not answer;
# QT_QPA_PLATFORM=wayland must make it native even beside XWayland. Each time
# the main window must come up maximised with the photograph and its rings,
# the help window by itself, and the program must keep running until it is
# told to end. Which platform the program took is read from both sides: the
# compositor's scene graph names each window's role and client, and the X
# server lists its own windows. The in-process suite, when given, then opens
# every window of the board page natively (tests/wayland/).
# Weston's X window manager places X11 windows itself, so where a popup opens
# is proven by the X11 tests under openbox, not here.
# Exit code 77 (skipped) when weston, XWayland or Qt's Wayland platform is missing.
set -u
program=$1
suite=${2:-}
plugin=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n1)
for tool in weston weston-screenshooter weston-debug Xwayland convert xdotool xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (./build.sh installs it)"; exit 77; }
done
[ -n "$plugin" ] || { echo "SKIP: Qt's Wayland platform is not installed (./build.sh installs qt6-wayland)"; exit 77; }

workdir=$(mktemp -d)
chmod 700 "$workdir"
weston_pid="" app_pid=""
stop_program() {
  stop_process "$app_pid"
  app_pid=""
}
stop_weston() {
  stop_process "$weston_pid"
  weston_pid=""
}
cleanup() {
  stop_program
  stop_weston
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
. "$(dirname "$0")/checks.sh"

export XDG_RUNTIME_DIR=$workdir
export WAYLAND_DISPLAY=settings-test
# The program's own choice is under test: nothing here may make it.
unset QT_QPA_PLATFORM DISPLAY
# As GNOME, Plasma and weston's own sessions set it.
export XDG_SESSION_TYPE=wayland
# Sanitizer builds: system libraries of the X11 platform keep some memory to exit.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Starts weston, with XWayland when the first argument is "xwayland"; then
# xwayland_display is the X display weston serves (":N").
xwayland_display=""
start_weston() {
  local options=() x_sockets=/tmp/.X11-unix
  xwayland_display=""
  if [ "${1:-}" = xwayland ]; then
    options=(--xwayland)
    # weston binds XWayland's socket there but does not make the directory
    # (an X server does, so a machine that never ran one lacks it).
    [ -d "$x_sockets" ] || mkdir -m 1777 "$x_sockets" 2>/dev/null
  fi
  rm -f "$workdir/weston.log"
  # --debug offers the screenshot protocol and the scene graph.
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
    --idle-time=0 --debug "${options[@]}" >"$workdir/weston.log" 2>&1 &
  weston_pid=$!
  if ! wait_for 10 test -S "$workdir/$WAYLAND_DISPLAY"; then
    echo "FAIL: weston did not start"; cat "$workdir/weston.log"; exit 1
  fi
  [ "${1:-}" = xwayland ] || return 0
  if ! wait_for 10 grep -q "xserver listening on display" "$workdir/weston.log"; then
    echo "FAIL: weston's XWayland did not start"; cat "$workdir/weston.log"; exit 1
  fi
  xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$workdir/weston.log" | head -n1)
}

# start_program [VARIABLE=VALUE...]: the program with these settings added.
start_program() {
  env "$@" "$program" >"$workdir/app.log" 2>&1 &
  app_pid=$!
}

# The compositor's scene graph: one line per window, "View N (role ROLE,
# PID CLIENT, ..., top-level window 'TITLE' ...)". A window of XWayland has no
# role of its own and weston's process as its client.
scene() { bounded 10 weston-debug scene-graph 2>/dev/null; }
# native TITLE: the program's own Wayland window with this title is shown.
native() { scene | grep -q "role xdg_toplevel, PID $app_pid, .*top-level window '$1'"; }
# on_x TITLE: a visible window of the program on XWayland's display has this title.
on_x() {
  local id
  for id in $(DISPLAY=$xwayland_display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    DISPLAY=$xwayland_display xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $app_pid\$" && return 0
  done
  return 1
}
# Any window of the program on XWayland's display, titled or not.
program_on_x() { DISPLAY=$xwayland_display xdotool search --pid "$app_pid" >/dev/null 2>&1; }

# Takes a screenshot into last.png and counts, in it, the green photograph
# pixels in the column through the middle of the screen (ImageMagick's text
# lines read "x,y: (red,green,blue) ..."): the board image is centred, so it
# crosses that column whatever the compositor's panel and the window
# decorations take. It also counts the white client-area samples near both
# screen edges, left and right of the photograph (row 500), which only a
# maximised main window shows; the compositor may shade them a little
# (246, 246, 246 here).
green=0 edges=0
look() {
  green=0 edges=0
  (cd "$workdir" && rm -f wayland-screenshot-*.png && bounded 20 weston-screenshooter >/dev/null 2>&1) || return 1
  local shot; shot=$(ls "$workdir"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] || return 1
  mv "$shot" "$workdir/last.png"
  green=$(convert "$workdir/last.png" -crop 1x1024+640+0 -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $4 + 0 > $3 + 40 && $4 + 0 > $5 + 20 { n++ } END { print n + 0 }')
  edges=$(convert "$workdir/last.png" -crop 1280x1+0+500 -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && ($1 == "20" || $1 == "1259") && $3 + 0 >= 240 && $4 + 0 >= 240 && $5 + 0 >= 240 { n++ } END { print n + 0 }')
}
# The window may show the photograph before the compositor has maximised
# it, so both are waited for together, and judged on the same screenshot.
settled() { look && [ "$green" -ge 150 ] && [ "$edges" -eq 2 ]; }

# check_program MODE SHOT-NAME: MODE "native" or "x11" says where the main
# and the help window must be (and where they must not be).
check_program() {
  local mode=$1 shot_name=$2 title
  for title in "Setup" "Instructions for Settings utility"; do
    if [ "$mode" = native ]; then
      if wait_for 20 native "$title"; then pass "\"$title\" is a native Wayland window of the program"
      else fail "\"$title\" is no native Wayland window of the program"; fi
    else
      if wait_for 20 on_x "$title"; then pass "\"$title\" is an X11 window of the program on $xwayland_display"
      else fail "\"$title\" is no X11 window of the program on $xwayland_display"; fi
    fi
  done
  if [ "$mode" = native ] && [ -n "$xwayland_display" ]; then
    program_on_x
    case $? in
      0) fail "the program has windows on XWayland's display as well" ;;
      1) pass "the program has no window on XWayland's display" ;;
      *) fail "XWayland's display did not answer whether the program has windows there" ;;
    esac
  fi
  if [ "$mode" = x11 ]; then
    local graph; graph=$(scene)
    if [ -z "$graph" ]; then fail "the compositor's scene graph could not be read"
    elif grep -q "PID $app_pid," <<<"$graph"; then fail "the program has native Wayland windows as well"
    else pass "the program has no native Wayland window"; fi
  fi
  wait_for 15 settled
  if [ "$green" -ge 150 ]; then pass "the photograph is on the screen ($green green rows in the middle column)"
  else fail "no photograph on the screen: $green green rows"; fi
  if [ "$edges" -eq 2 ]; then pass "the main window spans the screen (white at both edges)"
  else fail "the main window does not span the screen ($edges of 2 edge samples white)"; fi
  if kill -0 "$app_pid" 2>/dev/null; then pass "Settings keeps running"
  else fail "Settings ended: $(cat "$workdir/app.log")"; fi
  local shot_dir=${REALDISPLAY_SHOT_DIR:-}
  [ -n "$shot_dir" ] && mkdir -p "$shot_dir" && cp "$workdir/last.png" "$shot_dir/wayland-$shot_name.png" 2>/dev/null
}
# The toolkit said nothing that sounds like a failure.
check_quiet() {
  if grep -q -i -E "could not|failed to|cannot" "$workdir/app.log"; then
    fail "the toolkit complained: $(grep -i -E "could not|failed to|cannot" "$workdir/app.log" | head -n3)"
  else
    pass "no complaints from the toolkit"
  fi
}

echo "-- weston without XWayland, the program left to choose: native"
start_weston
start_program
check_program native no-xwayland
check_quiet
stop_program

if [ -n "$suite" ]; then
  echo "-- weston without XWayland, every window of the board page natively"
  # Full stacks for leak reports, so the system libraries' are told apart from ours.
  if SETTINGS_REAL_DISPLAY=1 LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0" timeout 120 "$suite" \
    >"$workdir/suite.log" 2>&1; then
    pass "$(grep -c "^\[       OK \]" "$workdir/suite.log") test(s) of $(basename "$suite") passed"
  else
    fail "$(basename "$suite") failed:"; grep -v "cursor position is not possible" "$workdir/suite.log" | tail -n 40
  fi
fi

echo "-- weston without XWayland, DISPLAY names no X server: native all the same"
# Display 0 of a private socket directory: no server can be behind it.
start_program DISPLAY="unix:$workdir/no-x-server:0"
check_program native stale-display
check_quiet
if grep -q "^Settings: XWayland at DISPLAY .* does not answer: running natively on wayland" "$workdir/app.log"; then
  pass "one line says so: $(grep "^Settings: XWayland" "$workdir/app.log")"
else
  fail "no line says that XWayland did not answer: $(cat "$workdir/app.log")"
fi
stop_program
stop_weston

echo "-- weston with XWayland, the program left to choose: an X11 client of XWayland"
start_weston xwayland
start_program DISPLAY="$xwayland_display"
check_program x11 xwayland
check_quiet
stop_program

echo "-- weston with XWayland, QT_QPA_PLATFORM=wayland: native"
start_program DISPLAY="$xwayland_display" QT_QPA_PLATFORM=wayland
check_program native forced-native
check_quiet
stop_program
stop_weston

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
