// The quantities' formulas: each a whole number of centimetres a second, so nothing is rounded.
#include "record/quantities.h"

#include "record/panel_texts.h"

#include <utility>

namespace record {

namespace {

// Centimetres as metres, to the centimetre: "11", "5", "10.95".
std::string Metres(std::int32_t cm) {
  // Splits in whole numbers: 1095 gives "10" with a rest of 95, hence "10.95". The digits come out
  // right only for lengths that are not negative.
  std::string text = std::to_string(cm / 100);
  const std::int32_t rest = cm % 100;
  if (rest == 0) return text;
  text += '.';
  // The first decimal is written even when it is 0, so 1005 gives "10.05"; only a zero in the
  // second place is dropped, so 1050 gives "10.5".
  text += static_cast<char>('0' + rest / 10);
  if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  return text;
}

}  // namespace

std::int32_t FullLength(Quantity q) {
  switch (q) {
    case Quantity::W:
    case Quantity::MinusW:
      return kRun;
    case Quantity::L:
    case Quantity::MinusL:
      return kSlope;
    case Quantity::H:
    case Quantity::MinusH:
      break;
  }
  return kRise;
}

std::int32_t RatePerSecond(Quantity q) {
  // The division is whole and exact for the present lengths, such as 1100 / 25 = 44. A length that
  // is no multiple of kLastSecond would be cut short here, and a remaining quantity would then not
  // end at 0.
  const std::int32_t rate = FullLength(q) / kLastSecond;
  return IsRemaining(q) ? -rate : rate;
}

double ExactCentimetres(Quantity q, double x) {
  // A remaining quantity starts at its full length and its rate is negative: MinusH at x = 10 is
  // 500 − 20 × 10 = 300.
  return (IsRemaining(q) ? FullLength(q) : 0) + RatePerSecond(q) * x;
}

std::int32_t Centimetres(Quantity q, std::int32_t x) {
  return (IsRemaining(q) ? FullLength(q) : 0) + RatePerSecond(q) * x;
}

const char* SymbolOf(Quantity q) {
  // Indexed by the enumerator's value, so the order must be that of Quantity.
  static constexpr const char* kSymbols[] = {"W", "-W", "H", "-H", "L", "-L"};
  return kSymbols[static_cast<int>(q)];
}

std::string NameOf(Quantity q) {
  // Adds the quantity's value to NameW, so NameW to NameMinusL must stay adjacent in PanelText and
  // in the order of Quantity. The compile-time check of the text table does not cover this match.
  return std::string(TextOf(static_cast<PanelText>(static_cast<int>(PanelText::NameW) + static_cast<int>(q))));
}

std::string FormulaOf(Quantity q, const std::string& letter) {
  const std::int32_t rate = RatePerSecond(q);
  // The textbook's minus sign, U+2212, not a hyphen.
  std::string formula = letter + " = " + (rate < 0 ? "−" : "") + std::to_string(rate < 0 ? -rate : rate) + "x";
  if (IsRemaining(q)) formula += " + " + std::to_string(FullLength(q));
  return formula + Filled(PanelText::Domain, {std::to_string(kLastSecond)});
}

std::string ConstantOf(Quantity q) {
  if (IsRemaining(q)) return "";
  return Filled(PanelText::Constant, {std::to_string(RatePerSecond(q))});
}

std::string LengthsText() {
  std::string text;
  for (const auto& [id, cm] : {std::pair{PanelText::LengthRun, kRun}, std::pair{PanelText::LengthRise, kRise},
                               std::pair{PanelText::LengthSlope, kSlope}}) {
    if (!text.empty()) text += "　";
    text += Filled(id, {Metres(cm), std::to_string(cm)});
  }
  return text;
}

}  // namespace record
