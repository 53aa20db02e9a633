// The database access layer against real files.
#include "db/db_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/db_lock.h"
#include "../support/fixture_db.h"
#include "../support/temp_dir.h"
#include "driver/db_hooks.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Gives the tests database files in a temporary folder and the two usual ways to read them. A test
// makes and opens its file with OpenWith, then either collects a whole result with All or goes
// through DbQuery, DbNextRow and the column reads itself. The handle carries the current
// statement, so a new DbQuery on it replaces the one before.
class DbAccess : public testing::Test {
  protected:
    // Runs before dir_ is destroyed, so no connection still holds a file in the folder by then.
    // The busy timeout belongs to no handle, and a value set by one test would otherwise carry
    // over to the next.
    void TearDown() override {
        DbCloseAll();
        DbUseBusyTimeout(0);
    }

    // A database with one table t(id, name) holding the given SQL's rows.
    DbHandle OpenWith(const std::string& sql) {
        // The file name is fixed, so a test that needs two databases makes them itself, as the
        // closing test does.
        const std::string path = dir_.File("test.db");
        MakeDatabase(path, sql);
        DbHandle db = DbOpen(path);
        // EXPECT rather than ASSERT, which returns without a value and so cannot be used in a
        // function that returns a handle.
        EXPECT_NE(db, nullptr);
        return db;
    }

    // Runs a statement to its end and returns each cell as text. A statement that cannot be
    // prepared is recorded as a failure and gives no rows, as there is nothing to step. DbFinish
    // at the end keeps the statement from holding the file after the result has been copied.
    static Rows All(DbHandle db, const std::string& statement) {
        Rows rows;
        EXPECT_TRUE(DbQuery(db, statement)) << statement;
        const int n = DbColumnCount(db);
        while (DbNextRow(db)) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int j = 0; j < n; ++j) row.push_back(DbColumnText(db, j));
        }
        DbFinish(db);
        return rows;
    }

    TempDir dir_;
};

