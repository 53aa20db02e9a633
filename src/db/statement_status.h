// What the status bar says about a statement while it runs, and when the user stopped it.
#pragma once

// Shown as a statement starts: until its outcome is reported, the status bar says that it
// runs and that Escape stops it.
void ShowStatementRunning();
// Shown when the user stopped a schema statement (the table names, the column listing, the
// record count) in place of its failure message.
void ShowStatementStopped();
