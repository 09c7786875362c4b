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
# The targets run side by side, one a core: each is single-threaded.
run_one() {
  local t=$1 corpus secs
  corpus=$(mktemp -d)
  cp -r fuzz/$t/corpus/. "$corpus/" 2>/dev/null || true
  secs=$DEFAULT_SECONDS
  [ -f "fuzz/$t/seconds" ] && secs=$(cat "fuzz/$t/seconds")
  local status=0
  build/asan/fuzz/$t/fuzz_$t -max_total_time="$secs" -print_final_stats=0 "$corpus" >"$corpus.log" 2>&1 || status=$?
  echo "fuzzing $t for ${secs}s: $(tail -n 1 "$corpus.log")"
  [ "$status" -ne 0 ] && tail -n 40 "$corpus.log"
  rm -rf "$corpus" "$corpus.log"
  return "$status"
}
jobs_max=$(nproc)
# The longest runs start first, so that the short ones fill the other cores beside them.
targets=$(for t in $targets; do
  s=$DEFAULT_SECONDS
  [ -f "fuzz/$t/seconds" ] && s=$(cat "fuzz/$t/seconds")
  echo "$s $t"
done | sort -rn | cut -d' ' -f2)
pids=()
failed=0
for t in $targets; do
  run_one "$t" &
  pids+=($!)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 0.2; done
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit "$failed"
