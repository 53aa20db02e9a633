# Helpers for the end-to-end scripts: start the 32-bit Quillet.exe under Wine in a fresh folder,
# find its windows, click at client-area positions, type, read the X clipboard, and check.
# Sourced by tests/e2e/*.sh, which scripts/test.sh runs with:
#   QUILLET_EXE       the 32-bit Quillet.exe
#   QUILLET_DEMO_SQL  demo/demo.sql
#   E2E_WORK          a folder of the script's own in the build tree (emptied here)
#   DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES  a running Xvfb and the build's Wine prefix
#
# Every step checks its effect and does again what a user would do again when nothing happened:
# Quillet.exe drops the keys and clicks that come while an action runs, and on a busy machine
# (under qemu the 32-bit program runs about ten times slower) a script cannot know when that is.
# Steps are retried only once the program has been idle for a while without the effect showing,
# and only steps that do no harm when done twice. Every wait polls, with generous limits.
#
# Helpers that find something leave it in a variable (WINDOW, DEMAND, ...) rather than printing
# it: a failure inside $(...) would end only that subshell. Every failure, wherever it happens,
# writes its reason to the log, takes a screenshot and ends the script.
set -eEuo pipefail

: "${QUILLET_EXE:?}" "${E2E_WORK:?}" "${DISPLAY:?}" "${WINEPREFIX:?}"
BANNER=$'\xc2\xb0\xc2\xb2\xc2\xb3 Quillet v0.02 \xc2\xb3\xc2\xb2\xc2\xb0 - '  # as X shows it, UTF-8
MAIN_CLIENT_W=905
MAIN_CLIENT_H=602
QUILLET_PID=
MAIN=
WINDOW=
DEMAND=
DEMAND_AT=
LAST_DEMAND=
LAST_DEMAND_AT=
QUIET=0
RETRY_ATTEMPT=1
UNSHOWN_SINCE=

rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK/start"

# The script's own output, also for helpers that run in a subshell whose output is captured.
exec {E2E_LOG}>&1

log() { printf '[%s] %s\n' "$(date +%T)" "$*" >&"$E2E_LOG"; }

fail() {
    log "FAIL: $*"
    screenshot failure
    # In a subshell exit ends only the subshell: the script's own process is told as well.
    if [ "$BASHPID" != "$$" ]; then kill -USR1 "$$" 2>/dev/null || true; fi
    exit 1
}
trap 'exit 1' USR1
trap 'fail "ended by a signal (the time limit of the run?)"' TERM
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed (status $?)"' ERR

screenshot() { import -window root "$E2E_WORK/$1.png" 2>/dev/null || true; }

stop_quillet() {
    if [ -n "$QUILLET_PID" ] && kill -0 "$QUILLET_PID" 2>/dev/null; then
        kill "$QUILLET_PID" 2>/dev/null || true
        wait "$QUILLET_PID" 2>/dev/null || true
    fi
    QUILLET_PID=
}
trap stop_quillet EXIT

# Starts Quillet.exe with the fresh folder $E2E_WORK/start as its current directory. The wine
# launcher execs the program, so QUILLET_PID is the process of Quillet.exe itself.
start_quillet() {
    log "starting $QUILLET_EXE in $E2E_WORK/start"
    (cd "$E2E_WORK/start" && exec wine "$QUILLET_EXE") >"$E2E_WORK/wine.log" 2>&1 &
    QUILLET_PID=$!
}

quillet_running() { [ -n "$QUILLET_PID" ] && kill -0 "$QUILLET_PID" 2>/dev/null; }

# Leaves in DEMAND the time Quillet.exe's threads have so far run or waited to run (on a
# processor or in the run queue, in nanoseconds), and in DEMAND_AT when (in microseconds);
# fails (quietly) once it has ended.
sample_demand() {
    local stat on waiting rest total=0
    for stat in "/proc/$QUILLET_PID/task/"*/schedstat; do
        read -r on waiting rest 2>/dev/null <"$stat" || continue
        total=$((total + on + waiting))
    done
    [ -d "/proc/$QUILLET_PID" ] && [ "$total" -gt 0 ] || return 1
    DEMAND=$total
    DEMAND_AT=${EPOCHREALTIME/./}
}
read_demand() { sample_demand || fail "Quillet.exe has ended"; }

