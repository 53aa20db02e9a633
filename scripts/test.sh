#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test suite:
#   native     unit and scenario tests on the headless gadget library
#   asan       the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz       the libFuzzer targets of tests/fuzz, about 30 s in all (clang)
#   product    Quillet.exe is a 32-bit GUI program that needs only the system's DLLs and
#              carries no function of the program that the program never calls
#   win32      scenario and Win32 tests on the real controls, x86_64 under wine64
#   e2e/*      tests/e2e scripts driving the 32-bit Quillet.exe under Wine with real X input
# Each suite's output goes to the terminal and to $QUILLET_BUILD_ROOT/logs. Exits non-zero when
# any suite fails; the last line reads "N passed, N failed" (counting suites).
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

LOGS=$QUILLET_BUILD_ROOT/logs
mkdir -p "$LOGS"
passed=()
failed=()
started=$SECONDS

# Runs one suite: its commands (a shell function) with output to the terminal and a log.
suite() {
    local name=$1 function=$2 begin=$SECONDS
    say "$name"
    # Not a pipeline: Wine's services, started by the first Wine program of a suite, and the
    # wineserver keep that program's output open after it ends, so a pipeline would never end.
    "$function" > >(tee "$LOGS/${name//\//_}.log") 2>&1
    local status=$?
    if [ "$status" = 0 ]; then
        passed+=("$name")
        echo "--- $name: passed ($((SECONDS - begin)) s)"
    else
        failed+=("$name")
        echo "--- $name: FAILED with status $status ($((SECONDS - begin)) s), log: $LOGS/${name//\//_}.log"
    fi
}

