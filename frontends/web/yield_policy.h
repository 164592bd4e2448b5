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

// How long a timer wakes after its time, or more; the part of a wait spent spinning instead of asleep.
inline constexpr double kWakeLateMs = 0.5;

// Inside a wait with msLeft ms to go: the ms a pass sleeps in the browser before it takes the page's events, or
// kNoSleep. A frame is drawn just before its wait, so the first pass sleeps through most of the wait and the
// browser paints the frame meanwhile; the pass after it finds too little left for a timer (they count whole ms)
// and spins to the wait's end, so the wait ends on time. A wait with no time left, one whose frame started behind
// the ride's schedule, does not yield: its paint is dropped, unless input has not been taken for kMaxYieldGapMs.
[[nodiscard]] constexpr int SleepInWait(double msLeft, double msSinceLastYield, double wakeLateMs = kWakeLateMs) {
  const double asleep = std::min(msLeft - wakeLateMs, kMaxYieldGapMs);
  if (asleep >= 1.0) return static_cast<int>(asleep);
  return msSinceLastYield >= kMaxYieldGapMs ? 0 : kNoSleep;
}

}  // namespace binding
