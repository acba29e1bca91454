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
# A wrong argument gets the usage line, the reason and exit status 2.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: scripts/fuzz.sh cbf_reader|cbf_replay|settings SECONDS [libFuzzer options]" >&2
  echo "fuzz.sh: $1" >&2
  exit 2
}
[ $# -ge 2 ] || usage "name a harness and the seconds it runs"
name=$1
seconds=$2
shift 2
case "$name" in
  cbf_reader | cbf_replay) seeds=cbf dictionary=cbf.dict ;;
  settings) seeds=settings dictionary=settings.dict ;;
  *) usage "there is no harness '$name'" ;;
esac
# libFuzzer reads the seconds as a whole number and takes any text it cannot
# read as none at all: "1h" would run for about two seconds and pass.
[[ "$seconds" =~ ^[1-9][0-9]{0,8}$ ]] ||
  usage "SECONDS is a whole number of seconds from 1 to 999999999, not '$seconds'"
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
