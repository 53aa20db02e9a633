#!/usr/bin/env bash
# A user runs a query on the demo database, opens the export window with its button, ticks every
# column (Ctrl+T), picks "Single quote" and "Comma" with the keyboard, presses "Export now" and
# names the file in the real save dialog: the file holds the rows byte for byte, in the ANSI code
# page, each line ended by CR LF, the apostrophe inside a value doubled.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

EXPORT_CLIENT_W=220
EXPORT_CLIENT_H=560
export_click() { client_click "$EXPORT" $EXPORT_CLIENT_W $EXPORT_CLIENT_H "$@"; }
export_region_print() { region_print "$EXPORT" $EXPORT_CLIENT_W $EXPORT_CLIENT_H "$@"; }

# Whether a part of the export window looks different from before (BEFORE).
export_region_changed() {  # x y width height
    export_region_print "$@"
    [ "$REGION" != "$BEFORE" ]
}

# Picks an entry of a drop-down list by its first letter: a click opens the list (or closes one
# that an earlier try left open, the letter then selects in the closed list), the letter
# selects, Return closes it. No Escape: in the export window it closes the window.
pick_in_combo() {  # x y letter
    focus "$EXPORT"
    export_click "$1" "$2"
    park_mouse
    wait_idle
    key "$3" Return
}

# Changes a part of the export window by an action and checks that it changed.
change_export_region() {  # what x y width height action [words...]
    local what=$1 x=$2 y=$3 width=$4 height=$5
    shift 5
    park_mouse
    export_region_print "$x" "$y" "$width" "$height"
    BEFORE=$REGION
    retry_until "$what" 120 "export_region_changed $x $y $width $height" "$@"
}

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
dump=$E2E_WORK/data/dump.txt
make_demo_database "$database"

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT record, name || '''s' AS whose, city FROM customers ORDER BY record"

open_window_with '^Export list$' main_click 810 515 # "Export SQLite data dump to disk"
EXPORT=$WINDOW

# The check boxes of the column list, the two drop-down lists, each checked on the screen.
change_export_region "Ctrl+T ticks every column" 12 30 20 60 key_to "$EXPORT" ctrl+t
change_export_region "pick Single quote" 12 487 96 21 pick_in_combo 60 497 s
change_export_region "pick Comma" 112 487 96 21 pick_in_combo 160 497 c
screenshot export-window

open_window_with '^Save returned query$' export_click 60 535 # "Export now"
dialog=$WINDOW
type_into "$dialog" "Z:${dump//\//\\}"
close_window_with '^Save returned query$' key_to "$dialog" Return

wait_file_bytes "$dump" \
    $'\'1\',\'Ada Byrne\'\'s\',\'Dublin\'\r\n\'2\',\'Bruno Keller\'\'s\',\'Z\xfcrich\'\r\n\'3\',\'Chloe Martin\'\'s\',\'Lyon\'\r\n\'4\',\'Dev Patel\'\'s\',\'Leeds\'\r\n\'5\',\'Eva Lindqvist\'\'s\',\'\'\r\n' 120

close_window_with '^Export list$' key_to "$EXPORT" Escape
quit_with_alt_x
log "passed"
