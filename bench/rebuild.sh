#!/usr/bin/env bash
# Times the page rebuild (top and bottom links on every page of the pages20k
# corpus) against the atomic-rewrite floor on a copy of the same tree, and the
# retargeting of external links on pages of 5 to 20 MB.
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
echo "== rebuild of 20,000 pages (top and bottom links) vs floor rewrite"
bench_abtime --runs "$runs" --a "$build/bin/rebuild_pages pages $pages" \
  --b "$floor rewrite $out/pages20k-copy"
echo "== retargeting external links"
"$build/bin/rebuild_pages" links
