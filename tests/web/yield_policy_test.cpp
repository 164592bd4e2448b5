// The browser's rule for its waits, compiled natively: how long a pass sleeps, and when it does not yield at all.
#include "frontends/web/yield_policy.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

namespace {

using binding::kNoSleep;

struct SleepCase {
  const char* name;
  double msLeft;
  double msSinceLastYield;
  double wakeLateMs;
  int sleepMs;
};

class SleepInWait : public testing::TestWithParam<SleepCase> {};

TEST_P(SleepInWait, SleepsThroughMostOfTheWait) {
  const SleepCase& c = GetParam();
  EXPECT_EQ(binding::SleepInWait(c.msLeft, c.msSinceLastYield, c.wakeLateMs), c.sleepMs);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SleepInWait,
    testing::Values(SleepCase{"a_whole_wait_sleeps_all_but_the_wake_up", 10.0, 10.0, 0.5, 9},
                    SleepCase{"a_wait_begun_within_a_tick_rounds_down", 9.3, 10.0, 0.5, 8},
                    SleepCase{"just_back_from_the_sleep_spins", 0.9, 0.0, 0.5, kNoSleep},
                    SleepCase{"a_late_start_sleeps_what_is_left", 4.0, 6.0, 0.5, 3},
                    SleepCase{"too_little_for_a_timer_spins", 1.4, 12.0, 0.5, kNoSleep},
                    SleepCase{"exactly_a_timer_of_one", 1.5, 12.0, 0.5, 1},
                    SleepCase{"no_time_left_drops_the_paint", 0.0, 20.0, 0.5, kNoSleep},
                    SleepCase{"far_behind_drops_the_paint", -30.0, 49.9, 0.5, kNoSleep},
                    SleepCase{"far_behind_still_takes_input_every_50_ms", -30.0, 50.0, 0.5, 0},
                    SleepCase{"spinning_still_takes_input_every_50_ms", 0.8, 50.0, 0.5, 0},
                    SleepCase{"a_long_wait_sleeps_at_most_50_ms", 1000.0, 0.0, 0.5, 50},
                    SleepCase{"a_later_waking_engine_sleeps_less", 10.0, 10.0, 2.0, 8}),
    kCaseName);

struct YieldCase {
  const char* name;
  double msSinceLastYield;
  bool unshownChanges;
  bool due;
};

class YieldDue : public testing::TestWithParam<YieldCase> {};

TEST_P(YieldDue, OutsideAWaitYieldsForChangesOrInput) {
  EXPECT_EQ(binding::YieldDue(GetParam().msSinceLastYield, GetParam().unshownChanges), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Passes, YieldDue,
                         testing::Values(YieldCase{"changes_after_the_gap", 4.0, true, true},
                                         YieldCase{"changes_within_the_gap", 3.9, true, false},
                                         YieldCase{"nothing_new", 49.9, false, false},
                                         YieldCase{"input_due", 50.0, false, true}),
                         kCaseName);

}  // namespace
