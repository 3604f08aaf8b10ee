#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite under address and
# undefined-behaviour sanitizers (a debug build; the benchmarks are compiled too), then the
# threaded parts under the thread sanitizer, then the fuzzers. Exits non-zero on any
# failure. One full build, not two, keeps it within twenty minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

echo "== format"
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

jobs="$(nproc)"
export CTEST_PARALLEL_LEVEL="$jobs"
# Rendering tests draw off-screen through Mesa; no display server is needed.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

echo "== asan: configure and build"
cmake --preset asan -DSPINDROP_BUILD_BENCH=ON >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== asan: tests"
ctest --preset asan -j "$jobs" --label-exclude fuzz

# Thread sanitizer: only the binaries whose code crosses threads (the web worker and the
# SDK stand-ins' event delivery, the ad layer's hand-over, remote configuration); it
# cannot share a build with the address sanitizer.
echo "== tsan: configure and build"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target engine_tests platform_tests ads_tests \
    analytics_tests consent_tests
echo "== tsan: tests"
# The GL cases are left out: Mesa's software driver races inside itself.
ctest --preset tsan -j "$jobs" -L tsan -LE render

echo "== fuzz"
./tools/run-fuzzers.sh
