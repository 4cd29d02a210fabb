#!/usr/bin/env bash
# The program's windows under a real window manager (openbox) at several
# screen sizes: each size gets its own virtual display (run-on-xvfb.sh) and
# the checks of desktop-checks.sh. The last size runs with QT_SCALE_FACTOR=2.
#   desktop.sh PATH/TO/Settings
set -u
here=$(cd "$(dirname "$0")" && pwd)
status=0
for setup in 800x600x24:1 1024x768x24:1 1280x1024x24:1 1920x1080x24:2; do
  screen=${setup%%:*} scale=${setup##*:}
  echo "== screen $screen, scale $scale"
  XVFB_SCREEN=$screen QT_SCALE_FACTOR=$scale "$here/run-on-xvfb.sh" "$here/desktop-checks.sh" "$1"
  result=$?
  [ $result -eq 77 ] && exit 77
  [ $result -ne 0 ] && status=1
done
exit $status
