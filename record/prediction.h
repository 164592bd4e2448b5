// A pupil's prediction (予想) of the graph's point at a time: y at x, or, for 「何秒で y？」, the x of a given y. It
// is kept by the panel until the teacher clears it, through new rides too, so that the class can check it.
#pragma once

#include <cstdint>
#include <string>

namespace record {

struct Prediction {
  std::int32_t number;  // 1, 2, ... in the order they were made
  std::int32_t tenths;  // x, tenths of a second: 0 to 300
  std::int32_t y;       // cm
  bool operator==(const Prediction&) const = default;
};

inline constexpr std::int32_t kMostPredictions = 20;  // numbered ① to ⑳

// "①" to "⑳".
[[nodiscard]] std::string NumberText(std::int32_t number);
// Tenths of a second as the pupil wrote them: "10", "6.8".
[[nodiscard]] std::string TenthsText(std::int32_t tenths);

}  // namespace record
