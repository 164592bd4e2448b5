// The six quantities the record shows, in centimetres at lesson second x: H and -H from the 20 cm a second
// rise, W and L from the picture's slope (ride::kSlopeRise up per ride::kSlopeRun across) at the scale of the 5 m rise.
#pragma once

#include <cstdint>
#include <string>

#include "ride/ride_math.h"

namespace record {

// In the order of the check boxes Check(0..5).
enum class Quantity : std::uint8_t { W, MinusW, H, MinusH, L, MinusL };

using ride::kLastSecond;
inline constexpr std::int32_t kRise = 500;       // cm

// The run of the slope, 500 cm × kSlopeRun / kSlopeRise, and its length along the slope, sqrt(run² + 500²) cm.
[[nodiscard]] double RunCentimetres();
[[nodiscard]] double SlopeCentimetres();

// Covered quantities grow from 0; their "-" partners are what remains of the same full length.
[[nodiscard]] constexpr bool IsRemaining(Quantity q) {
  return q == Quantity::MinusW || q == Quantity::MinusH || q == Quantity::MinusL;
}
// The quantity at any time x from 0 to 25 s, not rounded: the moving point and the straight line.
[[nodiscard]] double ExactCentimetres(Quantity q, double x);
// The one rounding of the record: to the nearest whole centimetre (no value at a whole second is a half).
[[nodiscard]] std::int32_t Centimetres(Quantity q, std::int32_t x);
// The quantity's value at its largest, rounded as above: 500, 1095 or 1204 cm.
[[nodiscard]] std::int32_t FullLength(Quantity q);

// "H", "-H", ... as the check boxes read.
[[nodiscard]] const char* SymbolOf(Quantity q);
// 上がった高さ, 残りの高さ, ...
[[nodiscard]] const char* NameOf(Quantity q);
// The formula of y in x: "y = 20x", "y = −20x + 500"; W and L with their slope to one decimal, marked ≈.
[[nodiscard]] std::string FormulaOf(Quantity q);

}  // namespace record
