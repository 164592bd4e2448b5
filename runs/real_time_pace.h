// Real-time speed (実時間): each lesson second lasts one real second, its frames sharing it evenly, so that the
// time display keeps step with a stopwatch. The frames are the ride's own; only their waits differ.
#pragma once

#include <cstdint>

namespace runs {

// ms: the milliseconds from the first frame of the ride to this frame, at real-time speed. A frame of second s,
// the i-th of its n frames, is due at 1000 s + 1000 i / n, floored to the millisecond; the counter past the last
// frame stands for the end of second 25.
[[nodiscard]] std::int32_t RealTimeDue(std::int32_t RideCounter);

// ms: the wait after this frame at real-time speed, until the next frame is due. The waits of a second add up to
// exactly 1000.
[[nodiscard]] std::int32_t RealTimeWait(std::int16_t RideCounter);

}  // namespace runs
