#!/usr/bin/env bash
# A user runs a query, opens the find window with Ctrl+F, types a text and presses Return: the
# matching cell of the grid turns red (the highlight colour) on the screen. Escape closes the
# find window; Alt+X quits.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/demo.db
make_demo_database "$database"

# Pixels of the highlight colour, RGB(244, 21, 11), in a screenshot.
highlighted_pixels() {
    convert "$1" -fill black +opaque 'rgb(244,21,11)' -fill white -opaque 'rgb(244,21,11)' \
        -format '%[fx:round(mean*w*h)]' info:
}

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT record, name, city FROM customers ORDER BY record"

find_window=$(open_window_with '^Find data$' key ctrl+f)
log "find window $find_window is open"
screenshot before-search
before=$(highlighted_pixels "$E2E_WORK/before-search.png")
[ "$before" = 0 ] || fail "$before pixels have the highlight colour before any search"

focus "$find_window"
type_text "dublin"
key Return
pixels=0
for i in $(seq 50); do
    screenshot after-search
    pixels=$(highlighted_pixels "$E2E_WORK/after-search.png")
    [ "$pixels" -gt 100 ] && break
    sleep 0.2
done
[ "$pixels" -gt 100 ] || fail "no cell is shown in the highlight colour after Return"
log "the matching cell is shown highlighted ($pixels pixels)"

focus "$find_window"
key Escape
wait_window_gone '^Find data$' 60
log "Escape closed the find window"

focus "$MAIN"
key alt+x
expect_exit_code 0
log "passed"
