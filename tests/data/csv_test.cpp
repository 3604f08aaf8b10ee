/*
 * Checks the table reader from the bottom up: cutting text into a grid, parsing single cells as
 * numbers, and looking cells up by row and column. The first two run as parameterised cases, where
 * a text stands beside its expected result and std::nullopt means refused. The lookup tests build
 * a CSV from bytes or from a resource file and read it back. Bad cells either throw or read as 0
 * with a log line, depending on how the table was constructed, and bytes that can't be decoded
 * must leave the earlier grid in place.
 */
#include "data/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/csv_grid.h"
#include "data/number_text.h"
#include "data_fixture.h"

namespace data {
namespace {

using test::DataTest;

using Cells = std::vector<std::vector<std::string>>;

// The name becomes part of the test's name, so it must be unique and made of letters and digits,
// as GoogleTest requires.
struct GridCase {
    const char* name;
    std::string text;
    Cells grid;
};

// Copies the cells into plain strings so that they compare with the literals of a case. The result
// starts with one entry per row, so the number of rows is compared as well.
Cells CellsOf(const CsvGrid& grid) {
    Cells cells(grid.size());
    for (size_t row = 0; row < grid.size(); ++row) {
        for (size_t col = 0; col < grid[row].size(); ++col)
            cells[row].emplace_back(grid[row][col]);
    }
    return cells;
}

class CsvGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(CsvGridTest, SplitsLinesAndCells) {
    EXPECT_EQ(CellsOf(ParseCsvGrid(GetParam().text)), GetParam().grid);
}

// A line end closes a line and does not open another, so "a\n\n\r\n" is three lines: "a" and two
// empty ones. An empty line still has one empty cell, while empty text has no lines at all. A
// carriage return followed by a line feed counts as one end, which makes "a\r\r\nb" three lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvGridTest,
    ::testing::Values(
        GridCase{"Empty", "", {}}, GridCase{"OnlyALineEnd", "\n", {{""}}},
        GridCase{"FinalLineEndAddsNoLine", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        GridCase{"WindowsLineEnds", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        GridCase{"OldMacLineEnds", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
        GridCase{"MixedLineEnds", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        GridCase{"EmptyMiddleLineIsOneEmptyCell", "a\n\nb", {{"a"}, {""}, {"b"}}},
        GridCase{"CrThenCrLfIsTwoLines", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
        GridCase{"RaggedRows", "h,x,y\n1\n2,3,4,5", {{"h", "x", "y"}, {"1"}, {"2", "3", "4", "5"}}},
        GridCase{"EmptyCellsKept", ",a,,\n", {{"", "a", "", ""}}},
        GridCase{"NoQuoting", "\"a,b\",c", {{"\"a", "b\"", "c"}}},
        GridCase{"NoTrimming", " a , b ", {{" a ", " b "}}},
        GridCase{"EmptyLastCellBeforeTheFinalLineEnd", "a,\r\n,\r", {{"a", ""}, {"", ""}}},
        GridCase{"OnlyCommas", ",,,", {{"", "", "", ""}}},
        GridCase{"EmptyLinesAtTheEnd", "a\n\n\r\n", {{"a"}, {""}, {""}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct IntCase {
    const char* text;
    std::optional<int> value;
};

class TableIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TableIntTest, Parses) {
    EXPECT_EQ(ParseTableInt(GetParam().text), GetParam().value);
}

// Blanks around the number are dropped, but the rest must be an integer to its last character. A
// value one above the int range is refused and does not wrap. The smallest int is written as a
// subtraction because 2147483648 does not fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableIntTest,
    ::testing::Values(IntCase{"42", 42}, IntCase{" \t-7 \r", -7}, IntCase{"+3", 3},
                      IntCase{"007", 7}, IntCase{"2147483647", 2147483647},
                      IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483648", std::nullopt},
                      IntCase{"1.5", std::nullopt}, IntCase{"1,000", std::nullopt},
                      IntCase{"- 1", std::nullopt}, IntCase{"abc", std::nullopt},
                      IntCase{"12a", std::nullopt}, IntCase{" ", std::nullopt},
                      IntCase{"+", std::nullopt}));

struct FloatCase {
    const char* text;
    std::optional<float> value;
};

class TableFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(TableFloatTest, ParsesWithTheInvariantCulture) {
    EXPECT_EQ(ParseTableFloat(GetParam().text), GetParam().value);
}

// Commas after the first digit are skipped as group marks wherever they stand, so "4,99" is 499
// and not 4.99, while a leading comma is refused. An exponent needs digits, and "1e99" is refused
// since it exceeds the range of a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFloatTest,
    ::testing::Values(FloatCase{"4.99", 4.99f}, FloatCase{" -0.5 ", -0.5f}, FloatCase{".25", 0.25f},
                      FloatCase{"3.", 3.0f}, FloatCase{"1,234.5", 1234.5f},
                      FloatCase{"1e3", 1000.0f}, FloatCase{"2.5E-1", 0.25f},
                      FloatCase{"4,99", 499.0f}, FloatCase{",5", std::nullopt},
                      FloatCase{".", std::nullopt}, FloatCase{"1e", std::nullopt},
                      FloatCase{"1.2.3", std::nullopt}, FloatCase{"1e99", std::nullopt},
                      FloatCase{"NaN", std::nullopt}, FloatCase{"x", std::nullopt}));

class CsvTest : public DataTest {
protected:
    // The table is built in its default form, in which a cell that is not a number throws when
    // read.
    CSV Load(std::string_view bytes) {
        CSV table;
        EXPECT_TRUE(table.loadData(bytes));
        return table;
    }
};

// The first column can be read by index only: by name "skinid" gives 0, although the cell holds 3.
TEST_F(CsvTest, ColumnZeroOfTheHeaderIsNeverMatched) {
    const CSV table = Load("skinid,open\n3,1\n");
    EXPECT_EQ(table.getcol("skinid"), -1);
    EXPECT_EQ(table.getInt(1, "skinid"), 0);
    EXPECT_EQ(table.getcol("open"), 1);
    EXPECT_EQ(table.getInt(1, "open"), 1);
    EXPECT_EQ(table.getInt(1, 0), 3);
}

// "NULL" is a name that getInt treats specially, not a header to be found. The column here is
// called "value" and is read all the same.
TEST_F(CsvTest, NullReadsColumnOneWhateverTheHeader) {
    const CSV table = Load("name,value\nSpiritMax,30\nRespiritTime,300\n");
    EXPECT_EQ(table.getInt(1, "NULL"), 30);
    EXPECT_EQ(table.getInt(2, "NULL"), 300);
    EXPECT_EQ(table.getFloat(1, "NULL"), 0.0f);  // only getInt knows "NULL"
}

TEST_F(CsvTest, MissingRowsColumnsAndCellsReadAsZeroOrEmpty) {
    const CSV table = Load("id,a,b,c\n1,,2\n2\n");
    EXPECT_EQ(table.getCount(), 3);
    EXPECT_EQ(table.length, 2);
    // In order: an empty cell, a row that ends before the column, a row with only its id, a row
    // past the end, a negative row and an unknown column. None of them throws, so a caller can't
    // tell such a cell from a real 0.
    for (const auto& [row, name] : std::vector<std::pair<int, const char*>>{
             {1, "a"}, {1, "c"}, {2, "b"}, {3, "a"}, {-1, "a"}, {1, "missing"}}) {
        SCOPED_TRACE(std::to_string(row) + " " + name);
        EXPECT_EQ(table.getString(row, name), "");
        EXPECT_EQ(table.getInt(row, name), 0);
        EXPECT_EQ(table.getFloat(row, name), 0.0f);
    }
    EXPECT_EQ(table.getInt(1, "b"), 2);
    EXPECT_EQ(table.getString(1, 99), "");
}

// length is getCount less the header line, so it is -1 and not 0 when there is no header either.
// Loops from 1 up to length then don't run.
TEST_F(CsvTest, ATableWithoutLinesHasNoColumns) {
    const CSV table = Load("");
    EXPECT_EQ(table.getCount(), 0);
    EXPECT_EQ(table.length, -1);
    EXPECT_EQ(table.getcol("a"), -1);
    EXPECT_EQ(table.getInt(0, "NULL"), 0);
}

TEST_F(CsvTest, AByteOrderMarkLeavesTheSameGrid) {
    const CSV plain = Load("id,level\r\n1,5\r\n");
    const CSV marked = Load("\xEF\xBB\xBFid,level\r\n1,5\r\n");
    // If the mark were kept, it would be part of this first cell.
    EXPECT_EQ(marked.getString(0, 0), "id");
    EXPECT_EQ(marked.getInt(1, "level"), 5);
    EXPECT_EQ(marked.getcol("level"), plain.getcol("level"));
}

TEST_F(CsvTest, Utf16AfterItsMarkIsReadLittleEndian) {
    // The length 18 is given because the text holds zero bytes, at which a plain C string would
    // end. The literal is cut before "1" and "7" so that those digits don't join the preceding \0
    // as an octal escape.
    const std::string utf16(
        "\xFE\xFF"
        "i\0d\0,\0\x01\x04\n\0"
        "1\0,\0"
        "7\0",
        18);
    const CSV table = Load(utf16);
    // The bytes 01 04 give U+0401 with the low byte first; in the other order they would be
    // U+0104.
    EXPECT_EQ(table.getString(0, 1), "\xD0\x81");  // U+0401
    EXPECT_EQ(table.getInt(1, 1), 7);
}

TEST_F(CsvTest, ACellThatIsNotANumberRaisesAFormatError) {
    WriteResource("levels.csv", "id,level,cash\n1,ten,4.99\n2,3,lots\n");
    CSV table;
    ASSERT_TRUE(table.loadFileFromResources("levels.csv"));
    // Loading succeeded above: cells are parsed when they are read, so a bad one harms only the
    // reads that touch it.
    EXPECT_THROW(table.getInt(1, "level"), CsvFormatError);
    EXPECT_THROW(table.getFloat(2, "cash"), CsvFormatError);
    EXPECT_EQ(table.getFloat(1, "cash"), 4.99f);
    // Throws again to look at the message, which must name the file, the text, the row and the
    // column. Had nothing been thrown, this block would pass, but the check above has already
    // covered that.
    try {
        table.getInt(1, "level");
    } catch (const CsvFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "[CSV] assets/Resources/levels.csv: \"ten\" at row 1, column 1 (\"level\")"),
                  std::string::npos)
            << e.what();
    }
}

// The game's own tables: a damaged cell reads 0 and is logged once, whatever the reads.
TEST_F(CsvTest, TheReadsZeroFormLogsEachBadCellOnceAndReadsIt0) {
    WriteResource("levels.csv", "id,level,cash\n1,ten,4.99\n2,3,lots\n");
    CSV table(NotANumber::ReadsZero);
    ASSERT_TRUE(table.loadFileFromResources("levels.csv"));
    // Repeated reads of the same cells must not add log lines, and the good cell next to a bad one
    // keeps its value.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(table.getInt(1, "level"), 0);
        EXPECT_EQ(table.getFloat(2, "cash"), 0.0f);
        EXPECT_EQ(table.getInt(2, "level"), 3);
    }
    EXPECT_EQ(log.Count("[CSV] assets/Resources/levels.csv: \"ten\" at row 1, column 1 "
                        "(\"level\") is not a number: read as 0"),
              1);
    EXPECT_EQ(log.Count("\"lots\" at row 2, column 2 (\"cash\") is not a number: read as 0"), 1);
}

// A table damaged throughout logs its first 20 cells, then one line for the rest.
TEST_F(CsvTest, TheReadsZeroFormStopsLoggingAfter20Cells) {
    std::string text = "id,value\n";
    for (int row = 1; row <= 50; ++row)
        text += std::to_string(row) + "," + std::string(100, 'x') + "\n";
    CSV table(NotANumber::ReadsZero);
    ASSERT_TRUE(table.loadData(text));
    // 100 reads of 50 bad cells leave 20 lines and one closing line. The second pass shows that
    // neither the cells already logged nor the closing line are written again.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 1; row <= 50; ++row)
            EXPECT_EQ(table.getInt(row, "value"), 0);
    }
    EXPECT_EQ(log.Count("is not a number: read as 0"), 20);
    EXPECT_EQ(log.Count("further cells that are not numbers read as 0 unlogged"), 1);
    // Long cell text is cut after 40 characters in the log, so the 100 letters here don't fill it.
    EXPECT_TRUE(log.Contains("\"" + std::string(40, 'x') + "...\" at row 1"));
}

TEST_F(CsvTest, UndecodableBytesKeepTheOldGridAndLogTheError) {
    CSV table = Load("id,a\n1,2\n");
    // The bad byte follows the seven bytes "id,a\n1,", so its offset counted from 0 is 7.
    EXPECT_FALSE(table.loadData("id,a\n1,\xFF\n"));
    EXPECT_EQ(table.getInt(1, "a"), 2);
    EXPECT_TRUE(log.Contains("[TextLoader] load data error : invalid UTF-8 at byte 7"));
    // Three bytes can't be split into two-byte units. The "a" is a literal of its own, since it
    // would otherwise be read as a further digit of the hex escape.
    EXPECT_FALSE(
        table.loadData("\xFE\xFF"
                       "a"));
    EXPECT_TRUE(log.Contains("[TextLoader] load data error : UTF-16 text with an odd number"));
    EXPECT_FALSE(table.loadData("\xED\xA0\x80"));  // an encoded surrogate is not UTF-8
    // Three failed loads in a row still leave the two lines of the first table.
    EXPECT_EQ(table.getCount(), 2);
}

}  // namespace
}  // namespace data
