// When the lesson's event processing hands the thread to the browser: a pure rule, swappable on its own.
#pragma once

namespace binding {

// A frame of a ride is drawn just before its wait begins, so the first event processing after a change
// is the start of a wait: yielding there lets the browser paint the frame with almost the whole 10 ms
// still ahead, and the busy wait goes on without yielding again, so no yield runs past the wait's end.
inline constexpr double kMinYieldGapMs = 4.0;   // a burst of changes (clicks on boxes) yields at most this often
inline constexpr double kMaxYieldGapMs = 50.0;  // input is taken at least this often, changes or not

[[nodiscard]] constexpr bool YieldDue(double msSinceLastYield, bool unshownChanges) {
  return (unshownChanges && msSinceLastYield >= kMinYieldGapMs) || msSinceLastYield >= kMaxYieldGapMs;
}

}  // namespace binding
