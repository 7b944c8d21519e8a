#!/usr/bin/env bash
# The modern index page of the 20,000-page corpus in headless chromium,
# against its goals:
# - interactive (navigation start to the load event's end and the next
#   frame) under 300 ms, beside its floor, a page of the same links in closed
#   <details> folders with neither script nor style (the least a browser does
#   to show a closed tree), measured in turn in the same browser; and the same
#   as main-thread CPU time, which a busy machine does not inflate;
# - the filter under 50 ms a keystroke: the first keystroke (typed when the
#   filter box has the focus, and at once), then the keystrokes of a few
#   queries, and Escape clearing them;
# - expand all (every folder still to be made), collapse all, expand again.
# Each action reports the time to the next frame with layout done, to the end
# of the work the tree does in slices after it, and the longest task (how
# long the page could not answer). (The classic page is no baseline: its
# floated pictures make its layout take minutes at this size.)
# Needs the npm packages of the browser checks (scripts/install-node-packages)
# and /usr/bin/chromium.
# Usage: bench/modern_page.sh [BUILD_DIR] [WORK_DIR] [RUNS]
# (node bench/modern_page.mjs FOLDER NODE_FOLDER RUNS PAGE times another page
# of the corpus folder, such as one an earlier build wrote.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/veltrix-bench-modern}
runs=${3:-7}
source "$root/bench/tools.sh"
bench_tools "$work"
pages=$(bench_corpus pages20k)
cli="$build/bin/veltrix-cli"

"$cli" generate "$pages" --titles title --style modern --yes --quiet
mv "$pages/toc.html" "$pages/modern.html"
node "$root/bench/modern_page.mjs" "$pages" "$build/node" "$runs"
