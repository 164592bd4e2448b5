// The measurement overlay: which lines and boxes a frame moves, and to where.
#include "ride/overlay.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <cmath>
#include <string>

#include "ride/ride_math.h"
#include "tests/support/scripted_toolkit.h"

namespace {

using namespace ride;
using testing_support::ScriptedToolkit;

// A line's ends copied out as plain numbers. Equality is exact, which suits the question whether a
// line moved at all; computed positions are compared with a tolerance instead.
struct Ends {
  float X1, Y1, X2, Y2;
  bool operator==(const Ends&) const = default;
};

Ends Of(const toolkit::Line& l) { return {l.X1, l.Y1, l.X2, l.Y2}; }

// Lets a failed comparison print coordinates. It has to stay in the namespace of Ends, where the
// test library's lookup finds it.
std::ostream& operator<<(std::ostream& os, const Ends& e) {
  return os << "(" << e.X1 << ", " << e.Y1 << ") to (" << e.X2 << ", " << e.Y2 << ")";
}

struct BoxState {
  float Left, Top;
  std::string Text;
  bool operator==(const BoxState&) const = default;
};

BoxState Of(const toolkit::TextBox& b) { return {b.Left, b.Top, b.Text}; }

class OverlayTest : public testing::Test {
 protected:
  OverlayTest() { form.Form_Load(); }

  // Places the rider as the ride does: left from the counter, then top from left and the second,
  // because the offset of the top depends on the second. Stepwise frames use SecondsOfFrame too,
  // which agrees with SecondsOfStep at the counters where steps stop.
  void Frame(std::int16_t counter, RunKind kind = RunKind::Continuous) {
    const std::int32_t left = RiderLeftOf(counter);
    const std::int32_t top = RiderTopOf(left, SecondsOfFrame(counter));
    DrawOverlay({form.Check, form.Check1, form.Line1, form.Line2, form.Line3, form.Text1}, counter, left, top, kind);
  }
  // Sets the values directly, which raises no Click, so the other pairs are not cleared. A test
  // that changes from one pair to another must clear the old boxes itself.
  void Tick(std::initializer_list<int> boxes) {
    for (int b : boxes) form.Check[static_cast<std::size_t>(b)].Value = 1;
  }

  // The positions and texts a frame may change, taken as copies, so that a state from before a
  // frame can be compared with the one after it.
  struct Snapshot {
    Ends l1, l2, l3;
    BoxState t0, t1;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const {
    return {Of(form.Line1), Of(form.Line2), Of(form.Line3), Of(form.Text1[0]), Of(form.Text1[1])};
  }

