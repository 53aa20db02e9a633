// Copying marked rows where only the headless gadget library can make the system fail: the
// clipboard's memory short by one byte of the measured text or just enough, the system
// refusing the text, and marks changed by the user while a long copy keeps the windows painted.
#include <cstdint>
#include <string>

#include "../scenario/marking_scenario.h"
#include "base/pump.h"
#include "driver/headless/headless_hooks.h"

namespace {

struct CopyFault {
    const char* name;
    std::int64_t memoryBeyondText;  // bytes the clipboard's memory may hold beyond the text
    bool refuses;
    const char* message;
    const char* clipboardAfter;  // null: the copied rows
};

class CopyFaults : public Marking, public ::testing::WithParamInterface<CopyFault> {};

TEST_P(CopyFaults, AreReportedAsErrorsAndTheNextCopyWorks) {
    const CopyFault& f = GetParam();
    gui::headless::LimitClipboardMemory(kAllRows.size() + f.memoryBeyondText);
    gui::headless::SetClipboardRefuses(f.refuses);
    Press('T');
    Press('C');
    EXPECT_EQ(Message(), f.message);
    EXPECT_EQ(gui::driver::ClipboardText(), f.clipboardAfter ? f.clipboardAfter : kAllRows);

    gui::headless::LimitClipboardMemory(UINT64_MAX);
    gui::headless::SetClipboardRefuses(false);
    Press('C');
    EXPECT_EQ(Message(), "Information: [5] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), kAllRows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Marking, CopyFaults,
    ::testing::Values(
        CopyFault{"MemoryOneByteShortOfTheText", -1, false,
                  "Error: Cannot put the marked lines on the clipboard, there is not enough memory",
                  "from before"},
        CopyFault{"MemoryJustForTheText", 0, false,
                  "Information: [5] lines copied to the clipboard", nullptr},
        CopyFault{"SystemRefusesTheText", 0, true,
                  "Error: Cannot put the marked lines on the clipboard, the system did not take the text",
                  ""}),
    [](const ::testing::TestParamInfo<CopyFault>& info) { return info.param.name; });
// clang-format on

// The copy reads the marks as it goes, a marked range at a time: a click given while it pumps
// counts from the range the copy has reached. Here rows 1-2 and 501-502 are marked; a plain
// click on the last row, taken by the copy's first look at the queue (right after the first
// range was measured), leaves that row alone marked, so the copy ends with it.
TEST_F(Marking, MarksChangedWhileTheCopyRunsCountFromTheRangeItHasReached) {
    Run("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000)"
        " SELECT x FROM c");
    ASSERT_EQ(gui::GridRowCount(ResultList), 1000);
    gui::driver::ClickGridRow(ResultList, 0, gui::ModNone);
    gui::driver::ClickGridRow(ResultList, 1, gui::ModShift);
    gui::driver::ClickGridRow(ResultList, 500, gui::ModControl);
    gui::driver::ClickGridRow(ResultList, 501, gui::ModControl);
    RunUntilIdle();
    ASSERT_EQ(Selected(), (std::vector<int>{0, 1, 500, 501}));
    ResetPumpState();  // the copy's first pump looks at the queue
    // Polls: the one that takes Ctrl+C, then the copy's first look.
    gui::headless::QueueInputAfterPolls(
        1, [] { gui::driver::ClickGridRow(ResultList, 999, gui::ModNone); });
    Press('C');
    EXPECT_EQ(Selected(), std::vector<int>{999});
    EXPECT_EQ(Message(), "Information: [3] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), "1|\r\n2|\r\n1000|\r\n");
}

}  // namespace