# Counts QUIET, the samples in a row in which Quillet.exe wanted at most half of the time
# since the last one. Waiting for input it wants little: about 1 percent, Wine's timers; but
# a tooltip shown under the pointer checks it every 100 ms, which costs 10 to 20 percent
# through qemu (so the clicks park the pointer), and on a loaded machine each of those wake-ups
# waits its turn in the run queue too. At work its thread wants all of the time, running or
# waiting for a processor, however busy the machine is, where the processor time it gets can
# fall below any fixed share. The time between samples is measured, not assumed: on a busy
# machine a sample may come late.
count_quiet() {
    if [ -n "$LAST_DEMAND" ] &&
        [ $(((DEMAND - LAST_DEMAND) * 2)) -le $(((DEMAND_AT - LAST_DEMAND_AT) * 1000)) ]; then
        QUIET=$((QUIET + 1))
    else
        QUIET=0
    fi
    LAST_DEMAND=$DEMAND
    LAST_DEMAND_AT=$DEMAND_AT
}

# Waits until Quillet.exe waits for input: quiet for a second.
wait_idle() {
    local seconds=${1:-180} deadline
    deadline=$((SECONDS + seconds))
    LAST_DEMAND=
    QUIET=0
    while [ "$SECONDS" -lt "$deadline" ]; do
        read_demand
        count_quiet
        [ "$QUIET" -lt 5 ] || return 0
        sleep 0.2
    done
    fail "Quillet.exe is still busy after $seconds s"
}

# Does a step until its effect shows:
#   retry_until WHAT SECONDS CHECK ACTION [WORDS...]
# runs the action (a command and its words), then evaluates CHECK (a shell condition) every
# 0.2 s. While Quillet.exe works the wait goes on; when it has been quiet for 2 s and the check
# still fails, the action was dropped (or went astray) and is done again. Fails after SECONDS.
retry_until() {
    local what=$1 seconds=$2 check=$3 attempt=0 deadline
    shift 3
    deadline=$((SECONDS + seconds))
    while :; do
        attempt=$((attempt + 1))
        [ "$attempt" = 1 ] || log "no effect yet, again (try $attempt): $what"
        RETRY_ATTEMPT=$attempt
        "$@"
        RETRY_ATTEMPT=1
        LAST_DEMAND=
        QUIET=0
        while [ "$QUIET" -lt 10 ]; do
            if eval "$check"; then
                [ "$attempt" = 1 ] || log "done at try $attempt: $what"
                return 0
            fi
            [ "$SECONDS" -lt "$deadline" ] || fail "$what: no effect after $seconds s and $attempt tries"
            if ! quillet_running || ! sample_demand; then
                eval "$check" && return 0
                fail "Quillet.exe ended before this was done: $what"
            fi
            count_quiet
            sleep 0.2
        done
    done
}

# Expects Quillet.exe to end (after a quit key given by the caller) and checks its exit code.
expect_exit_code() {
    local expected=$1 i status
    for i in $(seq 600); do
        quillet_running || break
        sleep 0.1
    done
    quillet_running && fail "Quillet.exe still runs 60 s after it was told to quit"
    status=0
    wait "$QUILLET_PID" || status=$?
    QUILLET_PID=
    [ "$status" = "$expected" ] || fail "exit code $status, expected $expected"
    log "Quillet.exe ended with exit code $status"
}

# Whether a visible window's title matches the regular expression; leaves its id in WINDOW.
window_shown() {
    WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$WINDOW" ]
}

window_gone() { ! window_shown "$1"; }

