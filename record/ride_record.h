// The record of one ride: the whole seconds it has reached, the frame it is at, and a pupil's prediction.
// It learns of the ride only from where the lesson puts the rider, so the runs stay as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace record {

// A pupil's guess of y at the next whole second, shown as a hollow point; nothing scores it.
struct Prediction {
  std::int32_t x;  // s
  std::int32_t y;  // cm
  bool operator==(const Prediction&) const = default;
};

class RideRecord {
 public:
  // The rider's left edge as the lesson sets it, twips: ride::kRestLeft at rest, 10 × RideCounter in a ride. Both
  // runs pass the counters 382 + 25k, the whole seconds k; each adds its row there. The rest state, where every ride
  // starts, leaves a new table of the first row alone; the continuous run begins at counter 382, the stepwise one at
  // 407.
  // Returns whether anything the panel shows changed.
  bool ObserveRiderLeft(std::int32_t riderLeft);

  // Whole seconds of the rows, 0 first: the rest state's fixed row.
  [[nodiscard]] const std::vector<std::int32_t>& Rows() const { return rows_; }
  // The next whole second a stop will reach, if the ride has one left.
  [[nodiscard]] std::optional<std::int32_t> NextSecond() const;
  // During a continuous ride: the current frame's time, (RideCounter − 382) / 25 s; none between rides.
  [[nodiscard]] std::optional<double> MovingSecond() const;

  // Places the prediction at the next whole second; false where the ride has none left.
  bool Predict(std::int32_t centimetres);
  // The prediction, until a row beyond its second arrives; beside its real point once that stop is reached.
  [[nodiscard]] const std::optional<Prediction>& PredictionShown() const { return prediction_; }

 private:
  std::vector<std::int32_t> rows_{0};
  std::optional<Prediction> prediction_;
  std::int32_t counter_ = 0;  // RideCounter of the frame on screen, 0 at rest
  bool continuous_ = false;
};

}  // namespace record