finish() {
    stop_wine
    stop_display
    say "Summary ($((SECONDS - started)) s)"
    local name
    for name in "${passed[@]}"; do echo "  passed  $name"; done
    for name in "${failed[@]}"; do echo "  FAILED  $name"; done
    # A CI report may keep only the end of the output: the end of each failed suite's log
    # comes again here, so that the reason for a failure is always in view.
    local log
    for name in "${failed[@]}"; do
        log=$LOGS/${name//\//_}.log
        [ -f "$log" ] || continue
        echo "--- last lines of $log"
        tail -n 25 "$log"
    done
    echo "${#passed[@]} passed, ${#failed[@]} failed"
    [ ${#failed[@]} = 0 ]
}

# Runs a test program with a time limit, and says so when the limit ended it: a test whose
# stop no longer works waits for ever on a statement that never ends.
#   limited SECONDS COMMAND [WORDS...]
limited() {
    local seconds=$1 status=0
    shift
    timeout "$seconds" "$@" || status=$?
    [ "$status" != 124 ] || echo "the tests did not end within $seconds s; the last test started above hangs"
    return $status
}

native_tests() {
    build_tree "$QUILLET_BUILD_ROOT/native" "-DCMAKE_BUILD_TYPE=Release" all &&
        limited 900 "$QUILLET_BUILD_ROOT/native/tests/quillet_tests"
}

# The engine as the native tree compiled it, with the product's options, for the sanitizer and
# fuzz trees, which would compile it the same way: -DQUILLET_SQLITE_LIBRARY=... on stdout.
native_engine() {
    build_tree "$QUILLET_BUILD_ROOT/native" "-DCMAKE_BUILD_TYPE=Release" sqlite3_amalgamation >&2 &&
        echo "-DQUILLET_SQLITE_LIBRARY=$QUILLET_BUILD_ROOT/native/libsqlite3_amalgamation.a"
}

sanitized_tests() {
    local engine
    engine=$(native_engine) &&
        build_tree "$QUILLET_BUILD_ROOT/asan" "-DQUILLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo $engine" quillet_tests &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            limited 900 "$QUILLET_BUILD_ROOT/asan/tests/quillet_tests"
}

# Every fuzz target gets an equal share of about 30 s, starting from its corpus folder
# tests/fuzz/corpus/<target> when there is one; crashes land in the build tree.
fuzz_targets() {
    local dir=$QUILLET_BUILD_ROOT/fuzz engine
    engine=$(native_engine) || return 1
    build_tree "$dir" "-DQUILLET_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo $engine" \
        tests/fuzz/all || return 1
    local targets
    mapfile -t targets < <(find "$dir/tests/fuzz" -maxdepth 1 -type f -executable | sort)
    if [ ${#targets[@]} = 0 ]; then
        echo "no fuzz target was built in $dir/tests/fuzz"
        return 1
    fi
    local seconds=$((30 / ${#targets[@]})) target name work
    [ "$seconds" -ge 5 ] || seconds=5
    for target in "${targets[@]}"; do
        name=$(basename "$target")
        work=$dir/runs/$name
        rm -rf "$work/corpus" && mkdir -p "$work/corpus" "$work/artifacts"
        if [ -d "$QUILLET_REPO/tests/fuzz/corpus/$name" ]; then
            cp -r "$QUILLET_REPO/tests/fuzz/corpus/$name/." "$work/corpus/"
        fi
        echo "fuzzing $name for $seconds s"
        (cd "$work" && "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$work/artifacts/" corpus) 2>&1 | tail -n 15
        [ "${PIPESTATUS[0]}" = 0 ] || return 1
    done
}

# The functions of the program's own code that nothing the program runs refers to, from the
# linker's report of a build of Quillet.exe made for it (cmake/unused_code_report.cmake), one a
# line: "src/FILE: FUNCTION", demangled. Ours are the functions of the objects compiled from
# src/, each in a code section of its own; the COMDAT ones are left out, as they hold inline
# functions and template instances that an object makes for its own callers, which are ours and
# named when they go. The canary function that the report build adds must come out of the same
# steps, or the steps would miss ours too: it fails, saying why, when the canary is missing or
# the report cannot be had.
unused_functions() {
    local dir=$QUILLET_BUILD_ROOT/win32-unused canary="cmake/unused_code_canary.cpp: UnusedCodeCanary()"
    build_tree "$dir" "$(windows_build_args i686) -DBUILD_TESTING=OFF -DQUILLET_UNUSED_CODE_REPORT=ON -DQUILLET_SQLITE_LIBRARY=$QUILLET_BUILD_ROOT/win32/libsqlite3_amalgamation.a" \
        Quillet >&2 || return 1
    # "TARGET OBJECT SECTION SOURCE" for every function section of ours and of the canary.
    local sections
    sections=$(cd "$dir" && find CMakeFiles -name '*.obj' \( -path '*.dir/src/*' -o -name unused_code_canary.cpp.obj \) |
        sort | while read -r object; do
            local target=${object#CMakeFiles/} source=${object#CMakeFiles/*.dir/}
            i686-w64-mingw32-objdump -h "$object" | awk -v key="${target%%.dir/*} ${object##*/}" \
                -v source="${source%.obj}" '
                /^ *[0-9]+ / { name = $2; next }
                name ~ /^\.text\$/ && /CODE/ && !/LINK_ONCE/ { print key, name, source }
                { name = "" }'
        done) || return 1
    # The report names a file as the link met it: ".../libTARGET.a(OBJECT)" or ".../OBJECT".
    local unused
    unused=$(awk '
        FNR == NR { source[$1 " " $2 " " $3] = $4; next }
        /removing unused section / {
            section = $0; sub(/^.*removing unused section \047/, "", section); sub(/\047.*$/, "", section)
            file = $0; sub(/^.* in file \047/, "", file); sub(/\047$/, "", file)
            if (file ~ /\.a\(.*\)$/) {
                object = file; sub(/^[^(]*\(/, "", object); sub(/\)$/, "", object)
                target = file; sub(/\(.*$/, "", target); sub(/^.*\//, "", target)
                sub(/^lib/, "", target); sub(/\.a$/, "", target)
            } else {
                object = file; sub(/^.*\//, "", object)
                target = file; sub(/^.*CMakeFiles\//, "", target); sub(/\.dir\/.*$/, "", target)
            }
            key = target " " object " " section
            if (key in source) print source[key], substr(section, 7)
        }' <(printf '%s\n' "$sections") "$dir/unused-sections.txt" | sort -u |
        while read -r source symbol; do
            echo "$source: $(i686-w64-mingw32-c++filt --no-strip-underscore "$symbol")"
        done) || return 1
    if ! grep -qxF "$canary" <<<"$unused"; then
        echo "the linker's report in $dir does not name the canary function, so it would miss ours too" >&2
        return 1
    fi
    grep -vxF "$canary" <<<"$unused"
    return 0
}

# The product: a PE32 GUI program whose imports are all DLLs of Windows itself, and which carries
# no code that it never runs.
product_check() {
    build_product || return 1
    local exe=$QUILLET_BUILD_ROOT/win32/Quillet.exe headers symbols dll ok=0
    headers=$(i686-w64-mingw32-objdump -p "$exe") || return 1
    grep -Eq '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)' <<<"$headers" || { echo "not PE32"; ok=1; }
    grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers" || { echo "not the GUI subsystem"; ok=1; }
    grep -q 'Microsoft.Windows.Common-Controls' "$exe" || { echo "no Common Controls 6 manifest"; ok=1; }
    grep -Eq '^[[:space:]]+large address aware$' <<<"$headers" || { echo "not large-address-aware"; ok=1; }
    # Nothing built only for tests: no symbol of the test driver (src/driver: its namespace,
    # its state, its hooks of the database layer) in the symbol table (the exe is linked
    # without stripping it).
    symbols=$(i686-w64-mingw32-nm -C "$exe") || return 1
    [ -n "$symbols" ] || { echo "no symbol table to look for test code in"; ok=1; }
    if grep -E 'gui::driver::|DriverSeam|DriverState|QueuedDialogAnswers|DbReadAllText|DbUse|InstallTestSeam|BytesHeld' <<<"$symbols"; then
        echo "holds code of the test driver"
        ok=1
    fi
    # Nothing dead and nothing that only tests call: the linker finds no function of the
    # program that the program never refers to.
    local unused
    unused=$(unused_functions) || { echo "the linker's report of unused code cannot be had"; ok=1; }
    if [ -n "$unused" ]; then
        echo "functions of the program that nothing in Quillet.exe refers to (remove them, or move them"
        echo "to src/driver or the tests when only those call them):"
        sed 's/^/  /' <<<"$unused"
        ok=1
    fi
    for dll in $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers"); do
        case ${dll,,} in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | shell32.dll | uxtheme.dll | \
            advapi32.dll | msvcrt.dll | ole32.dll | shlwapi.dll) echo "imports $dll" ;;
        *) echo "imports $dll, which is not part of Windows"; ok=1 ;;
        esac
    done
    return $ok
}

win32_tests() {
    build_tree "$QUILLET_BUILD_ROOT/win64" "$(windows_build_args x86_64)" quillet_win32_tests &&
        (cd "$QUILLET_BUILD_ROOT/win64/tests" && limited 900 "$WINE64" quillet_win32_tests.exe)
}

trap 'stop_wine; stop_display' EXIT
if ! bash "$QUILLET_REPO/scripts/setup.sh"; then
    failed+=(setup)
    finish
    exit 1
fi

suite native native_tests
suite asan sanitized_tests
if [ -f "$QUILLET_REPO/tests/fuzz/CMakeLists.txt" ]; then
    suite fuzz fuzz_targets
fi
suite product product_check

display_and_wine() { start_display && start_wine; }
if ! display_and_wine; then
    failed+=("Xvfb and wineserver")
    finish
    exit 1
fi
suite win32 win32_tests
for script in "$QUILLET_REPO"/tests/e2e/*.sh; do
    [ -e "$script" ] || continue
    if [ ! -f "$QUILLET_BUILD_ROOT/win32/Quillet.exe" ]; then
        failed+=("e2e/$(basename "$script" .sh) (no Quillet.exe)")
        continue
    fi
    current_e2e=$script
    run_current_e2e() { e2e_script "$current_e2e"; }
    suite "e2e/$(basename "$script" .sh)" run_current_e2e
done

finish
