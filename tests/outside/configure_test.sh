#!/usr/bin/env bash
# scripts/run.sh configures build/ for the program alone; scripts/test.sh, run after it on the
# same folder, must still get every test. Configuring a temporary folder for both uses in that
# order shows it without a second full build:
#   configure_test.sh SOURCE
source=$1
. "$(dirname "$0")/common.sh"

dir=$workdir/build
cache() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt"; }
count() { (cd "$dir" && ctest -N) | sed -n 's/^Total Tests: //p'; }

"$source/scripts/configure.sh" run "$dir"
[ "$(cache ORBELIA_TESTS)" = OFF ] || fail "run's configure builds tests"
after_run=$(count)

"$source/scripts/configure.sh" test "$dir"
[ "$(cache ORBELIA_TESTS)" = ON ] || fail "test's configure after run's keeps ORBELIA_TESTS=$(cache ORBELIA_TESTS)"
[ "$(cache ORBELIA_BENCH)" = ON ] || fail "test's configure after run's keeps ORBELIA_BENCH=$(cache ORBELIA_BENCH)"
after_test=$(count)
listed=$(cd "$dir" && ctest -N)

echo "tests after run's configure: $after_run; after test's configure: $after_test"
[ "$after_run" -eq 0 ] || fail "run's configure registers tests"
# The test programs are not built here: each counts as one test until it is built and lists its
# cases.
grep -q "orbelia_tests" <<<"$listed" || fail "no program tests after test's configure"
grep -q "atlas_tests" <<<"$listed" || fail "no atlas tests after test's configure"
grep -q "Install\." <<<"$listed" || fail "no install tests after test's configure"
