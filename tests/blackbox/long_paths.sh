#!/usr/bin/env bash
# Paths past the system's limits:
# - a page whose path is longer than the path limit (4096 bytes) is scanned,
#   listed, rebuilt and cleared like any other, with no temporary left;
# - a project entry whose name is longer than any name may be is named on
#   stderr with the system's reason and the run exits 1, the other pages
#   rebuilt.
# Usage: bash long_paths.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
fail() { echo "FAIL: $*"; exit 1; }
for tool in cmp grep; do
  command -v $tool >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

work=$(mktemp -d)
# rm cannot walk what is deeper than the path limit either; remove the deep
# chain from its top with relative paths.
cleanup() {
  [[ -d $work/site ]] && (cd "$work/site" && rm -rf ./*) 2>/dev/null
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT
page() { printf '<html><head><title>%s</title></head>\r\n<body>\r\n<p>%s</p>\r\n</body>\r\n</html>\r\n' "$1" "$1"; }

site=$work/site
mkdir -p "$site"
page top >"$site/top.html"
level=$(printf 'd%.0s' {1..200})
levels=22  # 22 x 201 bytes: past 4096 wherever the site lies
# Made and read one level at a time, relative to the level above.
in_deep() { (cd "$site" && for _ in $(seq $levels); do cd "$level"; done && "$@"); }
(cd "$site" && for _ in $(seq $levels); do mkdir "$level" && cd "$level"; done && page deep >deep.html)
in_deep cp deep.html "$work/deep-original.html"

"$cli" generate "$site" --set AddLinksTop=1 --set AddLinksBottom=1 --titles title --yes --quiet ||
  fail "deep page: exit $?"
grep -q '/deep.html' "$site/toc.html" || fail "the deep page is not listed"
in_deep grep -q '<!--addtop-->' deep.html || fail "the deep page was not rebuilt"
[[ -z $(in_deep find . -maxdepth 1 -name '.vtx-*') ]] || fail "a temporary stayed beside the deep page"

out=$("$cli" clear-links "$site") || fail "clear-links: exit $?"
[[ $out == 3 ]] || fail "clear-links printed $out"  # top.html, the deep page, toc.html
in_deep cmp -s deep.html "$work/deep-original.html" || fail "the deep page was not cleared"

# A project naming a file whose name no file system allows.
long=$(printf 'n%.0s' {1..300})
mkdir "$work/named"
page named >"$work/named/a.html"
printf '[Veltrix Project]\r\n1%s/\r\na.html,10,a.html\r\n%s.html,10,%s.html\r\n' \
  "$work/named" "$long" "$long" >"$work/named.vtx"
set +e
"$cli" generate "$work/named.vtx" --set AddLinksTop=1 --yes --quiet >/dev/null 2>"$work/err"
code=$?
set -e
[[ $code == 1 ]] || fail "a name too long: exit $code: $(cat "$work/err")"
grep -qF "\"$work/named/$long.html\": File name too long" "$work/err" ||
  fail "a name too long was not named: $(cat "$work/err")"
grep -q '<!--addtop-->' "$work/named/a.html" || fail "the other page was not rebuilt"
echo "long paths: all checks passed"