  // Must be declared before the form, which is constructed from it; members are built in the order
  // of declaration and destroyed in reverse.
  ScriptedToolkit toolkit;
  Form1 form{toolkit};
};

// The mark for the rider at left 3820 and top 4456, written as the exact single-precision values.
constexpr float kMarkX382 = 4049.39990234375f;
constexpr float kMarkY382 = 6195.1201171875f;

struct LineCase {
  const char* name;
  int box;
  std::int16_t counter;
  RunKind kind;
  int line;  // 1, 2 or 3
  Ends ends;
};

class OverlayLines : public OverlayTest, public testing::WithParamInterface<LineCase> {};

TEST_P(OverlayLines, TickedQuantityDrawsItsLine) {
  const LineCase& c = GetParam();
  Tick({c.box});
  Frame(c.counter, c.kind);
  const toolkit::Line& line = c.line == 1 ? form.Line1 : c.line == 2 ? form.Line2 : form.Line3;
  const Ends got = Of(line);
  // Compared within a few units of single precision, since expected values such as 6169.64f are
  // decimals cut to two places.
  EXPECT_FLOAT_EQ(got.X1, c.ends.X1) << got;
  EXPECT_FLOAT_EQ(got.Y1, c.ends.Y1) << got;
  EXPECT_FLOAT_EQ(got.X2, c.ends.X2) << got;
  EXPECT_FLOAT_EQ(got.Y2, c.ends.Y2) << got;
}

// The marks at the last frame and at the first step, computed with the ride's own functions from
// the rider's left and top. The cases below therefore check which line goes where; the arithmetic
// is checked in the tests of ride_math.
const float kMarkX1007 = ToSingle(MarkX(10070));
const float kMarkY1007 = ToSingle(MarkY(1673));
const float kMarkX407 = ToSingle(MarkX(4070));
const float kMarkY407 = ToSingle(MarkY(4382));

// W, H and L are drawn on Line1 and their remainders on Line2, while Line3 is the reference: a
// vertical at 4100 for W, a level at 3350 for minus H. Only H differs in the stepwise ride: its
// line ends 50 below the mark, 6119.64 + 50 = 6169.64, while W and minus H keep the mark itself.
INSTANTIATE_TEST_SUITE_P(
    Ends, OverlayLines,
    testing::Values(
        LineCase{"W_first_frame", 0, 382, RunKind::Continuous, 1, {4100, kMarkY382, kMarkX382, kMarkY382}},
        LineCase{"W_reference_vertical", 0, 382, RunKind::Continuous, 3, {4100, 6220, 4100, 3000}},
        LineCase{"minus_W_first_frame", 1, 382, RunKind::Continuous, 2, {kMarkX382, kMarkY382, 10424, kMarkY382}},
        LineCase{"H_first_frame", 2, 382, RunKind::Continuous, 1, {kMarkX382, 6220, kMarkX382, kMarkY382}},
        LineCase{"minus_H_first_frame", 3, 382, RunKind::Continuous, 2, {kMarkX382, 3350, kMarkX382, kMarkY382}},
        LineCase{"minus_H_top_level", 3, 382, RunKind::Continuous, 3, {3900, 3350, 11000, 3350}},
        LineCase{"L_first_frame", 4, 382, RunKind::Continuous, 1, {4100, 6220, kMarkX382, kMarkY382}},
        LineCase{"minus_L_first_frame", 5, 382, RunKind::Continuous, 2, {kMarkX382, kMarkY382, 10421, 3370}},
        LineCase{"minus_W_last_frame", 1, 1007, RunKind::Continuous, 2, {kMarkX1007, kMarkY1007, 10424, kMarkY1007}},
        LineCase{"minus_H_last_frame", 3, 1007, RunKind::Continuous, 2, {kMarkX1007, 3350, kMarkX1007, kMarkY1007}},
        LineCase{"H_last_frame", 2, 1007, RunKind::Continuous, 1, {kMarkX1007, 6220, kMarkX1007, kMarkY1007}},
        LineCase{"H_stepwise_first_step", 2, 407, RunKind::Stepwise, 1, {kMarkX407, 6220, kMarkX407, 6169.64f}},
        LineCase{"minus_H_stepwise_keeps_the_mark", 3, 407, RunKind::Stepwise, 2, {kMarkX407, 3350, kMarkX407, kMarkY407}},
        LineCase{"W_stepwise_keeps_the_mark", 0, 407, RunKind::Stepwise, 1, {4100, kMarkY407, kMarkX407, kMarkY407}}),
    kCaseName);

TEST_F(OverlayTest, LastFrameLeavesShortRemainders) {
  Tick({1});
  Frame(1007);
  EXPECT_NEAR(std::abs(form.Line2.X2 - form.Line2.X1), 0.4f, 0.001f);
  // Minus W and minus H share Line2, so the first must be cleared before the second is measured.
  form.Check[1].Value = 0;
  Tick({3});
  Frame(1007);
  EXPECT_NEAR(std::abs(form.Line2.Y2 - form.Line2.Y1), 6.46f, 0.001f);
}

TEST_F(OverlayTest, NothingTickedMovesNothing) {
  const Snapshot before = Take();
  Frame(700);
  EXPECT_EQ(Take(), before);
}

// Check1 only adds numbers to heights that are ticked; without one of them it has no effect.
TEST_F(OverlayTest, NumbersAloneMoveNothing) {
  form.Check1.Value = 1;
  const Snapshot before = Take();
  Frame(700);
  EXPECT_EQ(Take(), before);
}

TEST_F(OverlayTest, HeightWithoutNumbersMovesOnlyItsLine) {
  Tick({2});
  const Snapshot before = Take();
  Frame(700);
  const Snapshot after = Take();
  EXPECT_NE(after.l1, before.l1);
  EXPECT_EQ(after.l2, before.l2);
  EXPECT_EQ(after.l3, before.l3);
  EXPECT_EQ(after.t0, before.t0);
  // The text the box holds before a number is written to it, so a number written too early would
  // show here.
  EXPECT_EQ(after.t0.Text, "数Ｈ");
  EXPECT_EQ(after.t1, before.t1);
}

struct NumberCase {
  const char* name;
  std::int16_t counter;
  RunKind kind;
  const char* risen;
  const char* toRise;
};

class OverlayNumbers : public OverlayTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(OverlayNumbers, BoxesShowTheCentimetres) {
  const NumberCase& c = GetParam();
  Tick({2, 3});
  form.Check1.Value = 1;
  Frame(c.counter, c.kind);
  EXPECT_EQ(form.Text1[0].Text.get(), c.risen);
  EXPECT_EQ(form.Text1[1].Text.get(), c.toRise);
  const float markX = ToSingle(MarkX(RiderLeftOf(c.counter)));
  EXPECT_EQ(form.Text1[0].Left.get(), markX);
  EXPECT_EQ(form.Text1[1].Left.get(), markX);
}

INSTANTIATE_TEST_SUITE_P(
    Centimetres, OverlayNumbers,
    testing::Values(NumberCase{"first_frame", 382, RunKind::Continuous, "0", "500"},
                    NumberCase{"counter_383_not_summing_to_500", 383, RunKind::Continuous, "0", "499"},
                    NumberCase{"counter_387_k5", 387, RunKind::Continuous, "4", "496"},
                    NumberCase{"first_step", 407, RunKind::Stepwise, "20", "480"},
                    NumberCase{"step_of_second_2", 432, RunKind::Stepwise, "40", "460"},
                    NumberCase{"last_frame", 1007, RunKind::Continuous, "500", "0"}),
    kCaseName);

// The middle of the line is (6195.12 + 6220) ÷ 2 = 6207.56, less 375 ÷ 4 = 93.75, which gives
// 6113.81. The stepwise box follows the lowered end of the line: (6169.64 + 6220) ÷ 2 − 93.75 =
// 6101.07.
TEST_F(OverlayTest, NumberBoxStandsAQuarterHeightAboveTheLineMiddle) {
  Tick({2});
  form.Check1.Value = 1;
  Frame(382);
  EXPECT_NEAR(form.Text1[0].Top, 6113.81f, 0.01f);
  Frame(407, RunKind::Stepwise);
  EXPECT_NEAR(form.Text1[0].Top, 6101.07f, 0.01f);
}

// The height is read from the box when the frame is drawn: at 600 the box stands 150 above the
// middle instead of 93.75.
TEST_F(OverlayTest, NumberBoxTopUsesTheHeightTheBoxHolds) {
  form.Text1[1].Height = 600;
  Tick({3});
  form.Check1.Value = 1;
  Frame(382);
  const double middle = (3350.0 + kMarkY382) / 2.0;
  EXPECT_NEAR(form.Text1[1].Top, middle - 150.0, 0.01);
}

TEST_F(OverlayTest, PairsMoveAllTheirLinesAndBoxes) {
  Tick({0, 1});
  const Snapshot rest = Take();
  Frame(600);
  Snapshot s = Take();
  EXPECT_NE(s.l1, rest.l1);
  EXPECT_NE(s.l2, rest.l2);
  EXPECT_NE(s.l3, rest.l3);

  form.Check[0].Value = 0;
  form.Check[1].Value = 0;
  Tick({2, 3});
  form.Check1.Value = 1;
  Frame(601);
  const Snapshot h = Take();
  EXPECT_NE(h.l1, s.l1);
  EXPECT_NE(h.l2, s.l2);
  EXPECT_NE(h.l3, s.l3);
  EXPECT_NE(h.t0, rest.t0);
  EXPECT_NE(h.t1, rest.t1);
}

// A frame moves only what is ticked and does not put cleared lines back, so the line of
// second-last state remains as it was at counter 600.
TEST_F(OverlayTest, ClearedQuantityLeavesItsLineWhereItWasDrawn) {
  Tick({0});
  Frame(600);
  const Snapshot drawn = Take();
  form.Check[0].Value = 0;
  Frame(650);
  EXPECT_EQ(Take(), drawn);
}

// L uses Line1 but leaves Line3 alone, so the vertical drawn for W is still there, while Line1 now
// runs from the foot of the slope to the mark.
TEST_F(OverlayTest, ReferenceVerticalStaysAfterWIsReplacedByL) {
  Tick({0});
  Frame(600);
  form.Check[0].Value = 0;
  Tick({4});
  Frame(700);
  EXPECT_EQ(Of(form.Line3), (Ends{4100, 6220, 4100, 3000}));
  EXPECT_EQ(Of(form.Line1), (Ends{4100, 6220, ToSingle(MarkX(7000)), ToSingle(MarkY(RiderTopOf(7000, SecondsOfFrame(700))))}));
}

// At counter 500 the box gets 4 × 118 ÷ 5, cut to 94. At 600 it would be 174, but with Check1
// cleared both its text and its place stay.
TEST_F(OverlayTest, NumbersStayWhenTheirBoxIsCleared) {
  Tick({2});
  form.Check1.Value = 1;
  Frame(500);
  const BoxState written = Of(form.Text1[0]);
  form.Check1.Value = 0;
  Frame(600);
  EXPECT_EQ(Of(form.Text1[0]), written);
}

}  // namespace
