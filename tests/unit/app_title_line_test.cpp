// The title line: day suffixes by the text of the day, and the whole line for given dates.
#include <gtest/gtest.h>

#include <string>

#include "app/title_line.h"

namespace {

// Checks the day suffix alone, then the whole title line, where the same suffixes appear inside
// the date. The last digit chooses the suffix, except that 11, 12 and 13 take 'Th; a leading zero
// also leads to 'Th, so callers must pass the day without padding to get 1'St.
struct SuffixCase {
    const char* name;
    const char* day;
    const char* expected;
};

class DaySuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(DaySuffixTest, AppendsTheSuffixOfTheDayText) {
    EXPECT_EQ(DaySuffix(GetParam().day), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DaySuffixTest,
    ::testing::Values(SuffixCase{"First", "1", "1'St"}, SuffixCase{"TwentyFirst", "21", "21'St"},
                      SuffixCase{"ThirtyFirst", "31", "31'St"}, SuffixCase{"Second", "2", "2'Nd"},
                      SuffixCase{"TwentySecond", "22", "22'Nd"}, SuffixCase{"Third", "3", "3'Rd"},
                      SuffixCase{"TwentyThird", "23", "23'Rd"}, SuffixCase{"Fourth", "4", "4'Th"},
                      SuffixCase{"Eleventh", "11", "11'Th"}, SuffixCase{"Twelfth", "12", "12'Th"},
                      SuffixCase{"Thirteenth", "13", "13'Th"},
                      SuffixCase{"Twentieth", "20", "20'Th"},
                      SuffixCase{"Thirtieth", "30", "30'Th"},
                      // The text counts, not the number it stands for.
                      SuffixCase{"LeadingZero", "01", "01'Th"}),
    [](const auto& info) { return std::string(info.param.name); });

// The date's numbers are year, month, day and weekday, the weekday counted from 0 for Sunday:
// {2026, 12, 22, 2} is Tuesday, 22 December 2026. A new case must give the weekday that belongs to
// its date.
struct DateCase {
    const char* name;
    sys::LocalDate date;
    const char* dateText;
};

class TitleLineTest : public ::testing::TestWithParam<DateCase> {
  protected:
    // Runs once before the suite's first case, so the weekday and month names are filled before
    // any TitleLine call here.
    static void SetUpTestSuite() { FillDateNames(); }
};

TEST_P(TitleLineTest, IsTheBannerFollowedByTheDateInWords) {
    // The banner's edge characters are single 8-bit bytes written as escapes, so the comparison
    // does not depend on the encoding this source is saved in.
    EXPECT_EQ(TitleLine(GetParam().date),
              std::string("\xB0\xB2\xB3 Quillet v0.02 \xB3\xB2\xB0 - ") + GetParam().dateText);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, TitleLineTest,
    ::testing::Values(DateCase{"NewYear2012", {2012, 1, 1, 0}, "Sunday, 1'St January, 2012"},
                      DateCase{"FirstOfMarch2024", {2024, 3, 1, 5}, "Friday, 1'St March, 2024"},
                      DateCase{"Twelfth", {2025, 2, 12, 3}, "Wednesday, 12'Th February, 2025"},
                      DateCase{"TwentySecond", {2026, 12, 22, 2}, "Tuesday, 22'Nd December, 2026"},
                      DateCase{"TwentyThird", {2023, 9, 23, 6}, "Saturday, 23'Rd September, 2023"},
                      DateCase{"ThirtyFirst", {2021, 10, 31, 0}, "Sunday, 31'St October, 2021"},
                      DateCase{"Monday", {2000, 5, 15, 1}, "Monday, 15'Th May, 2000"},
                      DateCase{"Thursday", {1999, 7, 8, 4}, "Thursday, 8'Th July, 1999"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
