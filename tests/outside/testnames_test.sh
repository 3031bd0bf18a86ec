#!/usr/bin/env bash
# Every test that ctest lists in BUILD reads as the case it checks: no bytes of a struct, no
# printed parameter glued to the name, no row number in place of a name.
#   testnames_test.sh BUILD
build=$1
. "$(dirname "$0")/common.sh"

names=$(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || fail "ctest lists no tests in $build"
unreadable=$(grep -E 'object <|GetParam|TypeParam|/(case|row)[0-9]+$|_NOT_BUILT$' <<<"$names" || true)
# A table of cases without names numbers its rows 0, 1, 2 ... (a row may well be named "0" by
# its content, but not every row by its number).
numbered=$(awk '
  match($0, /\/[0-9]+$/) { key = substr($0, 1, RSTART - 1); rows[key] = rows[key] " " substr($0, RSTART + 1) }
  match($0, /\/[^\/]*$/) { key = substr($0, 1, RSTART - 1); count[key]++ }
  END {
    for (key in rows) {
      n = split(rows[key], found, " ")
      if (n < 2 || n != count[key]) continue
      numbered = 1
      for (i = 1; i <= n; i++) if (found[i] != i - 1) numbered = 0
      if (numbered) print key "/0 ... /" n - 1
    }
  }' <<<"$names")
unreadable=$(printf '%s\n%s' "$unreadable" "$numbered" | sed '/^$/d')
if [ -n "$unreadable" ]; then
  echo "$unreadable"
  fail "$(wc -l <<<"$unreadable") test names do not read as their cases"
fi
echo "$(wc -l <<<"$names") test names, all readable"
