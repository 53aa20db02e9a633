#!/usr/bin/env bash
# A user runs a query, opens the find window with Ctrl+F, types a text and presses Return: the
# matching cell of the grid turns red (the highlight colour) on the screen. Escape closes the
# find window; Alt+X quits.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"

# Leaves in PIXELS the number of pixels of the highlight colour, RGB(244, 21, 11), on the screen.
count_highlighted() {
    screenshot "$1"
    PIXELS=$(convert "$E2E_WORK/$1.png" -fill black +opaque 'rgb(244,21,11)' -fill white \
        -opaque 'rgb(244,21,11)' -format '%[fx:round(mean*w*h)]' info:) ||
        fail "cannot count the pixels of $1.png"
}
highlighted() {
    count_highlighted after-search
    [ "$PIXELS" -gt 100 ]
}

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT record, name, city FROM customers ORDER BY record"

open_window_with '^Find data$' main_key ctrl+f
find_window=$WINDOW
count_highlighted before-search
[ "$PIXELS" = 0 ] || fail "$PIXELS pixels have the highlight colour before any search"

type_into "$find_window" "dublin"
retry_until "Return in the find window shows the match" 120 highlighted key_to "$find_window" Return
log "the matching cell is shown highlighted ($PIXELS pixels)"

close_window_with '^Find data$' key_to "$find_window" Escape
log "Escape closed the find window"

quit_with_alt_x
log "passed"
