// The wait on the tick count. Its end is the ride's schedule's, so a frame that started late waits less; the
// elapsed ticks are unsigned 32-bit differences, so the wrap of the count does not disturb a wait.
#include "runs/wait_ticks.h"

#include "runs/pace_schedule.h"
#include "toolkit/toolkit.h"

namespace runs {

void WaitTicks(toolkit::Toolkit& toolkit, PaceSchedule& schedule, std::int32_t ms) {
  if (ms <= 0) return;
  const std::uint32_t due = DueTick(schedule, toolkit.GetTickCount(), ms);
  schedule = {true, due};
  // A wait with no time left still takes the learner's events once: only the toolkit's paint may be left out.
  std::uint32_t now = 0;
  do {
    now = toolkit.GetTickCount();
    toolkit.ProcessPendingEventsUntil(due);
  } while (TicksLeft(now, due) > 0);
}

void WaitTicks(toolkit::Toolkit& toolkit, std::int32_t ms) {
  PaceSchedule own;
  WaitTicks(toolkit, own, ms);
}

}  // namespace runs
