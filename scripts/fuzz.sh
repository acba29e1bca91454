#!/usr/bin/env bash
# Runs one fuzz harness of the sanitizer build (build-asan, made by .ci/run)
# for a number of seconds:
#
#   scripts/fuzz.sh cbf_reader|cbf_replay|settings SECONDS [libFuzzer options]
#
# The corpus grows in build-asan/fuzz/NAME/, starting from the seeds of
# fuzz/corpus/. An input that breaks the harness is kept as
# build-asan/fuzz/NAME-crash-... (or -leak-, -timeout-) and the run fails;
# run the harness on that file alone to see the report again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/fuzz.sh cbf_reader|cbf_replay|settings SECONDS [libFuzzer options]"
name=${1:?$usage}
seconds=${2:?$usage}
shift 2
case "$name" in
  cbf_reader | cbf_replay) seeds=cbf dictionary=cbf.dict ;;
  settings) seeds=settings dictionary=settings.dict ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
harness="$top/build-asan/bin/${name}_fuzz"
if [ ! -x "$harness" ]; then
  echo "No $harness: build the harnesses first (.ci/run, or the README's commands)." >&2
  exit 2
fi
work="$top/build-asan/fuzz"
mkdir -p "$work/$name"
for seed in "$top/fuzz/corpus/$seeds/"*; do
  [ -e "$work/$name/${seed##*/}" ] || cp "$seed" "$work/$name/"
done
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/scripts/lsan-suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec "$harness" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
  -dict="$top/fuzz/$dictionary" -artifact_prefix="$work/$name-" "$@" "$work/$name"
