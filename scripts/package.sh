#!/usr/bin/env bash
# Builds a package of Orbelia: scripts/package.sh deb [DIR]
#   deb   the Debian package orbelia_<version>_<architecture>.deb, built in DIR (build-deb by
#         default) with Debian's build flags and packed by cpack from the install rules; it is
#         left in DIR.
# Install it with `sudo apt-get install ./DIR/orbelia_<version>_<architecture>.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 deb [DIR]" >&2
  exit 2
fi
kind=$1
dir=${2:-build-deb}
case $dir in /*) ;; *) dir=$root/$dir ;; esac
case $kind in
deb)
  command -v dpkg-buildflags >/dev/null || { echo "dpkg-buildflags is missing: install dpkg-dev" >&2; exit 1; }
  # The package's files and folders are everyone's to read, whatever the caller's umask.
  umask 022
  # The program alone, hardened and optimised as Debian builds its packages; the paths of the
  # sources are not kept in the binary.
  # Build type None: the flags are Debian's alone, as debhelper builds a CMake project, with
  # every hardening Debian offers (bindnow as well).
  cd "$root"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=None \
    -DORBELIA_SANITIZE=OFF -DORBELIA_TESTS=OFF -DORBELIA_BENCH=OFF -DORBELIA_ATLAS_TOOL=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
    "-DORBELIA_REPOSITORY_URL=${ORBELIA_REPOSITORY_URL-}" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && cpack -G DEB >/dev/null)
  ls "$dir"/orbelia_*.deb
  ;;
*)
  echo "$0: unknown package '$kind' (deb)" >&2
  exit 2
  ;;
esac
