#!/usr/bin/env bash
# The map read through AT-SPI by a real client: the built program started on an X server of its
# own (Xvfb) with a D-Bus session and the accessibility bus, a tiny map in its program folder.
# Skips, saying why, where that stack cannot start.
# atspi_test.sh BUILT: BUILT is the folder the build placed the program in.
built=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/setup.sh --test)"
done
# The system's own Python, which Debian's python3-pyatspi is installed for (a Python of the user's
# earlier on the path has no such module).
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || skip "python3 is not installed"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "the AT-SPI bus launcher (at-spi2-core) is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

# A program folder of its own: the program and the one tiny map.
mkdir "$workdir/program"
cp "$built/orbelia" "$workdir/program/"
"$python" "$here/atspi_client.py" map "$workdir/program"

# An X server on a display it chooses, told back through a pipe as soon as it listens.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT
display=
read -r -t 10 display <&3 || true
[ -n "$display" ] || skip "Xvfb did not start: $(cat "$workdir/xvfb.log")"

export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export GTK_A11Y=none
cd "$workdir"
timeout 40 dbus-run-session -- "$python" "$here/atspi_client.py" run "$workdir/program/orbelia"
