#!/usr/bin/env bash
# Runs every benchmark of a build directory (default build):
#   bench/run.sh [build-dir] [start-up runs]
# Start-up and memory run on a virtual X display (Xvfb with openbox) when no
# display is set, so both programs pay for a real window system connection and
# both windows are maximised by a window manager, as on a desktop (without one,
# Qt's maximised window keeps its first size).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
RUNS=${2:-21}
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  disp=":$((200 + RANDOM % 100))"
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  wm=""
  trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 50); do DISPLAY=$disp xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  export DISPLAY=$disp
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi
if [ -n "${DISPLAY:-}" ]; then
  BENCH_STAGES=1 QT_QPA_PLATFORM=xcb "$BUILD_DIR/bench/bench_startup" "$RUNS"
else
  BENCH_STAGES=1 QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_startup" "$RUNS"
fi
# The hover answer against its floor, alternated (bench/hover.sh).
bench/hover.sh "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_shade"
"$BUILD_DIR/bench/bench_rtf"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_page"
QT_LOGGING_RULES="default.warning=false" QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_designer"
