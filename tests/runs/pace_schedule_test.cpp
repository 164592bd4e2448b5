// The ride's schedule as a rule: how long a wait lasts from where the ride stands against it.
#include "runs/pace_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/support/named_case.h"

namespace {

struct DueCase {
  const char* name;
  runs::PaceSchedule schedule;
  std::uint32_t now;
  std::int32_t ms;
  std::uint32_t due;
};

class DueTick : public testing::TestWithParam<DueCase> {};

TEST_P(DueTick, EndsTheWaitOnTheSchedule) {
  EXPECT_EQ(runs::DueTick(GetParam().schedule, GetParam().now, GetParam().ms), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, DueTick,
    testing::Values(DueCase{"first_wait_of_a_ride_lasts_its_ms", {false, 0}, 5000, 10, 5010},
                    DueCase{"on_time_lasts_its_ms", {true, 5010}, 5010, 10, 5020},
                    DueCase{"a_tick_late_is_a_tick_shorter", {true, 5010}, 5011, 10, 5020},
                    DueCase{"late_by_most_of_a_wait_leaves_the_rest", {true, 5010}, 5019, 10, 5020},
                    DueCase{"late_by_a_whole_wait_leaves_no_time", {true, 5010}, 5020, 10, 5020},
                    DueCase{"late_by_several_waits_stays_on_the_schedule", {true, 5010}, 5047, 10, 5020},
                    DueCase{"a_busy_cores_hiccup_of_200_is_caught_up", {true, 5010}, 5210, 10, 5020},
                    DueCase{"a_lag_of_500_is_still_slowness", {true, 5010}, 5510, 10, 5020},
                    DueCase{"a_lag_of_501_is_a_stall_that_starts_afresh", {true, 5010}, 5511, 10, 5521},
                    DueCase{"a_hidden_pages_second_between_timers_is_a_stall", {true, 5010}, 6010, 10, 6020},
                    DueCase{"a_stall_longer_than_a_whole_ride_starts_afresh", {true, 5010}, 5010 + 60000, 10, 65020},
                    DueCase{"early_is_never_lengthened", {true, 5010}, 5004, 10, 5014},
                    DueCase{"late_across_the_wrap", {true, 0xFFFFFFFCu}, 2, 10, 6},
                    DueCase{"on_time_at_the_last_tick", {true, 0xFFFFFFFFu}, 0xFFFFFFFFu, 10, 9},
                    DueCase{"a_stall_across_the_wrap", {true, 0xFFFFFFF0u}, 600, 10, 610},
                    DueCase{"a_clock_half_the_count_away_is_a_stall", {true, 5010}, 5010 + 0x80000000u, 10,
                            5020 + 0x80000000u}),
    kCaseName);

// Three frames whose paint takes 25 ticks each: the waits after them have no time left until the ride has
// caught up, every due tick stays on the 10-tick grid, and once back on it a wait lasts its 10 ticks again.
TEST(PaceSchedule, SeveralLateFramesCatchUpWithoutMovingTheGrid) {
  const std::uint32_t paint[] = {0, 0, 25, 25, 25, 0, 0, 0, 0, 0, 0, 0};
  runs::PaceSchedule schedule;
  std::uint32_t now = 1000;
  std::int32_t lastWait = 0;
  for (std::uint32_t frame = 0; frame < std::size(paint); ++frame) {
    now += paint[frame];
    const std::uint32_t due = runs::DueTick(schedule, now, 10);
    EXPECT_EQ(due, 1010 + 10 * frame) << "frame " << frame;
    schedule = {true, due};
    lastWait = std::max(0, runs::TicksLeft(now, due));
    now += static_cast<std::uint32_t>(lastWait);
  }
  EXPECT_EQ(now, 1120u);
  EXPECT_EQ(lastWait, 10);
}

}  // namespace
