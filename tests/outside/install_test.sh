#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks one side of the installed program:
#   install_test.sh tree|start|desktop|metainfo BUILD BUILT SOURCE APP_ID STARTWATCH
# BUILT is the folder the build placed the program and its atlas in.
# The prefix has a blank and Czech letters in it, as a home folder may.
check=$1 build=$2 built=$3 source=$4 app_id=$5 startwatch=$6
. "$(dirname "$0")/common.sh"

prefix="$workdir/Jiří Novák/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
program_folder=$prefix/lib/orbelia
launcher=$prefix/bin/orbelia
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icons=$prefix/share/icons/hicolor

case $check in
tree)
  check_program_folder "$program_folder" "$built"
  expect_executable "$launcher"
  for top in "$prefix"/*; do
    case ${top##*/} in bin | lib | share) ;; *) fail "installed outside bin, lib and share: $top" ;; esac
  done

  expect_file "$desktop"
  grep -qxF "Exec=\"$launcher\"" "$desktop" || fail "the desktop entry does not start $launcher"
  grep -qxF "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
  grep -qx "Categories=.*Education;.*" "$desktop" || fail "the desktop entry is not in Education"
  grep -qx "Categories=.*Geography;.*" "$desktop" || fail "the desktop entry is not in Geography"
  grep -q "^Name\[cs\]=." "$desktop" || fail "the desktop entry has no Czech name"
  grep -q "^Comment\[cs\]=." "$desktop" || fail "the desktop entry has no Czech comment"

  expect_file "$icons/scalable/apps/$app_id.svg"
  for size in 48 128 256; do
    icon=$icons/${size}x${size}/apps/$app_id.png
    expect_file "$icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
  done

  expect_file "$metainfo"
  grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metadata has another id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
  for lang in "" ' xml:lang="cs"'; do
    grep -qF "<summary$lang>" "$metainfo" || fail "the metadata has no summary <summary$lang>"
    grep -qF "<p$lang>" "$metainfo" || fail "the metadata has no description <p$lang>"
  done
  # Addresses only where the repository's public address was given: then the screenshot is a
  # file of the repository, named by that address.
  repository=$(sed -n 's|^ORBELIA_REPOSITORY_URL:STRING=||p' "$build/CMakeCache.txt")
  if [ -z "$repository" ]; then
    ! grep -q "<url\|<screenshot\|<image" "$metainfo" || fail "the metadata names an address the project does not have"
  else
    grep -qF "<url type=\"homepage\">$repository</url>" "$metainfo" || fail "the metadata names no homepage $repository"
    screenshot=$(sed -n 's|.*<image>.*/raw/[^/]*/\(.*\)</image>.*|\1|p' "$metainfo")
    [ -n "$screenshot" ] || fail "the metadata names no screenshot in the repository"
    expect_file "$source/$screenshot"
  fi
  ;;
start)
  start_from_folder "$program_folder" "$launcher"
  ;;
desktop)
  command -v desktop-file-validate >/dev/null ||
    skip "desktop-file-validate is missing: install desktop-file-utils (scripts/setup.sh --test does)"
  report=$(desktop-file-validate "$desktop") || { echo "$report"; fail "the desktop entry is not valid"; }
  [ -z "$report" ] || { echo "$report"; fail "desktop-file-validate has remarks on the desktop entry"; }
  ;;
metainfo)
  command -v appstreamcli >/dev/null ||
    skip "appstreamcli is missing: install appstream (scripts/setup.sh --test does)"
  appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata is not valid"
  ;;
*)
  fail "unknown check: $check"
  ;;
esac
