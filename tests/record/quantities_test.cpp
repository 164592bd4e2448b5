// The six quantities at every whole second of the ride, their full lengths and formulas, and the series rule.
#include "record/quantities.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <array>
#include <cmath>

#include "record/series.h"

namespace {

using record::Quantity;

struct QuantityCase {
  const char* name;
  Quantity q;
  std::array<std::int32_t, 26> cm;  // x = 0..25
  std::int32_t full;
  const char* formula;
};

// Worked out apart from the code, in exact fractions (W: 920x / 21) and to 50 digits (L: 20 sqrt(23013) x / 63).
const QuantityCase kQuantities[] = {
    {"H_height_risen", Quantity::H,
     {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 440,
      460, 480, 500},
     500, "y = 20x"},
    {"minus_H_height_to_rise", Quantity::MinusH,
     {500, 480, 460, 440, 420, 400, 380, 360, 340, 320, 300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80,
      60, 40, 20, 0},
     500, "y = −20x + 500"},
    {"W_run_covered", Quantity::W,
     {0, 44, 88, 131, 175, 219, 263, 307, 350, 394, 438, 482, 526, 570, 613, 657, 701, 745, 789, 832, 876, 920, 964,
      1008, 1051, 1095},
     1095, "y ≈ 43.8x"},
    {"minus_W_run_to_go", Quantity::MinusW,
     {1095, 1051, 1008, 964, 920, 876, 832, 789, 745, 701, 657, 613, 570, 526, 482, 438, 394, 350, 307, 263, 219,
      175, 131, 88, 44, 0},
     1095, "y ≈ −43.8x + 1095"},
    {"L_slope_covered", Quantity::L,
     {0, 48, 96, 144, 193, 241, 289, 337, 385, 433, 482, 530, 578, 626, 674, 722, 771, 819, 867, 915, 963, 1011,
      1059, 1108, 1156, 1204},
     1204, "y ≈ 48.2x"},
    {"minus_L_slope_to_go", Quantity::MinusL,
     {1204, 1156, 1108, 1059, 1011, 963, 915, 867, 819, 771, 722, 674, 626, 578, 530, 482, 433, 385, 337, 289, 241,
      193, 144, 96, 48, 0},
     1204, "y ≈ −48.2x + 1204"},
};

class Quantities : public testing::TestWithParam<QuantityCase> {};

TEST_P(Quantities, AtEveryWholeSecond) {
  const QuantityCase& c = GetParam();
  for (std::int32_t x = 0; x <= record::kLastSecond; ++x) {
    EXPECT_EQ(record::Centimetres(c.q, x), c.cm[static_cast<std::size_t>(x)]) << "x = " << x;
  }
}

TEST_P(Quantities, FullLengthAndFormula) {
  const QuantityCase& c = GetParam();
  EXPECT_EQ(record::FullLength(c.q), c.full);
  EXPECT_EQ(record::FormulaOf(c.q), c.formula);
}

// The moving point lies on the same straight line the whole seconds round from.
TEST_P(Quantities, BetweenTheSecondsOnTheLine) {
  const QuantityCase& c = GetParam();
  const double mid = (record::ExactCentimetres(c.q, 12) + record::ExactCentimetres(c.q, 13)) / 2;
  EXPECT_NEAR(record::ExactCentimetres(c.q, 12.5), mid, 1e-9);
  EXPECT_LT(std::abs(record::ExactCentimetres(c.q, 7) - c.cm[7]), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Record, Quantities, testing::ValuesIn(kQuantities), kCaseName);

TEST(Quantities, SlopeFromTheRunAndTheRise) {
  EXPECT_NEAR(record::RunCentimetres(), 1095.238095238, 1e-9);
  EXPECT_NEAR(record::SlopeCentimetres(), 1203.971131407, 1e-9);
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
