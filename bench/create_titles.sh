#!/usr/bin/env bash
# veltrix-cli create --titles title/heading/name on the pages20k corpus
# against the floor for reading every page's title once (floor titles), run
# in turn.
# Usage: bench/create_titles.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#   (the floor, corpus and timer of bench/, or of $VELTRIX_SHARED_BENCH when set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-create}
runs=${3:-7}
source "$root/bench/tools.sh"
bench_tools "$work"
pages=$(bench_corpus pages20k)

cli="$build/bin/veltrix-cli"
for titles in title heading name; do
  echo "create --titles $titles vs floor titles:"
  bench_abtime --runs "$runs" --warmup 1 \
    --a "$cli create $pages -o $work/out.vtx --titles $titles" \
    --b "$floor titles $pages"
done
