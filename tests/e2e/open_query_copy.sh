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
expected=$'1|Ada Byrne|Dublin|\n2|Bruno Keller|Z\xc3\xbcrich|\n3|Chloe Martin|Lyon|\n'

start_quillet
wait_main_window
open_database "$database"
run_query "$query"

# run_query waited for the program to be idle; should a key still go astray, mark and copy
# again until the clipboard changes.
printf '%s' "$expected" >"$E2E_WORK/clipboard.expected"
printf 'e2e placeholder' | xclip -i -selection clipboard
copied=
for attempt in $(seq 20); do
    focus "$MAIN"
    key ctrl+t ctrl+c
    for i in $(seq 25); do
        clipboard >"$E2E_WORK/clipboard.txt"
        if ! grep -qx 'e2e placeholder' "$E2E_WORK/clipboard.txt"; then break; fi
        sleep 0.2
    done
    if cmp -s "$E2E_WORK/clipboard.txt" "$E2E_WORK/clipboard.expected"; then
        copied=1
        break
    fi
    sleep 1
done
screenshot query-result
if [ -z "$copied" ]; then
    log "clipboard:" && od -c "$E2E_WORK/clipboard.txt" | head -n 20
    fail "the clipboard does not hold the three rows of the query"
fi
log "clipboard holds the three marked rows"

focus "$MAIN"
key alt+x
expect_exit_code 0
folder="Z:$(dirname "$database" | tr / '\\')\\"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" \
    "[Last Dir]"$'\r\n'"Last Database Dir = $folder"$'\r\n'"[Queries]"$'\r\n'"Query 0 = $query"$'\r\n'
log "passed"
