#!/usr/bin/env bash
# veltrix-cli create --titles title on the pages20k corpus against the floor
# for reading every page's title once (fslimits titles), run in turn.
# Usage: bench/create_titles.sh [BUILD_DIR] [WORK_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-create}
runs=${3:-7}
tools=${VELTRIX_SHARED_BENCH:-$root/../shared/bench}

mkdir -p "$work"
[ -d "$work/pages20k" ] || python3 "$tools/gen_corpus.py" pages20k "$work/pages20k" >/dev/null
[ -x "$work/fslimits" ] || g++ -O2 -o "$work/fslimits" "$tools/fslimits.cpp"

cli="$build/bin/veltrix-cli"
for titles in title heading; do
  echo "create --titles $titles vs fslimits titles:"
  python3 "$tools/abtime.py" --runs "$runs" --warmup 1 \
    --a "$cli create $work/pages20k -o $work/out.vtx --titles $titles" \
    --b "$work/fslimits titles $work/pages20k"
done
echo "create --titles name (no page read) vs fslimits titles:"
python3 "$tools/abtime.py" --runs "$runs" --warmup 1 \
  --a "$cli create $work/pages20k -o $work/out.vtx --titles name" \
  --b "$work/fslimits titles $work/pages20k"
