#!/usr/bin/env bash
# Keeps the layers of src/ in order: a file includes headers of its own
# folder and of lower layers only. Folders of one layer do not include each
# other's headers unless the pair is in `allowed`. Both forms of an include
# are checked: "core/game.h", and <core/game.h>, which finds the same header
# since src/ is on the include path; a header in angle brackets whose first
# folder is no folder of src/ is the system's.
#
#   check_layers.sh [SRC_DIR]     exits 1 and names every include out of order
set -eu
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

# Lowest first; folders on one line form one layer.
layers=(
  "rules platform"
  "state"
  "core"
  "bidding cardplay planner suitcombo"
  "tablewin"
  "hand"
  "app"
  "gui"
)
# The one call between engines: the planner hands suits to the suit-combination planner.
allowed=("planner suitcombo")

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  [ "$folder" = "$rel" ] && continue          # src/main.cpp sits above every layer
  if [ -z "${rank[$folder]+x}" ]; then
    echo "$rel: the folder $folder is in no layer (add it to scripts/check_layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*/\1/' <<<"$line")
    to=${target%%/*}
    shown=$target
    if [[ "$line" =~ include[[:space:]]*\< ]]; then
      shown="<$target>"
      [ -z "${rank[$to]+x}" ] && [ ! -d "$src/$to" ] && continue   # a system header
    fi
    [ "$to" = "$target" ] && continue         # a header beside the file
    [ "$to" = "$folder" ] && continue
    if [ -z "${rank[$to]+x}" ]; then
      echo "$rel: includes $shown, of no layer"
      status=1
    elif [ "${rank[$to]}" -ge "${rank[$folder]}" ]; then
      if [ "${rank[$to]}" -eq "${rank[$folder]}" ]; then
        listed=0
        for pair in "${allowed[@]}"; do [ "$pair" = "$folder $to" ] && listed=1; done
        [ $listed = 1 ] && continue
        echo "$rel: includes $shown, of $to beside $folder in one layer"
      else
        echo "$rel: includes $shown, of the higher layer $to"
      fi
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z)
exit $status
