#!/usr/bin/env bash
# Draws the puzzle chart of every stage in the build list beside its design
# note: assets/stages/<stage>/chart.svg (the design note links it). A stage
# is a scene of assets/build.yaml with stage settings (an OriginalManager)
# and a folder assets/stages/<stage>/.
set -euo pipefail
check=${1:-build/escape-check}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
report=$(mktemp)
trap 'rm -f "$report"' EXIT
for relative in $(grep -oE "scenes/[^ \"']+\.yaml" "$root/assets/build.yaml"); do
  scene=$root/assets/$relative
  stage=$(basename "$scene" .yaml)
  dir=$root/assets/stages/$stage
  [[ -f $scene && -d $dir ]] || continue
  grep -q "OriginalManager" "$scene" || continue
  echo "chart: $stage"
  # The chart is drawn from a full exploration: a failing check still draws
  # it, and fails here.
  if ! "$check" --chart "$dir/chart.svg" "$scene" > "$report"; then
    sed -n '/^chart:/,$p' "$report"
    grep -E "error" "$report" | head -20 || true
    status=1
  else
    sed -n '/^chart:/,/narrowest/p' "$report"
  fi
  [[ -f $dir/chart.svg ]] || { echo "no chart drawn for $stage" >&2; status=1; }
done
exit $status
