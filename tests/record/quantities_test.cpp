// The six quantities at every whole second of the ride, their full lengths and formulas, and the series rule.
#include "record/quantities.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "record/series.h"
#include "record/table.h"

namespace {

using record::Quantity;

struct QuantityCase {
  const char* name;
  Quantity q;
  std::array<std::int32_t, 26> cm;  // x = 0..25
  std::int32_t full;
  const char* formula;
  const char* constant;  // 比例定数, for a proportional quantity only
};

// Worked out apart from the code: 20, 44 and 48 cm a second, exactly.
const QuantityCase kQuantities[] = {
    {"H_height_risen", Quantity::H,
     {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 440,
      460, 480, 500},
     500, "y = 20x（0 ≦ x ≦ 25）", "比例定数 20"},
    {"minus_H_height_to_rise", Quantity::MinusH,
     {500, 480, 460, 440, 420, 400, 380, 360, 340, 320, 300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80,
      60, 40, 20, 0},
     500, "y = −20x + 500（0 ≦ x ≦ 25）", ""},
    {"W_run_covered", Quantity::W,
     {0, 44, 88, 132, 176, 220, 264, 308, 352, 396, 440, 484, 528, 572, 616, 660, 704, 748, 792, 836, 880, 924, 968,
      1012, 1056, 1100},
     1100, "y = 44x（0 ≦ x ≦ 25）", "比例定数 44"},
    {"minus_W_run_to_go", Quantity::MinusW,
     {1100, 1056, 1012, 968, 924, 880, 836, 792, 748, 704, 660, 616, 572, 528, 484, 440, 396, 352, 308, 264, 220,
      176, 132, 88, 44, 0},
     1100, "y = −44x + 1100（0 ≦ x ≦ 25）", ""},
    {"L_slope_covered", Quantity::L,
     {0, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528, 576, 624, 672, 720, 768, 816, 864, 912, 960, 1008,
      1056, 1104, 1152, 1200},
     1200, "y = 48x（0 ≦ x ≦ 25）", "比例定数 48"},
    {"minus_L_slope_to_go", Quantity::MinusL,
     {1200, 1152, 1104, 1056, 1008, 960, 912, 864, 816, 768, 720, 672, 624, 576, 528, 480, 432, 384, 336, 288, 240,
      192, 144, 96, 48, 0},
     1200, "y = −48x + 1200（0 ≦ x ≦ 25）", ""},
};

class Quantities : public testing::TestWithParam<QuantityCase> {};

TEST_P(Quantities, AtEveryWholeSecond) {
  const QuantityCase& c = GetParam();
  for (std::int32_t x = 0; x <= record::kLastSecond; ++x) {
    EXPECT_EQ(record::Centimetres(c.q, x), c.cm[static_cast<std::size_t>(x)]) << "x = " << x;
    EXPECT_EQ(record::ExactCentimetres(c.q, x), c.cm[static_cast<std::size_t>(x)]) << "x = " << x;
  }
}

TEST_P(Quantities, FullLengthFormulaAndConstant) {
  const QuantityCase& c = GetParam();
  EXPECT_EQ(record::FullLength(c.q), c.full);
  EXPECT_EQ(record::FormulaOf(c.q), c.formula);
  EXPECT_EQ(record::ConstantOf(c.q), c.constant);
  EXPECT_EQ(std::string(c.formula).find("≈"), std::string::npos);
}

// A proportional quantity's y ÷ x is the same in every row, its 比例定数; a remaining one's is not.
TEST_P(Quantities, RatioIsTheConstantInEveryRowOfAProportion) {
  const QuantityCase& c = GetParam();
  std::set<std::string> ratios;
  for (std::int32_t x = 1; x <= record::kLastSecond; ++x) ratios.insert(record::RatioText(c.cm[static_cast<std::size_t>(x)], x));
  if (*c.constant) {
    EXPECT_EQ(ratios, std::set<std::string>{std::string(c.constant).substr(std::string("比例定数 ").size())});
  } else {
    EXPECT_EQ(ratios.size(), 25u);
  }
}

// The moving point lies on the same straight line as the whole seconds.
TEST_P(Quantities, BetweenTheSecondsOnTheLine) {
  const QuantityCase& c = GetParam();
  EXPECT_DOUBLE_EQ(record::ExactCentimetres(c.q, 12.5), (c.cm[12] + c.cm[13]) / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Record, Quantities, testing::ValuesIn(kQuantities), kCaseName);

// The lengths agree with the picture, whose slope rises 191 px over 416 px, within a few per cent.
TEST(Quantities, LengthsAgreeWithThePicture) {
  const double run = 500.0 * 416.0 / 191.0;  // 1089.0 cm
  const double slope = std::hypot(run, 500.0);  // 1198.3 cm
  EXPECT_LT(std::abs(record::kRun - run) / run, 0.02);
  EXPECT_LT(std::abs(record::kSlope - slope) / slope, 0.02);
  EXPECT_EQ(record::kRun % record::kLastSecond, 0);
  EXPECT_EQ(record::kSlope % record::kLastSecond, 0);
}

struct SeriesCase {
  const char* name;
  std::array<std::int16_t, 6> ticked;  // W, -W, H, -H, L, -L
  std::vector<Quantity> series;
};

const SeriesCase kSeries[] = {
    {"nothing_ticked_shows_the_height", {0, 0, 0, 0, 0, 0}, {Quantity::H}},
    {"W_alone", {1, 0, 0, 0, 0, 0}, {Quantity::W}},
    {"minus_W_alone", {0, 1, 0, 0, 0, 0}, {Quantity::MinusW}},
    {"H_alone", {0, 0, 1, 0, 0, 0}, {Quantity::H}},
    {"minus_H_alone", {0, 0, 0, 1, 0, 0}, {Quantity::MinusH}},
    {"L_alone", {0, 0, 0, 0, 1, 0}, {Quantity::L}},
    {"minus_L_alone", {0, 0, 0, 0, 0, 1}, {Quantity::MinusL}},
    {"both_of_W", {1, 1, 0, 0, 0, 0}, {Quantity::W, Quantity::MinusW}},
    {"both_of_H", {0, 0, 1, 1, 0, 0}, {Quantity::H, Quantity::MinusH}},
    {"both_of_L", {0, 0, 0, 0, 1, 1}, {Quantity::L, Quantity::MinusL}},
    {"two_pairs_set_directly_the_first_decides", {0, 0, 0, 1, 1, 0}, {Quantity::MinusH}},
};

class Series : public testing::TestWithParam<SeriesCase> {};

TEST_P(Series, FollowsTheTickedBoxes) { EXPECT_EQ(record::SeriesOf(GetParam().ticked), GetParam().series); }

INSTANTIATE_TEST_SUITE_P(Record, Series, testing::ValuesIn(kSeries), kCaseName);

}  // namespace
