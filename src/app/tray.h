// Minimising MainWindow to the tray and bringing it back.
#pragma once

// Run by the event loop before every wait (never by PumpEvents).
void TrayCheck();
void RestoreFromTray();
