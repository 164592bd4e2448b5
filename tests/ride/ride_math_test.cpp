// The ride's arithmetic against the lesson's frame table and its named edge values.
#include "ride/ride_math.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace ride;

struct SecondSpan {
  std::int32_t second;
  std::int16_t first, last;  // counters
  std::int32_t offset;
};

// Every second of the continuous run: its counters and TopOffset.
constexpr SecondSpan kSeconds[] = {
    {0, 382, 396, 0},   {1, 397, 419, 40},  {2, 420, 446, 40},  {3, 447, 469, 40},  {4, 470, 496, 40},
    {5, 497, 519, 30},  {6, 520, 546, 30},  {7, 547, 569, 30},  {8, 570, 596, 30},  {9, 597, 619, 30},
    {10, 620, 646, 40}, {11, 647, 669, 40}, {12, 670, 696, 40}, {13, 697, 719, 40}, {14, 720, 746, 40},
    {15, 747, 769, 60}, {16, 770, 796, 60}, {17, 797, 819, 60}, {18, 820, 846, 60}, {19, 847, 869, 60},
    {20, 870, 896, 45}, {21, 897, 919, 45}, {22, 920, 946, 45}, {23, 947, 969, 45}, {24, 970, 996, 45},
    {25, 997, 1007, 70},
};

// Each span must begin at the counter after the previous one ended, so the table has neither gap
// nor overlap, and the last check proves that it reaches the final frame. Without these checks a
// hole in the table would leave counters untested.
TEST(SecondsOfFrame, EveryCounterFallsInItsSecond) {
  std::int16_t expectedCounter = kFirstFrame;
  for (const SecondSpan& span : kSeconds) {
    ASSERT_EQ(span.first, expectedCounter) << "gap before second " << span.second;
    for (std::int16_t c = span.first; c <= span.last; ++c) {
      EXPECT_EQ(SecondsOfFrame(c), span.second) << "counter " << c;
      EXPECT_EQ(TopOffset(SecondsOfFrame(c)), span.offset) << "counter " << c;
    }
    expectedCounter = static_cast<std::int16_t>(span.last + 1);
  }
  EXPECT_EQ(expectedCounter, kLastFrame + 1);
}

// Counted from SecondsOfFrame itself over the whole run, not from the table above.
TEST(SecondsOfFrame, EvenSecondsLast27FramesOddOnes23) {
  std::array<int, 26> frames{};
  for (int c = kFirstFrame; c <= kLastFrame; ++c) {
    const std::int32_t second = SecondsOfFrame(static_cast<std::int16_t>(c));
    // The second is used as an index just below, so a value outside 0 to 25 must end the test
    // first.
    ASSERT_GE(second, 0) << "counter " << c;
    ASSERT_LE(second, 25) << "counter " << c;
    ++frames[static_cast<std::size_t>(second)];
  }
  // The two end seconds are cut short by the run: counters 382 to 396 are 15 frames, 997 to 1007
  // are 11.
  EXPECT_EQ(frames[0], 15);
  EXPECT_EQ(frames[25], 11);
  for (int second = 1; second < 25; ++second) {
    // A half second falls on two counters, and both go to the even neighbour. An even second gains
    // two at each end, 23 + 2 + 2 = 27, while an odd one keeps 23.
    EXPECT_EQ(frames[static_cast<std::size_t>(second)], second % 2 == 0 ? 27 : 23) << "second " << second;
  }
}

struct TieCase {
  const char* name;
  std::int16_t counter;
  std::int32_t seconds;
};

class SecondsTies : public testing::TestWithParam<TieCase> {};

