// The table's cells, y ÷ x, and its tab-separated and CSV text.
#include "record/table.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include "record/ride_record.h"
#include "tests/record/steps_to.h"

namespace {

using record::Quantity;
using testing_support::StepsTo;

// One ratio: y and x in whole units and the text expected in the cell, where an empty string means
// a cell with nothing in it.
struct RatioCase {
  const char* name;
  std::int32_t y, x;
  const char* text;
};

// An x of 0 gives an empty cell, even for y 0, so the first row of a table has no ratio. Otherwise
// the quotient is rounded to hundredths and trailing zeros are dropped: 131 ÷ 3 = 43.666… becomes
// 43.67, and 5 ÷ 2 is 2.5, not 2.50. 1 ÷ 8 = 0.125 lies exactly on a half hundredth and must go up
// to 0.13; rounding halves to even would give 0.12.
const RatioCase kRatios[] = {
    {"x_0_is_empty", 0, 0, ""},
    {"H_whole", 60, 3, "20"},
    {"rounded_to_hundredths", 131, 3, "43.67"},
    {"one_decimal_shown_without_its_zero", 175, 4, "43.75"},
    {"tenths", 1051, 24, "43.79"},
    {"a_half_hundredth_goes_up", 1, 8, "0.13"},
    {"trailing_zero_dropped", 5, 2, "2.5"},
    {"hundredths_below_a_tenth", 201, 2, "100.5"},
    {"minus_H_is_no_constant", 480, 1, "480"},
};

class Ratio : public testing::TestWithParam<RatioCase> {};

TEST_P(Ratio, Text) { EXPECT_EQ(record::RatioText(GetParam().y, GetParam().x), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Record, Ratio, testing::ValuesIn(kRatios), kCaseName);

struct RateCase {
  const char* name;
  std::int32_t dy, dx;
  const char* text;
};

// The change is divided by the seconds it took: −96 over 2 seconds is −48. A rise carries a plus,
// no change is a bare 0, and a fall is written with the typographic minus sign, not the ASCII
// hyphen, so the two must not be swapped in these strings.
const RateCase kRates[] = {
    {"rising_with_its_plus", 20, 1, "+20"},
    {"falling_with_the_minus_sign", -44, 1, "−44"},
    {"unchanged", 0, 1, "0"},
    {"over_two_seconds", -96, 2, "−48"},
};

class Rate : public testing::TestWithParam<RateCase> {};

TEST_P(Rate, Text) { EXPECT_EQ(record::RateText(GetParam().dy, GetParam().dx), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Record, Rate, testing::ValuesIn(kRates), kCaseName);

// A table by its inputs, the series and the switches, and by the full header and rows they must
// give.
struct ColumnsCase {
  const char* name;
  std::vector<Quantity> series;
  record::TableSwitches switches;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // seconds 0 to 2
};

// Switches left out of the braces keep their defaults, and the expected headers show no column for
// them. Derived columns follow their own series, so with two series each ratio stands right after
// its y or z. The first row has no ratio, since x is 0, and no rate, since no row comes before it,
// but its product is a real 0. For the run at second 2: 88 ÷ 2 = 44, 2 × 88 = 176 and 88 − 44 =
// +44.
const ColumnsCase kColumns[] = {
    {"height_with_its_ratio", {Quantity::H}, {.ratio = true},
     {"時間 x（秒）", "上がった高さ y（cm）", "y ÷ x の値"},
     {{"0", "0", ""}, {"1", "20", "20"}, {"2", "40", "20"}}},
    {"run_with_every_column", {Quantity::W}, {.ratio = true, .product = true, .rate = true},
     {"時間 x（秒）", "水平に進んだ距離 y（cm）", "y ÷ x の値", "x × y の値", "y の変化の割合"},
     {{"0", "0", "", "0", ""}, {"1", "44", "44", "44", "+44"}, {"2", "88", "44", "176", "+44"}}},
    {"height_to_rise_with_its_product_and_change", {Quantity::MinusH}, {.product = true, .rate = true},
     {"時間 x（秒）", "残りの高さ y（cm）", "x × y の値", "y の変化の割合"},
     {{"0", "500", "0", ""}, {"1", "480", "480", "−20"}, {"2", "460", "920", "−20"}}},
    {"two_series_are_y_and_z", {Quantity::L, Quantity::MinusL}, {.ratio = true},
     {"時間 x（秒）", "斜面に沿って進んだ距離 y（cm）", "y ÷ x の値", "斜面の残り z（cm）", "z ÷ x の値"},
     {{"0", "0", "", "1200", ""}, {"1", "48", "48", "1152", "1152"}, {"2", "96", "48", "1104", "552"}}},
};

class Columns : public testing::TestWithParam<ColumnsCase> {};

TEST_P(Columns, HeaderAndRows) {
  const record::Table t = record::TableOf(StepsTo(2), GetParam().series, GetParam().switches);
  EXPECT_EQ(t.header, GetParam().header);
  EXPECT_EQ(t.rows, GetParam().rows);
  // Looks for the hyphen form of the quantity's name, which the height-to-rise case would show if
  // its header were built from the name on the form.
  for (const std::string& cell : t.header) EXPECT_EQ(cell.find("-H"), std::string::npos) << "program names stay out";
}

INSTANTIATE_TEST_SUITE_P(Record, Columns, testing::ValuesIn(kColumns), kCaseName);

// Row 0 has no ratio, yet its line keeps the tab before the empty cell, so each line has as many
// cells as the header and pasted columns stay aligned.
TEST(Table, TabSeparatedPastesAsCells) {
  const record::Table t = record::TableOf(StepsTo(2), {Quantity::MinusH}, {.ratio = true});
  EXPECT_EQ(record::TabSeparated(t),
            "時間 x（秒）\t残りの高さ y（cm）\ty ÷ x の値\n"
            "0\t500\t\n"
            "1\t480\t480\n"
            "2\t460\t230\n");
}

// The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise
// the encoding of the Japanese headers. In the literal, a hex escape swallows every hex digit
// after it, so text put directly after \xBF must not begin with 0 to 9 or a to f.
TEST(Table, CommaSeparatedHasAByteOrderMarkAndCrLf) {
  const record::Table t = record::TableOf(StepsTo(1), {Quantity::L}, {});
  EXPECT_EQ(record::CommaSeparated(t),
            "\xEF\xBB\xBF時間 x（秒）,斜面に沿って進んだ距離 y（cm）\r\n"
            "0,0\r\n"
            "1,48\r\n");
}

// A comma alone is enough to quote a cell, and a quote inside a cell is doubled as well: say "x"
// leaves as "say ""x""". The plain cells 1 and 2 stay unquoted.
TEST(Table, CommaSeparatedQuotesWhatWouldSplitACell) {
  const record::Table t{{"a,b", "say \"x\""}, {{"1", "2"}}};
  EXPECT_EQ(record::CommaSeparated(t), "\xEF\xBB\xBF\"a,b\",\"say \"\"x\"\"\"\r\n1,2\r\n");
}

// A text cell that a spreadsheet would take for a formula is marked as text in both forms; numbers stay numbers.
struct CellCase {
  const char* name;
  const char* cell;
  const char* written;  // in the tab-separated text; the CSV quotes it where it must
};

class FormulaLikeCell : public testing::TestWithParam<CellCase> {};

TEST_P(FormulaLikeCell, IsWrittenAsTextUnlessItIsANumber) {
  const CellCase& c = GetParam();
  // The same cell stands once in the header and once in a row, so both ways to the output are
  // checked for the mark.
  const record::Table t{{"時間 x（秒）", c.cell}, {{"0", c.cell}}};
  const std::string w = c.written;
  EXPECT_EQ(record::TabSeparated(t), "時間 x（秒）\t" + w + "\n0\t" + w + "\n");
  // Builds the CSV form from the tab-separated one: the apostrophe goes in first, then the quotes
  // go round the whole, as in "'=SUM(1,2)". It does not double quotes inside a cell, so a new case
  // whose text holds a quote needs that added here.
  const std::string csv = w.find_first_of(",\"\r") == std::string::npos ? w : "\"" + w + "\"";
  EXPECT_EQ(record::CommaSeparated(t), "\xEF\xBB\xBF時間 x（秒）," + csv + "\r\n0," + csv + "\r\n");
}

// The first character decides whether a cell is suspect, so the hyphen inside "W 進んだ距離 - y" is
// left alone. A leading sign is allowed when the whole cell is a number: -0.25 and +3 pass, while
// -1x and -1. get the apostrophe, the last because its point has no digit after it. A cell that
// already begins with an apostrophe gets no second one.
INSTANTIATE_TEST_SUITE_P(
    Cells, FormulaLikeCell,
    testing::Values(CellCase{"minus_header", "-H 残りの高さ y（cm）", "'-H 残りの高さ y（cm）"},
                    CellCase{"minus_alone", "-", "'-"}, CellCase{"equals", "=1+1", "'=1+1"},
                    CellCase{"plus", "+W", "'+W"}, CellCase{"at", "@SUM(A1)", "'@SUM(A1)"},
                    CellCase{"equals_with_a_comma", "=SUM(1,2)", "'=SUM(1,2)"},
                    CellCase{"leading_tab", "\t=1", "'\t=1"}, CellCase{"leading_return", "\r=1", "'\r=1"},
                    CellCase{"sign_then_text", "-1x", "'-1x"}, CellCase{"point_without_digits", "-1.", "'-1."},
                    CellCase{"negative_whole", "-20", "-20"}, CellCase{"negative_fraction", "-0.25", "-0.25"},
                    CellCase{"plus_sign_number", "+3", "+3"}, CellCase{"unsigned", "43.67", "43.67"},
                    CellCase{"sign_inside_text", "W 進んだ距離 - y", "W 進んだ距離 - y"},
                    CellCase{"an_apostrophe_of_its_own", "'x", "'x"}, CellCase{"empty", "", ""}),
    kCaseName);

// Seconds 0 to 25 make 26 rows, the rest row included, and the height ends at 25 × 20 = 500.
TEST(Table, AFullRideHasTwentySixRows) {
  const record::Table t = record::TableOf(StepsTo(25), {Quantity::H}, {});
  ASSERT_EQ(t.rows.size(), 26u);
  EXPECT_EQ(t.rows.back(), (std::vector<std::string>{"25", "500"}));
}

}  // namespace

namespace {

// A table cut across: the blocks as even as the columns allow, the wider first, each with the first column.
TEST(Table, ColumnBlocks) {
  // Widths count the value columns only, not the repeated first one. 29 columns at 14 a block need
  // three blocks, and 29 = 10 + 10 + 9 rather than 14 + 14 + 1. A limit of 0 gives one block with
  // everything.
  const struct {
    std::size_t values, most;
    std::vector<std::size_t> widths;
  } cases[] = {{27, 14, {14, 13}}, {28, 14, {14, 14}}, {14, 14, {14}}, {29, 14, {10, 10, 9}}, {3, 0, {3}}};
  for (const auto& c : cases) {
    record::Table t;
    t.header.emplace_back("x");
    t.rows.push_back({"y"});
    for (std::size_t i = 0; i < c.values; ++i) {
      t.header.push_back(std::to_string(i));
      // Ten times the header's number, so a value that ends up under the wrong header does not
      // match.
      t.rows[0].push_back(std::to_string(10 * i));
    }
    const std::vector<record::Table> blocks = record::ColumnBlocks(t, c.most);
    std::vector<std::size_t> widths;
    // Runs on from block to block without a reset, so a column that is lost, repeated or out of
    // order shows at the first header that differs.
    std::size_t next = 0;
    for (const record::Table& b : blocks) {
      widths.push_back(b.header.size() - 1);
      EXPECT_EQ(b.header.front(), "x");
      // Stops the test here if the row is missing, because the next lines read rows[0].
      ASSERT_EQ(b.rows.size(), 1u);
      EXPECT_EQ(b.rows[0].front(), "y");
      for (std::size_t i = 1; i < b.header.size(); ++i, ++next) {
        EXPECT_EQ(b.header[i], std::to_string(next));
        EXPECT_EQ(b.rows[0][i], std::to_string(10 * next));
      }
    }
    EXPECT_EQ(widths, c.widths) << c.values << " by " << c.most;
  }
}

}  // namespace
