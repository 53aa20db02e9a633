// Opening a database through the dialog and browsing its tables and columns.
#include <filesystem>

#include "db/db_access.h"
#include "db/schema_browser.h"
#include "db_scenario.h"

namespace {

using Strings = std::vector<std::string>;

// The tables are created as b then A, yet expected in the list as A, b, so a list in creation
// order would fail. The view, the index and the sqlite_sequence table that SQLite adds for
// AUTOINCREMENT must stay out of the list. A has three rows but a NULL in one record.
const char* const TablesViewAndIndexSql =
    "CREATE TABLE b(id INTEGER PRIMARY KEY AUTOINCREMENT, x);"
    "CREATE TABLE A(record, price REAL, note);"
    "INSERT INTO A VALUES (1, 2.5, 'x'), (NULL, 3, 'y'), (3, 4, 'z');"
    "CREATE VIEW v AS SELECT * FROM A;"
    "CREATE INDEX ai ON A(price);"
    "INSERT INTO b(x) VALUES (1);";

using DbBrowse = DbScenario;

// Choosing a file is enough to fill both lists: the first table is selected and its columns and
// count appear without a click.
TEST_F(DbBrowse, OpeningListsTheTablesAndShowsTheFirstOne) {
    const std::string path = MakeDb("shop.db", TablesViewAndIndexSql);
    Open(path);

    const gui::driver::DialogSeen dialog = gui::driver::LastOpenDialog();
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.title, "Database to open");
    EXPECT_EQ(dialog.filter, "Database file (*.*)|*.*");
    EXPECT_EQ(Items(TableList), (Strings{"A", "b"}));
    EXPECT_EQ(gui::SelectedItem(TableList), 0);
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "price", "note"}));
    EXPECT_EQ(Message(), "Information: Current table name is [ A]");
    // The count leaves out rows whose record is NULL: A holds records 1, NULL and 3, which gives
    // 2, not 3.
    EXPECT_EQ(Count(), "2 Item(s)");
    EXPECT_EQ(AppState.LastOpenedPath, path);
    EXPECT_EQ(AppState.LastDatabaseDir, DirectoryPart(path));
    EXPECT_EQ(AppState.LastAction, "GetColumnName");
    // The flag is back at 0 once the first table has been shown; a database with no tables leaves
    // it at 1.
    EXPECT_EQ(AppState.SelectFirstTable, 0);
}

TEST_F(DbBrowse, TheDialogStartsInTheDirectoryOfTheLastChoice) {
    const std::string path = MakeDb("shop.db", TablesViewAndIndexSql);
    Open(path);
    // The second dialog is the one examined, since it starts from the directory stored by the
    // first choice. That the file is missing does not matter here, as the start folder is set
    // before anything is chosen.
    Open(dir_.File("missing.db"));
    const std::string directory = DirectoryPart(path);
    const gui::driver::DialogSeen dialog = gui::driver::LastOpenDialog();
    // The stored directory ends with its separator but the dialog's start folder has none, so the
    // last character is dropped before comparing.
    EXPECT_EQ(dialog.startFolder, directory.substr(0, directory.size() - 1));
    EXPECT_EQ(dialog.fileName, "");
}

TEST_F(DbBrowse, CancellingTheDialogChangesNothing) {
    const std::string path = MakeDb("shop.db", TablesViewAndIndexSql);
    Open(path);
    // A made-up directory, different from the one of the open database, shows whether cancelling
    // writes the field; with the real directory a rewrite of the same value would go unnoticed.
    AppState.LastDatabaseDir = "somewhere\\else\\";
    const DbHandle before = AppState.Db;
    // An empty path stands for a cancelled dialog.
    Open("");
    EXPECT_EQ(Message(),
              "Information: The opening of the selected database was cancelled by the user");
    EXPECT_EQ(AppState.LastDatabaseDir, "somewhere\\else\\");
    EXPECT_EQ(AppState.Db, before);
    EXPECT_EQ(Items(TableList), (Strings{"A", "b"}));
}

TEST_F(DbBrowse, AFileThatCannotBeOpenedKeepsTheListsOfThePreviousDatabase) {
    Open(MakeDb("shop.db", TablesViewAndIndexSql));
    // A second temporary directory makes the folder of the failed choice differ from the first
    // one, so the check of LastDatabaseDir proves that a failed opening still updates it.
    TempDir other;
    const std::string missing = other.File("missing.db");
    Open(missing);
    EXPECT_EQ(Message(), "Error: The database " + missing + " could not be opened");
    // The previous database is closed although the new one failed to open, so the lists that
    // remain have no connection behind them. That is why choosing b below ends in an error instead
    // of its columns.
    EXPECT_EQ(AppState.Db, nullptr);
    EXPECT_EQ(AppState.LastDatabaseDir, DirectoryPart(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(Items(TableList), (Strings{"A", "b"}));
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "price", "note"}));
    gui::driver::SelectItem(TableList, 1);
    Idle();
    EXPECT_EQ(Message(), "Error: The column information could not be retrieved");
}

