// The dump writer: the file's bytes for every delimiter and separator, the save dialog it
// asks, and what it reports when there is nothing to choose, nothing ticked, no row, no file
// or no room.
#include "export_scenario.h"

namespace {

// Values that hold the delimiters, the separators, CR, LF, and empty text and NULL.
const char* const ValuesSql =
    "CREATE TABLE v(n, t, e);"
    "INSERT INTO v VALUES (1, 'it''s \"so\"', NULL), (2, 'a b' || char(9) || 'c,d|e', ''),"
    " (3, 'cr' || char(13) || 'lf' || char(10) || 'end', 'x');";

// Each test gets the running program with the table above open. Its usual path is Prepare, then
// ticking columns, then ExportTo, then a comparison of the bytes read back from dump_.
class DumpTest : public ExportScenario {
  protected:
    void SetUp() override {
        // The base SetUp comes first because it starts the program, and Open below clicks a button
        // of that running program.
        ExportScenario::SetUp();
        Open(MakeDb("values.db", ValuesSql));
        // Only the path is set here and no file is made, so a test that finds a file at dump_
        // knows the export put it there.
        dump_ = dir_.File("dump.txt");
    }
    // Runs the statement, opens the export window and makes the choices.
    void Prepare(const std::string& statement, int delimiter, int separator) {
        // The statement runs before the window opens, so the export window has this result's
        // columns to list. Ticking is left to the tests, since some tick single columns or none.
        Run(statement);
        OpenExport();
        Choose(delimiter, separator);
        Idle();
    }
    std::string dump_;
};

// The expected bytes are a C string, so the comparison takes them up to the first NUL; none of the
// cases holds one.
struct DumpCase {
    const char* name;
    int delimiter;
    int separator;
    const char* bytes;
};

class DumpBytesTest : public DumpTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(DumpBytesTest, WritesEveryRowWithTheChosenCharactersAndDoubledDelimiters) {
    // ORDER BY fixes the row order, which a byte-for-byte comparison depends on.
    Prepare("SELECT n, t, e FROM v ORDER BY n", GetParam().delimiter, GetParam().separator);
    TickAll();
    ExportTo(dump_);
    // Only the chosen delimiter is doubled inside a value: it's "so" becomes "it's ""so""" between
    // double quotes and 'it''s "so"' between single ones. Separators, tabs, CR and LF within a
    // value go out unchanged, and NULL and empty text both give a bare pair of delimiters.
    EXPECT_EQ(ReadFileBytes(dump_), GetParam().bytes);
    EXPECT_EQ(Message(), "Information: Saving Line 2");
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow));
    EXPECT_EQ(gui::GadgetText(DelimiterCombo), Items(DelimiterCombo)[GetParam().delimiter]);
}

