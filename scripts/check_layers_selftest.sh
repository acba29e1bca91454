#!/usr/bin/env bash
# Runs check_layers.sh over the fixture tree tests/data/layers, whose files
# break the layers in every way the check knows, and compares what it prints,
# line for line, with tests/data/layers/expected.txt. The check must also fail.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
fixture=$root/tests/data/layers
out=$(bash "$root/scripts/check_layers.sh" "$fixture")
status=$?
if [ "$status" -ne 1 ]; then
  echo "check_layers.sh exited with $status over the fixture tree, not 1"
  exit 1
fi
diff -u "$fixture/expected.txt" <(printf '%s\n' "$out")
