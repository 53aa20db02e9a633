// The settings document on bytes alone: parse-and-rewrite cases (a file in, the bytes that
// a rewrite writes out), lookups, writes and the UTF-8 byte-order mark.
#include "settings/settings_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Serialise gives the bytes that closing the file writes after any change.
struct RewriteCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string file;
    std::string written;
};

class SettingsRewrite : public ::testing::TestWithParam<RewriteCase> {};

// Each result is parsed and written a second time, so a rule that normalised a little more on
// every save would fail here even if the first rewrite matched.
TEST_P(SettingsRewrite, WritesNormalisedBytes) {
    SettingsDocument document(GetParam().file);
    EXPECT_EQ(document.Serialise(), GetParam().written);
    // A rewrite of the rewrite changes nothing.
    EXPECT_EQ(SettingsDocument(document.Serialise()).Serialise(), GetParam().written);
}

// The zero-byte case passes explicit lengths, 5 and 9, because a std::string made from the bare
// literal would end at the zero. In the last case the blank before the three mark bytes is
// dropped; the line end written first keeps them from the start of the file, where the next parse
// would take them for a real mark.
const RewriteCase kRewriteCases[] = {
    {"EmptyFile", "", ""},
    {"BlankLinesOnly", " \t\r\n\n\r  \r\n\t", ""},
    {"NormalisesSpacingAndLineEnds",
     "  [Group]\r\n\r\nkey=value\n;comment\r\tother  =   x y  \r\n\n",
     "[Group]\r\nkey = value\r\n; comment\r\nother = x y  \r\n"},
    {"EntryWithoutEquals", "abc", "abc = \r\n"},
    {"EntryWithoutEqualsEndedByCr", "abc  \rdef\t\n", "abc = \r\ndef = \r\n"},
    {"GroupWithoutBracket", "[Name", "[Name]\r\n"},
    {"GroupWithWordsAfterBracket", "[Name] more words\r\n", "[Name]\r\n"},
    {"GroupNameKeepsBlanks", "[ Two words ]", "[ Two words ]\r\n"},
    {"CommentLosesOneSpaceOnly", ";x\n;  two\n; trailing  \n;",
     "; x\r\n;  two\r\n; trailing  \r\n; \r\n"},
    {"KeyBlanksTrimmedValueTrailingKept", "key \t= \t value \t", "key = value \t\r\n"},
    {"ValueKeepsLaterEquals", "a=b=c", "a = b=c\r\n"},
    {"EmptyKey", "=v", " = v\r\n"},
    {"BlankValue", "k=   \r\n", "k = \r\n"},
    {"DuplicatesSurviveInOrder", "[A]\nk=1\n;c\nk=2\n[a]\nk=3\n",
     "[A]\r\nk = 1\r\n; c\r\nk = 2\r\n[a]\r\nk = 3\r\n"},
    {"ZeroBytesKept", std::string("k=a\0b", 5), std::string("k = a\0b\r\n", 9)},
    {"ByteOrderMarkKeptWithLineEnd", "\xEF\xBB\xBF[G]\nk=v", "\xEF\xBB\xBF\r\n[G]\r\nk = v\r\n"},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n"},
    {"TwoBytesOfMarkAreText", "\xEF\xBB", "\xEF\xBB = \r\n"},
    {"MarkAfterBlanksStaysText", " \xEF\xBB\xBFk=v", "\r\n\xEF\xBB\xBFk = v\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRewrite, ::testing::ValuesIn(kRewriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Parses `file`, selects `group`, sets `key` to `value` and answers the bytes written.
std::string AfterSet(const std::string& file, const std::string& group, const std::string& key,
                     const std::string& value) {
    SettingsDocument document(file);
    // The answer is ignored on purpose: a group that does not exist yet is remembered, and
    // SetValue creates it.
    document.SelectGroup(group);
    document.SetValue(key, value);
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(document.Modified());
    return document.Serialise();
}

struct InsertCase {
    const char* name;
    std::string file, group, key;
    // The whole file, because a change also normalises the lines it does not touch.
    std::string written;
};

class SettingsInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(SettingsInsert, PutsTheEntryInPlace) {
    const InsertCase& c = GetParam();
    EXPECT_EQ(AfterSet(c.file, c.group, c.key, "v"), c.written);
}

// A new entry goes after the last line of its group, comments included: with "[A] a=1 ;c [B]", the
// entry lands between "; c" and "[B]". The empty group name means the head area, the lines before
// the first group. A key that exists is rewritten in the caller's spelling, while the group line
// keeps its own, so "[queries]" stays and "query 5" becomes "Query 5".
const InsertCase kInsertCases[] = {
    {"NewFileGetsGroupThenEntry", "", "Last Dir", "Last Database Dir",
     "[Last Dir]\r\nLast Database Dir = v\r\n"},
    {"MissingGroupAppendedAtEnd", "k=1\n[A]\nx=1\n", "New", "key",
     "k = 1\r\n[A]\r\nx = 1\r\n[New]\r\nkey = v\r\n"},
    {"GroupFollowedByGroup", "[A]\na=1\n;c\n[B]\nb=2", "A", "new",
     "[A]\r\na = 1\r\n; c\r\nnew = v\r\n[B]\r\nb = 2\r\n"},
    {"LastGroupGetsItAtEnd", "[A]\na=1\n[B]\nb=2", "B", "new",
     "[A]\r\na = 1\r\n[B]\r\nb = 2\r\nnew = v\r\n"},
    {"EmptyGroupBeforeAnother", "[A]\n[B]\nb=2", "a", "new", "[A]\r\nnew = v\r\n[B]\r\nb = 2\r\n"},
    {"HeadAreaAfterItsLastLine", "x=1\n;c\n[A]\n", "", "k", "x = 1\r\n; c\r\nk = v\r\n[A]\r\n"},
    {"HeadAreaAtStartBeforeGroup", "[A]\nk=1\n", "", "k", "k = v\r\n[A]\r\nk = 1\r\n"},
    {"HeadAreaOfEmptyDocument", "", "", "k", "k = v\r\n"},
    {"KeyOfOtherGroupNotFound", "[A]\nk=1\n[B]\n", "B", "k", "[A]\r\nk = 1\r\n[B]\r\nk = v\r\n"},
    {"ExistingKeyTakesNewCase", "[queries]\nquery 5=x\n", "Queries", "Query 5",
     "[queries]\r\nQuery 5 = v\r\n"},
    {"FirstOfDuplicatesChanged", "[A]\nk=1\nK=2\n[A]\nk=3\n", "A", "k",
     "[A]\r\nk = v\r\nK = 2\r\n[A]\r\nk = 3\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsInsert, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LookupCase {
    const char* name;
    std::string file, group, key;
    // The fallback is a text that no case stores, which keeps an entry with an empty value apart
    // from a missing one.
    std::string value;  // "<default>" when the fallback comes back
};

class SettingsLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SettingsLookup, FindsTheValue) {
    const LookupCase& c = GetParam();
    SettingsDocument document(c.file);
    document.SelectGroup(c.group);
    EXPECT_EQ(document.GetValue(c.key, "<default>"), c.value);
    // Neither selecting a group, even a missing one, nor reading a value may count as a change.
    EXPECT_FALSE(document.Modified());
}

// Only the first group of a name is searched: with "[G] x=1 [g] k=2" the key k is not found.
// GetValue also drops the blanks after a value, which Serialise keeps. Bytes C4 and E4 are a
// capital and its small letter in Windows-1252, yet as keys they differ.
const LookupCase kLookupCases[] = {
    {"KeyCaseIgnored", "[Queries]\nquery 5 = x\n", "Queries", "Query 5", "x"},
    {"GroupCaseIgnored", "[QUERIES]\nk=x\n", "queries", "k", "x"},
    {"OnlyAsciiLettersFolded", "[G]\n\xC4=x\n", "G", "\xE4", "<default>"},
    {"OtherBytesMustBeEqual", "[G]\nk_1=x\n", "G", "k-1", "<default>"},
    {"BlanksAroundValueDropped", "[G]\nk=   a b  \n", "G", "k", "a b"},
    {"TabsAroundValueDropped", "[G]\nk=\t a\tb \t\n", "G", "k", "a\tb"},
    {"BlankValueIsEmpty", "[G]\nk= \t \n", "G", "k", ""},
    {"FirstEntryWins", "[G]\nk=1\nK=2\n", "G", "k", "1"},
    {"FirstGroupWins", "[G]\nx=1\n[g]\nk=2\n", "G", "k", "<default>"},
    {"CommentsPassedOver", "[G]\n;k=1\nk=2\n", "G", "k", "2"},
    {"KeysOfOtherGroupsNeverFound", "k=0\n[A]\nk=1\n[B]\n", "B", "k", "<default>"},
    {"HeadArea", "k=0\n[A]\nk=1\n", "", "k", "0"},
    {"MissingGroupGivesDefault", "k=0\n", "Missing", "k", "<default>"},
    {"MissingKeyGivesDefault", "[G]\nk=1\n", "G", "other", "<default>"},
    {"EntryWithoutEqualsIsEmpty", "[G]\nabc\n", "G", "abc", ""},
    {"KeyWithEqualsCutAtIt", "[G]\na=b=c\n", "G", "a", "b=c"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsDocument, SelectGroupAnswersWhetherItExists) {
    SettingsDocument document("[A]\n");
    EXPECT_TRUE(document.SelectGroup("a"));
    // The head area exists in every document, even one that begins with a group line.
    EXPECT_TRUE(document.SelectGroup(""));
    // Answers false but leaves "B" pending, so a SetValue at this point would create it.
    EXPECT_FALSE(document.SelectGroup("B"));
    // Selecting again drops the pending group: the value goes into the head area.
    document.SelectGroup("");
    document.SetValue("k", "v");
    EXPECT_EQ(document.Serialise(), "k = v\r\n[A]\r\n");
}

TEST(SettingsDocument, PendingGroupCreatedOnceThenUsed) {
    SettingsDocument document("");
    document.SelectGroup("Last Dir");
    // An empty value still creates the group and its entry.
    document.SetValue("Last Database Dir", "");
    document.SelectGroup("Queries");
    document.SetValue("Query 0", "SELECT 1");
    // "Queries" was created by the write before, so this entry must join it and not start a second
    // group.
    document.SetValue("Query 1", "SELECT 2");
    EXPECT_EQ(document.GetValue("query 1", ""), "SELECT 2");
    EXPECT_EQ(document.Serialise(),
              "[Last Dir]\r\nLast Database Dir = \r\n[Queries]\r\nQuery 0 = SELECT 1\r\n"
              "Query 1 = SELECT 2\r\n");
}

// The texts go out unescaped and the next parse cuts them by its own rules. The group name ends at
// the first bracket, giving "G"; the key ends at the first equals sign, giving "a" with the rest
// in its value; the line break starts a new entry, "lines", which has no equals sign and so reads
// as empty.
TEST(SettingsDocument, ValuesThatCannotBeHeldComeBackChanged) {
    SettingsDocument document("");
    document.SelectGroup("G]x");
    document.SetValue("a=b", "  two\r\nlines ");
    SettingsDocument reread(document.Serialise());
    EXPECT_TRUE(reread.SelectGroup("G"));
    EXPECT_EQ(reread.GetValue("a", ""), "b =   two");
    EXPECT_EQ(reread.GetValue("lines", "<default>"), "");
}

// UTF-8 files: texts are converted on the way in and out; the mark is never added.
TEST(SettingsDocumentUtf8, ValuesConvertedBothWays) {
    // The literal is split before the "e" because that letter is a hex digit and would be read as
    // part of the escape \x9F.
    SettingsDocument document(
        "\xEF\xBB\xBF[Gr\xC3\xBC\xC3\x9F"
        "e]\nk=caf\xC3\xA9\nwide=\xE2\x82\xAC!\n");
    EXPECT_TRUE(document.Utf8());
    EXPECT_TRUE(
        document.SelectGroup("Gr\xFC\xDF"
                             "e"));
    EXPECT_EQ(document.GetValue("k", ""), "caf\xE9");
    // The euro sign reads as "?", but the entry is written back below with its original three
    // bytes, because only texts given to SetValue are converted. Setting a value just read would
    // therefore lose such characters.
    EXPECT_EQ(document.GetValue("wide", ""), "?!");
    // The key is converted as well as the value: E9 becomes C3 A9 and E0 becomes C3 A0.
    document.SetValue("K\xE9", "\xE0 la");
    EXPECT_EQ(document.Serialise(),
              "\xEF\xBB\xBF\r\n[Gr\xC3\xBC\xC3\x9F"
              "e]\r\nk = caf\xC3\xA9\r\nwide = \xE2\x82\xAC!\r\n"
              "K\xC3\xA9 = \xC3\xA0 la\r\n");
}

// Only the mark makes a file UTF-8. The bytes C3 A9 would be valid UTF-8, but without the mark
// they are read as two characters and written back unchanged.
TEST(SettingsDocumentUtf8, EightBitFileStaysEightBit) {
    SettingsDocument document("[G]\nk=caf\xC3\xA9\n");
    EXPECT_FALSE(document.Utf8());
    document.SelectGroup("G");
    EXPECT_EQ(document.GetValue("k", ""), "caf\xC3\xA9");
    document.SetValue("n", "\xE9");
    EXPECT_EQ(document.Serialise(), "[G]\r\nk = caf\xC3\xA9\r\nn = \xE9\r\n");
}

}  // namespace
