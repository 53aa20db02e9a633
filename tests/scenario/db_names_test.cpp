// Names as they come from the file: templates that run whatever the name holds, and tables and
// columns named with characters that the program's 8-bit text lacks.
#include "db_scenario.h"

namespace {

using Strings = std::vector<std::string>;

// An SQL identifier for the fixtures, in double quotes.
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

class DbNames : public DbScenario {
  protected:
    // Writes the template of an item with a double-click (its first press chooses it).
    void DoubleClick(int list, int index) {
        gui::driver::SelectItem(list, index);
        Idle();
        gui::driver::DoubleClickItem(list, index);
        Idle();
    }

    // Completes the template in the query box with a condition and runs it.
    void RunTemplate() {
        gui::SetGadgetText(QueryCombo, gui::GadgetText(QueryCombo) + "1");
        gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
        Idle();
    }
};

struct TemplateCase {
    const char* name;
    std::string table, column;  // as written in SQL (UTF-8)
    const char* tableTemplate;  // what a double-click writes (8-bit)
    const char* columnTemplate;
};

void PrintTo(const TemplateCase& c, std::ostream* out) {
    *out << c.name;
}

class DbTemplateNames : public DbNames, public ::testing::WithParamInterface<TemplateCase> {};

// A template writes a name as it stands where SQL reads it as that name, and quotes it
// elsewhere: either way, completed with a condition, it runs.
TEST_P(DbTemplateNames, WriteANameSoThatTheTemplateRuns) {
    const TemplateCase& c = GetParam();
    const std::string table = Quoted(c.table);
    Open(MakeDb("names.db", "CREATE TABLE " + table + "(" + Quoted(c.column) + ", other);" +
                                "INSERT INTO " + table + " VALUES (1, 2), (3, 4);"));

    DoubleClick(TableList, 0);
    EXPECT_EQ(gui::GadgetText(QueryCombo), c.tableTemplate);
    RunTemplate();
    EXPECT_EQ(Count(), "2 Record(s) Item(s)") << Message();
    EXPECT_EQ(gui::driver::GridColumnCount(ResultList), 2);

    DoubleClick(ColumnList, 0);
    EXPECT_EQ(gui::GadgetText(QueryCombo), c.columnTemplate);
    RunTemplate();
    EXPECT_EQ(Count(), "2 Record(s) Item(s)") << Message();
    EXPECT_EQ(Cells(), (std::vector<Strings>{{"1"}, {"3"}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, DbTemplateNames,
    ::testing::Values(
        TemplateCase{"Plain", "orders", "id",
                     "SELECT * FROM orders WHERE ", "SELECT id FROM orders WHERE "},
        TemplateCase{"LettersDigitsUnderscores", "Order_Lines2", "_id",
                     "SELECT * FROM Order_Lines2 WHERE ", "SELECT _id FROM Order_Lines2 WHERE "},
        TemplateCase{"Latin1Letters", "caf\xC3\xA9", "gr\xC3\xB6\xC3\x9F" "e",
                     "SELECT * FROM caf\xE9 WHERE ", "SELECT gr\xF6\xDF" "e FROM caf\xE9 WHERE "},
        TemplateCase{"Punctuation", "a'b [c] d;e", "x y",
                     "SELECT * FROM \"a'b [c] d;e\" WHERE ",
                     "SELECT \"x y\" FROM \"a'b [c] d;e\" WHERE "},
        // Keywords that SQL never reads as names, and those it reads as names everywhere here
        // (in any case), or only between FROM and WHERE.
        TemplateCase{"Keywords", "order", "select",
                     "SELECT * FROM \"order\" WHERE ", "SELECT \"select\" FROM \"order\" WHERE "},
        TemplateCase{"MoreKeywords", "where", "default",
                     "SELECT * FROM \"where\" WHERE ", "SELECT \"default\" FROM \"where\" WHERE "},
        TemplateCase{"KeywordsThatAreNames", "key", "desc",
                     "SELECT * FROM key WHERE ", "SELECT desc FROM key WHERE "},
        TemplateCase{"KeywordsThatAreNamesInAnyCase", "Temp", "ROW",
                     "SELECT * FROM Temp WHERE ", "SELECT ROW FROM Temp WHERE "},
        TemplateCase{"OperatorsThatAreNames", "replace", "like",
                     "SELECT * FROM replace WHERE ", "SELECT like FROM replace WHERE "},
        TemplateCase{"TheTimeOfDayAfterSelect", "current_time", "current_time",
                     "SELECT * FROM current_time WHERE ",
                     "SELECT \"current_time\" FROM current_time WHERE "},
        TemplateCase{"NamesOnlyAfterFrom", "raise", "cast",
                     "SELECT * FROM raise WHERE ", "SELECT \"cast\" FROM raise WHERE "},
        // No keywords, but words the engine gives a meaning where no column has the name.
        TemplateCase{"TrueAndRowid", "rowid", "true",
                     "SELECT * FROM rowid WHERE ", "SELECT true FROM rowid WHERE "},
        TemplateCase{"DoubleQuotes", "say \"hi\"", "it's",
                     "SELECT * FROM \"say \"\"hi\"\"\" WHERE ",
                     "SELECT \"it's\" FROM \"say \"\"hi\"\"\" WHERE "},
        TemplateCase{"DigitFirst", "2024", "1st",
                     "SELECT * FROM \"2024\" WHERE ", "SELECT \"1st\" FROM \"2024\" WHERE "},
        TemplateCase{"Dollar", "price$", "$x",
                     "SELECT * FROM \"price$\" WHERE ", "SELECT \"$x\" FROM \"price$\" WHERE "}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Two tables and their columns named in Japanese and Chinese, which 8-bit text shows as "??"
// alike: each item is taken by its place in its list, so each table lists its own columns and
// counts its own records, and each column reports its own type.
const char* const FarEastSql =
    "CREATE TABLE \"\xE4\xB8\xAD\xE5\x9B\xBD\"(record, \"\xE9\xA6\x96\xE9\x83\xBD\" TEXT);"
    "INSERT INTO \"\xE4\xB8\xAD\xE5\x9B\xBD\" VALUES (1, 'a'), (2, 'b'), (3, 'c');"
    "CREATE TABLE \"\xE6\x97\xA5\xE6\x9C\xAC\"(record, \"\xE5\x90\x8D\xE5\x89\x8D\" REAL,"
    " \"\xE4\xBA\xBA\xE5\x8F\xA3\" TEXT);"
    "INSERT INTO \"\xE6\x97\xA5\xE6\x9C\xAC\" VALUES (7, 1.5, 'x');";

TEST_F(DbNames, TablesOutsideTheCharacterSetBrowseByTheirPlace) {
    Open(MakeDb("far.db", FarEastSql));
    EXPECT_EQ(Items(TableList), (Strings{"??", "??"}));
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "??"}));
    EXPECT_EQ(Count(), "3 Item(s)");
    EXPECT_EQ(Message(), "Information: Current table name is [ ??]");

    gui::driver::SelectItem(TableList, 1);
    Idle();
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "??", "??"}));
    EXPECT_EQ(Count(), "1 Item(s)");
    EXPECT_EQ(Message(), "Information: Current table name is [ ??]");

