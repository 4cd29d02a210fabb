#!/usr/bin/env bash
# The window checks by hand, the same matrix CTest runs one test at a time:
# desktop-checks.sh and every wm-*.sh script under openbox, xfwm4 and
# metacity at 800 x 600, 1024 x 768 and 1920 x 1080 with QT_SCALE_FACTOR=2
# (desktop-checks.sh also at 1280 x 1024 under openbox), each run on its own
# virtual display (run-on-xvfb.sh), one after the other.
#   [XVFB_WM=openbox|xfwm4|metacity] desktop.sh PATH/TO/Settings [SCRIPT...]
# XVFB_WM keeps to one manager; named scripts replace the full list.
# Prints one line per run and a summary; exit 1 when any run failed, 77 when
# the X tools are missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$1; shift
if [ $# -gt 0 ]; then scripts=("$@")
else scripts=("$here/desktop-checks.sh" "$here"/wm-*.sh); fi
managers=(openbox xfwm4 metacity)
[ -n "${XVFB_WM:-}" ] && managers=("$XVFB_WM")
failed=() runs=0
for script in "${scripts[@]}"; do
  [ -f "$script" ] || continue
  for wm in "${managers[@]}"; do
    setups=(800x600:1 1024x768:1 1920x1080:2)
    [ "$wm" = openbox ] && [ "$(basename "$script")" = desktop-checks.sh ] && setups+=(1280x1024:1)
    for setup in "${setups[@]}"; do
      screen=${setup%%:*} scale=${setup##*:}
      echo "== $(basename "$script") under $wm, screen $screen, scale $scale"
      XVFB_WM=$wm XVFB_SCREEN=${screen}x24 QT_SCALE_FACTOR=$scale REALDISPLAY_SECONDS=${REALDISPLAY_SECONDS:-110} \
        "$here/run-on-xvfb.sh" "$script" "$program"
      result=$?
      [ $result -eq 77 ] && exit 77
      runs=$((runs + 1))
      [ $result -ne 0 ] && failed+=("$(basename "$script") $wm ${screen} x$scale")
    done
  done
done
echo "== $((runs - ${#failed[@]})) of $runs runs passed"
for f in "${failed[@]}"; do echo "failed: $f"; done
[ ${#failed[@]} -eq 0 ]
