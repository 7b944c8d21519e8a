#!/usr/bin/env bash
# Times the page rebuild (top and bottom links on every page of the pages20k
# corpus) against the atomic-rewrite floor on a copy of the same tree, and the
# retargeting of external links on pages of 5 to 20 MB.
#   bench/rebuild.sh [RUNS]      (shared baselines from $VELTRIX_SHARED_BENCH, default ../shared/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shared=${VELTRIX_SHARED_BENCH:-$root/../shared/bench}
runs=${1:-7}
out=$root/bench/out/rebuild
build=$root/build-rebuild-bench
mkdir -p "$out"

VELTRIX_BUILD_DIR=$build VELTRIX_BUILD_TYPE=Release "$root/scripts/build" -j2 --target veltrix_app >/dev/null
core_libraries=()
for library in app projectfile generate model platform base; do
  core_libraries+=("$build/src/libveltrix_$library.a")
done
g++ -std=c++20 -O2 -Wall -Wextra -I"$root/src" -o "$out/rebuild_pages" "$root/bench/rebuild_pages.cpp" \
  "${core_libraries[@]}"
g++ -O2 -o "$out/fslimits" "$shared/fslimits.cpp"
[ -d "$out/pages20k" ] || python3 "$shared/gen_corpus.py" pages20k "$out/pages20k" >/dev/null
rm -rf "$out/pages20k-copy"
cp -a "$out/pages20k" "$out/pages20k-copy"

# The first rebuild adds the blocks; later ones remove and add them again,
# which is the steady state measured.
"$out/rebuild_pages" pages "$out/pages20k"
echo "== rebuild of 20,000 pages (top and bottom links) vs fslimits rewrite"
python3 "$shared/abtime.py" --runs "$runs" --a "$out/rebuild_pages pages $out/pages20k" \
  --b "$out/fslimits rewrite $out/pages20k-copy"
echo "== retargeting external links"
"$out/rebuild_pages" links
