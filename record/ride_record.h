// The record of one ride: the whole seconds it has reached and the frame it is at.
// It learns of the ride only from where the lesson puts the rider, so the runs stay as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace record {

class RideRecord {
 public:
  // The rider's left edge as the lesson sets it, twips: ride::kRestLeft at rest, 10 × RideCounter in a ride. Both
  // runs pass the counters 382 + 25k, the whole seconds k; each adds its row there. The rest state, where every ride
  // starts, leaves a new table of the first row alone; the continuous run begins at counter 382, the stepwise one at
  // 407. A place that is not the ride's next frame or stop is a time control's move: the table then holds every
  // whole second up to that place, and neither the rows before it nor the prediction are lost.
  // Returns whether anything the panel shows changed.
  bool ObserveRiderLeft(std::int32_t riderLeft);

  // Whole seconds of the rows, 0 first: the rest state's fixed row.
  [[nodiscard]] const std::vector<std::int32_t>& Rows() const { return rows_; }
  // The next whole second a stop will reach, if the ride has one left.
  [[nodiscard]] std::optional<std::int32_t> NextSecond() const;
  // During a continuous ride: the current frame's time, (RideCounter − 382) / 25 s; none between rides.
  [[nodiscard]] std::optional<double> MovingSecond() const;

 private:
  std::vector<std::int32_t> rows_{0};
  std::int32_t counter_ = 0;  // RideCounter of the frame on screen, 0 at rest
  bool continuous_ = false;
};

}  // namespace record
