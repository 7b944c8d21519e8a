#!/usr/bin/env bash
# Builds every libFuzzer target (CMake with VELTRIX_FUZZ=ON and clang) and runs
# each for a while, starting from its committed seeds in fuzz/corpus/<target>/.
#   fuzz/run.sh [seconds per target, default 60] [target ...]
# New corpus entries go to fuzz/out/corpus/<target>/; crashes, hangs and slow
# inputs land in fuzz/out/artifacts/<target>/. Targets run one after another,
# each in a single process; the script fails when one finds a fault.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/fuzz/out
build=${VELTRIX_FUZZ_BUILD_DIR:-$out/build}
seconds=${1:-60}
shift || true

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DVELTRIX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" --target "${targets[@]}"

for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target" "$out/artifacts/$target" "$root/fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  (cd "$out" && "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${FUZZ_MAX_LEN:-4096}" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target/" "$out/corpus/$target" "$root/fuzz/corpus/$target")
done
