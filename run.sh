#!/usr/bin/env bash
# Installs what is missing, builds the release player (only the player) and starts it in
# its window.
# Arguments go to the player (see `./run.sh --help`; `./run.sh --headless` runs without
# a window).
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target spindrop

exec ./build/release/src/app/spindrop "$@"
