// The predictions' numbers and times as written.
#include "record/prediction.h"

namespace record {

std::string NumberText(std::int32_t number) {
  // U+2460 CIRCLED DIGIT ONE onwards, in UTF-8: E2 91 A0 + (number − 1).
  const auto code = static_cast<unsigned>(0x2460 + number - 1);
  std::string text;
  text += static_cast<char>(0xE0 | (code >> 12));
  text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (code & 0x3F));
  return text;
}

std::string TenthsText(std::int32_t tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

}  // namespace record
