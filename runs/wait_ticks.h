// The frame pace of the continuous run: a wait on the tick count that keeps the window alive, on the ride's schedule.
#pragma once

#include <cstdint>

namespace toolkit {
class Toolkit;
}

namespace runs {

struct PaceSchedule;

// Processes pending events until the wait's due tick (runs/pace_schedule.h), then notes it in the schedule; at
// least once for a positive ms, never for 0 or less. The test uses the tick read before the events were processed.
void WaitTicks(toolkit::Toolkit& toolkit, PaceSchedule& schedule, std::int32_t ms);

// A wait of its own: until the tick count has advanced by ms from its start.
void WaitTicks(toolkit::Toolkit& toolkit, std::int32_t ms);

}  // namespace runs
