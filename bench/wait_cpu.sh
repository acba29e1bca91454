#!/usr/bin/env bash
# Starts Pontivar under Xvfb with a settings file that asks no question,
# leaves it waiting for the user for ten seconds, and prints the CPU time it
# used while it waited (target: under 0.2 s).
#   bench/wait_cpu.sh [path/to/pontivar]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/bin/pontivar}
[ -x "$program" ] || { echo "build first: $program not found"; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (package xvfb)"; exit 1; }

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The application folder is the executable's: run a copy beside a settings
# file of the game defaults that no longer offers the walk-through.
cp "$program" "$work/pontivar"
printf '%s\r\n' '"","","",#FALSE#' '0,0,0,0,""' '2159,#TRUE#,#TRUE#,#TRUE#,#TRUE#' \
  '25,0,25,50,16711680' '#TRUE#,#FALSE#,#FALSE#,#FALSE#' '#FALSE#,#FALSE#' '2,2,2,2' \
  '#TRUE#,#TRUE#' '#FALSE#,#FALSE#,#FALSE#,#FALSE#' '0,#FALSE#,#FALSE#' \
  '#FALSE#,#FALSE#,#FALSE#,#FALSE#' '0,1,#FALSE#' '#FALSE#,#FALSE#,7' '57,0,0,2' \
  '0,2340,5850' '0,0,0,0' '0,0,0,0' '0,0,0,0' '#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#' \
  '#TRUE#,#FALSE#' '-20,1,1' '-20,2,2' '-20,3,3' '-20,0,0' '-20,0,0' > "$work/draq.ini"

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display XDG_RUNTIME_DIR=$work "$work/pontivar" >/dev/null 2>&1 &
game=$!
sleep 2  # start-up: the decks are read and the table drawn

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" \
  'BEGIN { printf "CPU time while waiting 10 s: %.2f s (target under 0.2 s)\n", t / hz }'
