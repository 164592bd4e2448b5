// The quantities' formulas and their one rounding.
#include "record/quantities.h"

#include <cmath>

namespace record {

namespace {

double FullExact(Quantity q) {
  switch (q) {
    case Quantity::W:
    case Quantity::MinusW:
      return RunCentimetres();
    case Quantity::L:
    case Quantity::MinusL:
      return SlopeCentimetres();
    case Quantity::H:
    case Quantity::MinusH:
      break;
  }
  return kRise;
}

// The slope of y in x, cm per second, to one decimal place, for the formula text.
std::string OneDecimal(double value) {
  const long tenths = std::lround(value * 10.0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

double RunCentimetres() { return kRise * static_cast<double>(ride::kSlopeRun) / ride::kSlopeRise; }

double SlopeCentimetres() { return std::hypot(RunCentimetres(), 500.0); }

double ExactCentimetres(Quantity q, double x) {
  const double covered = IsRemaining(q) ? kLastSecond - x : x;
  // H exactly: 20 cm a second, the number boxes' own pace.
  if (q == Quantity::H || q == Quantity::MinusH) return 20.0 * covered;
  return FullExact(q) * covered / kLastSecond;
}

std::int32_t Centimetres(Quantity q, std::int32_t x) {
  return static_cast<std::int32_t>(std::lround(ExactCentimetres(q, x)));
}

std::int32_t FullLength(Quantity q) { return static_cast<std::int32_t>(std::lround(FullExact(q))); }

const char* SymbolOf(Quantity q) {
  static constexpr const char* kSymbols[] = {"W", "-W", "H", "-H", "L", "-L"};
  return kSymbols[static_cast<int>(q)];
}

const char* NameOf(Quantity q) {
  static constexpr const char* kNames[] = {"水平に進んだ距離", "水平の残り", "上がった高さ",
                                           "残りの高さ",       "斜面に沿って進んだ距離", "斜面の残り"};
  return kNames[static_cast<int>(q)];
}

std::string FormulaOf(Quantity q) {
  if (q == Quantity::H) return "y = 20x";
  if (q == Quantity::MinusH) return "y = −20x + 500";
  const std::string slope = OneDecimal(FullExact(q) / kLastSecond);
  if (!IsRemaining(q)) return "y ≈ " + slope + "x";
  return "y ≈ −" + slope + "x + " + std::to_string(FullLength(q));
}

}  // namespace record
