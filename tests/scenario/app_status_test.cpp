// ShowStatus: what each kind of report shows in the two fields of the status bar.
#include <string>

#include "../support/program_fixture.h"
#include "base/status.h"

namespace {

// Sends reports through ShowStatus() and reads both status bar fields back with Message() and
// Count(). Information and errors replace the message and leave the count field alone, counts do
// the reverse, and the other kinds tried change neither. The parameterised cases each send one
// report to a freshly started program; the StatusTest cases send several in a row to show what
// survives the next one.
struct ReportCase {
    const char* name;
    // A plain int, so the table can also pass values outside the three named kinds: 0, 4 and -1.
    int kind;
    std::string text;
    std::string message;  // expected MessageField
    std::string count;    // expected CountField; empty: still the count image
};

class StatusReportTest : public ProgramTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(StatusReportTest, ShowsTheTextInItsField) {
    Start();
    const ReportCase& c = GetParam();
    ShowStatus(c.kind, c.text);
    EXPECT_EQ(Message(), c.message);
    if (c.count.empty()) {
        EXPECT_TRUE(gui::driver::StatusShowsImage(MainWindow, CountField));
    } else {
        EXPECT_FALSE(gui::driver::StatusShowsImage(MainWindow, CountField));
        EXPECT_EQ(Count(), c.count);
    }
}

// A count gets its suffix whatever the text already says: "12" becomes "12 Item(s)", and "12
// Record(s)" becomes "12 Record(s) Item(s)".
INSTANTIATE_TEST_SUITE_P(
    Kinds, StatusReportTest,
    ::testing::Values(
        ReportCase{"Information", StatusInfo, "The query matched", "Information: The query matched",
                   ""},
        ReportCase{"Error", StatusError, "The table names could not be retrieved",
                   "Error: The table names could not be retrieved", ""},
        ReportCase{"Count", StatusCount, "12", "Information: Record(s)", "12 Item(s)"},
        ReportCase{"CountWithWords", StatusCount, "12 Record(s)", "Information: Record(s)",
                   "12 Record(s) Item(s)"},
        ReportCase{"KindZeroChangesNothing", 0, "x", "Information: Record(s)", ""},
        ReportCase{"KindFourChangesNothing", 4, "x", "Information: Record(s)", ""},
        ReportCase{"NegativeKindChangesNothing", -1, "x", "Information: Record(s)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class StatusTest : public ProgramTest {};

TEST_F(StatusTest, InformationReplacesAnErrorAndCountsLeaveTheMessageAlone) {
    Start();
    ShowStatus(StatusError, "first");
    EXPECT_EQ(Message(), "Error: first");
    ShowStatus(StatusInfo, "second");
    EXPECT_EQ(Message(), "Information: second");
    ShowStatus(StatusCount, "3");
    EXPECT_EQ(Message(), "Information: second");
    EXPECT_EQ(Count(), "3 Item(s)");
}

// The image stands for "no count reported yet", not for zero: after a first count, even "0" is
// shown as text.
TEST_F(StatusTest, CountImageNeverComesBack) {
    Start();
    ShowStatus(StatusCount, "12");
    ShowStatus(StatusInfo, "again");
    ShowStatus(StatusCount, "0");
    EXPECT_FALSE(gui::driver::StatusShowsImage(MainWindow, CountField));
    EXPECT_EQ(Count(), "0 Item(s)");
}

}  // namespace
