// A small JSON writer for the panel's messages to the page: objects with named fields, arrays, strings and
// numbers to the hundredth, with the commas kept by the writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace binding {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next value, inside an object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view text);
  // To the hundredth, finer than any screen shows the panel.
  JsonWriter& Number(double value);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // A value written already, as it is.
  JsonWriter& Raw(std::string_view json);

  [[nodiscard]] const std::string& Text() const { return out_; }

 private:
  void BeforeValue();

  std::string out_;
  std::vector<bool> first_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace binding
