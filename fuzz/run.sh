#!/usr/bin/env bash
# Builds every libFuzzer target into fuzz/out/ and runs each for a while.
#   fuzz/run.sh [seconds per target, default 60] [target ...]
# Each target keeps its corpus in fuzz/out/corpus/<target>/; crashes, hangs
# and slow inputs land in fuzz/out/artifacts/<target>/. Targets run one
# after another, each in a single process.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/fuzz/out
seconds=${1:-60}
shift || true
cxx=${CXX:-clang++}
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
  -I"$root/src")

mkdir -p "$out/core"
# The core with the same flags, as objects for -fsanitize=fuzzer-no-link.
core_sources=$(ls "$root"/src/{project,project/index,settings,i18n,generate,projectfile}/*.cpp \
  "$root"/src/platform/*_posix.cpp 2>/dev/null)
objects=()
for source in $core_sources; do
  object=$out/core/$(echo "${source#"$root"/src/}" | tr / _).o
  if [[ ! -f $object || $source -nt $object ||
    -n $(find "$root/src" -name '*.h' -newer "$object" -print -quit) ]]; then
    "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined \
      -fno-sanitize-recover=undefined -I"$root/src" -c "$source" -o "$object"
  fi
  objects+=("$object")
done
rm -f "$out/libveltrix_core_fuzz.a"
ar rcs "$out/libveltrix_core_fuzz.a" "${objects[@]}"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
for target in "${targets[@]}"; do
  "$cxx" "${flags[@]}" "$root/fuzz/$target.cpp" "$out/libveltrix_core_fuzz.a" -o "$out/$target"
done

for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target" "$out/artifacts/$target"
  echo "== $target: ${seconds}s"
  (cd "$out" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${FUZZ_MAX_LEN:-16384}" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target/" "$out/corpus/$target")
done
