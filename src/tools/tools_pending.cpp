// Placeholder definitions until the result tools land (removed then).
#include "tools/find.h"
#include "tools/row_marking.h"

void OpenFindWindow() {}
void FindFirstMatch() {}
void FindNextMatch() {}
void FindAllMatches() {}
void ClearFindText() {}
bool CellMatches(const std::string&) { return false; }
void MarkAllRows() {}
void UnmarkAllRows() {}
void CopyMarkedRows() {}
