#!/usr/bin/env bash
# A user runs a statement that never ends. The status bar says that it runs and that Escape
# stops it; a window laid over Quillet and taken away again is repainted while the statement
# runs; Escape stops it and the status bar says so; the next query runs; on Alt+X Quillet.ini
# keeps both queries.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"
endless="WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c"
next="SELECT record, name FROM customers WHERE record <= 2 ORDER BY record"
OVERLAY_PID=

stop_overlay() {
    if [ -n "$OVERLAY_PID" ]; then
        kill "$OVERLAY_PID" 2>/dev/null || true
        wait "$OVERLAY_PID" 2>/dev/null || true
    fi
    OVERLAY_PID=
}
trap 'stop_overlay; stop_quillet' EXIT

# The message field of the status bar and the grid, as fingerprints in REGION.
status_print() { main_region_print 30 580 600 18; }
grid_print() { main_region_print 12 12 696 511; }

status_changed_from() {  # fingerprint
    status_print
    [ "$REGION" != "$1" ]
}

# Quillet.exe works: the next 0.2 s are not quiet by the rule of count_quiet, which counts
# here in variables of its own.
busy() {
    local LAST_DEMAND= LAST_DEMAND_AT= QUIET=0
    read_demand
    count_quiet
    sleep 0.2
    read_demand
    count_quiet
    [ "$QUIET" = 0 ]
}

start_quillet
wait_main_window
open_database "$database"

park_mouse
type_into "$MAIN" "$endless" main_click 380 557
park_mouse
status_print
status_idle=$REGION
retry_until "start the statement without end" 120 "status_changed_from '$status_idle' && busy" \
    main_key Return
status_print
status_running=$REGION
screenshot running
log "the statement runs and the status bar says so"

# A window laid over the grid while the statement runs, then taken away.
grid_print
grid_before=$REGION
client_origin "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H
xlogo -geometry "320x240+$((CLIENT_X + 150))+$((CLIENT_Y + 120))" >/dev/null 2>&1 &
OVERLAY_PID=$!
overlaid() {
    grid_print
    [ "$REGION" != "$grid_before" ]
}
retry_until "a window laid over the grid" 60 overlaid true
screenshot overlaid
stop_overlay
taken_away=$SECONDS
repainted() {
    grid_print
    [ "$REGION" = "$grid_before" ]
}
# Before Quillet pumped inside the engine's steps, the grid kept the other window's picture
# until the statement ended, which this one never does.
retry_until "the grid repainted while the statement runs" 60 repainted true
busy || fail "the statement ended by itself"
log "the grid was repainted after the window went (within about $((SECONDS - taken_away)) s)"

retry_until "stop the statement with Escape" 120 "status_changed_from '$status_running'" \
    main_key Escape
wait_idle
screenshot stopped
log "Escape stopped the statement"

run_query "$next"
screenshot next-query

quit_with_alt_x
folder="Z:$(dirname "$database" | tr / '\\')\\"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" \
    "[Last Dir]"$'\r\n'"Last Database Dir = $folder"$'\r\n'"[Queries]"$'\r\n'"Query 0 = $endless"$'\r\n'"Query 1 = $next"$'\r\n'
log "passed"
