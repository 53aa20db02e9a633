// Damaged and hostile database files, each browsed as a user would: opened, its table clicked
// (columns and record count) and queried. Each ends in its own status message, never in a
// crash, a hang or a wrong answer given as information, and its file stays as it was.
#include <cstdint>
#include <functional>

#include "db_scenario.h"

namespace {

// Whether the text is the pattern, where each '#' of the pattern stands for a number (one
// or more decimal digits).
testing::AssertionResult Matches(const std::string& text, const std::string& pattern) {
    std::size_t at = 0;
    bool fits = true;
    for (std::size_t p = 0; fits && p < pattern.size(); ++p) {
        if (pattern[p] != '#') {
            fits = at < text.size() && text[at++] == pattern[p];
            continue;
        }
        const std::size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        fits = at > digits;
    }
    if (fits && at == text.size()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "[" << text << "] is not [" << pattern << "]";
}

constexpr std::size_t BasePageSize = 512;

// Two tables of pages of 512 bytes: t of 2000 rows of about 100 bytes, a b-tree three pages
// deep, with an index; big of one value of 3000 bytes, most of it on a chain of overflow
// pages; and free pages left by a table dropped.
const std::string BaseSql =
    "PRAGMA page_size = 512; CREATE TABLE t(record INTEGER, v TEXT); CREATE INDEX t_v ON t(v);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO t SELECT i, printf('%0100d', i) FROM n;"
    "CREATE TABLE big(record, body); INSERT INTO big VALUES (1, printf('%.3000c', 'x'));"
    "CREATE TABLE gone(x); INSERT INTO gone SELECT v FROM t WHERE record <= 50; DROP TABLE gone;";

// Big-endian integers of the file's format.
std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
void Write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * (3 - i)) & 0xFF);
}
std::size_t PageStart(std::uint32_t page) {
    return (page - 1) * BasePageSize;
}
// Where the b-tree header of a page starts (page 1 begins with the file's header).
std::size_t HeaderStart(std::uint32_t page) {
    return page == 1 ? 100 : PageStart(page);
}
// The right-most child of an interior b-tree page.
std::uint32_t RightChild(const std::string& bytes, std::uint32_t page) {
    return Read32(bytes, HeaderStart(page) + 8);
}

// Where the value of big, the file's only run of 400 'x', ends its cell with the number of
// its first overflow page.
std::size_t FirstOverflowAt(const std::string& bytes) {
    std::size_t end = bytes.find(std::string(400, 'x'));
    while (bytes[end] == 'x') ++end;
    return end;
}

std::uint32_t RootPage(const std::string& path, const std::string& name) {
    return static_cast<std::uint32_t>(std::stoul(
        FirstValue(path, "SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'")));
}

// Changes the bytes of the file at `path`.
void Edit(const std::string& path, const std::function<void(std::string& bytes)>& change) {
    std::string bytes = ReadFileBytes(path);
    change(bytes);
    WriteFileBytes(path, bytes);
}

// Changes the schema through a connection that may write it, as a hostile program would.
std::string SchemaEdit(const std::string& statement) {
    return "PRAGMA writable_schema = ON; " + statement + "; PRAGMA writable_schema = OFF;";
}

struct DamagedCase {
    const char* caseName;
    std::function<void(const std::string& path)> damage;  // of a database made from BaseSql
    std::string table;                                    // the table clicked and queried
    // The messages ('#' for a number): after opening; after a click on the table, with the
    // count field (as at start-up when the table is not listed); after SELECT * from it.
    std::string opened;
    std::string clicked;
    std::string count;
    std::string queried;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.caseName;
}

class DbDamagedFiles : public DbScenario, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DbDamagedFiles, EndInAMessage) {
    const DamagedCase& c = GetParam();
    const std::string path = MakeDb("damaged.db", BaseSql);
    c.damage(path);
    const std::string before = ReadFileBytes(path);

