// Rows of table-driven tests carry a name: it names the generated test and is what a failure prints.
#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace {

template <typename Case>
  requires requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
  }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

[[maybe_unused]] const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace
