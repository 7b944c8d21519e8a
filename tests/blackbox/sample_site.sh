#!/usr/bin/env bash
# Generates every output kind for the sample site, then rebuilds its pages
# with navigation links twice and clears the links again:
# - each kind writes its files;
# - a second rebuild leaves every page byte-identical to the first;
# - clearing gives back the original pages byte for byte (text after
#   "</html>" beyond one line break would be dropped on purpose).
# Usage: bash sample_site.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/lib/sample_site.sh"

# The site as committed, whatever a run left in examples/.
copy_sample_site "$repo" "$work/original"
fresh() { rm -rf "$work/site"; cp -r "$work/original" "$work/site"; }

fresh
out=$("$cli" generate "$work/site" --titles title --yes)
[[ $out == "$work/site/toc.html" ]] || fail "single: printed '$out'"
[[ -f $work/site/toc.html && -d $work/site/toc_files ]] || fail "single: index page or files folder missing"
grep -q 'Harbour Garden Handbook' "$work/site/toc.html" || fail "single: a title is missing"

fresh
"$cli" generate "$work/site" --output frameset --yes --quiet
[[ -f $work/site/toc.html && -f $work/site/toc-index.html ]] || fail "frameset: pages missing"

fresh
"$cli" generate "$work/site" --output hhc --yes --quiet
[[ -f "$work/site/Table of Contents.hhc" && ! -f $work/site/toc.html ]] || fail "hhc: wrong files"

fresh
"$cli" generate "$work/site" --output hhc+page --yes --quiet
[[ -f "$work/site/Table of Contents.hhc" && -f $work/site/toc.html ]] || fail "hhc+page: files missing"

# Without --yes and without a terminal, the overwrite question is answered No.
set +e
"$cli" generate "$work/site" --output hhc+page --quiet 2>/dev/null
code=$?
set -e
[[ $code == 3 ]] || fail "a question answered No exits 3, got $code"

# Rebuild with links, twice.
fresh
links=(--set AddLinksTop=1 --set AddLinksBottom=1 --set Correct=1 --set DeleteIFrame=1)
"$cli" generate "$work/site" --yes --quiet "${links[@]}"
grep -q '<!--addtop-->' "$work/site/planting/spring/week2.html" || fail "no top block"
grep -q '<!--addbottom-->' "$work/site/planting/spring/week2.html" || fail "no bottom block"
grep -qi '<iframe' "$work/site/planting/summer/tomatoes.html" && fail "iframe kept"
cp -r "$work/site" "$work/first"
"$cli" generate "$work/site" --yes --quiet "${links[@]}"
diff -r "$work/first" "$work/site" >/dev/null || fail "a second rebuild changed pages"

# Clearing: a page that got only navigation blocks is its original again.
fresh
"$cli" generate "$work/site" --yes --quiet --set AddLinksTop=1 --set AddLinksBottom=1
changed=$("$cli" clear-links "$work/site")
[[ $changed -ge 13 ]] || fail "clear-links changed $changed pages"
for page in index.html getting-started/plots.html planting/spring/week10.html harvest/recipes/soup.html; do
  # The sample pages end in "</html>" and one line break, which the rebuild keeps.
  cmp -s "$work/original/$page" "$work/site/$page" || fail "$page differs from its original"
done
[[ $("$cli" clear-links "$work/site") == 0 ]] || fail "a second clear changed pages"
echo PASS
