#!/usr/bin/env bash
# Runs the benchmarks (not tests): builds every bench/*.cpp program natively and for x86_64
# Windows, makes the benchmark database from bench/big.sql once, and runs each program natively
# and under wine64 with the database path as its only argument; then query_bench, schema_bench,
# copy_bench, find_bench and dump_bench as the product's own 32-bit build, under Wine as this
# machine runs it. The programs print their figures.
#   BENCH_ROWS  rows of the benchmark database (default: big.sql's own 1,000,000); a database
#               made with another count is made anew
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

bash "$QUILLET_REPO/scripts/setup.sh"

mapfile -t programs < <(find "$QUILLET_REPO/bench" -maxdepth 1 -name '*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
if [ ${#programs[@]} = 0 ]; then
    echo "bench: no benchmark programs in bench/"
    exit 1
fi

say "Building ${programs[*]} (native and x86_64 Windows)"
build_tree "$QUILLET_BUILD_ROOT/native" "-DCMAKE_BUILD_TYPE=Release" "${programs[@]}"
build_tree "$QUILLET_BUILD_ROOT/win64" "$(windows_build_args x86_64)" "${programs[@]}"

data=$QUILLET_BUILD_ROOT/bench
database=$data/big.db
rows=${BENCH_ROWS:-default}
mkdir -p "$data"
if [ ! -f "$database" ] || [ "$(cat "$data/big.rows" 2>/dev/null)" != "$rows" ] ||
    [ "$QUILLET_REPO/bench/big.sql" -nt "$database" ]; then
    say "Making the benchmark database $database ($rows rows)"
    rm -f "$database"
    if [ "$rows" = default ]; then
        sqlite3 "$database" ".read $QUILLET_REPO/bench/big.sql"
    else
        sqlite3 "$database" "CREATE TEMP TABLE n(v); INSERT INTO n VALUES($rows);" ".read $QUILLET_REPO/bench/big.sql"
    fi
    echo "$rows" >"$data/big.rows"
fi

trap 'stop_wine; stop_display' EXIT
start_display
start_wine
windows_database="Z:${database//\//\\}"
status=0
for program in "${programs[@]}"; do
    say "$program, native"
    (cd "$data" && "$QUILLET_BUILD_ROOT/native/bench/$program" "$database") || status=1
    say "$program, x86_64 Windows under wine64"
    (cd "$data" && "$WINE64" "$QUILLET_BUILD_ROOT/win64/bench/$program.exe" "$windows_database") || status=1
done
# The product's own build, the 32-bit program as this machine runs it: the fill, the schema
# lists, and the copy, Find all and the dump over the filled grid.
product_programs=(query_bench schema_bench copy_bench find_bench dump_bench)
build_tree "$QUILLET_BUILD_ROOT/win32" "$(windows_build_args i686) -DBUILD_TESTING=OFF" "${product_programs[@]}"
for program in "${product_programs[@]}"; do
    say "$program, 32-bit Windows build (the product's) under Wine, $(thirty_two_bit_variant)"
    (cd "$data" && wine "$QUILLET_BUILD_ROOT/win32/bench/$program.exe" "$windows_database") || status=1
done
say "Capacity of the 32-bit product: not run here (minutes, 4 GB of memory); run bash bench/capacity.sh"
exit $status
