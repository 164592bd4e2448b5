// When the lesson's event processing hands the thread to the browser, and for how long: a pure rule, swappable on
// its own.
#pragma once

#include <algorithm>

namespace binding {

inline constexpr double kMinYieldGapMs = 4.0;   // a burst of changes (clicks on boxes) yields at most this often
inline constexpr double kMaxYieldGapMs = 50.0;  // input is taken at least this often, changes or not

// Event processing outside a wait: yield when something new waits to be painted, or when input is due.
[[nodiscard]] constexpr bool YieldDue(double msSinceLastYield, bool unshownChanges) {
  return (unshownChanges && msSinceLastYield >= kMinYieldGapMs) || msSinceLastYield >= kMaxYieldGapMs;
}

// A pass that takes the queued events without handing the thread to the browser.
inline constexpr int kNoSleep = -1;

// Inside a wait with msLeft ms to go: the ms a pass sleeps in the browser before it takes the page's events, or
// kNoSleep. A frame is drawn just before its wait, so the first pass sleeps through the wait and the browser paints
// the frame meanwhile. Timers count whole ms and never fire early in Chromium and WebKit, so the sleep is rounded
// up: the wait ends within a tick after its due one, and the ride's schedule takes that from the next wait. Only a
// timer that fired early (Firefox's clock is coarse), leaving less than a tick, is followed by a spin to the due
// tick; a shorter timer would wait 4 ms anyway, the least a chain of timers gets. A wait with no time left, one
// whose frame started behind the ride's schedule, does not yield: its paint is dropped, unless input has not been
// taken for kMaxYieldGapMs. No sleep is longer than that either.
[[nodiscard]] constexpr int SleepInWait(double msLeft, double msSinceLastYield) {
  if (msLeft >= 1.0) {
    const double asleep = std::min(msLeft, kMaxYieldGapMs);
    const auto whole = static_cast<int>(asleep);
    return whole < asleep ? whole + 1 : whole;
  }
  return msSinceLastYield >= kMaxYieldGapMs ? 0 : kNoSleep;
}

}  // namespace binding
