# Shared by the outside tests (sourced): failures, a temporary folder, checks of a program
# folder, starting a program and watching it.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
# CTest counts exit status 77 as skipped (SKIP_RETURN_CODE).
skip() { echo "SKIPPED: $*"; exit 77; }

workdir=$(mktemp -d "${TMPDIR:-/tmp}/orbelia-outside.XXXXXX")
trap 'rm -rf "$workdir"' EXIT
# Qt wants a private runtime folder; the programs started here run on the offscreen platform.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
# What the programs started here keep (Qt's settings, the font cache) stays in a home of their own.
mkdir "$workdir/home"
export HOME=$workdir/home XDG_CONFIG_HOME=$workdir/home/.config XDG_DATA_HOME=$workdir/home/.local/share \
       XDG_CACHE_HOME=$workdir/home/.cache XDG_STATE_HOME=$workdir/home/.local/state
export QT_QPA_PLATFORM=offscreen

expect_file() { [ -f "$1" ] || fail "missing: $1"; }
expect_executable() { [ -f "$1" ] && [ -x "$1" ] || fail "missing or not executable: $1"; }

# WIDTHxHEIGHT of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d\n", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}

# check_program_folder FOLDER BUILT: FOLDER holds the executable and every file of the default
# atlas exactly as the build placed it beside the executable in BUILT.
check_program_folder() {
  local folder=$1 built=$2 maps=$source/atlas/maps file
  expect_executable "$folder/orbelia"
  expect_file "$folder/Cr.psc"
  expect_file "$folder/Obrazek1.jpg"
  compgen -G "$folder/*.bmp" >/dev/null || fail "no map in $folder"
  while IFS= read -r -d '' file; do
    cmp -s "$built/$file" "$folder/$file" || fail "not as built: $folder/$file"
  done < <(cd "$maps" && find . -type f -print0)
}

# start_from_folder FOLDER PROGRAM: starts PROGRAM (which runs the program of FOLDER) from
# another working folder, checks that it still runs two seconds later, having read its start
# picture and listed its maps in FOLDER, and ends it.
start_from_folder() {
  local folder=$1 program=$2 seen
  if ! seen=$(cd "$workdir" && "$startwatch" 2 "$folder" "$program"); then
    echo "$seen"
    fail "$program did not keep running"
  fi
  echo "$seen"
  grep -qxF "opened: Obrazek1.jpg" <<<"$seen" || fail "the program did not read its start picture in $folder"
  grep -qxF "listed: $folder" <<<"$seen" || fail "the program did not list its maps in $folder"
}
