// The export window: which result columns to dump, with which delimiter and separator.
#pragma once

void OpenExportWindow();
void TickAllColumns();
void UntickAllColumns();
