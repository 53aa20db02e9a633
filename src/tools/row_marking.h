// Marking the grid's rows and copying the marked ones to the clipboard.
#pragma once

void MarkAllRows();
void UnmarkAllRows();
void CopyMarkedRows();
