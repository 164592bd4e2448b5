// The continuous run: its frames, its pace on the tick count, and what clicks inside its waits do.
#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <vector>

#include "ride/ride_math.h"
#include "tests/runs/ride_fixture.h"

namespace {

using namespace testing_support;

class ContinuousRun : public RideFixture {};

TEST_F(ContinuousRun, PlaysAll626FramesInOrderThenOffersOnceMore) {
  std::vector<int> counters;
  bool startButtonsDisabled = true;
  toolkit.onPass = [&] {
    const int c = CounterOnScreen(form);
    if (counters.empty() || counters.back() != c) counters.push_back(c);
    startButtonsDisabled = startButtonsDisabled && form.Cmdスタート.Enabled == toolkit::kFalse &&
                           form.Cmd順次.Enabled == toolkit::kFalse;
  };
  form.Cmdスタート_Click();
  ASSERT_EQ(counters.size(), 626u);
  for (std::size_t i = 0; i < counters.size(); ++i) ASSERT_EQ(counters[i], 382 + static_cast<int>(i));
  EXPECT_TRUE(startButtonsDisabled);
  ExpectFinished();
}

TEST_F(ContinuousRun, FirstFrameShowsSecondZeroAtItsPlace) {
  bool seen = false;
  toolkit.onPass = [&] {
    if (seen) return;
    seen = true;
    EXPECT_EQ(form.Label3.Caption.get(), " 0 ");
    EXPECT_EQ(form.hito[0].Left.get(), 3820.0f);
    EXPECT_EQ(form.hito[0].Top.get(), 4456.0f);
    EXPECT_EQ(form.hito[0].Visible.get(), toolkit::kTrue);
    throw ProgramEnded{};
  };
  EXPECT_THROW(form.Cmdスタート_Click(), ProgramEnded);
  EXPECT_TRUE(seen);
}

// One frame's wait is a few passes; how many depends only on how far the clock moves in a pass.
struct PaceCase {
  const char* name;
  std::uint32_t startTick;
  std::uint32_t ticksPerPass;
  long passesPerFrame;
};

class ContinuousPace : public RideFixture, public testing::WithParamInterface<PaceCase> {};

TEST_P(ContinuousPace, EveryFrameWaitsTenTicks) {
  toolkit.ticks = GetParam().startTick;
  toolkit.ticksPerPass = GetParam().ticksPerPass;
  form.Cmdスタート_Click();
  EXPECT_EQ(toolkit.passes, 626 * GetParam().passesPerFrame);
  EXPECT_EQ(toolkit.blockingPasses, 0);
  ExpectFinished();
}

// The test of each wait uses the tick read before that pass's events: one pass more than the clock needs.
INSTANTIATE_TEST_SUITE_P(Ticks, ContinuousPace,
                         testing::Values(PaceCase{"one_tick_a_pass", 1000, 1, 11},
                                         PaceCase{"three_ticks_a_pass", 1000, 3, 5},
                                         PaceCase{"ten_ticks_a_pass", 1000, 10, 2},
                                         PaceCase{"slow_events_of_25_ticks", 1000, 25, 2},
                                         PaceCase{"across_the_32_bit_wrap", 0xFFFFFF00u, 3, 5}),
                         kCaseName);

TEST_F(ContinuousRun, BoxTickedInAWaitDrawsFromTheNextFrame) {
  float lineAtClickFrame = 0, lineAtNextFrame = 0;
  toolkit.onPass = [&] {
    const int c = CounterOnScreen(form);
    if (c == 500 && form.Check[0].Value == 0) {
      ClickCheck(form, 0);
      lineAtClickFrame = form.Line1.X2;
    }
    if (c == 501 && lineAtNextFrame == 0) lineAtNextFrame = form.Line1.X2;
  };
  form.Cmdスタート_Click();
  EXPECT_EQ(lineAtClickFrame, 10560.0f);  // still at rest
  EXPECT_EQ(lineAtNextFrame, ride::ToSingle(ride::MarkX(5010)));
}

TEST_F(ContinuousRun, HeightTickedMidRideUnticksWAndKeepsTheReferenceVertical) {
  form.Check[0].Value = 1;
  toolkit.onPass = [&] {
    if (CounterOnScreen(form) == 600 && form.Check[2].Value == 0) ClickCheck(form, 2);
  };
  form.Cmdスタート_Click();
  EXPECT_EQ(form.Check[0].Value.get(), 0);
  EXPECT_EQ(form.Check[2].Value.get(), 1);
  EXPECT_EQ(form.Line3.X1.get(), 4100.0f);
  EXPECT_EQ(form.Line3.Y1.get(), 6220.0f);
  EXPECT_EQ(form.Line3.Y2.get(), 3000.0f);
  const float markX = ride::ToSingle(ride::MarkX(10070));
  EXPECT_EQ(form.Line1.X1.get(), markX);
  EXPECT_EQ(form.Line1.X2.get(), markX);
  EXPECT_EQ(form.Line1.Y1.get(), 6220.0f);
  EXPECT_EQ(form.Line1.Y2.get(), ride::ToSingle(ride::MarkY(1673)));
}

// In the continuous run the "H" line reaches the mark itself, where the "-H" line begins, on every frame.
TEST_F(ContinuousRun, HeightLineEndsAtTheMarkOnEveryFrame) {
  form.Check[2].Value = 1;
  form.Check[3].Value = 1;
  int passes = 0, wrong = 0, firstWrong = 0;
  toolkit.onPass = [&] {
    ++passes;
    const float markY = ride::ToSingle(ride::MarkY(static_cast<std::int32_t>(form.hito[0].Top.get())));
    if (form.Line1.Y2.get() != markY || form.Line2.Y2.get() != markY) {
      if (wrong++ == 0) firstWrong = CounterOnScreen(form);
    }
  };
  form.Cmdスタート_Click();
  EXPECT_GT(passes, 626);
  EXPECT_EQ(wrong, 0) << "the first at counter " << firstWrong;
  EXPECT_EQ(form.Line1.Y2.get(), ride::ToSingle(ride::MarkY(1673)));
}

TEST_F(ContinuousRun, NumbersSwitchedOnMidRideCountFromTheNextFrame) {
  form.Check[2].Value = 1;
  std::string atClick, next;
  toolkit.onPass = [&] {
    const int c = CounterOnScreen(form);
    if (c == 700 && form.Check1.Value == 0) {
      ClickCheck1(form);
      atClick = form.Text1[0].Text;
    }
    if (c == 701 && next.empty()) next = form.Text1[0].Text;
  };
  form.Cmdスタート_Click();
  EXPECT_EQ(atClick, "数Ｈ");
  EXPECT_EQ(next, std::to_string(ride::CentimetresRisen(701)));
  EXPECT_EQ(form.Text1[0].Text.get(), "500");
}

TEST_F(ContinuousRun, NothingTickedMovesOnlyTheRider) {
  form.Cmdスタート_Click();
  EXPECT_EQ(form.Line1.X1.get(), 9720.0f);
  EXPECT_EQ(form.Line2.Y1.get(), 6720.0f);
  EXPECT_EQ(form.Line3.X2.get(), 10560.0f);
  EXPECT_EQ(form.Text1[0].Text.get(), "数Ｈ");
  EXPECT_EQ(form.Text1[1].Left.get(), 5040.0f);
}

TEST_F(ContinuousRun, ExitInAWaitEndsTheRideThere) {
  int lastCounter = 0;
  toolkit.onPass = [&] {
    lastCounter = CounterOnScreen(form);
    if (lastCounter == 700) form.Cmd終了_Click();
  };
  EXPECT_THROW(form.Cmdスタート_Click(), ProgramEnded);
  EXPECT_EQ(lastCounter, 700);
  EXPECT_EQ(form.hito[0].Left.get(), 7000.0f);
  EXPECT_EQ(form.Cmdスタート.Caption.get(), "スタート");
  EXPECT_EQ(form.Cmdスタート.Enabled.get(), toolkit::kFalse);
}

}  // namespace
