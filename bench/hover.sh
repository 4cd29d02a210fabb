#!/usr/bin/env bash
# The hover answer against its floor: bench_hover and bench_hover_floor run
# alternately, RUNS times each (default HOVER_RUNS or 3), both pinned to one
# core (BENCH_CORE, default the last one); then, per circle, our figure, the
# floor's and the median of the per-run ratios (bench/hover_ratios.py). Only
# ratios of runs made side by side mean anything on a shared machine.
#   bench/hover.sh [build-dir] [runs] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
RUNS=${2:-${HOVER_RUNS:-3}}
shift $(($# < 2 ? $# : 2))
BENCH_CORE=${BENCH_CORE:-$(($(nproc) - 1))}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
ours=() floor=()
for i in $(seq "$RUNS"); do
  for program in bench_hover bench_hover_floor; do
    # The offscreen platform warns on every raise(); the warnings say nothing here.
    QT_LOGGING_RULES="default.warning=false" QT_QPA_PLATFORM=offscreen taskset -c "$BENCH_CORE" \
      "$BUILD_DIR/bench/$program" --benchmark_out="$out/$program-$i.json" --benchmark_out_format=json "$@" >/dev/null
  done
  ours+=("$out/bench_hover-$i.json")
  floor+=("$out/bench_hover_floor-$i.json")
done
python3 bench/hover_ratios.py --ours "${ours[@]}" --floor "${floor[@]}"
