#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root (a prefix no build ever
# saw) and runs the programs from there: veltrix-cli --version, generate on
# a copy of the sample site with the installed pictures, and the desktop
# program offscreen for a few seconds. Checks the installed layout and, with
# appstreamcli, the metainfo, desktop entry and icons together.
# Usage: bash installed.sh DEB REPO_ROOT VERSION
set -euo pipefail
deb=$1
repo=$2
version=$3
source "$(dirname "$0")/lib.sh"
need dpkg-deb appstreamcli
need_package "$deb"

work=$(mktemp -d)
trap 'kill "${gui:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"

# The layout.
share="$root/usr/share"
for path in usr/bin/veltrix usr/bin/veltrix-cli usr/share/veltrix/tips.tps \
  usr/share/veltrix/Images/1.gif usr/share/veltrix/Languages/Deutsch.lng \
  usr/share/veltrix/help/index.html usr/share/veltrix/help/01-getting-started.html \
  usr/share/applications/veltrix.desktop usr/share/man/man1/veltrix.1.gz \
  usr/share/man/man1/veltrix-cli.1.gz usr/share/doc/veltrix/copyright \
  usr/share/doc/veltrix/changelog.gz; do
  [[ -e $root/$path ]] || fail "missing /$path"
done
for size in 16 24 32 48 64 128 256; do
  [[ -f $share/icons/hicolor/${size}x$size/apps/veltrix.png ]] || fail "no ${size}x$size icon"
done
metainfo=("$share"/metainfo/*.metainfo.xml)
[[ -f ${metainfo[0]} ]] || fail "no metainfo"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "metainfo names no release $version"
[[ -z $(find "$root" -name index.ini) ]] || fail "the package holds an index.ini"

# The metainfo with the desktop entry and icons it names.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# The version, from the one place the build takes it.
cli="$root/usr/bin/veltrix-cli"
[[ $("$cli" --version) == "veltrix-cli $version" ]] || fail "--version: $("$cli" --version)"

# generate finds the installed pictures, also when started through a link
# from elsewhere.
mkdir -p "$work/elsewhere"
ln -s "$cli" "$work/elsewhere/vx"
source "$repo/tests/blackbox/lib/sample_site.sh"
copy_sample_site "$repo" "$work/site"
"$work/elsewhere/vx" generate "$work/site" --yes 2>"$work/generate.err" >/dev/null ||
  { cat "$work/generate.err"; fail "generate failed"; }
! grep -q "no pictures" "$work/generate.err" || fail "$(cat "$work/generate.err")"
[[ -f $work/site/toc.html ]] || fail "no toc.html"
pictures=("$work/site/toc_files"/*.gif)
[[ -f ${pictures[0]} ]] || fail "no pictures in toc_files/"
for picture in "${pictures[@]}"; do
  cmp -s "$picture" "$share/veltrix/Images/$(basename "$picture")" ||
    fail "$(basename "$picture") is not the installed picture"
done

# The desktop program starts and keeps running.
copy_sample_site "$repo" "$work/site2"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/veltrix" "$work/site2" >"$work/gui.log" 2>&1 &
gui=$!
sleep 4
kill -0 "$gui" 2>/dev/null || { cat "$work/gui.log"; fail "veltrix ended at start-up"; }
kill "$gui"
wait "$gui" 2>/dev/null || true
gui=
echo "ran veltrix-cli and veltrix from $root (${#pictures[@]} pictures copied)"
