#!/usr/bin/env bash
# The window on a very large index, offscreen: loading the project and
# painting the index tree, scrolling it end to end, Expand/Collapse All, the
# editing commands and Undo/Redo, each with the longest time the window went
# without running its event loop, and the peak memory of the whole program.
# Usage: bench/window_million.sh [BUILD_DIR] SOURCE [--trace]
#   SOURCE is a project file, or a site folder: then its project is made
#   first with veltrix-cli (by page title) into a temporary file, removed
#   afterwards. Needs a build with -DVELTRIX_BENCH=ON (Release for figures).
#   For the million-entry figures: the 1M tiny-page corpus of bench/corpus.py.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [[ $# -ge 2 && -d $1/bin ]]; then build=$1; shift; fi
source=${1:?usage: window_million.sh [BUILD_DIR] SOURCE [--trace]}
shift
driver="$build/bin/window_million"
[[ -x $driver ]] || { echo "no $driver: build with -DVELTRIX_BENCH=ON" >&2; exit 1; }
project=$source
if [[ -d $source ]]; then
  temp=$(mktemp -d)
  trap 'rm -rf "$temp"' EXIT
  project=$temp/site.vtx
  echo "making the project of $source ..."
  "$build/bin/veltrix-cli" create "$source" -o "$project" --titles title --quiet
fi
export QT_QPA_PLATFORM=offscreen
"$driver" "$@" "$build/bin/Images" "$project"