    Open(path);
    EXPECT_TRUE(Matches(Message(), c.opened)) << "after opening";
    const std::vector<std::string> tables = Items(TableList);
    const auto listed = std::find(tables.begin(), tables.end(), c.table);
    if (listed != tables.end()) {
        gui::driver::SelectItem(TableList, static_cast<int>(listed - tables.begin()));
        Idle();
    }
    EXPECT_TRUE(Matches(Message(), c.clicked)) << "after clicking " << c.table;
    EXPECT_TRUE(Matches(Count(), c.count)) << "after clicking " << c.table;
    Run("SELECT * FROM " + c.table);
    EXPECT_TRUE(Matches(Message(), c.queried)) << "after querying " << c.table;
    Stop();
    EXPECT_EQ(ReadFileBytes(path), before);
}

// The damages, each done to a database made from BaseSql.

// A leaf page of t near its end: the rows before it come, then the error.
void RandomBytesOnALeaf(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    const std::uint32_t leaf = RightChild(bytes, RightChild(bytes, RootPage(path, "t")));
    Edit(path, [leaf](std::string& file) {
        std::uint32_t state = 12345;
        for (std::size_t i = 0; i < BasePageSize; ++i) {
            state = state * 1103515245 + 12345;
            file[PageStart(leaf) + i] = static_cast<char>(state >> 16);
        }
    });
}

// The file ends before the number of pages its header gives: damaged as a whole.
void CutInTheMiddleOfAPage(const std::string& path) {
    Edit(path, [](std::string& bytes) { bytes.resize(bytes.size() / 2 + BasePageSize / 2); });
}

void PageSizeOf1000(const std::string& path) {
    Edit(path, [](std::string& bytes) {
        bytes[16] = 0x03;
        bytes[17] = static_cast<char>(0xE8);
    });
}

void BrokenTableStatement(const std::string& path) {
    MakeDatabase(path, SchemaEdit("UPDATE sqlite_master SET sql = 'CREATE TABLE t(record, v' "
                                  "WHERE name = 't'"));
}

void BrokenIndexStatement(const std::string& path) {
    MakeDatabase(path, SchemaEdit("UPDATE sqlite_master SET sql = 'CREATE INDEX t_v ON t(' "
                                  "WHERE name = 't_v'"));
}

void RootPagePastTheEnd(const std::string& path) {
    MakeDatabase(path, SchemaEdit("UPDATE sqlite_master SET rootpage = 100000 WHERE name = 't'"));
}

void RootPageOfTheIndex(const std::string& path) {
    MakeDatabase(path, SchemaEdit("UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM "
                                  "sqlite_master WHERE name = 't_v') WHERE name = 't'"));
}

// The loops of children give rows again until the b-tree seems too deep: they stay in the
// grid beside the error, as the rows before any failure do.
void ChildPointingAtItself(const std::string& path) {
    const std::uint32_t root = RootPage(path, "t");
    Edit(path, [root](std::string& bytes) { Write32(bytes, HeaderStart(root) + 8, root); });
}

void ChildPointingAtItsParent(const std::string& path) {
    const std::uint32_t root = RootPage(path, "t");
    const std::uint32_t child = RightChild(ReadFileBytes(path), root);
    Edit(path, [root, child](std::string& bytes) { Write32(bytes, HeaderStart(child) + 8, root); });
}

// Reading never follows the list of free pages.
void LoopingFreelist(const std::string& path) {
    Edit(path, [](std::string& bytes) {
        const std::uint32_t trunk = Read32(bytes, 32);
        Write32(bytes, PageStart(trunk), trunk);
    });
}

// The value of big needs its chain of overflow pages; its count does not.
void OverflowPagePastTheEnd(const std::string& path) {
    Edit(path, [](std::string& bytes) { Write32(bytes, FirstOverflowAt(bytes), 100000); });
}

// The one damage here that reading does not find: the engine follows a chain of overflow
// pages as far as the value's length asks, without looking for a loop, so the value comes
// with one page's bytes over and over (here they happen to be the value's own). PRAGMA
// quick_check, typed into the query box, reports it.
void LoopingOverflowChain(const std::string& path) {
    Edit(path, [](std::string& bytes) {
        const std::uint32_t first = Read32(bytes, FirstOverflowAt(bytes));
        Write32(bytes, PageStart(first), first);
    });
}

