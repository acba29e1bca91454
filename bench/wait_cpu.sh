#!/usr/bin/env bash
# Starts Pontivar under Xvfb with a settings file that asks no question and
# measures what it costs while it waits for the user, ten seconds each:
#   at start-up   (the deck on the table, nothing dealt),
#   in the auction (the bidding box waits for the user's call),
#   in the play    (the table waits for the user's card).
# For each it prints the CPU time used (target: under 0.02 s) and the
# wake-ups per second of all the program's threads, counted as context
# switches (target: near zero).
#   bench/wait_cpu.sh [path/to/pontivar]
# WAIT_CPU_DISPLAY=N runs Xvfb on display :N (default: a random one);
# WAIT_CPU_SHOTS=folder saves a screenshot at the start of each measurement.
# It installs what it needs and ./test does not (xvfb and xdotool, and
# imagemagick for the screenshots) as ./test installs its packages: as root
# with apt-get, otherwise by naming the apt-get line to run.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/bin/pontivar}
[ -x "$program" ] || { echo "build first: $program not found"; exit 1; }
. "$top/scripts/setup.sh"
PONTIVAR_PACKAGES=(xvfb xdotool)
[ -n "${WAIT_CPU_SHOTS:-}" ] && PONTIVAR_PACKAGES+=(imagemagick)
pontivar_install || exit 1

work=$(mktemp -d)
display=:${WAIT_CPU_DISPLAY:-$((100 + RANDOM % 800))}
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The application folder is the executable's: run a copy beside a settings
# file of the game defaults that no longer offers the walk-through, with
# "Show &Computer Bid" checked so that Enter makes the suggested call.
cp "$program" "$work/pontivar"
printf '%s\r\n' '"","","",#FALSE#' '0,0,0,0,""' '2159,#TRUE#,#TRUE#,#TRUE#,#TRUE#' \
  '25,0,25,50,16711680' '#TRUE#,#FALSE#,#FALSE#,#FALSE#' '#TRUE#,#FALSE#' '2,2,2,2' \
  '#TRUE#,#TRUE#' '#FALSE#,#FALSE#,#FALSE#,#FALSE#' '2,#FALSE#,#FALSE#' \
  '#FALSE#,#FALSE#,#FALSE#,#FALSE#' '0,1,#FALSE#' '#FALSE#,#FALSE#,7' '57,0,0,2' \
  '0,2340,5850' '0,0,0,0' '0,0,0,0' '0,0,0,0' '#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#' \
  '#TRUE#,#FALSE#' '-20,1,1' '-20,2,2' '-20,3,3' '-20,0,0' '-20,0,0' > "$work/draq.ini"

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
XDG_RUNTIME_DIR=$work "$work/pontivar" >/dev/null 2>&1 &
game=$!
sleep 3  # start-up: the decks are read and the table drawn

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
switches() {
  cat /proc/"$game"/task/*/status |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}
measure() {
  local name=$1
  if [ -n "${WAIT_CPU_SHOTS:-}" ]; then
    mkdir -p "$WAIT_CPU_SHOTS"
    import -window root "$WAIT_CPU_SHOTS/$name.png"
    sleep 1
  fi
  local t0 s0 t1 s1
  t0=$(ticks); s0=$(switches)
  sleep 10
  t1=$(ticks); s1=$(switches)
  awk -v name="$name" -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v hz="$hz" 'BEGIN {
    printf "%-11s CPU in 10 s of waiting: %.2f s; wake-ups: %.1f a second\n", name, t / hz, s / 10 }'
}

measure start-up
# A click on the deck deals; the computer seats call until the user's turn.
# On a maximised 1280 x 1024 window the table stands 110 pixels from the
# left, its cards larger than their natural size, and the deck lies in its
# lower right corner.
xdotool mousemove 948 894 click 1
sleep 3
measure auction
# Enter makes the suggested call at each of the user's turns; once the play
# has begun it does nothing (the suggested card is not shown).
for _ in $(seq 15); do
  xdotool key Return
  sleep 1
done
sleep 2
measure play
