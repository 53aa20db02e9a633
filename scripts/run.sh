#!/usr/bin/env bash
# Sets the machine up, builds Quillet.exe (32-bit Windows), makes the demo database demo.db
# beside it and starts it under Wine: on $DISPLAY, or on a virtual display started for it.
# Quillet.ini is written into the folder of Quillet.exe, where it starts.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bash "$QUILLET_REPO/scripts/setup.sh"

say "Building Quillet.exe (i686)"
build_product
out=$QUILLET_BUILD_ROOT/win32

demo=$out/demo.db
rm -f "$demo"
sqlite3 "$demo" <"$QUILLET_REPO/demo/demo.sql"
echo "Demo database: $demo (in the open dialog: Z:${demo//\//\\})"

trap 'stop_wine; stop_display' EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_display
    echo "No \$DISPLAY: Quillet runs on the virtual display $DISPLAY (Xvfb)."
    echo "  Look at it:  import -display $DISPLAY -window root shot.png"
    echo "  Or use it:   x11vnc -display $DISPLAY, then a VNC viewer"
fi
start_wine
say "Starting Quillet.exe on $DISPLAY (it ends with Alt+X or its close box)"
cd "$out"
wine Quillet.exe
