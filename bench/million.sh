#!/usr/bin/env bash
# A site of a million entries (the tiny1m corpus: 1,000,000 tiny pages in
# 50,250 folders, about 4 GB of disk; made once below WORK, which the script
# leaves in place: remove it afterwards). Prints:
# - veltrix-cli create --titles title against the title floor, run in turn:
#   the ratio (goal <= 1.2x) and create's peak memory (goal < 256 MiB);
# - veltrix-cli generate of the project file it wrote: its peak (goal
#   < 384 MiB);
# - loading that project file alone, as veltrix-cli generate does (goal
#   < 1.5 s), and with the index tree the window builds from it.
# Not run by the tests.
# Usage: bench/million.sh [WORK_DIR] [RUNS]   (needs -DVELTRIX_BENCH=ON: builds build-bench/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$root/bench/out/million}
runs=${2:-3}
build=$root/build-bench
source "$root/bench/tools.sh"

"$root/scripts/install-deps"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BENCH=ON >/dev/null
cmake --build "$build" --target veltrix-cli load_project >/dev/null
bench_tools "$work"
echo "free on the corpus' disk: $(df -h --output=avail "$work" | tail -1)"
site=$(bench_corpus tiny1m)
cli=$build/bin/veltrix-cli
project=$work/million.vtx
mib() { awk '{ printf "%.0f", $1 / 1024 }'; }  # kilobytes to MiB

echo "== create --titles title / floor titles"
result=$(bench_abtime --runs "$runs" --warmup 1 \
  --a "$cli create $site -o $project --titles title --quiet" --b "$floor titles $site")
echo "$result"
ratio=$(sed -n 's/^A\/B: median of [0-9]* pairwise ratios \([0-9.]*\)x.*/\1/p' <<<"$result")
peak=$(sed -n 's/^A: .*peak memory \([0-9.]*\) MB/\1/p' <<<"$result")
echo "RATIO create/title floor: ${ratio}x (goal <= 1.2x)"
echo "PEAK create: ${peak} MiB (goal < 256 MiB)"

echo "== generate $project"
rm -rf "$site/toc.html" "$site/toc_files"
/usr/bin/time -f %M -o "$work/generate.peak" "$cli" generate "$project" --yes --quiet >/dev/null
echo "PEAK generate: $(mib <"$work/generate.peak") MiB (goal < 384 MiB)"
rm -rf "$site/toc.html" "$site/toc_files"

# The best of three loads, with the load_project arguments given.
best_load() {
  local best= seconds
  for _ in 1 2 3; do
    seconds=$("$build/bin/load_project" "$@" | sed -n 's/.* in \([0-9.]*\) s$/\1/p')
    best=$(awk -v a="${best:-$seconds}" -v b="$seconds" 'BEGIN { print (b < a ? b : a) }')
  done
  echo "$best"
}
echo "== loading $project"
echo "LOAD project file: $(best_load "$project") s, best of 3 (goal < 1.5 s)"
echo "LOAD with the window's index tree: $(best_load --tree "$project") s, best of 3"
