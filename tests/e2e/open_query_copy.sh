#!/usr/bin/env bash
# A user opens the demo database through the real open dialog (Ctrl+O, a typed Z:\ path, Return),
# types a query and runs it with Return, marks every row (Ctrl+T) and copies them (Ctrl+C): the X
# clipboard then holds one line per row, each cell followed by "|". On Alt+X Quillet.ini keeps the
# database folder and the query.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"
query="SELECT record, name, city FROM customers WHERE record <= 3 ORDER BY record"
# Wine turns the CR LF of the copied text into LF for X, and the ANSI bytes into UTF-8.
printf '%s' $'1|Ada Byrne|Dublin|\n2|Bruno Keller|Z\xc3\xbcrich|\n3|Chloe Martin|Lyon|\n' \
    >"$E2E_WORK/clipboard.expected"

start_quillet
wait_main_window
open_database "$database"
run_query "$query"
copied() {
    clipboard >"$E2E_WORK/clipboard.txt"
    cmp -s "$E2E_WORK/clipboard.txt" "$E2E_WORK/clipboard.expected"
}
mark_and_copy copied 180
screenshot query-result
log "clipboard holds the three marked rows"

quit_with_alt_x
folder="Z:$(dirname "$database" | tr / '\\')\\"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" \
    "[Last Dir]"$'\r\n'"Last Database Dir = $folder"$'\r\n'"[Queries]"$'\r\n'"Query 0 = $query"$'\r\n'
log "passed"
