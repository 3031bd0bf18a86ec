#!/usr/bin/env bash
# Sets up, builds and runs every test: once on a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then every fuzz target over its corpus and for a short run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" build
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

"$root/scripts/build.sh" build-asan -DORBELIA_SANITIZE=ON -DORBELIA_BENCH=OFF -DORBELIA_ATLAS_TOOL=OFF
export ASAN_OPTIONS=detect_leaks=0
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)")

# The parsers of outside input under libFuzzer, in a clang build of their own.
"$root/scripts/fuzz.sh"
