#!/usr/bin/env bash
# A user marks rows of a 30-row result with the keyboard and the mouse and copies them: Ctrl+T
# then End keeps every row marked (Ctrl+C copies all 30); Ctrl+T then a Ctrl+click on the row
# of 3 copies the other 29; a click on the row of 5 and a Shift+click on the row of 9 copy
# those five. The rows are found on the screen: Ctrl+T paints every row in the marked colour,
# and the painted band, 30 rows high, gives where each row is.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/thirty.db
rm -f "$database"
sqlite3 "$database" "CREATE TABLE t(n INTEGER, name TEXT);
    WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 30)
    INSERT INTO t SELECT x, 'row ' || x FROM c;"

# The clipboard as X shows it (Wine turns CR LF into LF) holds the rows of these numbers.
expect_rows() {
    local n
    for n in "$@"; do printf '%s|row %s|\n' "$n" "$n"; done >"$E2E_WORK/clipboard.expected"
}
copied() {
    clipboard >"$E2E_WORK/clipboard.txt"
    cmp -s "$E2E_WORK/clipboard.txt" "$E2E_WORK/clipboard.expected"
}
copy_rows() {  # what
    wait_idle
    printf 'e2e placeholder' | xclip -i -selection clipboard
    retry_until "copy $1" 120 copied main_key ctrl+c
    log "the clipboard holds $1"
}

# A column of the grid's pixels, a little into the first column, one colour per line.
GRID_X=20
grid_column() {
    client_origin "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H
    import -window root "$E2E_WORK/column.png" 2>/dev/null || fail "cannot take a screenshot"
    convert "$E2E_WORK/column.png" -crop "1x511+$((CLIENT_X + GRID_X))+$((CLIENT_Y + 12))" +repage \
        txt:- | sed -n 's/^0,\([0-9]*\): .* \(#[0-9A-F]*\) .*/\1 \2/p' >"$1"
}

# From the grid before and after Ctrl+T: the rows of pixels that changed colour are the 30
# rows; leaves the client y of the middle of row r (from 0) to row_y.
measure_rows() {
    local first last
    read -r first last < <(awk 'NR == FNR { before[$1] = $2; next }
        ($1 in before) && before[$1] != $2 { if (first == "") first = $1; last = $1 }
        END { print first, last }' "$E2E_WORK/unmarked.txt" "$E2E_WORK/marked.txt")
    [ -n "$first" ] || fail "Ctrl+T changed no pixel of the grid"
    ROWS_TOP=$((12 + first))
    ROW_HEIGHT_X30=$((last - first + 1))
    log "the 30 marked rows take grid pixels $first to $last"
}
row_y() { echo $((ROWS_TOP + (2 * $1 + 1) * ROW_HEIGHT_X30 / 60)); }

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT * FROM t"

park_mouse
grid_column "$E2E_WORK/unmarked.txt"
main_region_print 12 12 696 511
GRID_BEFORE=$REGION
retry_until "mark all rows" 120 grid_changed main_key ctrl+t
wait_idle
grid_column "$E2E_WORK/marked.txt"
measure_rows
screenshot marked

main_key End
expect_rows $(seq 1 30)
copy_rows "all 30 rows after Ctrl+T and End"

# A click on a row (with a key held), done again until the grid shows a change.
click_row() {  # row [xdotool key to hold]
    local y
    y=$(row_y "$1")
    wait_idle
    main_region_print 12 12 696 511
    GRID_BEFORE=$REGION
    if [ -n "${2:-}" ]; then
        retry_until "a click with $2 on the row of $(($1 + 1))" 120 grid_changed held_click "$2" "$y"
    else
        retry_until "a click on the row of $(($1 + 1))" 120 grid_changed main_click $GRID_X "$y"
    fi
}
held_click() {  # key y
    focus "$MAIN"
    xdotool keydown "$1"
    main_click $GRID_X "$2"
    xdotool keyup "$1"
}

click_row 2 ctrl
expect_rows 1 2 $(seq 4 30)
copy_rows "the 29 rows left marked"
screenshot ctrl-click

click_row 4
click_row 8 shift
expect_rows 5 6 7 8 9
copy_rows "the rows of 5 to 9"
screenshot shift-click

quit_with_alt_x
log "passed"
