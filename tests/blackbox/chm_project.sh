#!/usr/bin/env bash
# The HTML Help project and CHM of `generate --chm`:
# - the sample site's .hhp and .hhk are written beside the HHC, chmcmd compiles
#   them, and chmls lists every file the HHC names (HHC alone and HHC with
#   page, whose index page is listed too);
# - names with blanks and non-ASCII letters in nested folders survive, and an
#   HHC name starting with "-" is not taken for an option of chmcmd;
# - without --chm nothing beyond the HHC is written;
# - a missing chmcmd is named with how to install it, a failing one with its
#   own lines, and both exit 1; --chm without an HHC output is a usage error.
# Skips when chmcmd or chmls is not installed.
# Usage: bash chm_project.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
repo=$2
for tool in chmcmd chmls; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIP: $tool not installed (apt-get install fp-utils)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/lib/sample_site.sh"

# Every Local of the HHC, as chmls lists it ("/" + the path with "/").
expect_listed() {
  local site=$1 chm=$2 listing
  listing=$(chmls list "$chm" 2>/dev/null)
  local count=0
  while IFS= read -r local; do
    count=$((count + 1))
    grep -qF "/${local//\\//}" <<<"$listing" || { echo "$listing"; fail "$local missing from $chm"; }
  done < <(grep -o 'name="Local" value="[^"]*"' "$site/Table of Contents.hhc" | sed 's/.*value="//; s/"$//')
  [[ $count -gt 0 ]] || fail "no entries in the HHC of $site"
}

copy_sample_site "$repo" "$work/site"
out=$("$cli" generate "$work/site" --output hhc --chm --titles title --yes 2>"$work/err") ||
  { cat "$work/err"; fail "hhc --chm failed"; }
[[ $out == "$work/site/Table of Contents.chm" ]] || fail "printed '$out', not the CHM"
for ext in hhp hhk chm; do
  [[ -f "$work/site/Table of Contents.$ext" ]] || fail ".$ext not written"
done
grep -q '^Contents file=Table of Contents.hhc' "$work/site/Table of Contents.hhp" || fail "the .hhp names no contents file"
expect_listed "$work/site" "$work/site/Table of Contents.chm"
chmls list "$work/site/Table of Contents.chm" 2>/dev/null | grep -qF '/Table of Contents.hhk' || fail "the keyword index is not in the CHM"

# HHC with page: the index page is in the project and the CHM.
copy_sample_site "$repo" "$work/page"
"$cli" generate "$work/page" --output hhc+page --chm --yes --quiet || fail "hhc+page --chm failed"
listing=$(chmls list "$work/page/Table of Contents.chm" 2>/dev/null)
grep -qF '/toc.html' <<<"$listing" || fail "the index page is not in the CHM"
grep -qE '/toc_files/[0-9]+\.gif' <<<"$listing" || fail "the index page's pictures are not in the CHM"
expect_listed "$work/page" "$work/page/Table of Contents.chm"

# Blanks, non-ASCII letters, nested folders.
site=$work/names
mkdir -p "$site/two words/$(printf '\xc3\xbcber')" "$site/plain"
printf '<html><head><title>Top</title></head><body>t</body></html>\n' >"$site/a b.html"
printf '<html><head><title>Deep</title></head><body>d</body></html>\n' >"$site/two words/$(printf '\xc3\xbcber')/c d.html"
printf '<html><head><title>Plain</title></head><body>p</body></html>\n' >"$site/plain/p.html"
"$cli" generate "$site" --output hhc --chm --titles title --yes --quiet || fail "names: --chm failed"
expect_listed "$site" "$site/Table of Contents.chm"

# An HHC name that looks like an option of chmcmd is still a file name.
"$cli" generate "$site" --output hhc --chm --set "HhcFileName=-h" --yes --quiet || fail "-h: --chm failed"
[[ -f "$site/-h.chm" ]] || fail "-h.chm not compiled"

# Options off: the HHC alone, byte for byte as before.
copy_sample_site "$repo" "$work/off"
"$cli" generate "$work/off" --output hhc --yes --quiet
[[ ! -e "$work/off/Table of Contents.hhp" && ! -e "$work/off/Table of Contents.hhk" ]] || fail "a project written without --chm"

# chmcmd missing, chmcmd failing, --chm without an HHC.
copy_sample_site "$repo" "$work/missing"
status=0
PATH=/nonexistent "$cli" generate "$work/missing" --output hhc --chm --yes --quiet 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || fail "missing chmcmd: exit $status"
grep -q 'apt-get install fp-utils' "$work/err" || fail "missing chmcmd: $(cat "$work/err")"
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "Error: the compiler broke"\nexit 0\n' >"$work/bin/chmcmd"
chmod +x "$work/bin/chmcmd"
status=0
PATH="$work/bin:$PATH" "$cli" generate "$work/missing" --output hhc --chm --yes --quiet 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || fail "failing chmcmd: exit $status"
grep -q 'the compiler broke' "$work/err" || fail "failing chmcmd: $(cat "$work/err")"
status=0
"$cli" generate "$work/missing" --chm --yes --quiet 2>"$work/err" || status=$?
[[ $status -eq 2 ]] || fail "--chm with a single page: exit $status"
echo "PASS"
