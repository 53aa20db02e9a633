#!/usr/bin/env bash
# A user opens a database of 10,000 tables through the real open dialog: the table list holds
# them all, End in it reaches table_10000, the last, and a double-click on that writes its
# template into the query box. A click on table_09999, a table of 2,000 columns, lists them
# all: End in the column list reaches column_2000, and a double-click on it writes the column
# template. The query box is read through the clipboard. Alt+X quits.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

# The two lists share the pane of the schema splitter, the table list above: client rows
# PANE_TOP to PANE_BOTTOM. Entries are clicked at LIST_X, right of their text.
PANE_TOP=60
PANE_BOTTOM=486
LIST_X=815
# The first press of a double-click runs the click's action (the table's columns listed and
# counted, or the column's type shown), and input that comes while an action runs is dropped:
# the second press must come after that action, yet within the system's double-click time
# (500 ms). Through qemu, with the presses 120 ms apart, one double-click in three on a table
# of three columns was lost; 300 ms apart, none. On the table of 2,000 columns, whose listing
# takes longer than a double-click can wait there, every one was lost: the templates are
# asked of small entries.
DOUBLE_CLICK_DELAY=300

mkdir -p "$E2E_WORK/data"
database=$E2E_WORK/data/big-schema.db
{
    echo "BEGIN;"
    for n in $(seq 1 10000); do
        if [ "$n" = 9999 ]; then
            printf 'CREATE TABLE table_09999(%s);\n' "$(seq -f 'column_%04g TEXT' -s ', ' 1 2000)"
        else
            printf 'CREATE TABLE table_%05d(id INTEGER PRIMARY KEY, name TEXT, record);\n' "$n"
        fi
    done
    echo "INSERT INTO table_09999(column_0001) VALUES ('a'), ('b'), ('c');"
    echo "COMMIT;"
} | sqlite3 "$database"

# Leaves in SELECTION_TOP and SELECTION_BOTTOM the first and last client row between two rows
# of the pane that the selection colour fills for a third of the pane's width or more, and in
# SELECTION_MIDDLE the row between them; false when no row is.
selection_rows() {  # from-row to-row
    client_origin "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H
    import -window root "$E2E_WORK/pane.png" 2>/dev/null || fail "cannot take a screenshot"
    local rows height=$(($2 - $1))
    # The selection colour turned white and all else black, each row averaged to one pixel.
    rows=$(convert "$E2E_WORK/pane.png" -crop "166x$height+$((CLIENT_X + 727))+$((CLIENT_Y + $1))" \
        +repage -fill black -opaque white -fill white -opaque "$SELECTION_COLOUR" \
        -fill black +opaque white -colorspace gray -scale "1x$height!" -depth 8 txt:- |
        awk -F'[,:() ]+' '/^[0-9]/ && $4 > 85 { print $2 }') || fail "cannot read the screenshot"
    [ -n "$rows" ] || return 1
    SELECTION_TOP=$(($1 + $(head -n 1 <<<"$rows")))
    SELECTION_BOTTOM=$(($1 + $(tail -n 1 <<<"$rows")))
    SELECTION_MIDDLE=$(((SELECTION_TOP + SELECTION_BOTTOM) / 2))
}

# Leaves the text of the query box in query.txt: clicked into, selected and copied with
# Ctrl+Insert.
read_query_box() {
    wait_idle
    printf 'e2e placeholder' | xclip -i -selection clipboard
    main_click 380 557
    key Home shift+End ctrl+Insert End
    wait_clipboard_change 60 || fail "the query box could not be copied"
    cp "$E2E_WORK/clipboard.txt" "$E2E_WORK/query.txt"
}

# Clicks an entry of a list, presses End there and double-clicks the entry then selected (the
# selection found between the rows given), until the query box holds the expected template:
# End selects the last entry, so the template names it.
template_of_last_entry() {  # expected click-row from-row to-row
    local expected=$1 row=$2 attempt
    for attempt in $(seq 5); do
        wait_idle
        main_click $LIST_X "$row"
        wait_idle
        key_to "$MAIN" End
        wait_idle
        selection_rows "$3" "$4" || fail "no entry is selected between rows $3 and $4"
        client_click "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H $LIST_X "$SELECTION_MIDDLE" 2 \
            "$DOUBLE_CLICK_DELAY"
        read_query_box
        if [ "$(cat "$E2E_WORK/query.txt")" = "$expected" ]; then
            log "the query box holds '$expected' (try $attempt)"
            return 0
        fi
        log "the query box holds '$(cat "$E2E_WORK/query.txt")' after the double-click, again"
    done
    fail "no double-click wrote '$expected' into the query box"
}

start_quillet
wait_main_window
open_database "$database"
wait_idle

# The first table is selected on opening: its entry at the top of the pane gives the selection
# colour and the height of an entry.
client_origin "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H
import -window root "$E2E_WORK/opened.png" 2>/dev/null || fail "cannot take a screenshot"
SELECTION_COLOUR=$(convert "$E2E_WORK/opened.png" \
    -crop "1x1+$((CLIENT_X + LIST_X))+$((CLIENT_Y + PANE_TOP + 3))" +repage \
    -format '#%[hex:p{0,0}]' info:) || fail "cannot read the screenshot"
selection_rows $PANE_TOP $PANE_BOTTOM || fail "the first table is not shown selected after opening"
ITEM_HEIGHT=$((SELECTION_BOTTOM - SELECTION_TOP + 1))
[ "$SELECTION_TOP" -lt $((PANE_TOP + 5)) ] && [ "$ITEM_HEIGHT" -lt 30 ] ||
    fail "the selection (rows $SELECTION_TOP to $SELECTION_BOTTOM) is not the pane's first entry"
log "selection colour $SELECTION_COLOUR, entries $ITEM_HEIGHT pixels high"

template_of_last_entry "SELECT * FROM table_10000 WHERE " "$SELECTION_MIDDLE" $PANE_TOP $PANE_BOTTOM
tables_bottom=$SELECTION_BOTTOM

# table_09999 is listed just above the last table; the column list is below the table list.
main_region_print 727 $((tables_bottom + 6)) 166 $((PANE_BOTTOM - tables_bottom - 6))
COLUMNS_BEFORE=$REGION
columns_changed() {
    main_region_print 727 $((tables_bottom + 6)) 166 $((PANE_BOTTOM - tables_bottom - 6))
    [ "$REGION" != "$COLUMNS_BEFORE" ]
}
retry_until "a click on table_09999 lists its columns" 300 columns_changed \
    main_click $LIST_X $((SELECTION_MIDDLE - ITEM_HEIGHT))
wait_idle
template_of_last_entry "SELECT column_2000 FROM table_09999 WHERE " $((PANE_BOTTOM - ITEM_HEIGHT)) \
    $((tables_bottom + 2)) $PANE_BOTTOM

quit_with_alt_x
log "passed"
