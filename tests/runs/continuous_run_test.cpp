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

// The ride keeps its schedule: the waits end 10 ticks apart, however far a pass moves the clock, until a pass
// costs more than a frame's wait and the lag grows into stalls.
struct PaceCase {
  const char* name;
  std::uint32_t startTick;
  std::uint32_t ticksPerPass;
  bool sleeps;  // the toolkit sleeps until the wait's due tick, as the browser's does
  long passes;
  std::uint32_t rideTicks;
};

class ContinuousPace : public RideFixture, public testing::WithParamInterface<PaceCase> {};

TEST_P(ContinuousPace, TheRideKeepsItsSchedule) {
  toolkit.ticks = GetParam().startTick;
  toolkit.ticksPerPass = GetParam().ticksPerPass;
  toolkit.sleeps = GetParam().sleeps;
  form.Cmdスタート_Click();
  EXPECT_EQ(toolkit.passes, GetParam().passes);
  EXPECT_EQ(toolkit.ticks - GetParam().startTick, GetParam().rideTicks);
  EXPECT_EQ(toolkit.blockingPasses, 0);
  ExpectFinished();
}

// The test of each wait uses the tick read before that pass's events, so a busy wait ends a pass after its due
// tick; the next wait starts that much late and is that much shorter, and the ride ends one pass after 6260 ticks.
INSTANTIATE_TEST_SUITE_P(
    Ticks, ContinuousPace,
    testing::Values(PaceCase{"one_tick_a_pass", 1000, 1, false, 11 + 625 * 10, 6261},
                    PaceCase{"three_ticks_a_pass", 1000, 3, false, 2088, 6264},
                    PaceCase{"ten_ticks_a_pass_one_pass_a_wait", 1000, 10, false, 2 + 625, 6270},
                    PaceCase{"across_the_32_bit_wrap", 0xFFFFFF00u, 3, false, 2088, 6264},
                    // 15 ticks behind per frame: a stall every 34th frame, which starts the schedule afresh.
                    PaceCase{"slow_events_of_25_ticks", 1000, 25, false, 646, 16150},
                    PaceCase{"sleeping_on_time", 1000, 0, true, 2 * 626, 6260},
                    PaceCase{"sleeping_and_waking_late", 1000, 4, true, 2 * 626, 6268}),
    kCaseName);

// Frames whose event processing takes longer (a paint, another tab): the waits after them are shortened until
// the ride is back on its schedule; a lag of more than 500 ticks is a stall, after which the schedule starts
// afresh, so the ride resumes where it stopped. Every frame is drawn, in order, whatever happens.
struct LagCase {
  const char* name;
  int firstFrame;  // counter of the first late frame
  int lateFrames;
  std::uint32_t extraTicks;  // added to the first pass of each late frame's wait
  std::uint32_t rideTicks;
};

class ContinuousLag : public RideFixture, public testing::WithParamInterface<LagCase> {};

TEST_P(ContinuousLag, LateFramesAreCaughtUpAndStallsResumed) {
  const LagCase& c = GetParam();
  toolkit.ticks = 1000;
  toolkit.ticksPerPass = 1;
  std::vector<int> counters;
  toolkit.onPass = [&] {
    const int counter = CounterOnScreen(form);
    if (!counters.empty() && counters.back() == counter) return;
    counters.push_back(counter);
    if (counter >= c.firstFrame && counter < c.firstFrame + c.lateFrames) toolkit.ticks += c.extraTicks;
  };
  form.Cmdスタート_Click();
  ASSERT_EQ(counters.size(), 626u);
  for (std::size_t i = 0; i < counters.size(); ++i) ASSERT_EQ(counters[i], 382 + static_cast<int>(i));
  EXPECT_EQ(toolkit.ticks - 1000, c.rideTicks);
  ExpectFinished();
}

// On time a ride of one tick a pass ends at 6261 ticks (see ContinuousPace).
INSTANTIATE_TEST_SUITE_P(
    Lags, ContinuousLag,
    testing::Values(LagCase{"on_time", 500, 0, 0, 6261},
                    LagCase{"a_late_frame_is_caught_up", 500, 1, 30, 6261},
                    LagCase{"a_lag_just_under_a_stall_is_caught_up", 500, 1, 500, 6261},
                    LagCase{"several_late_frames_are_caught_up", 500, 5, 25, 6261},
                    LagCase{"late_frames_that_add_up_past_500_are_a_stall", 500, 5, 110, 6768},
                    LagCase{"a_stall_resumes_where_it_stopped", 500, 1, 600, 6854},
                    LagCase{"a_stall_longer_than_the_whole_ride", 500, 1, 100000, 106254},
                    LagCase{"a_stall_in_the_last_frame", 1007, 1, 100000, 106253}),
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
