// The worksheet per quantity: its blank table, its graph with no point on the quantity's grid, its questions.
#include "record/worksheet.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

namespace {

using record::Quantity;

struct WorksheetCase {
  const char* name;
  Quantity q;
  const char* header;
  // The value at second 0, which is 500 for the height still to rise, since that quantity counts
  // down.
  const char* firstY;
  std::int32_t yStep;
};

// The grid steps equal the change in one second: 20 cm for both heights and 44 cm for the run.
const WorksheetCase kSheets[] = {
    {"height_risen", Quantity::H, "上がった高さ y（cm）", "0", 20},
    {"height_to_rise", Quantity::MinusH, "残りの高さ y（cm）", "500", 20},
    {"run", Quantity::W, "水平に進んだ距離 y（cm）", "0", 44},
};

class Worksheet : public testing::TestWithParam<WorksheetCase> {};

TEST_P(Worksheet, BlankTableGraphAndQuestions) {
  const record::Worksheet w = record::WorksheetOf(GetParam().q);
  EXPECT_EQ(w.header, (std::vector<std::string>{"時間 x（秒）", GetParam().header}));
  // Every second up to 10, then only 15, 20 and 25, so the blank table has 14 columns of x rather
  // than 26.
  EXPECT_EQ(w.xs, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "25"}));
  EXPECT_EQ(w.firstY, GetParam().firstY);
  EXPECT_TRUE(w.graph.points.empty());
  EXPECT_TRUE(w.graph.legend.empty());
  EXPECT_TRUE(w.graph.segments.empty());
  EXPECT_EQ(w.graph.yStep, GetParam().yStep);
  EXPECT_EQ(w.graph.grid.size(), 62u);
  // An assertion that ends the test, since questions 0 and 3 are read by index below.
  ASSERT_EQ(w.questions.size(), 6u);
  EXPECT_EQ(w.questions[0], "予想：10 秒のとき、y は何 cm でしょう。　　　　　　cm");
  EXPECT_EQ(w.questions[3], "y を x の式で表しましょう。　　y =");
  EXPECT_NE(w.nameLine.find("組"), std::string::npos);
  EXPECT_NE(w.nameLine.find("名前"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Record, Worksheet, testing::ValuesIn(kSheets), kCaseName);

}  // namespace