void TwoThousandTriggers(const std::string& path) {
    std::string sql = "BEGIN;";
    for (int i = 0; i < 2000; ++i)
        sql += "CREATE TRIGGER trigger" + std::to_string(i) +
               " AFTER INSERT ON t BEGIN DELETE FROM big; END;";
    MakeDatabase(path, sql + "COMMIT;");
}

const std::string LongName(10000, 'n');

void NameOfTenThousandCharacters(const std::string& path) {
    MakeDatabase(path, "ALTER TABLE t RENAME TO " + LongName);
}

const std::string BigNamed = "Information: Current table name is [ big]";
const std::string TNamed = "Information: Current table name is [ t]";
const std::string LongNamed = "Information: Current table name is [ " + LongName + "]";
const std::string NoColumns = "Error: The column information could not be retrieved";
const std::string NoCount = "Error: Could not get the number of records in the database";
const std::string NoNumber = "? Item(s)";
const std::string Blank;  // the count field as at start-up
const std::string Count1 = "1 Item(s)";
const std::string Count2000 = "2000 Item(s)";
const std::string NotRetrieved = "Error: The database information could not be retrieved";
const std::string CutShort =
    "Error: The query stopped early after # lines of data, the database reported an error";
const std::string OneRow =
    "Information: The query matched 1 lines of data and 2 columns in each line";
const std::string AllRows =
    "Information: The query matched 2000 lines of data and 2 columns in each line";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, DbDamagedFiles,
    testing::Values(
        // case name, damage, table clicked and queried, messages opened, clicked, count, queried
        DamagedCase{"ALeafOverwrittenWithRandomBytes", RandomBytesOnALeaf,          "t",      BigNamed,  NoCount,   NoNumber,  CutShort},
        DamagedCase{"CutInTheMiddleOfAPage",           CutInTheMiddleOfAPage,       "t",      NoColumns, NoColumns, Blank,     NotRetrieved},
        DamagedCase{"APageSizeThatIsNoPowerOfTwo",     PageSizeOf1000,              "t",      NoColumns, NoColumns, Blank,     NotRetrieved},
        DamagedCase{"ABrokenTableStatement",           BrokenTableStatement,        "t",      NoColumns, NoColumns, Blank,     NotRetrieved},
        DamagedCase{"ABrokenIndexStatement",           BrokenIndexStatement,        "t",      NoColumns, NoColumns, Blank,     NotRetrieved},
        DamagedCase{"ARootPagePastTheEnd",             RootPagePastTheEnd,          "t",      NoColumns, NoColumns, Blank,     NotRetrieved},
        DamagedCase{"ARootPageOfAnotherBtree",         RootPageOfTheIndex,          "t",      BigNamed,  NoCount,   NoNumber,  NoRowRead},
        DamagedCase{"AChildPointingAtItself",          ChildPointingAtItself,       "t",      BigNamed,  NoCount,   NoNumber,  CutShort},
        DamagedCase{"AChildPointingAtItsParent",       ChildPointingAtItsParent,    "t",      BigNamed,  NoCount,   NoNumber,  CutShort},
        DamagedCase{"ALoopingFreelist",                LoopingFreelist,             "t",      BigNamed,  TNamed,    Count2000, AllRows},
        DamagedCase{"AnOverflowPagePastTheEnd",        OverflowPagePastTheEnd,      "big",    BigNamed,  BigNamed,  Count1,    NoRowRead},
        DamagedCase{"ALoopingOverflowChain",           LoopingOverflowChain,        "big",    BigNamed,  BigNamed,  Count1,    OneRow},
        DamagedCase{"TwoThousandTriggers",             TwoThousandTriggers,         "t",      BigNamed,  TNamed,    Count2000, AllRows},
        DamagedCase{"ANameOfTenThousandCharacters",    NameOfTenThousandCharacters, LongName, BigNamed,  LongNamed, Count2000, AllRows}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.caseName); });
// clang-format on

}  // namespace
