// The engine's settings for files from elsewhere, as a user meets them in the query box: what
// each setting answers, and which statements it turns into errors while their neighbours run.
#include "db_scenario.h"

namespace {

using Grid = std::vector<std::vector<std::string>>;

// A view that reads a pragma as a table, and one that calls built-in functions of every kind
// (text, numbers, dates, JSON, random values).
const char* const GuardSql =
    "CREATE TABLE t(record, v); INSERT INTO t VALUES (1, 'a');"
    "CREATE VIEW columns_of_t AS SELECT name FROM pragma_table_info('t');"
    "CREATE VIEW built_ins AS SELECT upper(v), printf('%03d', record), date('2024-02-29', "
    "'+1 day'), json_extract('{\"k\": 5}', '$.k'), typeof(random()), length(hex(randomblob(2))) "
    "FROM t;";

struct GuardCase {
    const char* caseName;
    const char* statement;
    const char* message;  // the message field after the run
    Grid cells;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.caseName;
}

constexpr char OneLine[] =
    "Information: The query matched 1 lines of data and 1 columns in each line";
constexpr char NotPrepared[] = "Error: The database information could not be retrieved";

class DbFileGuard : public DbScenario, public testing::WithParamInterface<GuardCase> {};

TEST_P(DbFileGuard, HoldsForEveryStatement) {
    const GuardCase& c = GetParam();
    Open(MakeDb("guarded.db", GuardSql));
    Run(c.statement);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Cells(), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DbFileGuard,
    testing::Values(
        GuardCase{"TheSchemaIsNotTrusted", "PRAGMA trusted_schema", OneLine, {{"0"}}},
        GuardCase{"CellSizesAreChecked", "PRAGMA cell_size_check", OneLine, {{"1"}}},
        GuardCase{"TheFileIsNotMapped", "PRAGMA mmap_size", OneLine, {{"0"}}},
        GuardCase{"TheJournalStaysOn", "PRAGMA journal_mode = OFF", OneLine, {{"delete"}}},
        GuardCase{"AViewCannotReadAPragma", "SELECT * FROM columns_of_t", NotPrepared, {}},
        GuardCase{"TheSameSelectTypedRuns",
                  "SELECT name FROM pragma_table_info('t')",
                  "Information: The query matched 2 lines of data and 1 columns in each line",
                  {{"record"}, {"v"}}},
        GuardCase{"AViewCallsBuiltInFunctions",
                  "SELECT * FROM built_ins",
                  "Information: The query matched 1 lines of data and 6 columns in each line",
                  {{"A", "001", "2024-03-01", "5", "integer", "4"}}},
        GuardCase{"AValueAsLongAsTheLimit",
                  "SELECT length(zeroblob(268435456))",
                  OneLine,
                  {{"268435456"}}},
        GuardCase{"AValuePastTheLimit", "SELECT length(zeroblob(268435457))", NoRowRead, {}}),
    [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.caseName); });

}  // namespace
