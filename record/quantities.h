// The six quantities the record shows, in centimetres at lesson second x: H and -H from the 20 cm a second rise,
// W and L from the escalator's run of 1100 cm and its slope of 1200 cm, chosen so that each grows by a whole
// number of centimetres a second (docs/model.md says why these two).
#pragma once

#include <cstdint>
#include <string>

#include "ride/ride_math.h"

namespace record {

// In the order of the check boxes Check(0..5).
enum class Quantity : std::uint8_t { W, MinusW, H, MinusH, L, MinusL };

using ride::kLastSecond;
inline constexpr std::int32_t kRise = 500;       // cm
inline constexpr std::int32_t kRun = 1100;       // cm: the picture's 416 px across for 191 up gives 1089
inline constexpr std::int32_t kSlope = 1200;     // cm: the picture's slope gives 1198

// Covered quantities grow from 0; their "-" partners are what remains of the same full length.
[[nodiscard]] constexpr bool IsRemaining(Quantity q) {
  return q == Quantity::MinusW || q == Quantity::MinusH || q == Quantity::MinusL;
}
// The quantity's largest value, cm: 500, 1100 or 1200.
[[nodiscard]] std::int32_t FullLength(Quantity q);
// How much y changes in a second, cm: 20, 44 or 48, negative for a remaining quantity.
[[nodiscard]] std::int32_t RatePerSecond(Quantity q);
// The quantity at any time x from 0 to 25 s: the moving point and the straight line.
[[nodiscard]] double ExactCentimetres(Quantity q, double x);
// At a whole second: a whole number of centimetres, exactly.
[[nodiscard]] std::int32_t Centimetres(Quantity q, std::int32_t x);

// "H", "-H", ... as the check boxes read; for the program, never shown in the panel.
[[nodiscard]] const char* SymbolOf(Quantity q);
// 上がった高さ, 残りの高さ, ...
[[nodiscard]] std::string NameOf(Quantity q);
// The formula of y (or of the letter given) in x with its domain: "y = 20x（0 ≦ x ≦ 25）",
// "z = −20x + 500（0 ≦ x ≦ 25）".
[[nodiscard]] std::string FormulaOf(Quantity q, const std::string& letter = "y");
// The escalator's three lengths, where pupils read them: 「水平の長さ 11 m（1100 cm）　高さ 5 m（500 cm）…」.
[[nodiscard]] std::string LengthsText();
// "比例定数 20" for a proportional quantity; empty for a remaining one, which is no proportion.
[[nodiscard]] std::string ConstantOf(Quantity q);

}  // namespace record
