// The find window: a search box and the buttons that run the search (tools/find.h).
#pragma once

// Ctrl+F: refuses without a database or without rows, else opens a fresh find window.
void OpenFindWindow();
// Clear text: empties the search box.
void ClearFindText();
