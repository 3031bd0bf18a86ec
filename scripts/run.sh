#!/usr/bin/env bash
# Sets up, builds and starts Orbelia.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/configure.sh" run build
cmake --build "$root/build" -j"$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Orbelia in a virtual one (xvfb-run)."
  exec xvfb-run -a "$root/build/orbelia"
fi
exec "$root/build/orbelia"
