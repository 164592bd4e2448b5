// The record follows the rider's place: rest, a new ride, a whole second passed, a move by a time control.
#include "record/ride_record.h"

#include <numeric>

#include "ride/ride_math.h"

namespace record {

bool RideRecord::ObserveRiderLeft(std::int32_t riderLeft) {
  if (riderLeft == ride::kRestLeft) {
    // Back at rest, where the next ride starts: its table holds the rest state's row alone.
    const bool changed = counter_ != 0 || rows_.size() > 1;
    counter_ = 0;
    rows_.assign(1, 0);
    return changed;
  }
  const std::int32_t counter = riderLeft / 10;
  if (riderLeft % 10 != 0 || counter < ride::kFirstFrame || counter > ride::kLastFrame) return false;
  if (counter == counter_) return false;
  // A ride's own step: the next frame, or the next stop. Anything else is a time control's move.
  const bool played = counter_ == 0 || counter == counter_ + (continuous_ ? 1 : ride::kStepFrames);
  if (counter_ == 0) continuous_ = counter == ride::kFirstFrame;
  counter_ = counter;
  const std::int32_t frames = counter - ride::kFirstFrame;
  const std::int32_t second = frames / ride::kStepFrames;
  if (!played) {
    // Taken back or on to a whole second: the rows up to it, those before it kept.
    rows_.resize(static_cast<std::size_t>(second) + 1);
    std::iota(rows_.begin(), rows_.end(), 0);
    return true;
  }
  if (frames % ride::kStepFrames == 0 && second > rows_.back()) rows_.push_back(second);
  return true;
}

std::optional<std::int32_t> RideRecord::NextSecond() const {
  if (rows_.back() >= ride::kLastSecond) return std::nullopt;
  return rows_.back() + 1;
}

std::optional<double> RideRecord::MovingSecond() const {
  if (!continuous_ || counter_ == 0 || counter_ == ride::kLastFrame) return std::nullopt;
  return static_cast<double>(counter_ - ride::kFirstFrame) / ride::kStepFrames;
}

}  // namespace record
