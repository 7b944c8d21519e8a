#!/usr/bin/env bash
# veltrix-cli generate (open, create with page titles, write the single index
# page) on the large corpus against the floor for reading every page's title
# once (floor titles), run in turn, each run writing its output anew.
# Usage: bench/generate.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#   (the floor, corpus and timer of bench/, or of $VELTRIX_SHARED_BENCH when set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-generate}
runs=${3:-7}
source "$root/bench/tools.sh"
bench_tools "$work"
large=$(bench_corpus large)

echo "generate --titles title --types all --indexing all vs floor titles:"
bench_generate_vs_titles "$large" "$runs" "$build/bin/veltrix-cli" \
  --titles title --types all --indexing all
