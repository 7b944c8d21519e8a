#!/usr/bin/env bash
# The modern index page of the 20,000-page corpus in headless chromium: time
# to interactive (navigation start to the load event's end and the next
# frame) against its floor, a page of the same links in closed <details>
# folders with neither script nor style (the least a browser does to show a
# closed tree), measured in turn in the same browser; and the filter's time
# per keystroke (input to the next frame with layout done) while a query is
# typed. The goals are 300 ms to interactive and 50 ms a keystroke. (The
# classic page is no baseline: its floated pictures make its layout take
# minutes at this size.)
# Needs the npm packages of the browser checks (scripts/install-node-packages)
# and /usr/bin/chromium.
# Usage: bench/modern_page.sh [BUILD_DIR] [WORK_DIR] [RUNS]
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
