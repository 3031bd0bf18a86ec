#!/usr/bin/env bash
# Makes the portable archive with cpack, unpacks it and starts the unpacked program:
#   archive_test.sh BUILD BUILT SOURCE ARCHIVE_NAME STARTWATCH
# BUILT is the folder the build placed the program and its atlas in.
build=$1 built=$2 source=$3 archive=$4 startwatch=$5
. "$(dirname "$0")/common.sh"

cpack --config "$build/CPackConfig.cmake" -B "$workdir/package" >/dev/null
tarball=$workdir/package/$archive.tar.gz
expect_file "$tarball"

tops=$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)
[ "$tops" = "$archive" ] || fail "the archive should hold the one folder $archive, holds: $tops"

mkdir "$workdir/unpacked"
tar -xzf "$tarball" -C "$workdir/unpacked"
folder=$workdir/unpacked/$archive
check_program_folder "$folder" "$built"
for dir in bin lib share; do
  [ ! -e "$folder/$dir" ] || fail "the program folder holds an install tree: $folder/$dir"
done
expect_file "$folder/README"
grep -q "libqt6widgets6" "$folder/README" || fail "the README does not name the Qt package"

start_from_folder "$folder" "$folder/orbelia"
