// The title line of MainWindow: banner and the local date in words.
#pragma once

#include <string>

#include "sys/sys.h"

// Fills the weekday and month name tables; TitleLine needs them.
void FillDateNames();
std::string DaySuffix(const std::string& dayText);
// Banner followed by the date text, e.g. "... - Sunday, 1'St January, 2012".
std::string TitleLine(const sys::LocalDate& date);
void ShowTitleDateLine(int window);
