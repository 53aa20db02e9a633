#!/usr/bin/env bash
# Runs the end-to-end scripts over and over while the machine is kept busy, to show that they
# pass every time and not only on a quiet machine:
#   bash scripts/soak.sh N [SCRIPT...]
# runs every tests/e2e/*.sh (or the given scripts) N times in turn, the way scripts/test.sh runs
# them (Quillet.exe built first when needed, one Xvfb and one wineserver of the build's own),
# with one busy loop per processor beside them. Prints one line per script run; the log and the
# work folder (with its screenshots) of every failed run stay in $QUILLET_BUILD_ROOT/soak. The
# last line reads "N passed, N failed", counting script runs.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

rounds=${1:-}
if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash scripts/soak.sh N [SCRIPT...]" >&2
    exit 2
fi
shift
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$QUILLET_REPO"/tests/e2e/*.sh)

bash "$QUILLET_REPO/scripts/setup.sh" || exit 1
say "Building Quillet.exe (i686)"
build_product || exit 1

KEEP=$QUILLET_BUILD_ROOT/soak
rm -rf "$KEEP"
mkdir -p "$KEEP"

load=()
finish() {
    local pid
    for pid in "${load[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    load=()
    stop_wine
    stop_display
}
trap finish EXIT
trap 'exit 130' INT TERM

start_display && start_wine || exit 1
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    load+=($!)
done
say "Soak: ${#scripts[@]} scripts, $rounds rounds, ${#load[@]} busy loops beside them"

passed=0
failed=0
started=$SECONDS
for round in $(seq "$rounds"); do
    for script in "${scripts[@]}"; do
        name=$(basename "$script" .sh)
        log=$KEEP/current.log
        begin=$SECONDS
        e2e_script "$script" >"$log" 2>&1
        status=$?
        # A run that Wine hung in is started again (lib.sh) and may then pass: say so.
        hangs=$(grep -c '^Wine hung in a file dialog' "$log")
        again=
        [ "$hangs" = 0 ] || again=", started again after $hangs Wine hangs"
        if [ "$status" = 0 ]; then
            passed=$((passed + 1))
            echo "round $round/$rounds $name: passed ($((SECONDS - begin)) s$again)"
        else
            failed=$((failed + 1))
            kept=$KEEP/$round-$name
            mkdir -p "$kept"
            mv "$log" "$kept/log"
            cp -r "$QUILLET_BUILD_ROOT/e2e/$name" "$kept/work" 2>/dev/null
            echo "round $round/$rounds $name: FAILED with status $status ($((SECONDS - begin)) s$again), kept in $kept"
            grep -m 1 'FAIL' "$kept/log" | sed 's/^/    /'
        fi
    done
done
rm -f "$KEEP/current.log"
echo "$((SECONDS - started)) s for $((passed + failed)) script runs"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
