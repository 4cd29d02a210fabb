#!/bin/bash
# Usage: dbus-run-session -- tests/a11y/atspi/run_dump.sh build/app/Settings ["3.3 Volt Source"]
# Starts Xvfb and the accessibility bus, runs the program with accessibility
# on, prints its AT-SPI tree (and presses the named object), then stops all three.
set -u
export DISPLAY=:${A11Y_DISPLAY:-57}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >/dev/null 2>&1 &
program=$!
sleep 3
/usr/bin/python3 "$(dirname "$0")/dump_tree.py" "${@:2}"
status=$?
kill "$program" "$bus" "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $status
