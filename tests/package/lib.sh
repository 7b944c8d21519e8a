# Sourced by the package tests. A test that cannot run skips (exit 77), or
# fails under CI, as the black-box scripts do (tests/blackbox/lib/skip.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/lib/skip.sh"

# need TOOL...: each tool must be on PATH.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool not installed (scripts/install-deps installs it)"
  done
}

# need_package DEB: the package package.deb built; without it (that test
# skipped for want of a tool) this one cannot run either.
need_package() {
  [[ -f $1 ]] || skip "no package $1 (package.deb did not build it)"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
