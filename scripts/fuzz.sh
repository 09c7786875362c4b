#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs each on its seed corpus for the
# seconds in its folder's "seconds" file, or the given default (10). Any crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
DEFAULT_SECONDS=${1:-10}
export CCACHE_BASEDIR="$PWD"
cmake --preset asan -DSQ_TESTS=OFF >/dev/null
targets=""
for f in fuzz/*/CMakeLists.txt; do [ -f "$f" ] && targets="$targets $(basename "$(dirname "$f")")"; done
[ -z "$targets" ] && { echo "no fuzz targets"; exit 0; }
names=()
for t in $targets; do names+=("fuzz_$t"); done
cmake --build --preset asan -j "$(nproc)" --target "${names[@]}"
for t in $targets; do
  corpus=$(mktemp -d)
  cp -r fuzz/$t/corpus/. "$corpus/" 2>/dev/null || true
  secs=$DEFAULT_SECONDS
  [ -f "fuzz/$t/seconds" ] && secs=$(cat "fuzz/$t/seconds")
  echo "fuzzing $t for ${secs}s"
  build/asan/fuzz/$t/fuzz_$t -max_total_time="$secs" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
