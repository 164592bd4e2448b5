// The record as a table of values (表): x in seconds, y in centimetres per series, optionally y ÷ x, and the
// same table as text for a spreadsheet: tab-separated for the clipboard, CSV for a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/quantities.h"

namespace record {

class RideRecord;

struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // cells as shown; y ÷ x is empty at x = 0
};

// y ÷ x to two decimal places, trailing zeros dropped ("20", "43.67"); empty at x = 0, where it has no value.
[[nodiscard]] std::string RatioText(std::int32_t y, std::int32_t x);

// One row per recorded second; per series a y column, and with ratio a y ÷ x column after each.
[[nodiscard]] Table TableOf(const RideRecord& record, const std::vector<Quantity>& series, bool ratio);

// In both, a text cell that a spreadsheet would take for a formula (=, +, - or @ first) begins with an apostrophe.
// Cells between tabs, rows ending in "\n": pastes into a spreadsheet as cells.
[[nodiscard]] std::string TabSeparated(const Table& table);
// UTF-8 with a byte order mark, so that a spreadsheet reads the Japanese headers; rows end in CR LF, and a cell
// with a comma, a quote or a line end is quoted.
[[nodiscard]] std::string CommaSeparated(const Table& table);

}  // namespace record
