#!/usr/bin/env bash
# A user pastes a statement of 100,000 characters into the query box (a long IN list, as a
# generated query has) with Ctrl+V and runs it with Return: the box holds it whole, the grid shows
# the one row that only the whole statement selects, and on Alt+X Quillet.ini keeps it whole.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"

# Record 2 stands at the very end of the list: a statement cut anywhere fails or selects nothing.
head="SELECT record, name FROM customers WHERE record IN ("
tail="2)"
filler=$((100000 - ${#head} - ${#tail}))
statement=$head$(printf '0, %.0s' $(seq $((filler / 3))))$(printf '%*s' $((filler % 3)) '')$tail
[ ${#statement} = 100000 ] || fail "the statement has ${#statement} characters, not 100000"
printf '%s' "$statement" >"$E2E_WORK/statement.txt"
printf '%s' $'2|Bruno Keller|\n' >"$E2E_WORK/clipboard.expected"

start_quillet
wait_main_window
open_database "$database"
put_into "$MAIN" "$E2E_WORK/statement.txt" paste_over main_click 380 557
log "the query box holds the whole statement"

park_mouse
main_region_print 12 12 696 511
GRID_BEFORE=$REGION
retry_until "run the statement" 600 grid_changed main_key Return
wait_idle 600
screenshot long-query-result

copied() {
    clipboard >"$E2E_WORK/clipboard.txt"
    cmp -s "$E2E_WORK/clipboard.txt" "$E2E_WORK/clipboard.expected"
}
mark_and_copy copied 180
log "the grid holds the row of record 2 only"

quit_with_alt_x
folder="Z:$(dirname "$database" | tr / '\\')\\"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" \
    "[Last Dir]"$'\r\n'"Last Database Dir = $folder"$'\r\n'"[Queries]"$'\r\n'"Query 0 = $statement"$'\r\n'
log "passed"
