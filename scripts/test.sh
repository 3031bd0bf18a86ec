#!/usr/bin/env bash
# Sets up, builds and runs every test: once on a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then every fuzz target over its corpus and for a short run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --test
export QT_QPA_PLATFORM=offscreen

# The suite runs with a fresh, empty home and must leave it so: every test process makes a home
# of its own, so nothing is read from or written to the user's files.
home=$(mktemp -d "${TMPDIR:-/tmp}/orbelia-test-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME

"$root/scripts/configure.sh" test build
cmake --build "$root/build" -j"$(nproc)"
(cd "$root/build" && ctest --output-on-failure --no-tests=error -j"$(nproc)")

"$root/scripts/configure.sh" asan build-asan
cmake --build "$root/build-asan" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
(cd "$root/build-asan" && ctest --output-on-failure --no-tests=error -j"$(nproc)")

# The parsers of outside input under libFuzzer, in a clang build of their own.
"$root/scripts/fuzz.sh"

left=$(cd "$home" && find . -mindepth 1 | head -n 20)
if [ -n "$left" ]; then
  echo "The suite wrote into the home it was given ($home):" >&2
  echo "$left" >&2
  exit 1
fi
echo "The home the suite was given is still empty."
