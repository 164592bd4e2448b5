// JSON by hand: printf's formatting of floating point would add more to the page than the rest of this file.
#include "frontends/web/binding/json_writer.h"

#include <cmath>

namespace binding {

// Writes the comma a key or value needs. In {"a":1,"b":2} the key a clears the object's first
// flag, the 1 passes on afterKey_ alone, and the key b finds the flag cleared and puts the comma.
// A value outside any object or array has no flag and gets none.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

// Each End must match a Begin of its own kind: the kind is not checked, and pop_back on an empty
// vector is undefined.
JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
  return *this;
}

// The name is escaped and separated by String, so afterKey_ is set only afterwards; set earlier,
// the name itself would use it up and lose its comma.
JsonWriter& JsonWriter::Key(std::string_view name) {
  String(name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  BeforeValue();
  out_ += '"';
  for (const char c : text) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as negative and be escaped as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (byte < 0x20) {
          out_ += "\\u00";
          out_ += kHex[byte >> 4];
          out_ += kHex[byte & 0xf];
        } else {
          out_ += c;  // UTF-8 passes as it is
        }
    }
  }
  out_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  BeforeValue();
  const long long hundredths = std::llround(value * 100);
  // Negated as unsigned, since the lowest long long has no positive counterpart.
  const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                      : static_cast<unsigned long long>(hundredths);
  if (hundredths < 0) out_ += '-';
  out_ += std::to_string(magnitude / 100);
  out_ += '.';
  out_ += static_cast<char>('0' + magnitude % 100 / 10);
  out_ += static_cast<char>('0' + magnitude % 10);
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
  return *this;
}

}  // namespace binding
