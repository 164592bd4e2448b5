// The busy wait's own edges: nothing for 0 or less, at least one pass otherwise, the 32-bit wrap.
#include "runs/wait_ticks.h"

#include <gtest/gtest.h>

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

}  // namespace
