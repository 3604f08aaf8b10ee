#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while. Does nothing
# while no fuzz target exists.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "$(find tests -name '*_fuzz.cpp' -print -quit)" ]; then
  exit 0
fi
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DSPINDROP_FUZZ=ON -DSPINDROP_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"
ctest --test-dir build/fuzz -L fuzz --output-on-failure
