#!/usr/bin/env bash
# Writes that fail for real, on a small tmpfs in a private mount namespace:
# - a full disk (ENOSPC): generate names every page it could not rebuild with
#   the system's reason and exits 1; the pages keep their bytes and no
#   temporary is left; with room again the run succeeds;
# - a read-only mount (EROFS): clear-links names the pages and exits 1;
# - a page name of 250 bytes is rebuilt (its temporary name fits);
# - running out of memory ends with exit 1 and a message, not an abort.
# Skips (77) where mounts cannot be made (no privileges, no unshare), except
# under CI, where that fails (lib/skip.sh).
# Usage: bash fault_injection.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
here=.
[[ $0 == */* ]] && here=${0%/*}
source "$here/lib/skip.sh"
fail() { echo "FAIL: $*"; exit 1; }

if [[ -z ${VELTRIX_PRIVATE_MOUNTS:-} ]]; then
  command -v unshare >/dev/null || skip "unshare not installed"
  unshare -m true 2>/dev/null || skip "no private mount namespace (needs privileges)"
  exec unshare -m env VELTRIX_PRIVATE_MOUNTS=1 bash "$0" "$@"
fi

work=$(mktemp -d)
small=$work/small
mkdir "$small"
trap 'umount "$small" 2>/dev/null; rm -rf "$work"' EXIT
mount -t tmpfs -o size=512k tmpfs "$small" 2>/dev/null || skip "cannot mount a tmpfs"

page() { printf '<html><head><title>%s</title></head>\r\n<body>\r\n<p>%s</p>\r\n</body>\r\n</html>\r\n' "$1" "$1"; }
site=$small/site
mkdir -p "$site/docs" "$work/originals"
for name in a b c docs/d docs/e; do page "$name" >"$site/$name.html"; done
cp -r "$site/." "$work/originals/"
links=(--set AddLinksTop=1 --set AddLinksBottom=1 --titles title --yes)

# A full disk: keep the space of one small file only.
dd if=/dev/zero of="$small/filler" bs=4k 2>/dev/null || true
set +e
"$cli" generate "$site" "${links[@]}" --quiet >/dev/null 2>"$work/err"
code=$?
set -e
[[ $code == 1 ]] || fail "full disk: exit $code"
for name in a b c docs/d docs/e; do
  grep -qF "\"$site/$name.html\": No space left on device" "$work/err" ||
    fail "full disk: $name.html not named: $(cat "$work/err")"
  cmp -s "$site/$name.html" "$work/originals/$name.html" || fail "full disk: $name.html changed"
done
[[ -z $(find "$site" -name '.vtx-*') ]] || fail "full disk: temporaries left"

rm "$small/filler"
"$cli" generate "$site" "${links[@]}" --quiet || fail "with room again: exit $?"
grep -q '<!--addtop-->' "$site/docs/e.html" || fail "with room again: no block"

# A read-only mount: clearing reports every page instead of "0" and success.
mount -o remount,ro "$small"
set +e
out=$("$cli" clear-links "$site" 2>"$work/err")
code=$?
set -e
[[ $code == 1 && $out == 0 ]] || fail "read-only: exit $code, printed '$out'"
grep -qF "\"$site/docs/d.html\": Read-only file system" "$work/err" || fail "read-only: $(cat "$work/err")"
mount -o remount,rw "$small"
out=$("$cli" clear-links "$site") || fail "clearing after remount: exit $?"
[[ $out == 6 ]] || fail "clearing after remount printed $out"  # the pages and toc.html
for name in a b c docs/d docs/e; do
  cmp -s "$site/$name.html" "$work/originals/$name.html" || fail "cleared $name.html differs"
done

# A page name of 250 bytes: its temporary name fits too.
long=$(printf 'n%.0s' {1..245})
mkdir "$work/long"
page long >"$work/long/$long.html"
"$cli" generate "$work/long" "${links[@]}" --quiet || fail "long name: exit $?"
grep -q '<!--addtop-->' "$work/long/$long.html" || fail "a 250-byte name was not rebuilt"

# Out of memory: a page larger than the address space allowed.
if [[ -z ${VELTRIX_SANITIZED:-} ]]; then
  mkdir "$work/huge"
  page start >"$work/huge/a.html"
  truncate -s 600M "$work/huge/b.html"
  set +e
  (ulimit -v 400000; "$cli" generate "$work/huge" "${links[@]}" --quiet >/dev/null 2>"$work/err")
  code=$?
  set -e
  [[ $code == 1 ]] || fail "out of memory: exit $code"
  grep -q 'out of memory' "$work/err" || fail "out of memory: $(cat "$work/err")"
fi
echo "fault injection: all checks passed"
