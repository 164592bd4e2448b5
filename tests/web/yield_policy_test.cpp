// The browser's rule for its waits, compiled natively: how long a pass sleeps, and when it does not yield at all.
#include "frontends/web/binding/yield_policy.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

namespace {

using binding::kNoSleep;

struct SleepCase {
  const char* name;
  double msLeft;
  double msSinceLastYield;
  // Zero and kNoSleep differ: 0 yields to the browser without sleeping, kNoSleep does not yield in
  // this pass.
  int sleepMs;
};

class SleepInWait : public testing::TestWithParam<SleepCase> {};

TEST_P(SleepInWait, SleepsThroughTheWait) {
  EXPECT_EQ(binding::SleepInWait(GetParam().msLeft, GetParam().msSinceLastYield), GetParam().sleepMs);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SleepInWait,
    testing::Values(SleepCase{"a_whole_wait_sleeps_it_all", 10.0, 10.0, 10},
                    SleepCase{"a_wait_begun_within_a_tick_rounds_up", 9.3, 10.0, 10},
                    SleepCase{"a_late_start_sleeps_what_is_left", 4.0, 6.0, 4},
                    SleepCase{"one_ms_left_still_sleeps", 1.0, 6.0, 1},
                    SleepCase{"woken_early_by_less_than_a_tick_spins", 0.9, 0.0, kNoSleep},
                    SleepCase{"no_time_left_drops_the_paint", 0.0, 20.0, kNoSleep},
                    SleepCase{"far_behind_drops_the_paint", -30.0, 49.9, kNoSleep},
                    SleepCase{"far_behind_still_takes_input_every_50_ms", -30.0, 50.0, 0},
                    SleepCase{"spinning_still_takes_input_every_50_ms", 0.8, 50.0, 0},
                    SleepCase{"a_long_wait_sleeps_at_most_50_ms", 1000.0, 0.0, 50},
                    SleepCase{"a_long_wait_sleeps_at_most_50_ms_even_when_input_is_due", 1000.0, 80.0, 50}),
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

// Two thresholds apply outside a wait: changes not yet shown are due from 4 ms after the last
// yield, and input is due from 50 ms even with nothing new. Each is tried at its limit and just
// below it.
INSTANTIATE_TEST_SUITE_P(Passes, YieldDue,
                         testing::Values(YieldCase{"changes_after_the_gap", 4.0, true, true},
                                         YieldCase{"changes_within_the_gap", 3.9, true, false},
                                         YieldCase{"nothing_new", 49.9, false, false},
                                         YieldCase{"input_due", 50.0, false, true}),
                         kCaseName);

}  // namespace
