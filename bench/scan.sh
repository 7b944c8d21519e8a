#!/usr/bin/env bash
# Times `veltrix-cli scan` against the sorted-listing floor, both in this run,
# warm cache, and runs the in-memory scan benchmarks.
#   bench/scan.sh [RUNS]
#   (the floor, corpus and timer of bench/, or of $VELTRIX_SHARED_BENCH when set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
out=$root/bench/out
build=$root/build-bench
source "$root/bench/tools.sh"

"$root/scripts/install-deps"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BENCH=ON >/dev/null
cmake --build "$build" --target veltrix-cli scan_bench >/dev/null
bench_tools "$out"
large=$(bench_corpus large)
if [ ! -d "$out/numbered20k" ]; then
  mkdir -p "$out/numbered20k"
  (cd "$out/numbered20k" && seq 1 20000 | sed 's/^/page/; s/$/.htm/' | xargs touch)
fi

cli=$build/bin/veltrix-cli
"$cli" scan "$large" >/dev/null  # warm the cache
echo "== scan of the large corpus vs floor list -s"
bench_abtime --runs "$runs" --a "$cli scan $large" --b "$floor list -s $large"
echo "== scan of 20,000 numbered files vs floor list -s"
bench_abtime --runs "$runs" --a "$cli scan $out/numbered20k" --b "$floor list -s $out/numbered20k"
echo "== in-memory steps"
"$build/bin/scan_bench"
