# Shared by the scripts: where the build trees live, the Wine environment, and a virtual display.
# Source it; it defines variables and functions only.
#
#   QUILLET_BUILD_ROOT  folder for every build tree, the SQLite cache, the Wine prefix and logs
#                       (default: build/ in the repository)
#   QUILLET_DISPLAY     display number for a virtual display the scripts start (default: the
#                       first free one from :90 up)

QUILLET_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_BUILD_ROOT=${QUILLET_BUILD_ROOT:-$QUILLET_REPO/build}
mkdir -p "$QUILLET_BUILD_ROOT"
QUILLET_BUILD_ROOT=$(cd "$QUILLET_BUILD_ROOT" && pwd)

# Every program of the scripts runs in the C.UTF-8 locale, which every Debian system has,
# whatever the caller's environment holds (a cron job, a container or `env -i` has no LANG).
# Wine takes two things from the locale: the character set in which it names files on the
# disk, which must be UTF-8 for a name outside ASCII (a Japanese folder) to exist there, and
# the code page of the Windows programs, which is then Windows-1252, the one the program and
# its tests are written for.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The build's own Wine prefix, a 64-bit one with 32-bit support (setup.sh), whatever Wine
# settings the caller's environment holds.
export WINEPREFIX=$QUILLET_BUILD_ROOT/wineprefix
unset WINEARCH
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

say() { printf '\n=== %s\n' "$*"; }

# How this machine runs Wine's 32-bit programs, for reports: through qemu where setup.sh
# registered it (the kernel cannot run them, or QUILLET_QEMU=1 asked for it), or by the kernel.
thirty_two_bit_variant() {
    if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null; then
        echo "32-bit code through $(/usr/bin/qemu-i386-static --version | head -n 1)"
    else
        echo "32-bit code run by the kernel"
    fi
}

# Configures and builds the given targets of one build tree. The tree is configured afresh
# (from an empty cache) when it has never been configured or was configured with other
# arguments, so that an option given or dropped always takes effect.
#   build_tree DIR "CMAKE ARGS..." TARGET...
build_tree() {
    local dir=$1 args=$2 stamp
    shift 2
    args="-DQUILLET_SQLITE_CACHE=$QUILLET_BUILD_ROOT/cache/sqlite $args"
    stamp=$dir/quillet-configure-args
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$args" ]; then
        rm -f "$dir/CMakeCache.txt" "$stamp"
        # shellcheck disable=SC2086
        cmake -S "$QUILLET_REPO" -B "$dir" -G Ninja $args || return 1
        printf '%s' "$args" >"$stamp"
    fi
    cmake --build "$dir" --target "$@"
}

windows_build_args() {  # i686 | x86_64
    echo "-DCMAKE_TOOLCHAIN_FILE=$QUILLET_REPO/cmake/mingw-$1.cmake -DCMAKE_BUILD_TYPE=Release"
}

# The product, $QUILLET_BUILD_ROOT/win32/Quillet.exe (i686).
build_product() {
    build_tree "$QUILLET_BUILD_ROOT/win32" "$(windows_build_args i686) -DBUILD_TESTING=OFF" Quillet
}

# Runs a command that drives Quillet.exe through tests/e2e/support.bash again when it ends
# because Wine hung in a file dialog (status 75, WINE_HUNG_STATUS there), as a user starts a
# program again that hung inside the system's dialog; six runs at most (through qemu on a
# loaded machine a third of the runs or more hang). Each run started again is said in the log.
#   rerun_when_wine_hangs NAME COMMAND [WORDS...]
rerun_when_wine_hangs() {
    local name=$1 run status
    shift
    for run in 1 2 3 4 5 6; do
        status=0
        "$@" || status=$?
        [ "$status" = 75 ] || return "$status"
        echo "Wine hung in a file dialog of $name (run $run of 6), so it starts again"
    done
    return 1
}

# Runs one tests/e2e script on the product, in its own work folder $QUILLET_BUILD_ROOT/e2e/NAME
# (emptied by the script), on $DISPLAY with a running wineserver. The limit leaves room for the
# million-row script under qemu, where the 32-bit program runs about ten times slower.
e2e_script() {
    local script=$1 name
    name=$(basename "$script" .sh)
    QUILLET_EXE=$QUILLET_BUILD_ROOT/win32/Quillet.exe \
        QUILLET_DEMO_SQL=$QUILLET_REPO/demo/demo.sql \
        E2E_WORK=$QUILLET_BUILD_ROOT/e2e/$name \
        rerun_when_wine_hangs "$name" timeout 900 bash "$script"
}

# Starts Xvfb on a free display and exports DISPLAY; QUILLET_XVFB_PID names it for stop_display.
start_display() {
    local n
    if [ -n "${QUILLET_DISPLAY:-}" ]; then
        n=${QUILLET_DISPLAY#:}
    else
        n=90
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    fi
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    QUILLET_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 100); do
        if xdotool getmouselocation >/dev/null 2>&1; then return 0; fi
        if ! kill -0 "$QUILLET_XVFB_PID" 2>/dev/null; then break; fi
        sleep 0.1
    done
    echo "cannot start Xvfb on :$n" >&2
    return 1
}

stop_display() {
    if [ -n "${QUILLET_XVFB_PID:-}" ]; then
        kill "$QUILLET_XVFB_PID" 2>/dev/null || true
        wait "$QUILLET_XVFB_PID" 2>/dev/null || true
        QUILLET_XVFB_PID=
    fi
}

# Keeps one wineserver alive for the prefix, so that each Wine program starts in a fraction of
# a second; stop_wine ends it (and every Wine process of this prefix only).
start_wine() { "$WINESERVER" -p; }
stop_wine() { "$WINESERVER" -k 2>/dev/null || true; }
