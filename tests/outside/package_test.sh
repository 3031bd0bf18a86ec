#!/usr/bin/env bash
# The Debian package, made by cpack from the build as scripts/package.sh makes it:
#   package_test.sh build BUILD PACKAGES
#       packs it into PACKAGES (the folder the other checks read)
#   package_test.sh lint PACKAGES
#       lintian finds no error and no warning
#   package_test.sh unpacked PACKAGES BUILT SOURCE APP_ID STARTWATCH
#       unpacked into a scratch root: the layout, the files' modes, the declared dependencies,
#       and the program starting from there
# BUILT is the folder the build placed the program and its atlas in.
check=$1
. "$(dirname "$0")/common.sh"

command -v dpkg-deb >/dev/null || skip "dpkg-deb is missing: the Debian package is made and read on Debian"

# The one package in PACKAGES, named as Debian names it.
the_package() {
  local found=("$1"/orbelia_*.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "not one package in $1: ${found[*]}"
  local deb=${found[0]}
  local name
  name=orbelia_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb
  [ "${deb##*/}" = "$name" ] || fail "the package is called ${deb##*/}, not $name"
  echo "$deb"
}

# The package that holds a file of the system. With /lib a link to /usr/lib, the library
# loader and dpkg may name one file by different paths.
package_of() {
  local path candidate
  path=$1
  for candidate in "$path" "/usr${path#/usr}" "${path#/usr}" "$(readlink -f "$path")"; do
    if dpkg -S "$candidate" >"$workdir/owner" 2>/dev/null; then
      head -1 "$workdir/owner" | cut -d: -f1
      return 0
    fi
  done
  return 1
}

case $check in
build)
  build=$2 packages=$3
  rm -rf "$packages"
  umask 022
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >/dev/null
  deb=$(the_package "$packages")
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is not for this machine"
  ;;
lint)
  packages=$2
  command -v lintian >/dev/null || skip "lintian is missing: install lintian (scripts/setup.sh --test does)"
  deb=$(the_package "$packages")
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$report"; fail "lintian finds errors or warnings"; }
  echo "$report"
  ! grep -q "^[EW]: " <<<"$report" || fail "lintian finds errors or warnings"
  ;;
unpacked)
  packages=$2 built=$3 source=$4 app_id=$5 startwatch=$6
  deb=$(the_package "$packages")
  root=$workdir/root
  dpkg-deb -x "$deb" "$root"

  # Everything under /usr: the program folder, the launcher, the desktop's files, the documents.
  [ "$(ls "$root")" = usr ] || fail "the package puts files outside /usr: $(ls "$root")"
  for top in "$root"/usr/*; do
    case ${top##*/} in bin | lib | share) ;; *) fail "the package installs outside bin, lib and share: $top" ;; esac
  done
  program_folder=$root/usr/lib/orbelia
  check_program_folder "$program_folder" "$built"
  expect_executable "$root/usr/bin/orbelia"
  desktop=$root/usr/share/applications/$app_id.desktop
  expect_file "$desktop"
  grep -qxF 'Exec="/usr/bin/orbelia"' "$desktop" || fail "the desktop entry does not start /usr/bin/orbelia"
  grep -qxF "TryExec=/usr/bin/orbelia" "$desktop" || fail "the desktop entry does not try /usr/bin/orbelia"
  expect_file "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  for size in 48 128 256; do
    expect_file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
  expect_file "$root/usr/share/metainfo/$app_id.metainfo.xml"
  doc=$root/usr/share/doc/orbelia
  expect_file "$doc/copyright"
  grep -qxF "License: GPL-3+" "$doc/copyright" || fail "the copyright file names no GPL-3+"
  # Compressed files carry no time of their own, so the same package comes out byte for byte.
  for gz in "$doc/changelog.Debian.gz" "$root/usr/share/man/man1/orbelia.1.gz"; do
    expect_file "$gz"
    gzip -t "$gz" || fail "not a gzip file: $gz"
    [ "$(od -An -tu1 -j4 -N4 "$gz" | tr -d ' ')" = 0000 ] || fail "$gz carries a time"
  done
  # Every reader here reads to the end: one that stops early would end the writer with SIGPIPE,
  # which pipefail turns into a silent end of this script, depending on the timing.
  first=$(zcat "$doc/changelog.Debian.gz" | sed -n 1p)
  grep -qF "orbelia ($(dpkg-deb -f "$deb" Version))" <<<"$first" || fail "the changelog does not open with this version"

  # Owned by root, folders and programs 0755, every other file 0644.
  while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    case $mode in
    d*) [ "$mode" = drwxr-xr-x ] || fail "$path is $mode" ;;
    -*) case $path in
        ./usr/bin/orbelia | ./usr/lib/orbelia/orbelia) [ "$mode" = -rwxr-xr-x ] || fail "$path is $mode" ;;
        *) [ "$mode" = -rw-r--r-- ] || fail "$path is $mode" ;;
        esac ;;
    *) fail "$path is neither a file nor a folder: $mode" ;;
    esac
  done < <(dpkg-deb -c "$deb")
  sections=$(readelf -S --wide "$program_folder/orbelia")
  ! grep -q '\.symtab\|\.debug_' <<<"$sections" || fail "the program is not stripped"

  # The control fields, and the dependencies: the packages named, and the package of every
  # library the program links.
  for field in Section Priority Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" $field)" ] || fail "the package has no $field"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package is not in the section education"
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
  for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6-sqlite libqt6printsupport6 \
                libjpeg62-turbo fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
    grep -qxF "$needed" <<<"$depends" || fail "the package does not depend on $needed"
  done
  while read -r library; do
    path=$(ldconfig -p | awk -v l="$library" '$1 == l && !found { print $NF; found = 1 }')
    [ -n "$path" ] || fail "the program links $library, which this system lacks"
    owner=$(package_of "$path") || fail "no package holds $library ($path)"
    grep -qxF "$owner" <<<"$depends" || fail "the program links $library of $owner, which the package does not depend on"
  done < <(readelf -d "$program_folder/orbelia" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

  start_from_folder "$program_folder" "$root/usr/bin/orbelia"
  ;;
*)
  fail "unknown check: $check"
  ;;
esac
