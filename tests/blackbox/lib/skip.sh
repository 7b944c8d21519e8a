# Sourced by the black-box scripts.
# skip REASON: the check cannot run here; it exits 77, which CTest shows as
# skipped. Under CI (CI=1 or CI=true in the environment, or running as root
# as the CI machine does) a check that cannot run fails instead: the run
# there must prove it, not pass around it.
skip() {
  if [[ ${CI:-} == 1 || ${CI:-} == true || $(id -u) == 0 ]]; then
    echo "FAIL: $* (a check that cannot run under CI fails the run)"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
