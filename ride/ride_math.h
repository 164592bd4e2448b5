// The ride's arithmetic: seconds of a frame, the rider's place, the mark where the lines meet, centimetres.
// Integer widths follow the lesson: counters are 16-bit, places 32-bit, geometry narrowed to float at the end.
#pragma once

#include <cstdint>

namespace ride {

// The counter's time origin: RideCounter - 382 counts frames of 1/25 lesson second.
inline constexpr std::int16_t kFirstFrame = 382;
inline constexpr std::int16_t kLastFrame = 1007;
inline constexpr std::int16_t kFirstStep = 407;
inline constexpr std::int16_t kStepFrames = 25;
inline constexpr std::int32_t kLastSecond = 25;  // the ride's length, lesson seconds

// The rider's rest place, twips: where the rest state puts all six images, and what tells a ride has been played.
inline constexpr std::int32_t kRestLeft = 3700;
inline constexpr std::int32_t kRestTop = 4500;

// The escalator's slope in the picture: 63 up per 138 across.
inline constexpr std::int32_t kSlopeRise = 63;
inline constexpr std::int32_t kSlopeRun = 138;

enum class RunKind { Continuous, Stepwise };

// Nearest whole number, a half going to the even neighbour (not std::round, which goes away from zero).
[[nodiscard]] double RoundHalfEven(double x);

// Double narrowed to single precision, to nearest, as a place is handed to a property.
[[nodiscard]] constexpr float ToSingle(double x) { return static_cast<float>(x); }

// Whole seconds of a frame of the continuous run, 0 to 25.
[[nodiscard]] std::int32_t SecondsOfFrame(std::int16_t RideCounter);
// Whole seconds of a step of the stepwise run, 1 to 25.
[[nodiscard]] std::int16_t SecondsOfStep(std::int16_t RideCounter);
// The counter at which both runs show this whole second: the stepwise run's step, the continuous run's frame.
[[nodiscard]] constexpr std::int16_t CounterOfSecond(std::int32_t Seconds) {
  return static_cast<std::int16_t>(kFirstFrame + kStepFrames * Seconds);
}

// Per-second vertical correction of the rider, twips; positive moves it down.
[[nodiscard]] std::int32_t TopOffset(std::int32_t Seconds);
// twips
[[nodiscard]] constexpr std::int32_t RiderLeftOf(std::int16_t RideCounter) { return 10 * std::int32_t{RideCounter}; }
// twips: along the slope, plus TopOffset.
[[nodiscard]] std::int32_t RiderTopOf(std::int32_t RiderLeft, std::int32_t Seconds);

// The rider's point at which the measurement lines meet, twips.
[[nodiscard]] double MarkX(std::int32_t RiderLeft);
[[nodiscard]] double MarkY(std::int32_t RiderTop);
// Upper end of the "H" line: the mark in the continuous run, 50 twips lower in the stepwise run.
[[nodiscard]] double HeightLineTop(std::int32_t RiderTop, RunKind kind);

// Height already risen and still to rise, whole centimetres (0 to 500), from the counter alone.
[[nodiscard]] std::int32_t CentimetresRisen(std::int16_t RideCounter);
[[nodiscard]] std::int32_t CentimetresToRise(std::int16_t RideCounter);
// k of 625 counter steps as centimetres of the 500 cm rise: k / 625 * 500 in double, then floor.
[[nodiscard]] std::int32_t CentimetresOf(std::int32_t k);

// Top of a number box beside a line: a quarter of its height above the line's middle, twips.
[[nodiscard]] double NumberBoxTop(float lineY2, float boxHeight, float lineY1);

}  // namespace ride
