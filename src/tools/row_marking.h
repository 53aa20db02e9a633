// Marking the grid's rows and copying the marked ones to the clipboard.
#pragma once

// The status after every row (in the export window every column) was marked or unmarked,
// behind their count: "5 Item(s) tagged".
inline constexpr char TaggedMessageEnd[] = " Item(s) tagged";
inline constexpr char UntaggedMessageEnd[] = " Item(s) untagged";

void MarkAllRows();
void UnmarkAllRows();
void CopyMarkedRows();
