#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs each for the given seconds
# (default 30) on its seed corpus. Any crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-30}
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
  echo "fuzzing $t for ${SECONDS_EACH}s"
  build/asan/fuzz/$t/fuzz_$t -max_total_time="$SECONDS_EACH" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
