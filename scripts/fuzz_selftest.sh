#!/usr/bin/env bash
# Runs scripts/fuzz.sh with arguments it must refuse before it looks for a
# harness: each run exits 2 with the usage line and the reason. The script
# runs from a copy in a folder of its own, beside no harness, so that an
# argument it wrongly takes fails the test without a fuzzer being run.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$root/scripts/fuzz.sh" "$work/scripts/"
usage="usage: scripts/fuzz.sh cbf_reader|cbf_replay|settings SECONDS [libFuzzer options]"
status=0
check() {
  local reason=$1
  shift
  local out code
  out=$(bash "$work/scripts/fuzz.sh" "$@" 2>&1)
  code=$?
  local expected
  expected=$(printf '%s\nfuzz.sh: %s' "$usage" "$reason")
  if [ "$code" -ne 2 ] || [ "$out" != "$expected" ]; then
    printf 'fuzz.sh %s: exit %s, printed:\n%s\nnot exit 2 with:\n%s\n\n' "$*" "$code" "$out" "$expected"
    status=1
  fi
}
check "name a harness and the seconds it runs"
check "name a harness and the seconds it runs" settings
check "there is no harness 'reader'" reader 60
for seconds in 1h 0 -5 "" 2.5 " 60" 060 1000000000; do
  check "SECONDS is a whole number of seconds from 1 to 999999999, not '$seconds'" \
    cbf_replay "$seconds"
done
exit $status
