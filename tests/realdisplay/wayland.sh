#!/usr/bin/env bash
# The program on a Wayland desktop: a private headless weston compositor
# (1280 x 1024, software renderer) and Qt's own Wayland platform, with no X
# server anywhere. The main window must come up maximised with the
# photograph and its rings, and the help window by itself; the program must
# keep running until it is told to end.
#   wayland.sh PATH/TO/Settings
# Exit code 77 (skipped) when weston or Qt's Wayland platform is missing.
set -u
program=$1
plugin=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n1)
for tool in weston weston-screenshooter convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (./build.sh installs it)"; exit 77; }
done
[ -n "$plugin" ] || { echo "SKIP: Qt's Wayland platform is not installed (./build.sh installs qt6-wayland)"; exit 77; }

workdir=$(mktemp -d)
chmod 700 "$workdir"
weston_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  [ -n "$weston_pid" ] && wait "$weston_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
. "$(dirname "$0")/checks.sh"

export XDG_RUNTIME_DIR=$workdir
export WAYLAND_DISPLAY=settings-test
unset DISPLAY
# --debug offers the screenshot protocol.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
  --idle-time=0 --debug >"$workdir/weston.log" 2>&1 &
weston_pid=$!
if ! wait_for 10 test -S "$workdir/$WAYLAND_DISPLAY"; then
  echo "FAIL: weston did not start"; cat "$workdir/weston.log"; exit 1
fi

QT_QPA_PLATFORM=wayland "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!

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
  (cd "$workdir" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1) || return 1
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

# The figures below are those of the last screenshot taken.
wait_for 15 settled
if [ "$green" -ge 150 ]; then
  pass "the photograph is on the screen ($green green rows in the middle column)"
else
  fail "no photograph on the screen: $green green rows"
fi
if [ "$edges" -eq 2 ]; then
  pass "the main window spans the screen (white at both edges)"
else
  fail "the main window does not span the screen ($edges of 2 edge samples white)"
fi
if kill -0 "$app_pid" 2>/dev/null; then
  pass "Settings keeps running under Wayland"
else
  fail "Settings ended: $(cat "$workdir/app.log")"
fi
if grep -q -i -E "could not|failed to|cannot" "$workdir/app.log"; then
  fail "the toolkit complained: $(grep -i -E "could not|failed to|cannot" "$workdir/app.log" | head -n3)"
else
  pass "no complaints from the toolkit"
fi
shot_dir=${REALDISPLAY_SHOT_DIR:-}
[ -n "$shot_dir" ] && mkdir -p "$shot_dir" && cp "$workdir/last.png" "$shot_dir/wayland.png" 2>/dev/null

[ $failures -eq 0 ] || exit 1
echo "all checks passed"
