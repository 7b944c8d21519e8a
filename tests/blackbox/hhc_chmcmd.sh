#!/usr/bin/env bash
# Compiles the HHC that `generate --output hhc` writes with chmcmd (the HTML
# Help compiler of fp-utils) and checks that it reads the contents file and
# finds every page the contents name. The project lists only a start page
# without links, so the pages can reach the compiled file only through the
# contents file. Skips when chmcmd or chmls is not installed.
# Usage: bash hhc_chmcmd.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
for tool in chmcmd chmls; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIP: $tool not installed (apt-get install fp-utils)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
site=$work/site
mkdir -p "$site/docs/sub" "$site/2 notes"
printf '<html><head><title>Start</title></head><body>Start</body></html>\r\n' >"$work/start.html"
printf '<html><head><title>Intro "quoted"</title></head><body><h1>Intro</h1></body></html>\r\n' >"$site/intro.html"
printf '<html><head><title>Setup</title></head><body>Setup</body></html>\r\n' >"$site/docs/setup.html"
printf '<html><head><title>Deep</title></head><body>Deep</body></html>\r\n' >"$site/docs/sub/deep.html"
printf '<html><head><title>Note</title></head><body>Note</body></html>\r\n' >"$site/2 notes/note.html"

"$cli" generate "$site" --output hhc --titles title --yes --quiet

mv "$work/start.html" "$site/start.html"
hhc="$site/Table of Contents.hhc"
[[ -f $hhc ]] || { echo "FAIL: no HHC written"; exit 1; }
{
  printf '[OPTIONS]\r\nCompiled file=test.chm\r\nContents file=Table of Contents.hhc\r\n'
  printf 'Default topic=start.html\r\nTitle=Test\r\n\r\n[FILES]\r\nstart.html\r\n'
} >"$site/test.hhp"

log=$work/chmcmd.log
(cd "$site" && chmcmd --verbosity 5 test.hhp) >"$log" 2>&1 || { cat "$log"; echo "FAIL: chmcmd failed"; exit 1; }
grep -q 'Scanning TOC file' "$log" || { cat "$log"; echo "FAIL: chmcmd did not read the contents"; exit 1; }
if grep -qiE 'error|not found|missing' "$log"; then cat "$log"; echo "FAIL: chmcmd reported problems"; exit 1; fi
listing=$(chmls list "$site/test.chm")
for page in /intro.html /docs/setup.html /docs/sub/deep.html "/2 notes/note.html" "/Table of Contents.hhc"; do
  grep -qF "$page" <<<"$listing" || { echo "$listing"; echo "FAIL: $page missing from the CHM"; exit 1; }
done
echo "PASS"
