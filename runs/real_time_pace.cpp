// The real-time waits, from the frames' seconds as the continuous run derives them.
#include "runs/real_time_pace.h"

#include "ride/ride_math.h"

namespace runs {

namespace {

// The first and one past the last counter of the frames that show this second.
struct SecondFrames {
  std::int32_t first;
  std::int32_t end;
};

SecondFrames FramesOf(std::int32_t Seconds) {
  std::int32_t first = ride::kFirstFrame;
  while (first < ride::kLastFrame && ride::SecondsOfFrame(static_cast<std::int16_t>(first)) < Seconds) ++first;
  std::int32_t end = first;
  while (end <= ride::kLastFrame && ride::SecondsOfFrame(static_cast<std::int16_t>(end)) == Seconds) ++end;
  return {first, end};
}

}  // namespace

std::int32_t RealTimeDue(std::int32_t RideCounter) {
  if (RideCounter > ride::kLastFrame) return 1000 * (ride::kLastSecond + 1);
  const std::int32_t second = ride::SecondsOfFrame(static_cast<std::int16_t>(RideCounter));
  const SecondFrames frames = FramesOf(second);
  return 1000 * second + 1000 * (RideCounter - frames.first) / (frames.end - frames.first);
}

std::int32_t RealTimeWait(std::int16_t RideCounter) {
  return RealTimeDue(RideCounter + 1) - RealTimeDue(RideCounter);
}

}  // namespace runs
