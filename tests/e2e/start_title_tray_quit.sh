#!/usr/bin/env bash
# Quillet.exe starts in a fresh folder with its banner and today's date in the title, goes to the
# tray when minimised and comes back on a double-click of the tray icon, quits on Alt+X with exit
# code 0 and leaves Quillet.ini in the folder it started in.
. "$(dirname "${BASH_SOURCE[0]}")/support.bash"

tray_shown_main_hidden() { window_shown '^Wine System Tray$' && ! is_viewable "$MAIN"; }
restored() { is_viewable "$MAIN" && window_gone '^Wine System Tray$'; }

start_quillet
wait_main_window
screenshot main-window

retry_until "minimise the main window into the tray" 180 tray_shown_main_hidden minimise_main
log "minimised: the main window is hidden, the tray icon shown"

retry_until "a double-click on the tray icon brings the main window back" 180 restored \
    double_click_tray_icon
log "restored from the tray, tray icon gone"
screenshot restored

[ -e "$E2E_WORK/start/Quillet.ini" ] && fail "Quillet.ini was written before quitting"
quit_with_alt_x
[ -f "$E2E_WORK/start/Quillet.ini" ] || fail "no Quillet.ini in the start-up folder"
expect_file_bytes "$E2E_WORK/start/Quillet.ini" $'[Last Dir]\r\nLast Database Dir = \r\n'
log "passed"
