#!/bin/sh
# Starts Orbelia from its program folder, <prefix>/lib/orbelia, wherever the prefix lies.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/orbelia/orbelia" "$@"
