#!/usr/bin/env bash
# Builds the Debian package from the finished build with cpack and checks
# its name and control fields.
# Usage: bash build_deb.sh BUILD_DIR OUT_DIR VERSION
set -euo pipefail
build=$1
out=$2
version=$3
source "$(dirname "$0")/lib.sh"
need cpack dpkg-deb dpkg-shlibdeps

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack -G DEB failed"; }
deb="$out/veltrix_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { ls "$out"; fail "no $deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == veltrix ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ -n $(field Section) ]] || fail "no Section"
[[ $(field Description) == *$'\n'* ]] || fail "no long description"
# dpkg-shlibdeps found the libraries the programs link.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
echo "built $(basename "$deb"): $depends"