# Waits for a visible window titled by the regular expression; leaves its id in WINDOW.
wait_window() {
    local pattern=$1 seconds=${2:-180} i
    for i in $(seq $((seconds * 5))); do
        window_shown "$pattern" && return 0
        quillet_running || fail "Quillet.exe ended while waiting for a window named '$pattern'"
        sleep 0.2
    done
    fail "no visible window named '$pattern' after $seconds s"
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Gives the X keyboard focus to a window (xdotool's --sync could wait for ever).
focus() { timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true; }

# Without a window manager Wine draws the frame itself and the X window is the whole outer
# window: the border is what the width has beyond the client area, the caption what is left.
# Leaves the screen position of the client area's top left corner in CLIENT_X and CLIENT_Y.
client_origin() {  # window client-width client-height
    local id=$1 cw=$2 ch=$3 WIDTH HEIGHT X Y SCREEN WINDOW border
    eval "$(xdotool getwindowgeometry --shell "$id")"
    border=$(((WIDTH - cw) / 2))
    CLIENT_X=$((X + border))
    CLIENT_Y=$((Y + HEIGHT - ch - border))
}

# Clicks at a client-area position, then parks the pointer: left resting on a control, it
# would show the control's tooltip, whose timer keeps the program from going idle. Repeated
# clicks come the delay apart (milliseconds, 120 unless given).
client_click() {  # window client-width client-height x y [clicks] [delay]
    local id=$1 x=$4 y=$5 clicks=${6:-1} delay=${7:-120}
    client_origin "$1" "$2" "$3"
    xdotool mousemove --sync $((CLIENT_X + x)) $((CLIENT_Y + y)) 2>/dev/null ||
        xdotool mousemove $((CLIENT_X + x)) $((CLIENT_Y + y))
    xdotool click --repeat "$clicks" --delay "$delay" 1
    park_mouse
}

main_click() { client_click "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H "$@"; }

# Moves the mouse off every window, so that no tooltip pops up over what a check looks at.
park_mouse() { xdotool mousemove 1 1; }

# Leaves in REGION a fingerprint of what the screen shows in a client rectangle of a window.
region_print() {  # window client-width client-height x y width height
    client_origin "$1" "$2" "$3"
    import -window root "$E2E_WORK/region.png" 2>/dev/null || fail "cannot take a screenshot"
    REGION=$(convert "$E2E_WORK/region.png" -crop "$6x$7+$((CLIENT_X + $4))+$((CLIENT_Y + $5))" +repage \
        -format '%#' info:) || fail "cannot read the screenshot"
}

main_region_print() { region_print "$MAIN" $MAIN_CLIENT_W $MAIN_CLIENT_H "$@"; }

# Types text into whatever has the keyboard focus.
type_text() { xdotool type --delay 40 -- "$1"; }

key() { xdotool key --delay 60 "$@"; }

# Gives MainWindow the focus and presses keys there. When a key had no effect, a user clicks
# into the window before trying again: a click on its background (left of the result frame)
# activates it, should it have lost that.
main_key() {
    focus "$MAIN"
    if [ "$RETRY_ATTEMPT" -gt 1 ]; then
        main_click 2 300
        park_mouse
    fi
    key "$@"
}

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
    wait_window 'Quillet v0\.02' 180
    MAIN=$WINDOW
    local title before after
    before=$(expected_title)
    title=$(xdotool getwindowname "$MAIN")
    after=$(expected_title)
    if [ "$title" != "$before" ] && [ "$title" != "$after" ]; then
        fail "title is '$title', expected '$before'"
    fi
    wait_idle
    log "main window $MAIN: $title"
}

# The exit status of a run that Wine broke, not Quillet.exe: scripts/lib.sh starts such a
# script again, as a user starts a program again that hung inside the system's dialog.
WINE_HUNG_STATUS=75

# Whether a window titled by the regular expression is shown. When the program made such a
# window but has not shown it for 30 s while it waits (it shows in 1 to 5 s, also through qemu
# on a loaded machine), Wine hung in it. Through Debian 12's qemu 7.2 the file dialogs (Wine's
# own Notepad's too) stay unshown for good in one open of three on a busy machine: the
# program's thread, signalled by the wineserver (SIGUSR1) as its call to the mount manager for
# the dialog's drive list returned, never makes its next call. The script then ends with
# WINE_HUNG_STATUS.
window_shown_or_hung() {
    window_shown "$1" && return 0
    if ! xdotool search --name "$1" >/dev/null 2>&1; then
        UNSHOWN_SINCE=
        return 1
    fi
    if [ -z "$UNSHOWN_SINCE" ]; then
        UNSHOWN_SINCE=$SECONDS
        log "a window named '$1' exists but is not shown yet"
    elif [ $((SECONDS - UNSHOWN_SINCE)) -ge 30 ] && [ "$QUIET" -ge 5 ]; then
        log "WINE HUNG: the window '$1' was made but not shown in 30 s, and Quillet.exe waits"
        screenshot wine-hung
        exit $WINE_HUNG_STATUS
    fi
    return 1
}

# Opens a window of the program (title matched by the regular expression) by an action that
# a user would repeat when nothing shows; leaves its id in WINDOW.
open_window_with() {  # pattern action [words...]
    local pattern=$1
    shift
    UNSHOWN_SINCE=
    retry_until "open the window '$pattern' with: $*" 300 "window_shown_or_hung '$pattern'" "$@"
    log "window '$pattern' is open ($WINDOW)"
}

# Closes a window of the program by an action (such as a key given to that window).
close_window_with() {  # pattern action [words...]
    local pattern=$1
    shift
    retry_until "close the window '$pattern' with: $*" 180 "window_gone '$pattern'" "$@"
}

# A key given to a window that has the focus first.
key_to() {  # window keys...
    focus "$1"
    shift
    key "$@"
}

# Puts the text of a file into the focused edit field of a window with PUT (a command given
# the file) and checks that the field holds exactly that, read back through the clipboard
# (Ctrl+Insert copies the selection of an edit field); puts it again when it does not.
#   put_into WINDOW FILE PUT [click-action words...]
put_into() {
    local window=$1 file=$2 put=$3 attempt
    shift 3
    for attempt in $(seq 10); do
        focus "$window"
        [ $# = 0 ] || "$@"
        wait_idle
        "$put" "$file"
        wait_idle 600 # a long text keeps the field busy, for minutes where qemu runs the program
        printf 'e2e placeholder' | xclip -i -selection clipboard
        key Home shift+End ctrl+Insert End
        if wait_clipboard_change 60 && cmp -s "$E2E_WORK/clipboard.txt" "$file"; then
            [ "$attempt" = 1 ] || log "the text arrived at try $attempt"
            return 0
        fi
        log "the field holds '$(head -c 200 "$E2E_WORK/clipboard.txt")' ($(wc -c <"$E2E_WORK/clipboard.txt") bytes) instead of the text of $file, again"
    done
    fail "could not put the text of $file into window $window"
}

# PUT commands for put_into: type the text over the field's, or paste it over.
type_over() {
    key Home shift+End BackSpace
    type_text "$(cat "$1")"
}
paste_over() {
    xclip -i -selection clipboard <"$1"
    key Home shift+End ctrl+v
}

# Types a text into the focused edit field of a window (emptied first), as put_into does.
type_into() {  # window text [click-action words...]
    local window=$1
    printf '%s' "$2" >"$E2E_WORK/typed.expected"
    shift 2
    put_into "$window" "$E2E_WORK/typed.expected" type_over "$@"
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
    main_key alt+space
    wait_idle
    key n
}

# Double-clicks the first icon of the tray, if there is one. With no window manager Wine shows
# the tray icons in a small window of its own named "Wine System Tray", one 16-pixel icon after
# another under its caption.
double_click_tray_icon() {
    local WIDTH HEIGHT X Y SCREEN
    window_shown '^Wine System Tray$' || return 0
    local tray=$WINDOW WINDOW
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    xdotool mousemove --window "$tray" 12 $((HEIGHT - 12)) click --repeat 2 --delay 100 1
}

# Prints the text of the X clipboard (Wine hands CF_TEXT over as UTF-8, with CR LF as LF).
clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }

# Waits until the X clipboard no longer holds "e2e placeholder"; leaves it in clipboard.txt.
wait_clipboard_change() {
    local seconds=$1 i
    for i in $(seq $((seconds * 5))); do
        clipboard >"$E2E_WORK/clipboard.txt"
        grep -qx 'e2e placeholder' "$E2E_WORK/clipboard.txt" || return 0
        sleep 0.2
    done
    return 1
}

# Whether the table list shows the tables of an opened database: it then differs from how
# it looked before (TABLES_BEFORE).
tables_listed() {
    main_region_print 727 57 166 286
    [ "$REGION" != "$TABLES_BEFORE" ]
}

# Opens a database through the real open dialog of Quillet.exe (Ctrl+O, the typed path,
# Return); checks that the dialog went and the table list changed.
open_database() {
    local unix_path=$1 dialog
    park_mouse
    main_region_print 727 57 166 286
    TABLES_BEFORE=$REGION
    open_window_with '^Database to open$' main_key ctrl+o
    dialog=$WINDOW
    type_into "$dialog" "Z:${unix_path//\//\\}"
    close_window_with '^Database to open$' key_to "$dialog" Return
    park_mouse
    retry_until "the table list shows the tables of $unix_path" 120 tables_listed wait_idle
    log "opened $unix_path through the open dialog"
}

# Whether the grid shows something else than before the query ran (GRID_BEFORE).
grid_changed() {
    main_region_print 12 12 696 511
    [ "$REGION" != "$GRID_BEFORE" ]
}

# Types a statement into the query box (clicked first, so that it has the focus) and runs it
# with Return; checks that the grid changed. Returns when the program is idle again.
run_query() {
    park_mouse
    main_region_print 12 12 696 511
    GRID_BEFORE=$REGION
    type_into "$MAIN" "$1" main_click 380 557
    park_mouse
    retry_until "run the query" 600 grid_changed main_key Return
    wait_idle 600
    log "ran: $1"
}

# Marks every row with Ctrl+T (checked: the grid shows them marked), then copies them with
# Ctrl+C until CHECK (a shell condition on the clipboard) holds. Two steps: a key given while
# the marking still runs would be dropped.
mark_and_copy() {  # check seconds
    local check=$1 seconds=$2
    park_mouse
    main_region_print 12 12 696 511
    GRID_BEFORE=$REGION
    retry_until "mark all rows" "$seconds" grid_changed main_key ctrl+t
    wait_idle "$seconds"
    printf 'e2e placeholder' | xclip -i -selection clipboard
    retry_until "copy the marked rows" "$seconds" "$check" main_key ctrl+c
}

# Alt+X in the main window until the program ends; then checks the exit code.
quit_with_alt_x() {
    retry_until "quit with Alt+X" 180 '! quillet_running' main_key alt+x
    expect_exit_code 0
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
