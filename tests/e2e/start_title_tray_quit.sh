#!/usr/bin/env bash
# Quillet.exe starts in a fresh folder with its banner and today's date in the title, goes to the
# tray when minimised and comes back on a double-click of the tray icon, quits on Alt+X with exit
# code 0 and leaves Quillet.ini in the folder it started in.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

start_quillet
wait_main_window
screenshot main-window

minimise_main
for i in $(seq 100); do
    is_viewable "$MAIN" || break
    sleep 0.2
done
is_viewable "$MAIN" && fail "the main window is still shown after minimising it"
log "minimised: the main window is hidden"

double_click_tray_icon
for i in $(seq 150); do
    is_viewable "$MAIN" && break
    sleep 0.2
done
is_viewable "$MAIN" || fail "a double-click on the tray icon did not bring the main window back"
wait_window_gone '^Wine System Tray$' 30
log "restored from the tray, tray icon gone"
screenshot restored

[ -e "$E2E_WORK/start/Quillet.ini" ] && fail "Quillet.ini was written before quitting"
focus "$MAIN"
key alt+x
expect_exit_code 0
[ -f "$E2E_WORK/start/Quillet.ini" ] || fail "no Quillet.ini in the start-up folder"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" $'[Last Dir]\r\nLast Database Dir = \r\n'
log "passed"
