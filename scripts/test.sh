#!/usr/bin/env bash
# Sets up, builds and runs every test: once on a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then every fuzz target over its corpus and for a short run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --test
export QT_QPA_PLATFORM=offscreen

"$root/scripts/configure.sh" test build
cmake --build "$root/build" -j"$(nproc)"
(cd "$root/build" && ctest --output-on-failure --no-tests=error -j"$(nproc)")

"$root/scripts/configure.sh" asan build-asan
cmake --build "$root/build-asan" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
(cd "$root/build-asan" && ctest --output-on-failure --no-tests=error -j"$(nproc)")

# The parsers of outside input under libFuzzer, in a clang build of their own.
"$root/scripts/fuzz.sh"
