#!/usr/bin/env bash
# The whole job with clean titles: veltrix-cli generate (open, create with
# page titles made clean over the whole run, write the single index page) on
# the 20,000-page corpus against the floor for reading every page's title
# once (floor titles), run in turn. Goal: within 1.6x of the floor, as plain
# generate. The previous run's output is removed before each run.
# Usage: bench/generate_clean.sh [BUILD_DIR] [WORK_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-generate-clean}
runs=${3:-7}
source "$root/bench/tools.sh"
bench_tools "$work"
pages=$(bench_corpus pages20k)

echo "generate --titles title --clean-titles vs floor titles (pages20k):"
bench_generate_vs_titles "$pages" "$runs" "$build/bin/veltrix-cli" --titles title --clean-titles
