#!/usr/bin/env bash
# A user runs a query on the demo database, opens the export window with its button, ticks every
# column (Ctrl+T), picks "Single quote" and "Comma" with the keyboard, presses "Export now" and
# names the file in the real save dialog: the file holds the rows byte for byte, in the ANSI code
# page, each line ended by CR LF, the apostrophe inside a value doubled.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

EXPORT_CLIENT_W=220
EXPORT_CLIENT_H=560
export_click() { client_click "$EXPORT" $EXPORT_CLIENT_W $EXPORT_CLIENT_H "$@"; }

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
dump=$E2E_WORK/data/dump.txt
make_demo_database "$database"

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT record, name || '''s' AS whose, city FROM customers ORDER BY record"

EXPORT=$(open_window_with '^Export list$' main_click 810 515)  # "Export SQLite data dump to disk"
log "export window $EXPORT open"

focus "$EXPORT"
key ctrl+t
export_click 60 497  # DelimiterCombo: opens its list
sleep 0.5
key s Return         # "Single quote"
export_click 160 497 # SeparatorCombo
sleep 0.5
key c Return         # "Comma"
sleep 0.5
screenshot export-window
export_click 60 535  # "Export now"

dialog=$(wait_window '^Save returned query$' 120)
focus "$dialog"
sleep 0.5
key Home shift+End BackSpace
type_text "Z:${dump//\//\\}"
key Return
wait_window_gone '^Save returned query$' 60

wait_file_bytes "$dump" \
    $'\'1\',\'Ada Byrne\'\'s\',\'Dublin\'\r\n\'2\',\'Bruno Keller\'\'s\',\'Z\xfcrich\'\r\n\'3\',\'Chloe Martin\'\'s\',\'Lyon\'\r\n\'4\',\'Dev Patel\'\'s\',\'Leeds\'\r\n\'5\',\'Eva Lindqvist\'\'s\',\'\'\r\n' 120

focus "$EXPORT"
key Escape
wait_window_gone '^Export list$' 60
focus "$MAIN"
key alt+x
expect_exit_code 0
log "passed"
