// The ride's arithmetic, written once with the widths and rounding the lesson needs.
#include "ride/ride_math.h"

#include <cmath>

namespace ride {

double RoundHalfEven(double x) {
  const double down = std::floor(x);
  const double fraction = x - down;
  if (fraction < 0.5) return down;
  if (fraction > 0.5) return down + 1.0;
  // Only an exact half gets here: 2.5 stays at 2, 3.5 goes to 4. For a negative odd floor fmod
  // gives -1, which still counts as odd.
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// Seconds span unequal numbers of frames, because a half goes to the even second: second 1 covers
// counters 397 to 419, second 2 covers 420 to 446.
std::int32_t SecondsOfFrame(std::int16_t RideCounter) {
  const double k = RideCounter - kFirstFrame;
  const double n = std::floor(k / 2.5);  // 2.5 is exact: n = floor(2k / 5)
  return static_cast<std::int32_t>(RoundHalfEven(n / 10.0));
}

// A move to second 0 passes counter 382, which gives 0 here.
std::int16_t SecondsOfStep(std::int16_t RideCounter) {
  return static_cast<std::int16_t>((RideCounter - kFirstFrame) / kStepFrames);
}

// The corrections add up: 40 from second 1, 30 from 5, 40 from 10, 60 from 15, 45 from 20, and 70
// at 25 alone.
std::int32_t TopOffset(std::int32_t Seconds) {
  std::int32_t offset = 0;
  if (Seconds >= 1) offset += 40;
  if (Seconds >= 5) offset -= 10;
  if (Seconds >= 10) offset += 10;
  if (Seconds >= 15) offset += 20;
  if (Seconds >= 20) offset -= 15;
  if (Seconds == 25) offset += 25;
  return offset;
}

std::int32_t RiderTopOf(std::int32_t RiderLeft, std::int32_t Seconds) {
  // No half can arise while RiderLeft is even, as the tenfold counter from RiderLeftOf is.
  const std::int32_t P = RiderLeft * -kSlopeRise;  // exact; the fraction of P / kSlopeRun is never a half
  return static_cast<std::int32_t>(RoundHalfEven(P / static_cast<double>(kSlopeRun) + 6200 + TopOffset(Seconds)));
}

double MarkX(std::int32_t RiderLeft) { return static_cast<double>(RiderLeft + 150) * 1.02; }

double MarkY(std::int32_t RiderTop) { return static_cast<double>(RiderTop) * 1.02 + 1650; }

double HeightLineTop(std::int32_t RiderTop, RunKind kind) {
  return kind == RunKind::Continuous ? MarkY(RiderTop) : static_cast<double>(RiderTop) * 1.02 + 1700;
}

// Both heights are floored separately, so they can sum to 499: one frame in gives 0 risen and 499
// to rise.
std::int32_t CentimetresOf(std::int32_t k) {
  const double share = k / 625.0;  // divide first, then multiply: the lesson's numbers depend on it
  return static_cast<std::int32_t>(std::floor(share * 500.0));
}

std::int32_t CentimetresRisen(std::int16_t RideCounter) { return CentimetresOf(RideCounter - kFirstFrame); }

std::int32_t CentimetresToRise(std::int16_t RideCounter) { return CentimetresOf(kLastFrame - RideCounter); }

double NumberBoxTop(float lineY2, float boxHeight, float lineY1) {
  return ((static_cast<double>(lineY2) + lineY1) - boxHeight / 2.0) / 2.0;
}

}  // namespace ride
