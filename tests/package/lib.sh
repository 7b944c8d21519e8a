# Sourced by the package tests.
# need TOOL...: each tool must be on PATH. Missing, the test is skipped
# (exit 77), except under CI (VELTRIX_CI set), where scripts/install-deps
# puts them in place and a missing one is a fault.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [[ -n ${VELTRIX_CI:-} ]]; then
      echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
      exit 1
    fi
    echo "SKIP: $tool not installed"
    exit 77
  done
}

# need_package DEB: the package package.deb built; without it (that test
# skipped for want of a tool) this one skips too, except under CI.
need_package() {
  [[ -f $1 ]] && return
  [[ -n ${VELTRIX_CI:-} ]] && fail "no package $1"
  echo "SKIP: no package $1 (package.deb did not build it)"
  exit 77
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
