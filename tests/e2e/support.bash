# Helpers for the end-to-end scripts: start the 32-bit Quillet.exe under Wine in a fresh folder,
# find its windows, click at client-area positions, type, read the X clipboard, and check.
# Sourced by tests/e2e/*.sh, which scripts/test.sh runs with:
#   QUILLET_EXE       the 32-bit Quillet.exe
#   QUILLET_DEMO_SQL  demo/demo.sql
#   E2E_WORK          a folder of the script's own in the build tree (emptied here)
#   DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES  a running Xvfb and the build's Wine prefix
# Under qemu the 32-bit program runs about ten times slower: every wait polls, with generous limits.
set -euo pipefail

: "${QUILLET_EXE:?}" "${E2E_WORK:?}" "${DISPLAY:?}" "${WINEPREFIX:?}"
BANNER=$'\xc2\xb0\xc2\xb2\xc2\xb3 Quillet v0.02 \xc2\xb3\xc2\xb2\xc2\xb0 - '  # as X shows it, UTF-8
MAIN_CLIENT_W=905
MAIN_CLIENT_H=602
QUILLET_PID=

rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK/start"

log() { printf '[%s] %s\n' "$(date +%T)" "$*"; }
fail() {
    log "FAIL: $*"
    screenshot failure
    exit 1
}

screenshot() { import -window root "$E2E_WORK/$1.png" 2>/dev/null || true; }

stop_quillet() {
    if [ -n "$QUILLET_PID" ] && kill -0 "$QUILLET_PID" 2>/dev/null; then
        kill "$QUILLET_PID" 2>/dev/null || true
        wait "$QUILLET_PID" 2>/dev/null || true
    fi
    QUILLET_PID=
}
trap stop_quillet EXIT

# Starts Quillet.exe with the fresh folder $E2E_WORK/start as its current directory.
start_quillet() {
    log "starting $QUILLET_EXE in $E2E_WORK/start"
    (cd "$E2E_WORK/start" && exec wine "$QUILLET_EXE") >"$E2E_WORK/wine.log" 2>&1 &
    QUILLET_PID=$!
}

# Waits until Quillet.exe has ended and checks its exit code.
expect_exit_code() {
    local expected=$1 i status
    for i in $(seq 600); do
        kill -0 "$QUILLET_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$QUILLET_PID" 2>/dev/null && fail "Quillet.exe still runs 60 s after it was told to quit"
    status=0
    wait "$QUILLET_PID" || status=$?
    QUILLET_PID=
    [ "$status" = "$expected" ] || fail "exit code $status, expected $expected"
    log "Quillet.exe ended with exit code $status"
}

# Waits until Quillet.exe waits for input: while an action runs, its pump keeps the windows
# painted but drops the keys and clicks that come, so a script must not type into a busy
# program. Idle means no processor time used for half a second; the program's process is the
# child of the wine launcher that start_quillet ran.
wait_idle() {
    local seconds=${1:-120} pid ticks last= still=0 i
    pid=$(pgrep -P "$QUILLET_PID" | head -n 1) || true
    [ -n "$pid" ] || pid=$QUILLET_PID
    for i in $(seq $((seconds * 10))); do
        ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null) ||
            fail "Quillet.exe ended while waiting for it to be idle"
        if [ "$ticks" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -lt 5 ] || return 0
        else
            still=0
        fi
        last=$ticks
        sleep 0.1
    done
    fail "Quillet.exe is still busy after $seconds s"
}

