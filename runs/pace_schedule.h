// The continuous ride's schedule: frame k is due 10k ms after the ride's first frame, and a wait that starts
// behind it is shortened until the ride is back on it. A pure rule on the tick count, for both front ends.
#pragma once

#include <cstdint>

namespace runs {

// A lag of more than this is a stall (a frozen or hidden tab, whose timers fire about once a second; a sleeping
// device), not slowness: the ride resumes where it stopped instead of rushing through the frames it missed. A busy
// device's hiccups stay below it and are caught up: on one core shared with another process and the display
// server, WebKit falls up to about 200 ms behind in the first frames of a freshly loaded page's first ride.
inline constexpr std::int32_t kStallTicks = 500;

// Where a ride stands against its schedule: the tick at which its last wait was due to end.
struct PaceSchedule {
  bool started = false;
  std::uint32_t lastDue = 0;
};

// Ticks from now until due, negative once due has passed; an unsigned 32-bit difference, so the wrap of the
// count does not disturb it.
[[nodiscard]] constexpr std::int32_t TicksLeft(std::uint32_t now, std::uint32_t due) {
  return static_cast<std::int32_t>(due - now);
}

// The tick at which a wait of ms (> 0) that starts at tick now is due to end. It ends ms after the last wait's due
// tick: a wait that starts on time lasts ms, one that starts late is shortened by its lag, down to no time at all,
// and none is lengthened. The first wait of a ride, and one after a stall, lasts ms from its own start.
[[nodiscard]] constexpr std::uint32_t DueTick(const PaceSchedule& schedule, std::uint32_t now, std::int32_t ms) {
  const std::uint32_t fresh = now + static_cast<std::uint32_t>(ms);
  if (!schedule.started) return fresh;
  const auto lag = static_cast<std::int32_t>(now - schedule.lastDue);  // ticks behind the schedule
  if (lag <= 0 || lag > kStallTicks) return fresh;
  return schedule.lastDue + static_cast<std::uint32_t>(ms);
}

}  // namespace runs
