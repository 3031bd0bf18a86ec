#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz, and runs them.
#   scripts/fuzz.sh                          every target over its seed corpus, then a short run
#                                            (FUZZ_SECONDS, 20 by default) of each
#   scripts/fuzz.sh --long TARGET [SECONDS]  a long campaign on one target (default an hour), one
#                                            job per core, its corpus kept in build-fuzz/campaign
# A finding (a crash, a sanitizer report, a broken property, a hang or a runaway allocation)
# fails the run; the input that caused it is kept in build-fuzz/findings/TARGET/. The committed
# corpus never changes: what a run discovers goes to a working corpus of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=(rules numbers bitmap jpeg table colouring postal codepages kept)

mode=short
if [ "${1:-}" = "--long" ]; then
  mode=long
  target=${2:?usage: $0 --long TARGET [SECONDS]}
  seconds=${3:-3600}
  [[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown target '$target': ${targets[*]}" >&2; exit 2; }
fi

start=$(date +%s)
# A folder of its own: the whole core is built by clang with the fuzzer's coverage.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBELIA_FUZZ=ON \
  -DORBELIA_TESTS=OFF -DORBELIA_BENCH=OFF -DORBELIA_ATLAS_TOOL=OFF >/dev/null
cmake --build "$build" --target orbelia_fuzzers -j"$(nproc)"
built=$(date +%s)

export ASAN_OPTIONS=abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# An input may take at most 30 s even on a busy machine (the largest pictures take a second or
# two); memory is capped well above what the 128 MB picture limit of the readers asks.
limits=(-timeout=30 -rss_limit_mb=3072)
# Runs one target. The bitmap target runs a whole QApplication (platform, picture plugins, fonts),
# whose allocations live in Qt's globals for the rest of the process and are not ours to free: no
# leak checks there, neither per input nor at exit, lest Qt's bookkeeping fail the run. Every
# other target checks leaks.
fuzz() {
  local target=$1; shift
  local leaks=1
  [ "$target" = bitmap ] && leaks=0
  ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=$leaks "$build/fuzz/fuzz_$target" "${limits[@]}" \
    -detect_leaks=$leaks "$@"
}

if [ "$mode" = long ]; then
  corpus=$build/campaign/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  jobs=$(nproc)
  echo "Fuzzing $target for $seconds s with $jobs jobs; logs in $build/campaign/fuzz-*.log"
  cd "$build/campaign"
  fuzz "$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    -artifact_prefix="$findings/" "$corpus" "$root/fuzz/corpus/$target"
  exit $?
fi

seconds=${FUZZ_SECONDS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for t in "${targets[@]}"; do
  findings=$build/findings/$t
  mkdir -p "$findings" "$work/$t"
  log=$work/$t.log
  # Every seed once, then fuzzing from the seeds into the working corpus.
  if fuzz "$t" -artifact_prefix="$findings/" -runs=0 "$root/fuzz/corpus/$t" >"$log" 2>&1 &&
     fuzz "$t" -artifact_prefix="$findings/" -max_total_time="$seconds" -print_final_stats=1 \
       "$work/$t" "$root/fuzz/corpus/$t" >>"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$t: passed ($runs inputs)"
    passed=$((passed + 1))
  else
    echo "fuzz_$t: FAILED; the input is in $findings/"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done
echo "Fuzz build $((built - start)) s, fuzz runs $(( $(date +%s) - built )) s."
echo "fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
