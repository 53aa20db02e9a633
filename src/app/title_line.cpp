// The title line of MainWindow: a fixed banner and the date of the day the program started,
// written out in words. Set once at start-up and never refreshed.
#include "app/title_line.h"

#include <array>

#include "gui/gui.h"

namespace {

// Degree, superscript two, superscript three (Windows-1252).
constexpr char Banner[] = "\xB0\xB2\xB3 Quillet v0.02 \xB3\xB2\xB0 - ";

std::array<std::string, 7> WeekdayNames;  // Sunday = 0
std::array<std::string, 12> MonthNames;   // January = 0

// An empty name for an index the table does not have, rather than reading past it.
template <std::size_t N>
const std::string& NameAt(const std::array<std::string, N>& names, int index) {
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : none;
}

}  // namespace

void FillDateNames() {
    WeekdayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
}

// The text is compared, not the number: "01" would take "'Th".
std::string DaySuffix(const std::string& dayText) {
    if (dayText == "1" || dayText == "21" || dayText == "31") return dayText + "'St";
    if (dayText == "2" || dayText == "22") return dayText + "'Nd";
    if (dayText == "3" || dayText == "23") return dayText + "'Rd";
    return dayText + "'Th";
}

std::string TitleLine(const sys::LocalDate& date) {
    return Banner + NameAt(WeekdayNames, date.weekday) + ", " +
           DaySuffix(std::to_string(date.day)) + " " + NameAt(MonthNames, date.month - 1) + ", " +
           std::to_string(date.year);
}

void ShowTitleDateLine(int window) {
    gui::SetWindowTitle(window, TitleLine(sys::Today()));
}
