// Start-up and shutdown of the program, callable step by step so that tests can run the
// program inside their own process (with driver/run_until_idle.h).
#pragma once

#include <string>

// Start-up up to the event loop. False when the main window could not be created; the
// program then ends silently (call ShutDown without the settings).
bool StartUp();
// Closes the main window, saves the settings (when start-up got that far), closes every
// database connection and releases everything.
void ShutDown();

// The settings file's path for a start-up directory: the directory, a backslash unless it
// is empty or already ends in one, then "Quillet.ini". A directory that is empty (it could
// not be had) or longer than the 260 characters reserved for it gives the bare file name.
std::string SettingsPathFor(const std::string& directory);
