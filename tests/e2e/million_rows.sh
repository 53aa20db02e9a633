#!/usr/bin/env bash
# A user opens a database through the real open dialog and runs a query that returns 1,000,000
# rows; the grid fills, Ctrl+End in the grid scrolls to the end, Ctrl+T marks every row and
# Ctrl+C copies them: the X clipboard then holds 1,000,000 lines, from "1|row 1|" to
# "1000000|row 1000000|". The 32-bit program must hold the whole result and copy it.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

ROWS=1000000
query="WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c WHERE x < $ROWS) SELECT x, 'row ' || x FROM c"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"

# Whether the X clipboard holds the copied rows: the line count, the first and the last line.
# The text is tens of megabytes: xclip gets a generous limit.
copied() {
    timeout 120 xclip -o -selection clipboard >"$E2E_WORK/clipboard.txt" 2>/dev/null || return 1
    [ "$(wc -l <"$E2E_WORK/clipboard.txt")" = "$ROWS" ] &&
        [ "$(head -n 1 "$E2E_WORK/clipboard.txt")" = "1|row 1|" ] &&
        [ "$(tail -n 1 "$E2E_WORK/clipboard.txt")" = "$ROWS|row $ROWS|" ]
}

# Clicks a row of the grid, which gives it the focus, and presses Ctrl+End there.
scroll_to_end() {
    focus "$MAIN"
    main_click 100 60 # a row of the grid, which takes the focus
    park_mouse
    wait_idle 600
    key ctrl+End
}

begin=$SECONDS
start_quillet
wait_main_window
open_database "$database"
run_query "$query"
log "the grid holds the result ($((SECONDS - begin)) s since the start)"
screenshot filled

park_mouse
main_region_print 12 12 696 511
GRID_BEFORE=$REGION
retry_until "Ctrl+End in the grid shows the last rows" 600 grid_changed scroll_to_end
wait_idle 600
screenshot scrolled-to-end
log "scrolled to the end ($((SECONDS - begin)) s)"

mark_and_copy copied 600
log "the clipboard holds $ROWS lines, from '1|row 1|' to '$ROWS|row $ROWS|' ($((SECONDS - begin)) s)"

quit_with_alt_x
log "passed ($((SECONDS - begin)) s)"
