#!/usr/bin/env bash
# The product at its memory limit (a benchmark-style check, not a test: it takes minutes and
# most of the machine's memory). Runs the real 32-bit Quillet.exe under Wine on rows of the
# benchmark table big, many times over,
#   SELECT big.* FROM big CROSS JOIN copies    (80,000,000 rows of big's shape)
# until the grid can hold no more, then goes on as a user would: exports the rows held
# through the export window and the real save dialog (a file of some GB, removed once
# counted), runs another query, marks and copies its rows, and quits with Alt+X. Prints the
# rows held, the process's peak memory and the times, and checks that the program went on and
# wrote Quillet.ini. Its screenshots land in $QUILLET_BUILD_ROOT/capacity.
#   BENCH_ROWS    rows of big (default: big.sql's own 1,000,000)
#   BENCH_COPIES  times over (default 80: more than 4 GB of grid, past what a 32-bit program has)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

# The set-up, then this script once more as the run itself (CAPACITY_RUN=1), which starts
# again should Wine hang in a file dialog.
if [ "${CAPACITY_RUN:-}" != 1 ]; then
    bash "$QUILLET_REPO/scripts/setup.sh"
    build_product
    trap 'stop_wine; stop_display' EXIT
    start_display
    start_wine
    export CAPACITY_RUN=1
    rerun_when_wine_hangs capacity bash "${BASH_SOURCE[0]}"
    exit
fi

export QUILLET_EXE=$QUILLET_BUILD_ROOT/win32/Quillet.exe E2E_WORK=$QUILLET_BUILD_ROOT/capacity
. "$QUILLET_REPO/tests/e2e/support.bash"

mkdir -p "$E2E_WORK/data"
copies=${BENCH_COPIES:-80}
database=$E2E_WORK/data/big-${BENCH_ROWS:-default}.db
dump=$E2E_WORK/data/held.txt
if [ ! -f "$database" ] || [ "$QUILLET_REPO/bench/big.sql" -nt "$database" ]; then
    rm -f "$database"
    if [ -n "${BENCH_ROWS:-}" ]; then
        sqlite3 "$database" "CREATE TEMP TABLE n(v); INSERT INTO n VALUES($BENCH_ROWS);" ".read $QUILLET_REPO/bench/big.sql"
    else
        sqlite3 "$database" ".read $QUILLET_REPO/bench/big.sql"
    fi
fi
sqlite3 "$database" "DROP TABLE IF EXISTS copies; CREATE TABLE copies(k INTEGER PRIMARY KEY);
    WITH RECURSIVE s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < $copies)
    INSERT INTO copies SELECT k FROM s;"
# CROSS JOIN keeps big the outer loop: line n of the result is row ceil(n / copies) of big.
query="SELECT big.* FROM big CROSS JOIN copies"

start_quillet
wait_main_window
open_database "$database"

begin=$SECONDS
focus "$MAIN"
main_click 380 557
key Home shift+End BackSpace
type_text "$query"
key Return
wait_idle 3600
fill_seconds=$((SECONDS - begin))
peak_kib=$(awk '/^VmHWM/ { print $2 }' "/proc/$QUILLET_PID/status")
screenshot held
log "the fill ended after $fill_seconds s; peak memory $((peak_kib / 1024)) MiB"

# Every column, between single quotes and separated by commas.
begin=$SECONDS
open_window_with '^Export list$' main_click 810 515
EXPORT=$WINDOW
export_click() { client_click "$EXPORT" 220 560 "$@"; }
focus "$EXPORT"
key ctrl+t
export_click 60 497 # DelimiterCombo: opens its list
sleep 0.5
key s Return # "Single quote"
export_click 160 497 # SeparatorCombo
sleep 0.5
key c Return # "Comma"
export_click 60 535 # "Export now"
wait_window '^Save returned query$' 120
dialog=$WINDOW
focus "$dialog"
key Home shift+End BackSpace
type_text "Z:${dump//\//\\}"
close_window_with '^Save returned query$' key_to "$dialog" Return
wait_idle 3600
export_seconds=$((SECONDS - begin))
rows=$(wc -l <"$dump")
last=$(tail -n 1 "$dump" | cut -d, -f1 | tr -d "'")
rm -f "$dump"
[ "$rows" -gt 0 ] && [ "$last" = "$(((rows + copies - 1) / copies))" ] ||
    fail "the dump holds $rows lines, the last of row '$last' of big"
close_window_with '^Export list$' key_to "$EXPORT" Escape

run_query "SELECT 'after' AS one"
printf 'placeholder' | xclip -i -selection clipboard
focus "$MAIN"
key ctrl+t
wait_idle
key ctrl+c
wait_idle
[ "$(clipboard)" = "after|" ] || fail "the clipboard holds '$(clipboard)' after the next query"
screenshot after
quit_with_alt_x
grep -qF "Query 1 = SELECT 'after' AS one" "$E2E_WORK/start/Quillet.ini" ||
    fail "Quillet.ini does not hold the queries of the run"

echo
echo "Quillet.exe ran as $(thirty_two_bit_variant)"
echo "Rows of big held at the out-of-memory stop: $rows (goal: at least 28000000)"
echo "Peak memory of Quillet.exe: $((peak_kib / 1024)) MiB, $((peak_kib * 1024 / rows)) bytes per row held"
echo "Fill until the stop: $fill_seconds s; export of the rows held: $export_seconds s"
echo "Then another query, marked and copied, and Alt+X wrote Quillet.ini"
