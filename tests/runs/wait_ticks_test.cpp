// The wait's own edges: nothing for 0 or less, at least one pass otherwise, the 32-bit wrap, and its end on the
// ride's schedule, handed to the toolkit.
#include "runs/wait_ticks.h"

#include <gtest/gtest.h>

#include "runs/pace_schedule.h"
#include "tests/support/named_case.h"

#include "tests/support/scripted_toolkit.h"

namespace {

using testing_support::ScriptedToolkit;

struct WaitCase {
  const char* name;
  std::int32_t ms;
  std::uint32_t startTick;
  std::uint32_t ticksPerPass;
  long passes;
};

class WaitTicks : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitTicks, ProcessesEventsUntilTheTicksHaveAdvanced) {
  ScriptedToolkit toolkit;
  toolkit.ticks = GetParam().startTick;
  toolkit.ticksPerPass = GetParam().ticksPerPass;
  runs::WaitTicks(toolkit, GetParam().ms);
  EXPECT_EQ(toolkit.passes, GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTicks,
    testing::Values(WaitCase{"zero_returns_at_once", 0, 100, 1, 0},
                    WaitCase{"negative_returns_at_once", -5, 100, 1, 0},
                    WaitCase{"most_negative_returns_at_once", INT32_MIN, 100, 1, 0},
                    WaitCase{"slow_pass_still_processes_once_more", 1, 100, 1000, 2},
                    WaitCase{"ten_by_fours", 10, 100, 4, 4},
                    WaitCase{"ten_starting_just_before_the_wrap", 10, 0xFFFFFFFCu, 4, 4},
                    WaitCase{"ten_starting_at_the_last_tick", 10, 0xFFFFFFFFu, 1, 11},
                    WaitCase{"long_wait_across_the_wrap", 1000, 0xFFFFFE00u, 100, 11}),
    kCaseName);

TEST(WaitTicksClock, StoppedClockWaitsUntilItMoves) {
  ScriptedToolkit toolkit;
  toolkit.ticksPerPass = 0;
  long passes = 0;
  toolkit.onPass = [&] {
    if (++passes == 50) toolkit.ticksPerPass = 20;
  };
  runs::WaitTicks(toolkit, 10);
  EXPECT_EQ(passes, 52);
}

// A wait in a ride ends on the schedule; a pass learns the due tick, and even a wait with no time left, or one
// with a negative ms that leaves the schedule alone, keeps the wait's other guarantees.
struct ScheduledCase {
  const char* name;
  runs::PaceSchedule schedule;
  std::uint32_t startTick;
  std::int32_t ms;
  long passes;
  std::uint32_t due;  // handed to the toolkit, and the schedule's afterwards
};

class ScheduledWait : public testing::TestWithParam<ScheduledCase> {};

TEST_P(ScheduledWait, EndsOnTheScheduleAndTellsTheToolkit) {
  const ScheduledCase& c = GetParam();
  ScriptedToolkit toolkit;
  toolkit.ticks = c.startTick;
  toolkit.ticksPerPass = 1;
  runs::PaceSchedule schedule = c.schedule;
  runs::WaitTicks(toolkit, schedule, c.ms);
  EXPECT_EQ(toolkit.passes, c.passes);
  if (c.passes > 0) {
    EXPECT_EQ(toolkit.lastDue, c.due);
  }
  EXPECT_EQ(schedule.lastDue, c.due);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ScheduledWait,
    testing::Values(ScheduledCase{"on_time", {true, 5010}, 5010, 10, 11, 5020},
                    ScheduledCase{"three_late", {true, 5010}, 5013, 10, 8, 5020},
                    ScheduledCase{"no_time_left_still_one_pass", {true, 5010}, 5040, 10, 1, 5020},
                    ScheduledCase{"after_a_stall_a_whole_wait", {true, 5010}, 9000, 10, 11, 9010},
                    ScheduledCase{"zero_leaves_the_schedule_alone", {true, 5010}, 5013, 0, 0, 5010}),
    kCaseName);

TEST(WaitTicksSleep, ASleepingToolkitWaitsInTwoPasses) {
  ScriptedToolkit toolkit;
  toolkit.sleeps = true;
  toolkit.ticks = 100;
  toolkit.ticksPerPass = 0;
  runs::WaitTicks(toolkit, 10);
  EXPECT_EQ(toolkit.passes, 2);  // asleep until the due tick, then the test after it
  EXPECT_EQ(toolkit.ticks, 110u);
}

}  // namespace