// Two delimiters times four separators make the eight cases, all over the same three rows.
INSTANTIATE_TEST_SUITE_P(
    Choices, DumpBytesTest,
    ::testing::Values(DumpCase{"DoubleQuoteSpace", DoubleQuote, Space,
                               "\"1\" \"it's \"\"so\"\"\" \"\"\r\n"
                               "\"2\" \"a b\tc,d|e\" \"\"\r\n"
                               "\"3\" \"cr\rlf\nend\" \"x\"\r\n"},
                      DumpCase{"DoubleQuoteTab", DoubleQuote, Tab,
                               "\"1\"\t\"it's \"\"so\"\"\"\t\"\"\r\n"
                               "\"2\"\t\"a b\tc,d|e\"\t\"\"\r\n"
                               "\"3\"\t\"cr\rlf\nend\"\t\"x\"\r\n"},
                      DumpCase{"DoubleQuoteComma", DoubleQuote, Comma,
                               "\"1\",\"it's \"\"so\"\"\",\"\"\r\n"
                               "\"2\",\"a b\tc,d|e\",\"\"\r\n"
                               "\"3\",\"cr\rlf\nend\",\"x\"\r\n"},
                      DumpCase{"DoubleQuoteVerticalBar", DoubleQuote, VerticalBar,
                               "\"1\"|\"it's \"\"so\"\"\"|\"\"\r\n"
                               "\"2\"|\"a b\tc,d|e\"|\"\"\r\n"
                               "\"3\"|\"cr\rlf\nend\"|\"x\"\r\n"},
                      DumpCase{"SingleQuoteSpace", SingleQuote, Space,
                               "'1' 'it''s \"so\"' ''\r\n"
                               "'2' 'a b\tc,d|e' ''\r\n"
                               "'3' 'cr\rlf\nend' 'x'\r\n"},
                      DumpCase{"SingleQuoteTab", SingleQuote, Tab,
                               "'1'\t'it''s \"so\"'\t''\r\n"
                               "'2'\t'a b\tc,d|e'\t''\r\n"
                               "'3'\t'cr\rlf\nend'\t'x'\r\n"},
                      DumpCase{"SingleQuoteComma", SingleQuote, Comma,
                               "'1','it''s \"so\"',''\r\n"
                               "'2','a b\tc,d|e',''\r\n"
                               "'3','cr\rlf\nend','x'\r\n"},
                      DumpCase{"SingleQuoteVerticalBar", SingleQuote, VerticalBar,
                               "'1'|'it''s \"so\"'|''\r\n"
                               "'2'|'a b\tc,d|e'|''\r\n"
                               "'3'|'cr\rlf\nend'|'x'\r\n"}),
    [](const ::testing::TestParamInfo<DumpCase>& info) { return std::string(info.param.name); });

