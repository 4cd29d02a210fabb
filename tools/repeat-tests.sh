#!/usr/bin/env bash
# Runs the README's test command's ctest N times on a build and says how many
# runs were green and which tests failed, how often:
#   tools/repeat-tests.sh N [CTEST-ARGUMENTS...]
# e.g. tools/repeat-tests.sh 20, or on two cores
#   taskset -c 0,1 tools/repeat-tests.sh 5
# (nproc then reports 2, so ctest runs -j 2). BUILD_DIR chooses the build
# (default build; build-asan for the sanitizer build). Further arguments go to
# ctest after the README's own (-R, -E, -L ...). Each run's output is kept in
# BUILD_DIR/repeat-tests/run-K.log.
set -u
cd "$(dirname "$0")/.."
runs=${1:?usage: tools/repeat-tests.sh N [CTEST-ARGUMENTS...]}
shift
build=${BUILD_DIR:-build}
logs=$build/repeat-tests
mkdir -p "$logs"
rm -f "$logs"/run-*.log
declare -A failures=()
green=0
echo "$runs runs of: QT_QPA_PLATFORM=offscreen ctest --test-dir $build --output-on-failure -j $(nproc) $*"
for run in $(seq "$runs"); do
  start=$SECONDS
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" \
    >"$logs/run-$run.log" 2>&1
  status=$?
  summary=$(grep -E "tests passed, [0-9]+ tests? failed out of" "$logs/run-$run.log" | tail -n1)
  # ctest lists each failed test as "<number> - <name> (<how>)" after "The following tests FAILED:".
  failed=$(sed -n '/^The following tests FAILED:/,$p' "$logs/run-$run.log" |
    sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(.*\))$/\1 (\2)/p')
  if [ $status -eq 0 ]; then green=$((green + 1)); fi
  echo "run $run: ${summary:-no summary (status $status)}, $((SECONDS - start)) s${failed:+; failed: $(echo $failed)}"
  while IFS= read -r test; do
    [ -n "$test" ] && failures[$test]=$(( ${failures[$test]:-0} + 1 ))
  done <<<"$failed"
done
echo "green: $green of $runs runs"
if [ ${#failures[@]} -gt 0 ]; then
  echo "failed tests (runs in which each failed):"
  for test in "${!failures[@]}"; do echo "  ${failures[$test]} of $runs  $test"; done | sort -k1,1nr -k4
fi
[ "$green" -eq "$runs" ]
