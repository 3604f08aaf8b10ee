#!/usr/bin/env bash
# Installs what is missing, builds the release player and starts it. Extra arguments go
# to the player (see `./run.sh --help`).
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

if [ $# -eq 0 ]; then
  set -- --headless --frames 600
fi
exec ./build/release/src/app/spindrop "$@"
