// The table's cells, y ÷ x, and its tab-separated and CSV text.
#include "record/table.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include "record/ride_record.h"
#include "tests/record/steps_to.h"

namespace {

using record::Quantity;
using testing_support::StepsTo;

struct RatioCase {
  const char* name;
  std::int32_t y, x;
  const char* text;
};

const RatioCase kRatios[] = {
    {"x_0_is_empty", 0, 0, ""},
    {"H_whole", 60, 3, "20"},
    {"W_rounded_to_hundredths", 131, 3, "43.67"},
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

TEST(Table, RowsOfTheHeightWithRatio) {
  const record::Table t = record::TableOf(StepsTo(3), {Quantity::H}, true);
  EXPECT_EQ(t.header, (std::vector<std::string>{"時間 x（秒）", "H 上がった高さ y（cm）", "H y ÷ x"}));
  EXPECT_EQ(t.rows, (std::vector<std::vector<std::string>>{
                        {"0", "0", ""}, {"1", "20", "20"}, {"2", "40", "20"}, {"3", "60", "20"}}));
}

TEST(Table, TwoSeriesWithoutRatio) {
  const record::Table t = record::TableOf(StepsTo(2), {Quantity::W, Quantity::MinusW}, false);
  EXPECT_EQ(t.header, (std::vector<std::string>{"時間 x（秒）", "W 水平に進んだ距離 y（cm）", "-W 水平の残り y（cm）"}));
  EXPECT_EQ(t.rows, (std::vector<std::vector<std::string>>{{"0", "0", "1095"}, {"1", "44", "1051"}, {"2", "88", "1008"}}));
}

TEST(Table, TabSeparatedPastesAsCells) {
  const record::Table t = record::TableOf(StepsTo(2), {Quantity::MinusH}, true);
  EXPECT_EQ(record::TabSeparated(t),
            "時間 x（秒）\t-H 残りの高さ y（cm）\t-H y ÷ x\n"
            "0\t500\t\n"
            "1\t480\t480\n"
            "2\t460\t230\n");
}

TEST(Table, CommaSeparatedHasAByteOrderMarkAndCrLf) {
  const record::Table t = record::TableOf(StepsTo(1), {Quantity::L}, false);
  EXPECT_EQ(record::CommaSeparated(t),
            "\xEF\xBB\xBF時間 x（秒）,L 斜面に沿って進んだ距離 y（cm）\r\n"
            "0,0\r\n"
            "1,48\r\n");
}

TEST(Table, CommaSeparatedQuotesWhatWouldSplitACell) {
  const record::Table t{{"a,b", "say \"x\""}, {{"1", "2"}}};
  EXPECT_EQ(record::CommaSeparated(t), "\xEF\xBB\xBF\"a,b\",\"say \"\"x\"\"\"\r\n1,2\r\n");
}

TEST(Table, AFullRideHasTwentySixRows) {
  const record::Table t = record::TableOf(StepsTo(25), {Quantity::H}, false);
  ASSERT_EQ(t.rows.size(), 26u);
  EXPECT_EQ(t.rows.back(), (std::vector<std::string>{"25", "500"}));
}

}  // namespace
