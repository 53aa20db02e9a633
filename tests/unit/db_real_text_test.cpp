// Real numbers written by the program: the same text as the engine's for every number of a
// few hundred thousand of every shape (amounts, whole numbers up to and past 2^53, long
// fractions, numbers near the edges of plain notation and of the program's own rule, both
// signs), whether the program wrote the text or left it to the engine; and the numbers it
// writes itself are the common ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "../support/fixture_db.h"
#include "../support/temp_dir.h"
#include "db/db_access.h"
#include "db/real_text.h"

namespace {

std::optional<std::string> ShortText(double value) {
    std::string scratch;
    std::string_view text;
    if (!ShortRealText(value, scratch, text)) return std::nullopt;
    return std::string(text);
}

// The numbers the program writes, and some it leaves to the engine.
TEST(ShortRealText, WritesNumbersOfAtMostTwoPlacesBelow1e11AndLeavesTheRest) {
    const struct {
        double value;
        std::optional<std::string> text;
    } cases[] = {
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {5.0, "5.0"},
        {-2.5, "-2.5"},
        {0.05, "0.05"},
        {0.5, "0.5"},
        {0.1 + 0.2, std::nullopt},  // 0.30000000000000004
        {123.45, "123.45"},
        {-999.99, "-999.99"},
        {99999999999.99, "99999999999.99"},
        {1e11, std::nullopt},
        {9000.25, std::nullopt},  // just above 2^13 = 8192: a last place too coarse
        {7000.25, "7000.25"},
        {0.001, std::nullopt},  // three places
        {1.0 / 3, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortText(c.value), c.text) << c.value;
}

// A number one place beside an amount reads back as itself, not as the amount: its text
// has more digits, which the engine writes.
TEST(ShortRealText, LeavesTheNumbersBesideAnAmountToTheEngine) {
    for (long long hundredths = 1; hundredths < 10'000'000'000'000;
         hundredths = hundredths * 3 + 7) {
        const double amount = static_cast<double>(hundredths) / 100;
        ASSERT_TRUE(ShortText(amount)) << hundredths;
        EXPECT_EQ(ShortText(std::nextafter(amount, 0.0)), std::nullopt) << hundredths;
        EXPECT_EQ(ShortText(std::nextafter(amount, 1e300)), std::nullopt) << hundredths;
    }
}

// Every number read through the access layer, which writes it or leaves it to the engine,
// against the engine's own text of it.
TEST(ShortRealText, GivesTheEnginesTextForEveryNumber) {
    TempDir dir;
    const std::string path = dir.File("reals.db");
    // x runs through 40,000 numbers below 2^31 in no order; each shape takes them all.
    MakeDatabase(path,
                 "CREATE TABLE t(r REAL);"
                 "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 40000),"
                 " v(x) AS (SELECT (i * 48271) % 2147483647 FROM s)"
                 "INSERT INTO t SELECT x / 100.0 FROM v"
                 " UNION ALL SELECT -(x % 100000) / 100.0 FROM v"
                 " UNION ALL SELECT (x * 1000003) / 100.0 FROM v"
                 " UNION ALL SELECT x / 10.0 FROM v"
                 " UNION ALL SELECT x * 4194301.0 FROM v"
                 " UNION ALL SELECT -x * 1.0 FROM v"
                 " UNION ALL SELECT x / 1000.0 FROM v"
                 " UNION ALL SELECT x / 7.0 FROM v"
                 " UNION ALL SELECT x * 1e-9 FROM v"
                 " UNION ALL SELECT (x % 1000) * 1e13 + (x % 7) / 100.0 FROM v;"
                 "INSERT INTO t VALUES (0.0), (-0.0), (0.01), (0.005), (0.0001), (0.00012),"
                 " (9.95), (99.99), (0.99), (9999999999999.99), (999999999999.99),"
                 " (9007199254740992.0), (9007199254740993.0), (9999999999999998.0),"
                 " (1e16), (1e17), (1e-5), (123456789012.34), (8.9), (9.1), (9.3),"
                 " (4503599627370496.5), (2251799813685248.25), (1.7976931348623157e308);");
    DbHandle db = DbOpen(path);
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(DbQuery(db, "SELECT r FROM t"));
    std::string scratch;
    int rows = 0;
    int written = 0;
    while (DbNextRow(db)) {
        std::string_view cell;
        DbRowViews(db, 1, &cell, &scratch);
        const std::string ours(cell);
        if (ShortText(std::stod(DbColumnText(db, 0)))) ++written;
        ASSERT_EQ(ours, DbColumnText(db, 0)) << "row " << rows;
        ++rows;
    }
    DbFinish(db);
    DbCloseAll();
    EXPECT_EQ(rows, 400024);
    // The program writes the amounts, tenths and whole numbers below 10^11 itself, four
    // shapes of the ten, less those near powers of two beginning with 8 or 9.
    EXPECT_GT(written, rows / 3);
}

}  // namespace
