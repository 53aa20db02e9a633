// The find window and the search over the result grid.
#pragma once

#include <string_view>

// Ctrl+F: refuses without a database or without rows, else opens a fresh find window.
void OpenFindWindow();
// Return in the find window: resets the cell of the last first match to the normal colour and
// highlights the first cell that holds the search box's text; empties the box.
void FindFirstMatch();
// Next match: highlights every matching cell of the next row (from MatchRow) that has one.
void FindNextMatch();
// Find all: paints every cell the normal colour and highlights every matching one.
void FindAllMatches();
// Clear text: empties the search box.
void ClearFindText();
// True when the lower-cased search term occurs in the cell, lower-cased the same way.
bool CellMatches(std::string_view cellText);