TEST_F(DbBrowse, ClickingATableListsItsColumnsAndCountsItsRecords) {
    Open(MakeDb("shop.db", TablesViewAndIndexSql));
    gui::driver::SelectItem(TableList, 1);
    Idle();
    EXPECT_EQ(AppState.CurrentTable, "b");
    EXPECT_EQ(Items(ColumnList), (Strings{"id", "x"}));
    ASSERT_EQ(AppState.ColumnInfo.size(), 2u);
    // The declared type is the type name alone; PRIMARY KEY AUTOINCREMENT is not part of it.
    EXPECT_EQ(AppState.ColumnInfo[0].DeclaredType, "INTEGER");
    EXPECT_EQ(Message(), "Information: Current table name is [ b]");
    EXPECT_EQ(Count(), "0 Item(s)");  // b has no column named record
}

TEST_F(DbBrowse, ClickingAColumnShowsItsDeclaredType) {
    Open(MakeDb("shop.db", TablesViewAndIndexSql));
    gui::driver::SelectItem(ColumnList, 1);
    Idle();
    EXPECT_EQ(Message(), "Information:  Column name [price], SQLite reported type is [REAL]");
    EXPECT_EQ(AppState.CurrentColumn, "price");
    gui::driver::SelectItem(ColumnList, 0);
    Idle();
    // The column record is declared without a type, which SQLite allows, so the brackets are
    // empty.
    EXPECT_EQ(Message(), "Information:  Column name [record], SQLite reported type is []");
    EXPECT_EQ(AppState.LastAction, "GetColumnName");
}

// Names longer than the 512 characters that some systems pass list entries through.
TEST_F(DbBrowse, LongTableAndColumnNamesAreChosenWhole) {
    // Names of 2001 characters, with different letters, so that a cut name or a mix-up of the two
    // shows in the comparisons below. The table needs no click, being the first and only one.
    const std::string table = "t" + std::string(2000, 'a'), column = "c" + std::string(2000, 'b');
    Open(MakeDb("long.db", "CREATE TABLE " + table + "(" + column + " TEXT);"));
    EXPECT_EQ(AppState.CurrentTable, table);
    EXPECT_EQ(Message(), "Information: Current table name is [ " + table + "]");
    gui::driver::SelectItem(ColumnList, 0);
    Idle();
    EXPECT_EQ(AppState.CurrentColumn, column);
    EXPECT_EQ(Message(),
              "Information:  Column name [" + column + "], SQLite reported type is [TEXT]");
}

