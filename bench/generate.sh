#!/usr/bin/env bash
# veltrix-cli generate (open, create with page titles, write the single index
# page) on the large corpus against the floor for reading every page's title
# once (floor titles), run in turn. The previous run's index page and files
# folder are removed before each run, so every run writes them anew and the
# floor never reads the index page as one more page.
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

cli="$build/bin/veltrix-cli"
echo "generate --titles title --types all --indexing all vs floor titles:"
output="rm -rf $large/toc.html $large/toc_files"
bench_abtime --runs "$runs" --warmup 1 --prepare-a "$output" --prepare-b "$output" \
  --a "$cli generate $large --titles title --types all --indexing all --yes --quiet" \
  --b "$floor titles $large"
