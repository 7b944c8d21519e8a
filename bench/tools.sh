# Sourced by the benchmark scripts: the corpus generator, the floor program
# and the A/B timer. Ours (bench/corpus.py, bench/floor/, bench/abtime.py) by
# default; with VELTRIX_SHARED_BENCH naming a folder, the baselines there
# (gen_corpus.py, fslimits.cpp, abtime.py) instead. Needs $root (the
# repository).
#   bench_tools WORK      builds the floor into WORK; sets $floor
#   bench_corpus NAME     prints the path of corpus NAME (large, pages20k)
#                         below WORK, generating it the first time
#   bench_abtime ARGS...  the A/B timer (--runs N --a CMD --b BASELINE ...)

bench_python=/usr/bin/python3
[[ -x $bench_python ]] || bench_python=python3

bench_tools() {
  bench_work=$1
  mkdir -p "$bench_work"
  if [[ -n ${VELTRIX_SHARED_BENCH:-} ]]; then
    bench_source=$VELTRIX_SHARED_BENCH
    bench_corpora=$bench_work/shared-corpus
    floor=$bench_work/fslimits
    [[ -x $floor && $floor -nt $bench_source/fslimits.cpp ]] ||
      "${CXX:-g++}" -O2 -o "$floor" "$bench_source/fslimits.cpp"
  else
    bench_corpora=$bench_work/corpus
    floor=$bench_work/bench_floor
    local sources=("$root"/bench/floor/*.cpp "$root"/bench/floor/*.h) newer=0 source
    for source in "${sources[@]}"; do [[ $source -nt $floor ]] && newer=1; done
    [[ -x $floor && $newer == 0 ]] ||
      "${CXX:-g++}" -std=c++20 -O2 -o "$floor" "$root"/bench/floor/*.cpp
  fi
  mkdir -p "$bench_corpora"
}

bench_corpus() {
  local path=$bench_corpora/$1
  if [[ ! -d $path ]]; then
    if [[ -n ${VELTRIX_SHARED_BENCH:-} ]]; then
      "$bench_python" "$bench_source/gen_corpus.py" "$1" "$path" >/dev/null
    else
      "$bench_python" "$root/bench/corpus.py" "$1" "$path" >/dev/null
    fi
  fi
  echo "$path"
}

bench_abtime() {
  if [[ -n ${VELTRIX_SHARED_BENCH:-} ]]; then
    "$bench_python" "$bench_source/abtime.py" "$@"
  else
    "$bench_python" "$root/bench/abtime.py" "$@"
  fi
}

# bench_generate_vs_titles SITE RUNS CLI ARGS...: veltrix-cli generate SITE
# ARGS... against the floor for reading every page's title once, run in turn.
# The previous run's index page and files folder are removed before each run,
# so every run writes them anew and the floor never reads the index page as
# one more page.
bench_generate_vs_titles() {
  local site=$1 runs=$2 cli=$3
  shift 3
  local output="rm -rf $site/toc.html $site/toc_files"
  bench_abtime --runs "$runs" --warmup 1 --prepare-a "$output" --prepare-b "$output" \
    --a "$cli generate $site $* --yes --quiet" --b "$floor titles $site"
}
