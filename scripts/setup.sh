#!/usr/bin/env bash
# Installs the Debian packages Orbelia needs: scripts/setup.sh to build and run it,
# scripts/setup.sh --test to test it as well. Safe to run again: only missing packages are
# installed.
set -euo pipefail

# Building and running: scripts/run.sh.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6svg6-dev qt6-svg-dev qt6-translations-l10n
  libqt6sql6-sqlite
  libjpeg62-turbo-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth
)

for use in "$@"; do
  case $use in
  # The tests (poppler-utils renders and reads the PDF pictures), benchmarks, fuzz targets, the
  # validators of the install metadata and the checker of the Debian package: scripts/test.sh.
  # Assistive technology as the tests meet it: Qt's platform layer to switch it on in process,
  # and a real client over D-Bus (the AT-SPI registry, its Python client, a session bus, keys
  # typed into the X server).
  --test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
                     desktop-file-utils appstream lintian poppler-utils
                     qt6-base-private-dev at-spi2-core python3-pyatspi dbus-x11 xdotool) ;;
  # Regenerating the default atlas (scripts/make-atlas.sh) also needs npm.
  --atlas) command -v npm >/dev/null 2>&1 || packages+=(npm) ;;
  *) echo "$0: unknown option '$use' (--test, --atlas)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