# Prints the id of the visible window whose title matches the regular expression, waiting for
# it up to the given number of seconds.
wait_window() {
    local pattern=$1 seconds=${2:-120} i id
    for i in $(seq $((seconds * 5))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if [ -n "$QUILLET_PID" ] && ! kill -0 "$QUILLET_PID" 2>/dev/null; then
            fail "Quillet.exe ended while waiting for a window named '$pattern'"
        fi
        sleep 0.2
    done
    fail "no visible window named '$pattern' after $seconds s"
}

# Prints the id of the visible window titled by the regular expression, doing the action (a
# command and its words, sent to MainWindow) until that window shows: while the program still
# pumps a long action, such as a query filling the grid, it drops keys and clicks.
open_window_with() {
    local pattern=$1 attempt i id
    shift
    for attempt in $(seq 20); do
        focus "$MAIN"
        "$@"
        for i in $(seq 25); do
            id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
            if [ -n "$id" ]; then
                echo "$id"
                return 0
            fi
            sleep 0.2
        done
    done
    fail "no visible window named '$pattern' after 20 tries of: $*"
}

# Waits until no visible window matches any more.
wait_window_gone() {
    local pattern=$1 seconds=${2:-60} i
    for i in $(seq $((seconds * 5))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the window named '$pattern' is still there after $seconds s"
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Without a window manager Wine draws the frame itself and the X window is the whole outer
# window: the border is what the width has beyond the client area, the caption what is left.
client_click() {  # window client-width client-height x y [clicks]
    local id=$1 cw=$2 ch=$3 x=$4 y=$5 clicks=${6:-1} WIDTH HEIGHT X Y SCREEN WINDOW border top
    eval "$(xdotool getwindowgeometry --shell "$id")"
    border=$(((WIDTH - cw) / 2))
    top=$((HEIGHT - ch - border))
    xdotool mousemove --window "$id" $((border + x)) $((top + y)) click --repeat "$clicks" --delay 120 1
}

main_click() { client_click "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H "$@"; }

focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Types text into whatever has the keyboard focus.
type_text() { xdotool type --delay 40 -- "$1"; }

key() { xdotool key --delay 60 "$@"; }

# The title Quillet.exe gives its main window today (the local date, as Windows reports it).
expected_title() {
    local day suffix
    day=$(date +%-d)
    case $day in
    1 | 21 | 31) suffix="'St" ;;
    2 | 22) suffix="'Nd" ;;
    3 | 23) suffix="'Rd" ;;
    *) suffix="'Th" ;;
    esac
    echo "${BANNER}$(LC_ALL=C date +%A), ${day}${suffix} $(LC_ALL=C date +%B), $(date +%Y)"
}

# Waits for the main window and checks its title; leaves its id in MAIN.
wait_main_window() {
    MAIN=$(wait_window 'Quillet v0\.02' 180)
    local title before
    before=$(expected_title)
    title=$(xdotool getwindowname "$MAIN")
    if [ "$title" != "$before" ] && [ "$title" != "$(expected_title)" ]; then
        fail "title is '$title', expected '$before'"
    fi
    wait_idle
    log "main window $MAIN: $title"
}

# Minimises the main window. xdotool windowminimize asks the window manager; with none (Xvfb)
# the system menu does it: Alt+Space, then Minimise (n).
minimise_main() {
    focus "$MAIN"
    xdotool windowminimize "$MAIN" 2>/dev/null || true
    local i
    for i in $(seq 10); do
        is_viewable "$MAIN" || return 0
        sleep 0.2
    done
    focus "$MAIN"
    key alt+space
    sleep 1
    key n
}

# Double-clicks the first icon of the tray. With no window manager Wine shows the tray icons in
# a small window of its own named "Wine System Tray", one 16-pixel icon after another under its
# caption.
double_click_tray_icon() {
    local tray WIDTH HEIGHT X Y SCREEN WINDOW
    tray=$(wait_window '^Wine System Tray$' 60)
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    xdotool mousemove --window "$tray" 12 $((HEIGHT - 12)) click --repeat 2 --delay 100 1
}

# Prints the text of the X clipboard (Wine hands CF_TEXT over as UTF-8, with CR LF as LF).
clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }

# Opens a database through the real open dialog of Quillet.exe (Ctrl+O).
open_database() {
    local unix_path=$1 dialog
    focus "$MAIN"
    key ctrl+o
    dialog=$(wait_window '^Database to open$' 120)
    wait_idle
    focus "$dialog"
    type_text "Z:${unix_path//\//\\}"
    key Return
    wait_window_gone '^Database to open$' 60
    wait_idle
    log "opened $unix_path through the open dialog"
}

# Types a statement into the query box (clicked first, so that it has the focus) and runs it.
run_query() {
    focus "$MAIN"
    main_click 380 557
    key Home shift+End BackSpace
    type_text "$1"
    key Return
    wait_idle
    log "ran: $1"
}

make_demo_database() {
    rm -f "$1"
    sqlite3 "$1" <"${QUILLET_DEMO_SQL:?}"
}

# Checks that a file holds exactly the given bytes; shows both sides when it does not.
expect_file_bytes() {
    local file=$1 expected=$2
    printf '%s' "$expected" >"$file.expected"
    if ! cmp -s "$file" "$file.expected"; then
        log "$file holds:" && od -c "$file" | head -n 20
        log "expected:" && od -c "$file.expected" | head -n 20
        fail "$file differs from what was expected"
    fi
    log "$(basename "$file") holds the expected $(stat -c %s "$file") bytes"
}

# Polls until the file exists and holds exactly the given bytes, or the seconds have passed.
wait_file_bytes() {
    local file=$1 expected=$2 seconds=${3:-60} i
    printf '%s' "$expected" >"$file.expected"
    for i in $(seq $((seconds * 5))); do
        cmp -s "$file" "$file.expected" 2>/dev/null && break
        sleep 0.2
    done
    expect_file_bytes "$file" "$expected"
}
