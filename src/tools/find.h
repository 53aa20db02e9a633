// The search over the result grid, as the buttons of the find window run it.
#pragma once

// Return in the find window: resets the cell of the last first match to the normal colour and
// highlights the first cell that holds the search box's text; empties the box.
void FindFirstMatch();
// Next match: highlights every matching cell of the next row (from MatchRow) that has one.
void FindNextMatch();
// Find all: paints every cell the normal colour and highlights every matching one.
void FindAllMatches();
