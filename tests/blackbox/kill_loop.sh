#!/usr/bin/env bash
# Kills rebuild runs over a few thousand pages at random moments (kill -9):
# - after every kill each page holds either its old or its new bytes;
# - the temporaries a killed run left are never listed by a scan;
# - a later complete run rewrites every page and the index page as an
#   undisturbed run does, and leaves no temporary file behind;
# - clear-links then gives back every original page byte for byte.
# Usage: bash kill_loop.sh VELTRIX_CLI REPO_ROOT   (KILL_LOOP_PAGES, KILL_LOOP_KILLS)
set -euo pipefail
cli=$1
pages=${KILL_LOOP_PAGES:-3000}
kills=${KILL_LOOP_KILLS:-12}
here=.
[[ $0 == */* ]] && here=${0%/*}
source "$here/lib/skip.sh"
fail() { echo "FAIL: $*"; exit 1; }
for tool in md5sum awk xargs; do
  command -v $tool >/dev/null || skip "$tool not installed"
done

# Kills need no disk: on a memory file system the syncs before each rename
# cost nothing, so the loop stays short.
base=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && base=/dev/shm
work=$(mktemp -d -p "$base")
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
site=$work/site
for folder in one two three; do mkdir -p "$site/$folder"; done
for i in $(seq "$pages"); do
  folder=(one two three)
  printf '<html><head><title>Page %s</title></head>\r\n<body>\r\n<p>%s</p>\r\n</body>\r\n</html>\r\n' \
    "$i" "$i" >"$site/${folder[i % 3]}/p$i.html"
done
cp -r "$site" "$work/old"
links=(--set AddLinksTop=1 --set AddLinksBottom=1 --titles title --yes --quiet)

# The rebuilt bytes, from a run that is not disturbed (links are relative,
# so they do not depend on where the site lies); its length sets the kill times.
cp -r "$site" "$work/new"
start=$(date +%s%N)
"$cli" generate "$work/new" "${links[@]}" >/dev/null
elapsed=$((($(date +%s%N) - start) / 1000000))

# Checksums per relative page path.
sums() { (cd "$1" && find . -name 'p*.html' -print0 | sort -z | xargs -0 md5sum); }
sums "$work/old" >"$work/old.sums"
sums "$work/new" >"$work/new.sums"
# A program that wrote nothing would pass every check below but this one.
cmp -s "$work/old.sums" "$work/new.sums" && fail "the undisturbed run changed no page"
[[ -s $work/new/toc.html ]] || fail "the undisturbed run wrote no index page"

# Every page is old or new: never empty, never half written.
check_pages() {
  sums "$site" >"$work/now.sums"
  awk 'FILENAME == ARGV[1] || FILENAME == ARGV[2] { ok[$2 " " $1] = 1; next }
       !ok[$2 " " $1] { print $2; bad = 1 } END { exit bad }' \
    "$work/old.sums" "$work/new.sums" "$work/now.sums" >"$work/bad" ||
    fail "neither old nor new after a kill: $(head -3 "$work/bad")"
}

for round in $(seq "$kills"); do
  "$cli" generate "$site" "${links[@]}" >/dev/null 2>&1 &
  run=$!
  sleep "$(awk -v r=$RANDOM -v t="$elapsed" 'BEGIN { printf "%.3f", (r / 32768) * t / 1000 }')"
  kill -9 "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  check_pages
  # Whatever the kill left behind is no file of the site's.
  listed=$("$cli" scan "$site" --types all) || fail "scan after a kill: exit $?"
  grep -q '\.vtx-' <<<"$listed" && fail "a scan lists temporaries: $(grep -m3 '\.vtx-' <<<"$listed")"
done

"$cli" generate "$site" "${links[@]}" >/dev/null || fail "the run after the kills: exit $?"
leftovers=$(find "$site" -name '.vtx-*' -o -name '*.vtx-tmp-*')
[[ -z $leftovers ]] || fail "temporaries left behind: $leftovers"
# The complete run rewrote every page and the index page as the undisturbed one did.
sums "$site" | cmp -s - "$work/new.sums" || fail "pages differ from an undisturbed run's after the last run"
cmp -s "$site/toc.html" "$work/new/toc.html" || fail "the index page differs from an undisturbed run's"
"$cli" clear-links "$site" >/dev/null || fail "clear-links: exit $?"
sums "$site" | cmp -s - "$work/old.sums" || fail "pages differ from the originals after clearing"
echo "kill loop: $kills kills over $pages pages, all pages whole"
