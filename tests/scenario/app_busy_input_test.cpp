// Input handed to the program while an action runs and pumps events is dropped, not deferred:
// a way to quit given in the middle of a long query fill does nothing, neither then nor once
// the fill has ended, and the same input given afterwards quits.
#include <functional>
#include <string>

#include "db_scenario.h"

namespace {

// Long enough that the program looks at its queue many times while the rows arrive.
constexpr int FillRows = 200000;
const std::string LongQuery =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
    std::to_string(FillRows) + ") SELECT x FROM c";

struct QuitInputCase {
    const char* name;
    std::function<void()> input;
};

class InputDuringAFill : public DbScenario, public ::testing::WithParamInterface<QuitInputCase> {};

TEST_P(InputDuringAFill, IsDroppedAndOnlyTheSameInputAfterTheFillQuits) {
    Open(MakeDb("any.db", "CREATE TABLE t(x);"));
    gui::driver::TypeText(QueryCombo, LongQuery);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    int rowsWhenGiven = -1;
    gui::driver::QueueInputWhen([] { return gui::GridRowCount(ResultList) > 0; },
                                [&rowsWhenGiven] {
                                    rowsWhenGiven = gui::GridRowCount(ResultList);
                                    GetParam().input();
                                });
    Idle();
    ASSERT_GT(rowsWhenGiven, 0) << "the input never reached the program";
    ASSERT_LT(rowsWhenGiven, FillRows) << "the input came only after the fill";
    EXPECT_EQ(gui::GridRowCount(ResultList), FillRows) << "the fill did not run to its end";
    EXPECT_EQ(Message(), "Information: The query matched " + std::to_string(FillRows) +
                             " lines of data and 1 columns in each line");
    EXPECT_EQ(AppState.QuitRequested, 0) << "the input given during the fill took effect";
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 0) << "the input given during the fill took effect later";

    GetParam().input();
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 1);
}

INSTANTIATE_TEST_SUITE_P(
    QuitInputs, InputDuringAFill,
    ::testing::Values(QuitInputCase{"ExitButton", [] { gui::driver::Click(ExitButton); }},
                      QuitInputCase{"AltX", [] { gui::driver::PressKey('X', gui::ModAlt); }},
                      QuitInputCase{"CloseBox", [] { gui::driver::CloseBox(MainWindow); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
