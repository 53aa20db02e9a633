// The find window and the search over the result grid.
#pragma once

#include <string>

void OpenFindWindow();
void FindFirstMatch();
void FindNextMatch();
void FindAllMatches();
void ClearFindText();
bool CellMatches(const std::string& cellText);
