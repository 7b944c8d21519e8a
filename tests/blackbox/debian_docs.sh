#!/usr/bin/env bash
# The whole job on real documentation sets from Debian, when installed
# (python3-doc: Sphinx; cppreference-doc-en-html; libdbus-c++-doc: Doxygen),
# on a copy of each: clean titles, every output kind run twice, HHC names,
# and check. Prints the counts per site; skipped (77) when none is installed.
# Usage: bash debian_docs.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
settings="$work/empty.ini"
: > "$settings"

declare -A sites=(
  [python]=/usr/share/doc/python3-doc/html
  [cppreference]=/usr/share/cppreference/doc/html
  [doxygen]=/usr/share/doc/libdbus-c++-doc/doc/html
)
found=0
for name in python cppreference doxygen; do
  source=${sites[$name]}
  [[ -d $source ]] || continue
  found=1
  site="$work/$name"
  cp -rL "$source" "$site"
  run() { "$cli" "$@" --settings "$settings" --yes --quiet; }

  run generate "$site" --titles heading --clean-titles --output hhc+page
  page="$site/toc.html"
  hhc="$site/Table of Contents.hhc"
  # Titles as the index page shows them (link texts of the list items).
  titles=$(grep -o '<LI CLASS="item">.*</A></LI>' "$page" | sed -e 's/^.*">//' -e 's#</A></LI>$##')
  total=$(wc -l <<< "$titles")
  suffix=$(grep -c -e ' — Python 3' -e ' - cppreference.com' <<< "$titles" || true)
  markup=$(grep -c -e '<' -e '¶' <<< "$titles" || true)
  nested=$(grep -c '<A HREF="[^"]*">[^<]*<[aA] ' "$page" || true)
  numbered=$(grep -c -e '-[0-9][0-9]*$' <<< "$titles" || true)
  names=$(grep -c '"Name" value="[^"]*<' "$hhc" || true)
  echo "$name: $total entries; $suffix shared suffix, $markup markup or ¶, $nested nested anchors," \
       "$numbered ending in -N, $names HHC names with markup"
  (( suffix == 0 && markup == 0 && nested == 0 && names == 0 )) || fail "$name: titles not clean"

  # A second run of any kind indexes nothing it wrote.
  for output in single frameset hhc hhc+page; do
    rm -rf "$site/toc.html" "$site/toc-index.html" "$site/toc_files" "$site/toc-index_files" "$hhc"
    run generate "$site" --titles title --clean-titles --output "$output"
    run generate "$site" --titles title --clean-titles --output "$output"
    for own in toc.html toc-index.html toc_files/ toc-index_files/; do
      ! grep -q -e "HREF=\"$own" -e "\"Local\" value=\"$own" \
          "$site/toc.html" "$site/toc-index.html" "$hhc" 2>/dev/null \
        || [[ $output == hhc+page && $own == toc.html ]] \
        || fail "$name $output: a second run indexed $own"
    done
  done

  # check: up to date right after generate, not after a page is added.
  run generate "$site" --titles title --clean-titles
  run check "$site" --titles title --clean-titles || fail "$name: check after generate"
  echo '<html><title>Added</title></html>' > "$site/added-page.html"
  if run check "$site" --titles title --clean-titles > /dev/null; then
    fail "$name: check missed an added page"
  fi
done
(( found )) || { echo "no Debian documentation package installed; skipped"; exit 77; }
echo "debian docs: OK"
