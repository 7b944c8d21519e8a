#!/usr/bin/env bash
# veltrix-cli generate (open, create with page titles, write the single index
# page) on the large corpus against the floor for reading every page's title
# once (fslimits titles), run in turn. The previous run's index page and files
# folder are removed before each run, so every run writes them anew.
# Usage: bench/generate.sh [BUILD_DIR] [WORK_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-generate}
runs=${3:-7}
tools=${VELTRIX_SHARED_BENCH:-$root/../shared/bench}

mkdir -p "$work"
[ -d "$work/large" ] || python3 "$tools/gen_corpus.py" large "$work/large" >/dev/null
[ -x "$work/fslimits" ] || g++ -O2 -o "$work/fslimits" "$tools/fslimits.cpp"

cli="$build/bin/veltrix-cli"
echo "generate --titles title --types all --indexing all vs fslimits titles:"
python3 "$tools/abtime.py" --runs "$runs" --warmup 1 \
  --prepare-a "rm -rf $work/large/toc.html $work/large/toc_files" \
  --a "$cli generate $work/large --titles title --types all --indexing all --yes --quiet" \
  --b "$work/fslimits titles $work/large"
