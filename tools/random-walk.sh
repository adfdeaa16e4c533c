#!/bin/sh
# The random walks over the editor's and the main window's commands, as
# long as wanted: every test program of the build that holds a RandomWalk*
# test runs them with the walk's settings, the programs side by side, each
# line of their output marked with the program's name.
#   tools/random-walk.sh [--minutes M] [--seed S|random] [--steps N] [--build DIR]
# Without --minutes each walk runs once with the given (or fixed) seeds;
# with it, each program walks walk after walk with new seeds until the M
# minutes are up. A failing walk prints its seed and its steps, shortened
# to the fewest that still fail.
set -eu
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) export BW_WALK_MINUTES="$2"; shift 2 ;;
    --seed) export BW_WALK_SEED="$2"; shift 2 ;;
    --steps) export BW_WALK_STEPS="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "usage: $0 [--minutes M] [--seed S|random] [--steps N] [--build DIR]" >&2; exit 2 ;;
  esac
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in "$build"/tests/bw_tests_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  "$program" --gtest_list_tests --gtest_filter='*RandomWalk*' 2>/dev/null | grep -q '^  ' || continue
  name=$(basename "$program")
  ( if "$program" --gtest_filter='*RandomWalk*' 2>&1; then echo 0 >"$results/$name"; else echo 1 >"$results/$name"; fi ) |
    grep --line-buffered -v 'This plugin does not support' | sed -u "s/^/[$name] /" &
done
wait
if [ -z "$(ls "$results")" ]; then
  echo "no test program with a RandomWalk test in $build/tests: build bw_tests_editor and bw_tests_program" >&2
  exit 1
fi
status=0
for result in "$results"/*; do
  [ "$(cat "$result")" = 0 ] || { echo "$(basename "$result"): a walk failed"; status=1; }
done
[ $status -eq 0 ] && echo "every walk held"
exit $status
