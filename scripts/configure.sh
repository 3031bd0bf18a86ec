#!/usr/bin/env bash
# Configures one build folder for one use: scripts/configure.sh run|test|asan DIR
#   run   the program alone (scripts/run.sh)
#   test  the program, every test, the benchmarks and the atlas tool (scripts/test.sh)
#   asan  the program and every test under AddressSanitizer and UndefinedBehaviorSanitizer
# Every option is passed on every run: a folder keeps its cache, so a folder configured for one
# use and then for another would otherwise keep the first use's settings (run.sh, then test.sh,
# would build no tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ]; then
  echo "usage: $0 run|test|asan DIR" >&2
  exit 2
fi
case $1 in
  run)  options=(-DORBELIA_SANITIZE=OFF -DORBELIA_TESTS=OFF -DORBELIA_BENCH=OFF -DORBELIA_ATLAS_TOOL=OFF) ;;
  test) options=(-DORBELIA_SANITIZE=OFF -DORBELIA_TESTS=ON -DORBELIA_BENCH=ON -DORBELIA_ATLAS_TOOL=ON) ;;
  asan) options=(-DORBELIA_SANITIZE=ON -DORBELIA_TESTS=ON -DORBELIA_BENCH=OFF -DORBELIA_ATLAS_TOOL=OFF) ;;
  *) echo "$0: unknown use '$1' (run, test or asan)" >&2; exit 2 ;;
esac
dir=$2
case $dir in /*) ;; *) dir=$root/$dir ;; esac
# The repository's public address, for the install metadata, is the one setting taken from the
# environment; unset, the metadata names no address.
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" \
  "-DORBELIA_REPOSITORY_URL=${ORBELIA_REPOSITORY_URL-}" >/dev/null
