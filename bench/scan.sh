#!/usr/bin/env bash
# Times `veltrix-cli scan` against the sorted-listing floor, both in this run,
# warm cache, and runs the in-memory scan benchmarks.
#   bench/scan.sh [RUNS]      (shared baselines from $VELTRIX_SHARED_BENCH, default ../shared/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shared=${VELTRIX_SHARED_BENCH:-$root/../shared/bench}
runs=${1:-7}
out=$root/bench/out
build=$root/build-bench
mkdir -p "$out"

VELTRIX_BUILD_DIR=$build VELTRIX_BUILD_TYPE=Release "$root/scripts/build" >/dev/null
cmake -S "$root" -B "$build" -DVELTRIX_BENCH=ON >/dev/null && cmake --build "$build" >/dev/null
g++ -O2 -o "$out/fslimits" "$shared/fslimits.cpp"
[ -d "$out/large" ] || /usr/bin/python3 "$shared/gen_corpus.py" large "$out/large" >/dev/null
if [ ! -d "$out/numbered20k" ]; then
  mkdir -p "$out/numbered20k"
  (cd "$out/numbered20k" && seq 1 20000 | sed 's/^/page/; s/$/.htm/' | xargs touch)
fi

cli=$build/bin/veltrix-cli
"$cli" scan "$out/large" >/dev/null  # warm the cache
echo "== scan of the large corpus vs fslimits list -s"
python3 "$shared/abtime.py" --runs "$runs" --a "$cli scan $out/large" --b "$out/fslimits list -s $out/large"
echo "== scan of 20,000 numbered files vs fslimits list -s"
python3 "$shared/abtime.py" --runs "$runs" --a "$cli scan $out/numbered20k" --b "$out/fslimits list -s $out/numbered20k"
echo "== in-memory steps"
"$build/bin/scan_bench"