TEST_P(SecondsTies, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(SecondsOfFrame(GetParam().counter), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, SecondsTies,
    testing::Values(TieCase{"counter_395_n5_is_0", 395, 0}, TieCase{"counter_396_n5_is_0", 396, 0},
                    TieCase{"counter_397_first_second", 397, 1}, TieCase{"counter_420_n15_is_2", 420, 2},
                    TieCase{"counter_421_n15_is_2", 421, 2}, TieCase{"counter_445_n25_is_2", 445, 2},
                    TieCase{"counter_446_n25_is_2", 446, 2}, TieCase{"counter_447_is_3", 447, 3},
                    TieCase{"counter_995_n245_is_24", 995, 24}, TieCase{"counter_996_n245_is_24", 996, 24},
                    TieCase{"counter_997_last_second", 997, 25}),
    kCaseName);

struct TopCase {
  const char* name;
  std::int16_t counter;
  std::int32_t top;
};

class RiderTop : public testing::TestWithParam<TopCase> {};

TEST_P(RiderTop, FollowsTheSlopeAndTheOffsetOfItsSecond) {
  const TopCase& c = GetParam();
  const std::int32_t left = RiderLeftOf(c.counter);
  EXPECT_EQ(RiderTopOf(left, SecondsOfFrame(c.counter)), c.top);
}

// The top falls by 4 or 5 a frame, and a change of offset is added at the second's first frame.
// From 396 to 397 the offset goes from 0 to 40, so the top moves from 4392 to 4428, down the
// screen. From 869 to 870 it drops from 60 to 45, and the rider jumps up by 20.
INSTANTIATE_TEST_SUITE_P(
    Places, RiderTop,
    testing::Values(TopCase{"first_frame_382", 382, 4456}, TopCase{"last_of_second_0_396", 396, 4392},
                    TopCase{"first_of_second_1_397", 397, 4428}, TopCase{"first_step_407", 407, 4382},
                    TopCase{"end_of_offset_30_619", 619, 3404}, TopCase{"offset_40_again_620", 620, 3410},
                    TopCase{"end_of_offset_60_869", 869, 2293}, TopCase{"offset_45_870", 870, 2273},
                    TopCase{"last_of_second_24_996", 996, 1698}, TopCase{"second_25_997", 997, 1718},
                    TopCase{"last_frame_1007", 1007, 1673}),
    kCaseName);

// The steps run from counter 407 to 1007, 25 frames apart, which makes 25 of them; expected
// therefore ends one past the last second, at 26.
TEST(SecondsOfStep, StepsShowSeconds1To25AtTheContinuousPlaces) {
  std::int32_t expected = 1;
  for (std::int16_t c = kFirstStep; c <= kLastFrame; c = static_cast<std::int16_t>(c + kStepFrames)) {
    EXPECT_EQ(SecondsOfStep(c), expected) << "counter " << c;
    EXPECT_EQ(SecondsOfStep(c), SecondsOfFrame(c)) << "counter " << c;
    ++expected;
  }
  EXPECT_EQ(expected, 26);
}

TEST(RoundHalfEven, TiesAndNonTies) {
  // The expected -0 is an integer and so plain 0, which equals a floating-point zero of either
  // sign; the sign of the result is not tested. The values 2.4999 and 2.5001 show that only an
  // exact half goes to the even neighbour.
  struct {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {24.5, 24}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// Covers every frame distance of the run, since 1007 − 382 = 625. Integer division gives the
// expected whole part without any rounding of its own.
TEST(Centimetres, EqualTheWholePartOfFourFifthsOfK) {
  for (std::int32_t k = 0; k <= 625; ++k) EXPECT_EQ(CentimetresOf(k), (4 * k) / 5) << "k " << k;
}

// Where an evaluation in extended precision would come out one lower.
TEST(Centimetres, ExactAtTheValuesExtendedPrecisionGetsWrong) {
  // For multiples of 5 the result is already whole, so an intermediate value a hair too small
  // would be cut to the number below: 3 instead of 4 for k 5.
  for (std::int32_t k : {5, 10, 20, 40, 80, 160, 315, 320}) EXPECT_EQ(CentimetresOf(k), 4 * k / 5) << "k " << k;
}

TEST(Centimetres, RisenAndToRiseFromTheCounter) {
  EXPECT_EQ(CentimetresRisen(382), 0);
  EXPECT_EQ(CentimetresToRise(382), 500);
  EXPECT_EQ(CentimetresRisen(383), 0);
  EXPECT_EQ(CentimetresToRise(383), 499);
  EXPECT_EQ(CentimetresRisen(387), 4);
  EXPECT_EQ(CentimetresRisen(407), 20);
  EXPECT_EQ(CentimetresToRise(407), 480);
  EXPECT_EQ(CentimetresRisen(1007), 500);
  EXPECT_EQ(CentimetresToRise(1007), 0);
}

// The first two compare exactly, with the nearest single-precision values written out in full; the
// others are short decimals and need the tolerance.
TEST(Mark, SinglePrecisionValuesAtTheEnds) {
  EXPECT_EQ(ToSingle(MarkX(3820)), 4049.39990234375f);
  EXPECT_EQ(ToSingle(MarkY(4456)), 6195.1201171875f);
  EXPECT_FLOAT_EQ(ToSingle(MarkX(10070)), 10424.4f);
  EXPECT_FLOAT_EQ(ToSingle(MarkY(1673)), 3356.46f);
  EXPECT_FLOAT_EQ(ToSingle(MarkY(4382)), 6119.64f);
}

// Y grows down the screen, so below the mark means adding: 6119.64 + 50 = 6169.64. The continuous
// ride must return the mark unchanged, hence the exact comparison.
TEST(HeightLineTop, StepwiseEndsFiftyBelowTheMark) {
  EXPECT_EQ(HeightLineTop(4382, RunKind::Continuous), MarkY(4382));
  EXPECT_FLOAT_EQ(ToSingle(HeightLineTop(4382, RunKind::Stepwise)), 6169.64f);
  EXPECT_NEAR(HeightLineTop(1673, RunKind::Stepwise) - MarkY(1673), 50.0, 1e-9);
}

TEST(NumberBoxTop, AQuarterOfTheHeightAboveTheMiddle) {
  EXPECT_NEAR(NumberBoxTop(ToSingle(MarkY(4456)), 375, 6220), 6113.81, 0.005);
  EXPECT_NEAR(NumberBoxTop(ToSingle(HeightLineTop(4382, RunKind::Stepwise)), 375, 6220), 6101.07, 0.005);
  // Round numbers for the rule: the middle of 1000 and 3000 is 2000, and a quarter of 375 is
  // 93.75.
  EXPECT_DOUBLE_EQ(NumberBoxTop(1000, 375, 3000), 2000 - 93.75);
}

}  // namespace
