#!/usr/bin/env bash
# The window's Create Indexing Project (by page title) and Start Indexing
# (without and with links) against veltrix-cli doing the same work on the
# same 4,000-page site, in turn in one run, offscreen: prints both medians,
# the window's ratio to the command line, the longest time the window went
# without running its event loop, and the window's time by step.
# Usage: bench/window_vs_cli.sh [BUILD_DIR] [WORK_DIR] [RUNS] [window_vs_cli options]
#   (needs a build with -DVELTRIX_BENCH=ON; the corpus is bench/corpus.py site4k)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-window}
runs=${3:-5}
shift $(($# < 3 ? $# : 3))
driver="$build/bin/window_vs_cli"
[[ -x $driver ]] || { echo "no $driver: build with -DVELTRIX_BENCH=ON" >&2; exit 1; }
mkdir -p "$work/corpus"
site=$work/corpus/site4k
[[ -d $site ]] || python3 "$root/bench/corpus.py" site4k "$site" >/dev/null
export QT_QPA_PLATFORM=offscreen
"$driver" --runs "$runs" "$@" "$build/bin/veltrix-cli" "$site" "$work"
