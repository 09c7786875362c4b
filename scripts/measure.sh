#!/usr/bin/env bash
# Measures start time, frame rate, CPU and memory per graphics quality in a real window under
# Xvfb, and the game logic per level headless; prints a table and writes build/measure.json.
# Options: scripts/measure.py --help. Build first: cmake --preset release && cmake --build --preset release
set -euo pipefail
cd "$(dirname "$0")/.."
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "error: the measurement needs Xvfb and xdotool (apt-get install -y xvfb xdotool)" >&2
  exit 2
}
exec python3 scripts/measure.py "$@"
