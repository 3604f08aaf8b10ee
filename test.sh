#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: once as a debug build, then
# under address and undefined-behaviour sanitizers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

jobs="$(nproc)"
export CTEST_PARALLEL_LEVEL="$jobs"
# Rendering tests draw off-screen through Mesa; no display server is needed.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

for preset in debug asan; do
  echo "== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset}: tests"
  ctest --preset "$preset" -j "$jobs" --label-exclude fuzz
done

echo "== fuzz"
./tools/run-fuzzers.sh