// One double-click, with an optional table chosen first. Entries count from 0: ColumnOfOtherTable
// selects entry 1, z, which leaves q as the only column, and then double-clicks column 0, giving
// "SELECT q FROM z WHERE ".
struct DoubleClickCase {
    const char* name;
    int table;  // entry of TableList chosen before, -1 for none
    int list;   // TableList or ColumnList
    int entry;  // the entry double-clicked
    const char* query;
    Strings columns;  // ColumnList afterwards
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages,
// instead of the bytes of the struct.
void PrintTo(const DoubleClickCase& c, std::ostream* out) {
    *out << c.name;
}

class DbDoubleClick : public DbScenario, public ::testing::WithParamInterface<DoubleClickCase> {};

// The first press of a double-click is a click, whose action chooses the table or column;
// the second press then writes the template from that choice, and runs nothing.
TEST_P(DbDoubleClick, WritesTheTemplateOfTheEntryIntoTheQueryBox) {
    const DoubleClickCase& c = GetParam();
    Open(MakeDb("orders.db", "CREATE TABLE orders(id, total); CREATE TABLE z(q);"));
    if (c.table >= 0) {
        gui::driver::SelectItem(TableList, c.table);
        Idle();
    }
    gui::driver::SelectItem(c.list, c.entry);
    Idle();
    gui::driver::DoubleClickItem(c.list, c.entry);
    Idle();
    // The template stops after "WHERE " with the focus in the query box, so the user can type the
    // condition straight away.
    EXPECT_EQ(gui::GadgetText(QueryCombo), c.query);
    EXPECT_EQ(gui::driver::FocusedGadget(), QueryCombo);
    EXPECT_EQ(Items(ColumnList), c.columns);
    EXPECT_EQ(AppState.QueryHistory, Strings{});  // nothing was run
    EXPECT_EQ(gui::GridRowCount(ResultList), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, DbDoubleClick,
    ::testing::Values(
        DoubleClickCase{"SelectedTable", -1, TableList, 0, "SELECT * FROM orders WHERE ", {"id", "total"}},
        DoubleClickCase{"OtherTable", -1, TableList, 1, "SELECT * FROM z WHERE ", {"q"}},
        DoubleClickCase{"Column", -1, ColumnList, 1, "SELECT total FROM orders WHERE ", {"id", "total"}},
        DoubleClickCase{"ColumnOfOtherTable", 1, ColumnList, 0, "SELECT q FROM z WHERE ", {"q"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DbBrowse, ADatabaseWithoutTablesReportsMissingColumnInformation) {
    // The schema is not empty, but a view does not count as a table, so there is nothing to
    // select.
    Open(MakeDb("empty.db", "CREATE VIEW only_a_view AS SELECT 1;"));
    EXPECT_EQ(Items(TableList), Strings{});
    EXPECT_EQ(Message(), "Error: The column information could not be retrieved");
    EXPECT_EQ(AppState.SelectFirstTable, 1);
}

TEST_F(DbBrowse, OpeningAnotherDatabaseLetsGoOfThePreviousFile) {
    // The path is kept because the file is deleted at the end, once the second database has taken
    // its place.
    const std::string first = MakeDb("first.db", TablesViewAndIndexSql);
    Open(first);
    Open(MakeDb("second.db", "CREATE TABLE other(c);"));
    EXPECT_EQ(Items(TableList), (Strings{"other"}));
    // A file still held open by the program could not be deleted on Windows.
    EXPECT_TRUE(std::filesystem::remove(first));
}

// The two spellings differ only for text outside ASCII: the two UTF-8 bytes C3 A9 in the SQL are
// shown as the single byte E9.
struct NamedTable {
    const char* caseName;
    std::string sqlName;    // as written in SQL (UTF-8)
    std::string shownName;  // as the program shows it (8-bit)
};

void PrintTo(const NamedTable& table, std::ostream* out) {
    *out << table.caseName;
}

class DbAwkwardTableNames : public DbScenario, public testing::WithParamInterface<NamedTable> {};

TEST_P(DbAwkwardTableNames, AreListedAndCountedLikeAnyOther) {
    const NamedTable& table = GetParam();
    std::string quoted;
    // Inside a quoted SQL identifier a double quote is written twice: say "hi" becomes say ""hi"".
    // Going byte by byte is fine for UTF-8, whose multi-byte characters contain no byte equal to a
    // quote.
    for (char c : table.sqlName) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    // The awkward name is also part of a column name, so both lists and both messages are tested
    // with it. The plain column record is there for the count, which is 2 for the two rows.
    Open(MakeDb("names.db", "CREATE TABLE \"" + quoted + "\"(record, \"col " + quoted +
                                "\" TEXT);"
                                "INSERT INTO \"" +
                                quoted + "\" VALUES (1, 'a'), (2, 'b');"));
    EXPECT_EQ(Items(TableList), Strings{table.shownName});
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "col " + table.shownName}));
    EXPECT_EQ(Count(), "2 Item(s)");
    EXPECT_EQ(Message(), "Information: Current table name is [ " + table.shownName + "]");
    gui::driver::SelectItem(ColumnList, 1);
    Idle();
    EXPECT_EQ(Message(), "Information:  Column name [col " + table.shownName +
                             "], SQLite reported type is [TEXT]");
}

// The separate case names are needed because GoogleTest accepts only letters, digits and
// underscores in test names, not the blanks and quotes of the table names.
INSTANTIATE_TEST_SUITE_P(Names, DbAwkwardTableNames,
                         testing::Values(NamedTable{"Blank", "order items", "order items"},
                                         NamedTable{"DoubleQuotes", "say \"hi\"", "say \"hi\""},
                                         NamedTable{"Brackets", "[weird] (name)", "[weird] (name)"},
                                         NamedTable{"Apostrophe", "it's", "it's"},
                                         NamedTable{"NonAscii", "caf\xC3\xA9", "caf\xE9"}),
                         [](const testing::TestParamInfo<NamedTable>& info) {
                             return std::string(info.param.caseName);
                         });

// Both kinds of slash count, even mixed in one path, and the last one is kept in the result. A
// bare file name gives an empty directory, not a dot.
TEST(DbDirectoryPart, EndsAtTheLastSeparator) {
    EXPECT_EQ(DirectoryPart("C:\\data\\shop.db"), "C:\\data\\");
    EXPECT_EQ(DirectoryPart("/tmp/a/b.db"), "/tmp/a/");
    EXPECT_EQ(DirectoryPart("C:\\data/x\\y.db"), "C:\\data/x\\");
    EXPECT_EQ(DirectoryPart("shop.db"), "");
    EXPECT_EQ(DirectoryPart(""), "");
}

}  // namespace
