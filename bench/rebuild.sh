#!/usr/bin/env bash
# Times the page rebuild (top and bottom links on every page of the pages20k
# corpus) against the atomic-rewrite floors on a copy of the same tree: the
# durable rebuild against the batch-synced floor, the --no-sync rebuild against
# the unsynced floor (each printed as a RATIO line with its goal), and for
# context against the fsync-per-page floor; then the retargeting of external
# links on pages of 5 to 20 MB.
#   bench/rebuild.sh [RUNS]
#   (the floor, corpus and timer of bench/, or of $VELTRIX_SHARED_BENCH when set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
out=$root/bench/out/rebuild
build=$root/build-bench
source "$root/bench/tools.sh"

"$root/scripts/install-deps"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BENCH=ON >/dev/null
cmake --build "$build" --target rebuild_pages >/dev/null
bench_tools "$out"
pages=$(bench_corpus pages20k)
rm -rf "$out/pages20k-copy"
cp -a "$pages" "$out/pages20k-copy"

# The first rebuild adds the blocks; later ones remove and add them again,
# which is the steady state measured.
"$build/bin/rebuild_pages" pages "$pages"
ratio() { sed -n 's/^A\/B: median of [0-9]* pairwise ratios \([0-9.]*\)x.*/\1/p'; }
compare() {  # LABEL GOAL A B: the timer's lines, then the ratio against the goal
  local label=$1 goal=$2 result
  echo "== $label"
  result=$(bench_abtime --runs "$runs" --a "$3" --b "$4")
  echo "$result"
  [[ -n $goal ]] && echo "RATIO $label: $(ratio <<<"$result")x (goal <= ${goal}x)"
  return 0
}
copy=$out/pages20k-copy
compare "durable rebuild / batch floor" 1.2 \
  "$build/bin/rebuild_pages pages $pages" "$floor rewrite --batch $copy"
compare "rebuild --no-sync / no-sync floor" 1.2 \
  "$build/bin/rebuild_pages pages --no-sync $pages" "$floor rewrite $copy"
compare "durable rebuild / fsync-each floor" "" \
  "$build/bin/rebuild_pages pages $pages" "$floor rewrite --fsync $copy"
compare "batch floor / no-sync floor" "" "$floor rewrite --batch $copy" "$floor rewrite $copy"
echo "== retargeting external links"
"$build/bin/rebuild_pages" links