TEST_F(DbAccess, OpeningAMissingFileAnswersNoneAndCreatesNothing) {
    const std::string path = dir_.File("missing.db");
    EXPECT_EQ(DbOpen(path), nullptr);
    EXPECT_EQ(DbOpen(""), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DbAccess, ATextFileOpensButItsFirstQueryFails) {
    const std::string path = dir_.File("notes.txt");
    WriteFileBytes(path, "This is not a database, just some words of text.\n");
    // SQLite does not look at a file's content when it opens it, so the wrong format shows only
    // when the first query has to read the schema.
    DbHandle db = DbOpen(path);
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(DbQuery(db, "SELECT name FROM sqlite_master"));
    EXPECT_EQ(DbColumnCount(db), 0);
    EXPECT_FALSE(DbNextRow(db));
}

TEST_F(DbAccess, OnlyTheFirstStatementOfATextRuns) {
    DbHandle db = OpenWith("CREATE TABLE t(id); INSERT INTO t VALUES (1), (2);");
    EXPECT_EQ(All(db, "SELECT id FROM t WHERE id = 1; SELECT id FROM t"), (Rows{{"1"}}));
    // The count is taken and the DROP after the semicolon is ignored; the next line would fail if
    // the table had gone.
    EXPECT_EQ(All(db, "SELECT count(*) FROM t; DROP TABLE t"), (Rows{{"2"}}));
    EXPECT_EQ(All(db, "SELECT count(*) FROM t"), (Rows{{"2"}}));
}

TEST_F(DbAccess, ATextWithoutAStatementIsPreparedWithNothingToRun) {
    DbHandle db = OpenWith("CREATE TABLE t(id);");
    // SQLite reports no error for a text without a statement, and DbQuery passes that on as
    // success. A caller therefore sees a result of no columns and no rows, not a failure.
    for (const std::string text : {"   ", "", " -- only a comment", "/* nothing */ "}) {
        EXPECT_TRUE(DbQuery(db, text)) << '"' << text << '"';
        EXPECT_EQ(DbColumnCount(db), 0);
        EXPECT_FALSE(DbNextRow(db));
        EXPECT_TRUE(DbLastStepOk(db));
    }
}

TEST_F(DbAccess, APreparedUpdateThatIsNeverSteppedChangesNothing) {
    DbHandle db = OpenWith("CREATE TABLE t(id); INSERT INTO t VALUES (1);");
    // DbQuery only prepares; the change would be made by the first DbNextRow. A caller can thus
    // look at the column count and drop the statement before it has any effect.
    ASSERT_TRUE(DbQuery(db, "UPDATE t SET id = 99"));
    EXPECT_EQ(DbColumnCount(db), 0);
    DbFinish(db);
    EXPECT_EQ(All(db, "SELECT id FROM t"), (Rows{{"1"}}));
}

TEST_F(DbAccess, NullAndEmptyTextBothReadAsEmpty) {
    DbHandle db = OpenWith("CREATE TABLE t(a, b); INSERT INTO t VALUES (NULL, '');");
    EXPECT_EQ(All(db, "SELECT a, b FROM t"), (Rows{{"", ""}}));
}

TEST_F(DbAccess, ValuesComeBackAsLatin1AndNamesUnconverted) {
    DbHandle db = OpenWith(
        "CREATE TABLE t(\"\xC3\xA9\" TEXT, euro TEXT, n INTEGER, r REAL);"
        "INSERT INTO t VALUES ('caf\xC3\xA9', '\xE2\x82\xAC', 42, 2.5);");
    ASSERT_TRUE(DbQuery(db, "SELECT * FROM t"));
    // The name keeps its two UTF-8 bytes, while the same letter as a value below comes back as the
    // one byte E9. The euro sign lies above 255 and becomes a question mark.
    EXPECT_EQ(DbColumnName(db, 0), "\xC3\xA9");
    ASSERT_TRUE(DbNextRow(db));
    EXPECT_EQ(DbColumnText(db, 0), "caf\xE9");
    EXPECT_EQ(DbColumnText(db, 1), "?");
    EXPECT_EQ(DbColumnText(db, 2), "42");
    EXPECT_EQ(DbColumnText(db, 3), "2.5");
}

TEST_F(DbAccess, StatementTextReachesTheEngineAsUtf8) {
    DbHandle db = OpenWith("CREATE TABLE t(id);");
    // hex shows the bytes the engine received: the single byte E9 arrived as C3 A9, and 80 as C2
    // 80.
    EXPECT_EQ(All(db, "SELECT hex('\xE9'), hex('\x80')"), (Rows{{"C3A9", "C280"}}));
}

TEST_F(DbAccess, ABlobReadsUpToItsFirstZeroByte) {
    // The blob is 41 C3 A9 00 42 43: reading stops at the 00, and the three bytes before it
    // convert to A and E9.
    DbHandle db = OpenWith("CREATE TABLE t(b); INSERT INTO t VALUES (x'41C3A9004243');");
    EXPECT_EQ(All(db, "SELECT b FROM t"), (Rows{{"A\xE9"}}));
}

TEST_F(DbAccess, ColumnIndexesOutOfRangeReadAsEmpty) {
    DbHandle db = OpenWith("CREATE TABLE t(a); INSERT INTO t VALUES ('x');");
    ASSERT_TRUE(DbQuery(db, "SELECT a FROM t"));
    EXPECT_EQ(DbColumnName(db, 1), "");
    EXPECT_EQ(DbColumnName(db, -1), "");
    ASSERT_TRUE(DbNextRow(db));
    EXPECT_EQ(DbColumnText(db, 1), "");
    EXPECT_EQ(DbColumnText(db, -1), "");
    // The old contents show that DbRowViews writes every cell it is asked for, also the second one
    // here, for which the statement has no column.
    std::string_view cells[2] = {"stale", "stale"};
    std::string scratch[2];
    DbRowViews(db, 2, cells, scratch);
    EXPECT_EQ(cells[0], "x");
    EXPECT_EQ(cells[1], "");
}

// The view tests for plain ASCII a word at a time, the last word overlapping the one before:
// values of 0 to 3 bytes, of 4 to 7 (two 4-byte words), and before, at and after 8-byte
// words, with the first converted byte or a NUL in the first word, in a later one and only
// in the overlapping part of the last.
TEST_F(DbAccess, RowViewsMatchColumnTextAndReuseTheirBuffers) {
    // char(0) makes the zero byte inside the engine; written into this literal, it would end the
    // SQL text early.
    DbHandle db = OpenWith(
        "CREATE TABLE t(a); INSERT INTO t VALUES ('plain'), ('caf\xC3\xA9'), (NULL), (''), "
        "('8 bytes!'), ('sixteen bytes ok'), ('seventeen bytes!!'), ('eight by\xC3\xA9'), "
        "('nine byte\xC3\xA9 and more'), (12345678901), (2.5), ('ab' || char(0) || 'cd'), "
        "('a word ab' || char(0) || 'cd'), ('\xC3\xBF'), ('xyz'), ('abcdef' || char(0)), "
        "('eleven byte\xC3\xA9');");
    ASSERT_TRUE(DbQuery(db, "SELECT a FROM t"));
    std::string scratch;
    int rows = 0;
    while (DbNextRow(db)) {
        std::string_view cell;
        DbRowViews(db, 1, &cell, &scratch);
        // A view owns no bytes, so it is compared before the next step or conversion can replace
        // what it points to.
        EXPECT_EQ(cell, DbColumnText(db, 0)) << "row " << rows;
        ++rows;
    }
    EXPECT_EQ(rows, 17);
    EXPECT_EQ(scratch, "eleven byte\xE9");  // the last converted value, over the earlier ones
}

// Integers are written by the program, not by the engine: the same text at every width,
// sign and edge of the 64-bit range, through the same buffer as converted text. A whole
// number in a REAL column is a real number, whose text the engine gives ("3.0").
TEST_F(DbAccess, RowViewsWriteIntegersAsTheEngineDoes) {
    DbHandle db = OpenWith(
        "CREATE TABLE t(a, r REAL); INSERT INTO t(a) VALUES (0), (-1), (7), (10), (-99), "
        "(2147483647), (-2147483648), (4294967295), (4294967296), (-4294967296), "
        "(1000000000000), ('caf\xC3\xA9 and a longer text than any number'), "
        "(9223372036854775807), (-9223372036854775807 - 1), (5); UPDATE t SET r = a;");
    ASSERT_TRUE(DbQuery(db, "SELECT a, r FROM t"));
    std::string scratch[2];
    int rows = 0;
    while (DbNextRow(db)) {
        std::string_view cells[2];
        // The long text row between the numbers leaves more in the buffer than a number needs, so
        // the views after it must have the new number's length and not the old one.
        DbRowViews(db, 2, cells, scratch);
        EXPECT_EQ(cells[0], DbColumnText(db, 0)) << "row " << rows;
        EXPECT_EQ(cells[1], DbColumnText(db, 1)) << "row " << rows;
        ++rows;
    }
    EXPECT_EQ(rows, 15);
    // The loop only compares two ways of reading with each other; this query pins the text itself.
    ASSERT_TRUE(DbQuery(db, "SELECT r FROM t WHERE a = 5"));
    ASSERT_TRUE(DbNextRow(db));
    std::string_view cell;
    DbRowViews(db, 1, &cell, scratch);
    EXPECT_EQ(cell, "5.0");
}

// Each column converts into a buffer of its own: the converted values of one row stand side
// by side.
TEST_F(DbAccess, RowViewsConvertEachColumnIntoItsOwnBuffer) {
    DbHandle db = OpenWith(
        "CREATE TABLE t(a, b, c, d); "
        "INSERT INTO t VALUES ('caf\xC3\xA9', 'na\xC3\xAFve', 3, NULL);");
    ASSERT_TRUE(DbQuery(db, "SELECT * FROM t"));
    ASSERT_TRUE(DbNextRow(db));
    std::string_view cells[4];
    std::string scratch[4];
    DbRowViews(db, 4, cells, scratch);
    EXPECT_EQ(cells[0], "caf\xE9");
    EXPECT_EQ(cells[1], "na\xEFve");
    EXPECT_EQ(cells[2], "3");
    EXPECT_EQ(cells[3], "");
}

TEST_F(DbAccess, WithoutAStatementEveryReadIsEmpty) {
    DbHandle db = OpenWith("CREATE TABLE t(a); INSERT INTO t VALUES ('x');");
    std::string scratch;
    // A query that cannot be prepared leaves the handle without a statement but still usable: the
    // reads below give nothing, finishing twice does no harm, and the last line runs a good query
    // on it.
    EXPECT_FALSE(DbQuery(db, "SELECT nothing FROM nowhere"));
    EXPECT_FALSE(DbNextRow(db));
    EXPECT_EQ(DbColumnCount(db), 0);
    EXPECT_EQ(DbColumnName(db, 0), "");
    EXPECT_EQ(DbColumnText(db, 0), "");
    std::string_view cell = "stale";
    DbRowViews(db, 1, &cell, &scratch);
    EXPECT_EQ(cell, "");
    DbFinish(db);
    DbFinish(db);
    EXPECT_EQ(All(db, "SELECT a FROM t"), (Rows{{"x"}}));
}

TEST_F(DbAccess, TheHandleNoneIsAcceptedEverywhere) {
    std::string scratch;
    EXPECT_FALSE(DbQuery(nullptr, "SELECT 1"));
    EXPECT_FALSE(DbNextRow(nullptr));
    // Without a handle the last step counts as not ok, unlike on an open handle whose statement
    // has not been stepped yet.
    EXPECT_FALSE(DbLastStepOk(nullptr));
    EXPECT_FALSE(DbStoppedByUser(nullptr));
    EXPECT_EQ(DbColumnCount(nullptr), 0);
    EXPECT_EQ(DbColumnName(nullptr, 0), "");
    EXPECT_EQ(DbColumnText(nullptr, 0), "");
    std::string_view cell = "stale";
    DbRowViews(nullptr, 1, &cell, &scratch);
    EXPECT_EQ(cell, "");
    DbFinish(nullptr);
    DbClose(nullptr);
}

TEST_F(DbAccess, AStepThatFailsIsToldApartFromTheEnd) {
    DbHandle db = OpenWith("CREATE TABLE t(a); INSERT INTO t VALUES (1);");
    ASSERT_TRUE(DbQuery(db, "SELECT a FROM t"));
    EXPECT_TRUE(DbNextRow(db));
    EXPECT_TRUE(DbLastStepOk(db));
    EXPECT_FALSE(DbNextRow(db));
    EXPECT_TRUE(DbLastStepOk(db));
    // The engine raises an integer overflow only when the row is computed.
    ASSERT_TRUE(DbQuery(db, "SELECT abs(-9223372036854775807 - 1)"));
    // The smallest 64-bit integer has no positive counterpart in 64 bits, so the statement
    // prepares but its step fails. DbNextRow answers false just as it does at the end of the rows;
    // only DbLastStepOk tells the two apart, so a caller must ask it after the loop.
    EXPECT_FALSE(DbNextRow(db));
    EXPECT_FALSE(DbLastStepOk(db));
    ASSERT_TRUE(DbQuery(db, "SELECT 1"));
    EXPECT_TRUE(DbLastStepOk(db));  // a new statement starts with a clean record
}

// A question to the engine runs on a database of its own, made afresh for each call, and
// leaves the program's databases alone.
TEST_F(DbAccess, AFirstValueInMemoryComesFromADatabaseOfItsOwn) {
    DbHandle db = OpenWith("CREATE TABLE t(a); INSERT INTO t VALUES ('file');");
    const std::string setup = "CREATE TABLE t(a); INSERT INTO t VALUES ('caf\xE9'), ('two');";
    EXPECT_EQ(DbFirstValueInMemory(setup, "SELECT a FROM t ORDER BY a DESC"), "two");
    EXPECT_EQ(DbFirstValueInMemory(setup, "SELECT a FROM t"), "caf\xE9");
    // The table made by the calls above is not counted, nor is the one in the open file.
    EXPECT_EQ(DbFirstValueInMemory("", "SELECT count(*) FROM sqlite_master"), "0");
    // No row, a faulty query and a faulty setup give the same empty answer, so a caller cannot
    // tell them apart.
    EXPECT_EQ(DbFirstValueInMemory(setup, "SELECT a FROM t WHERE 0"), "");
    EXPECT_EQ(DbFirstValueInMemory(setup, "SELEC a FROM t"), "");
    EXPECT_EQ(DbFirstValueInMemory("CREATE TABLE", "SELECT 1"), "");
    EXPECT_EQ(All(db, "SELECT a FROM t"), (Rows{{"file"}}));
}

TEST_F(DbAccess, ReadingAllTextCountsTheRowsOfTheFirstStatementAndFinishesIt) {
    DbHandle db =
        OpenWith("CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 'x'), (2, NULL), (3, '');");
    // The DELETE after the semicolon does not run, as the count at the end of the test confirms.
    // Failure to prepare, failure in a step and a missing handle all give -1, which no count of
    // rows can be.
    EXPECT_EQ(DbReadAllText(db, "SELECT * FROM t; DELETE FROM t"), 3);
    EXPECT_EQ(DbColumnCount(db), 0);  // finished
    EXPECT_EQ(DbReadAllText(db, "SELECT * FROM nowhere"), -1);
    EXPECT_EQ(DbReadAllText(db, "SELECT abs(-9223372036854775807 - 1)"), -1);
    EXPECT_EQ(DbReadAllText(nullptr, "SELECT 1"), -1);
    EXPECT_EQ(All(db, "SELECT count(*) FROM t"), (Rows{{"3"}}));
}

TEST_F(DbAccess, ALockHeldPastTheBusyTimeoutFailsTheQuery) {
    const std::string path = dir_.File("locked.db");
    MakeDatabase(path, "CREATE TABLE t(a); INSERT INTO t VALUES (1);");
    DbUseBusyTimeout(50);
    ExclusiveLock lock(path);
    // Opening succeeds under the lock because SQLite does not read the file yet. Preparing the
    // query needs the schema, and so DbQuery is the call that meets the lock. The same handle
    // works once the lock is released.
    DbHandle db = DbOpen(path);
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(DbQuery(db, "SELECT a FROM t"));
    lock.Release();
    EXPECT_EQ(All(db, "SELECT a FROM t"), (Rows{{"1"}}));
}

TEST_F(DbAccess, ClosingLetsGoOfTheFileAndLeavesOtherConnectionsOpen) {
    const std::string first = dir_.File("first.db");
    const std::string second = dir_.File("second.db");
    // Two rows in each table, so that after one step the statement is not at its end and keeps its
    // shared lock on the file.
    MakeDatabase(first, "CREATE TABLE t(a); INSERT INTO t VALUES (1), (2);");
    MakeDatabase(second, "CREATE TABLE u(b); INSERT INTO u VALUES (3), (4);");
    DbHandle one = DbOpen(first);
    DbHandle two = DbOpen(second);
    ASSERT_TRUE(DbQuery(one, "SELECT a FROM t"));
    ASSERT_TRUE(DbNextRow(one));  // a read in progress holds the file
    ASSERT_TRUE(DbQuery(two, "SELECT b FROM u"));
    ASSERT_TRUE(DbNextRow(two));
    EXPECT_FALSE(CanLockExclusively(first));
    // The statement is still in the middle of its rows: DbClose has to end it as well, or the file
    // would stay locked.
    DbClose(one);
    EXPECT_TRUE(CanLockExclusively(first));
    // The other connection keeps its current row, not just its file.
    EXPECT_EQ(DbColumnText(two, 0), "3");
    EXPECT_FALSE(CanLockExclusively(second));
    // Only the second connection is left to close here, and TearDown calls this again with none
    // open.
    DbCloseAll();
    EXPECT_TRUE(CanLockExclusively(second));
}

}  // namespace