    gui::driver::SelectItem(ColumnList, 1);
    Idle();
    EXPECT_EQ(Message(), "Information:  Column name [??], SQLite reported type is [REAL]");
    gui::driver::SelectItem(ColumnList, 2);
    Idle();
    EXPECT_EQ(Message(), "Information:  Column name [??], SQLite reported type is [TEXT]");
}

// No text of the query box can name such a table or column: a double-click says so and leaves
// the query box as it was, instead of writing a template that cannot run.
struct UnwritableCase {
    const char* name;
    int table;  // entry of TableList chosen first: 0 plain, 1 and 2 the two above
    int list;   // TableList or ColumnList
    int entry;  // the entry double-clicked
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
    *out << c.name;
}

class DbUnwritableNames : public DbNames, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(DbUnwritableNames, AreReportedInsteadOfWritten) {
    const UnwritableCase& c = GetParam();
    Open(MakeDb("far.db",
                std::string(FarEastSql) + "CREATE TABLE plain(\"\xCE\xB1\xCE\xB2\", record);"));
    gui::SetGadgetText(QueryCombo, "SELECT 1");
    gui::driver::SelectItem(TableList, c.table);
    Idle();
    DoubleClick(c.list, c.entry);
    EXPECT_EQ(Message(), "Error: The name [??] holds characters that cannot be written in a query");
    EXPECT_EQ(gui::GadgetText(QueryCombo), "SELECT 1");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, DbUnwritableNames,
    ::testing::Values(UnwritableCase{"Table", 1, TableList, 1},
                      UnwritableCase{"PlainColumnOfSuchATable", 1, ColumnList, 0},
                      UnwritableCase{"SuchAColumnOfAPlainTable", 0, ColumnList, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
