#!/usr/bin/env bash
# What marking costs the product (a benchmark, not a test): the processor time the 32-bit
# Quillet.exe spends on Ctrl+T, Ctrl+U, Ctrl+T again, a click on a row after it, and Ctrl+T
# and Ctrl+C of every row, on the 1,000,000 rows of big, each key given once the program waits and measured until it
# waits again (as the end-to-end scripts tell it: quiet for a second, which costs the waiting
# program a little too). Given several programs, it runs them in turn, ROUNDS times, so that
# their figures come from one run side by side:
#   bash bench/marks_cpu.sh [Quillet.exe ...]     (default: the product of this tree)
#   ROUNDS   rounds (default 3)
# Prints one line per program and round, seconds of processor time (user and system) per step.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

if [ "${MARKS_RUN:-}" != 1 ]; then
    bash "$QUILLET_REPO/scripts/setup.sh"
    [ $# -gt 0 ] || build_product
    trap 'stop_wine; stop_display' EXIT
    start_display
    start_wine
    echo "$(thirty_two_bit_variant)"
    export MARKS_RUN=1
    exes=("$@")
    [ ${#exes[@]} -gt 0 ] || exes=("$QUILLET_BUILD_ROOT/win32/Quillet.exe")
    printf '%-24s %5s %7s %7s %7s %7s %7s %7s\n' program round ctrl+t ctrl+u ctrl+t click ctrl+t ctrl+c
    for round in $(seq "${ROUNDS:-3}"); do
        for exe in "${exes[@]}"; do
            QUILLET_EXE=$exe MARKS_ROUND=$round \
                rerun_when_wine_hangs marks bash "${BASH_SOURCE[0]}"
        done
    done
    exit
fi

export E2E_WORK=$QUILLET_BUILD_ROOT/marks
. "$QUILLET_REPO/tests/e2e/support.bash"

database=$QUILLET_BUILD_ROOT/marks-data/big.db
if [ ! -f "$database" ] || [ "$QUILLET_REPO/bench/big.sql" -nt "$database" ]; then
    mkdir -p "$(dirname "$database")"
    rm -f "$database"
    sqlite3 "$database" ".read $QUILLET_REPO/bench/big.sql" >/dev/null
fi

# Processor time of Quillet.exe so far, in clock ticks (utime + stime of /proc/PID/stat).
ticks() { awk '{ print $14 + $15 }' "/proc/$QUILLET_PID/stat"; }
TICKS_PER_SECOND=$(getconf CLK_TCK)
# Runs a step once the program waits, again until its effect shows (X input can go astray on a
# busy machine, as in the end-to-end scripts), and leaves its processor time in STEP.
#   measured WHAT CHECK ACTION [WORDS...]
measured() {
    local what=$1 check=$2 before after
    shift 2
    wait_idle 600
    main_region_print 12 12 696 511
    GRID_BEFORE=$REGION
    before=$(ticks)
    retry_until "$what" 600 "$check" "$@"
    wait_idle 600
    after=$(ticks)
    STEP=$(awk -v t=$((after - before)) -v hz="$TICKS_PER_SECOND" 'BEGIN { printf "%.2f", t / hz }')
    figures+=("$STEP")
}
# Whether the clipboard holds every row of big (a text of some 60 MB: xclip gets time).
all_rows_copied() {
    [ "$(timeout 300 xclip -o -selection clipboard 2>/dev/null | wc -l)" = 1000000 ]
}

start_quillet
wait_main_window
open_database "$database"
run_query "SELECT * FROM big"
figures=()
park_mouse
measured "Ctrl+T" grid_changed main_key ctrl+t
measured "Ctrl+U" grid_changed main_key ctrl+u
measured "Ctrl+T again" grid_changed main_key ctrl+t
measured "a click on a row" grid_changed main_click 100 60
measured "Ctrl+T after it" grid_changed main_key ctrl+t
printf 'e2e placeholder' | xclip -i -selection clipboard
measured "Ctrl+C of every row" all_rows_copied main_key ctrl+c
printf '%-24s %5s %7s %7s %7s %7s %7s %7s\n' "$(basename "$(dirname "$QUILLET_EXE")")/$(basename "$QUILLET_EXE")" \
    "$MARKS_ROUND" "${figures[@]}"
quit_with_alt_x
