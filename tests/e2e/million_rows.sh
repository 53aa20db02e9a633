#!/usr/bin/env bash
# A user opens a database through the real open dialog and runs SELECT * FROM big, the
# benchmark table of 1,000,000 rows and 8 columns (bench/big.sql, some 66 MB in the grid);
# the grid fills, Ctrl+End in the grid scrolls to the end, Ctrl+T marks every row and Ctrl+C
# copies them: the X clipboard then holds 1,000,000 lines, from the first row of big to the
# last. The 32-bit program must hold the whole result and copy it, also where it runs through
# qemu, whose address space comes in pieces.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

ROWS=1000000
query="SELECT * FROM big"
FIRST="1|1|customer 1|79.19|1|9E3779B1|2020-01-02|note 1|"
LAST="1000000|1000000|customer 1000000|0.0|0|FC9D0E40|2020-01-01|note 0|"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/big.db
sqlite3 "$database" ".read $(dirname "${BASH_SOURCE[0]}")/../../bench/big.sql" >/dev/null

# Whether the X clipboard holds the copied rows: the line count, the first and the last line.
# The text is tens of megabytes: xclip gets a generous limit.
copied() {
    timeout 120 xclip -o -selection clipboard >"$E2E_WORK/clipboard.txt" 2>/dev/null || return 1
    [ "$(wc -l <"$E2E_WORK/clipboard.txt")" = "$ROWS" ] &&
        [ "$(head -n 1 "$E2E_WORK/clipboard.txt")" = "$FIRST" ] &&
        [ "$(tail -n 1 "$E2E_WORK/clipboard.txt")" = "$LAST" ]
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
log "the clipboard holds $ROWS lines, from '$FIRST' to '$LAST' ($((SECONDS - begin)) s)"

quit_with_alt_x
log "passed ($((SECONDS - begin)) s)"