// No column is ticked here, and the dialog is expected all the same: having both choices made is
// enough to reach it.
TEST_F(DumpTest, AsksTheSaveDialogForQueryDumpTxt) {
    Prepare("SELECT n FROM v", DoubleQuote, Comma);
    ExportTo(dump_);
    const gui::driver::DialogSeen seen = gui::driver::LastSaveDialog();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Save returned query");
    EXPECT_EQ(seen.fileName, "QueryDump.txt");
    EXPECT_EQ(seen.filter, "Text (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(seen.startFolder, "");
}

struct MissingChoiceCase {
    const char* name;
    // Choose skips a negative index, so -1 leaves that list as the window opened it.
    int delimiter;  // -1: nothing chosen
    int separator;
};

class DumpMissingChoiceTest : public DumpTest,
                              public ::testing::WithParamInterface<MissingChoiceCase> {};

TEST_P(DumpMissingChoiceTest, IsRefusedBeforeAnyDialog) {
    Prepare("SELECT n FROM v", GetParam().delimiter, GetParam().separator);
    // With the rows ticked, the missing choice is the only thing left that can stop the export.
    TickAll();
    ExportTo(dump_);
    EXPECT_EQ(Message(), "Error: Both data delimiter and data separator must be set");
    // ExportTo has an answer waiting for the dialog, so a dialog shown by mistake would be
    // answered and a file could appear; both are checked.
    EXPECT_FALSE(gui::driver::LastSaveDialog().shown);
    EXPECT_FALSE(std::filesystem::exists(dump_));
}

INSTANTIATE_TEST_SUITE_P(Choices, DumpMissingChoiceTest,
                         ::testing::Values(MissingChoiceCase{"OnlyADelimiter", SingleQuote, -1},
                                           MissingChoiceCase{"OnlyASeparator", -1, Tab},
                                           MissingChoiceCase{"Neither", -1, -1}),
                         [](const ::testing::TestParamInfo<MissingChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DumpTest, WritesTheTickedColumnsInAscendingOrder) {
    Prepare("SELECT n, 'mid' || n, t FROM v WHERE n < 3 ORDER BY n", SingleQuote, VerticalBar);
    // Column 2 is ticked before column 0, yet n must come first in the file: the order follows the
    // column numbers, not the ticking. The unticked middle column leaves no trace, not even an
    // extra separator.
    gui::driver::ToggleCheck(ExportColumnList, 2);
    gui::driver::ToggleCheck(ExportColumnList, 0);
    ExportTo(dump_);
    EXPECT_EQ(ReadFileBytes(dump_), "'1'|'it''s \"so\"'\r\n'2'|'a b\tc,d|e'\r\n");
}

TEST_F(DumpTest, OneTickedColumnGivesValuesWithoutSeparators) {
    Prepare("SELECT n, t FROM v ORDER BY n", DoubleQuote, Space);
    gui::driver::ToggleCheck(ExportColumnList, 0);
    ExportTo(dump_);
    // The separator stands only between values, so a single column has none, not even at the
    // line's end.
    EXPECT_EQ(ReadFileBytes(dump_), "\"1\"\r\n\"2\"\r\n\"3\"\r\n");
}

TEST_F(DumpTest, NoColumnTickedGivesAnEmptyLinePerRow) {
    Prepare("SELECT n, t FROM v", DoubleQuote, Comma);
    ExportTo(dump_);
    // Three rows give three bare CR LF pairs, and the row count is still reported as for a full
    // dump.
    EXPECT_EQ(ReadFileBytes(dump_), "\r\n\r\n\r\n");
    EXPECT_EQ(Message(), "Information: Saving Line 2");
}

TEST_F(DumpTest, NoRowsGiveAnEmptyFileAndNoMessage) {
    Prepare("SELECT n, t FROM v WHERE n > 99", DoubleQuote, Comma);
    TickAll();
    // The message is taken after TickAll, which sets one of its own; taken earlier, the comparison
    // would fail even if the export stayed silent.
    const std::string before = Message();
    ExportTo(dump_);
    // This tells an empty file from one that was never created.
    ASSERT_TRUE(std::filesystem::exists(dump_));
    EXPECT_EQ(ReadFileBytes(dump_), "");
    EXPECT_EQ(Message(), before);
}

TEST_F(DumpTest, AnExistingFileIsOverwrittenWithoutAQuestion) {
    // The old content is far longer than the 5 bytes the dump writes, so any of it left behind the
    // new line would show in the comparison.
    WriteFileBytes(dump_, std::string(5000, 'o'));
    Prepare("SELECT n FROM v WHERE n = 1", SingleQuote, Comma);
    TickAll();
    ExportTo(dump_);
    EXPECT_EQ(ReadFileBytes(dump_), "'1'\r\n");
    EXPECT_EQ(Message(), "Information: Saving Line 0");
}

TEST_F(DumpTest, ACancelledDialogCreatesNothing) {
    Prepare("SELECT n FROM v", SingleQuote, Comma);
    TickAll();
    ExportTo("");
    // A cancelled dialog gives the same message as a file that cannot be created; the dialog
    // having been shown sets it apart from the refusal over a missing choice.
    EXPECT_EQ(Message(), "Error: The data dump file could not be created");
    EXPECT_TRUE(gui::driver::LastSaveDialog().shown);
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow));
}

TEST_F(DumpTest, AFileInAFolderThatIsMissingCannotBeCreated) {
    Prepare("SELECT n FROM v", SingleQuote, Comma);
    TickAll();
    // The folder is never made, and the export is expected to report that rather than create it.
    ExportTo(dir_.File("missing") + "/dump.txt");
    EXPECT_EQ(Message(), "Error: The data dump file could not be created");
}

// /dev/full opens like a file, and every write to it fails for want of room (under Wine it
// is Z:\dev\full).
TEST_F(DumpTest, AFailedWriteEndsTheDumpWithAnErrorNamingTheFile) {
    // The presence of Z:\dev decides which spelling of the device path to use.
    const std::string full = std::filesystem::exists("Z:\\dev") ? "Z:\\dev\\full" : "/dev/full";
    Prepare("SELECT n, t, e FROM v", DoubleQuote, Comma);
    TickAll();
    ExportTo(full);
    // Opening succeeds here, so the error must be the one for writing, with the full path, and not
    // the one for creating.
    EXPECT_EQ(Message(), "Error: The data dump file could not be written: " + full);
}

}  // namespace
