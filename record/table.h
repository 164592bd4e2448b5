// The record as a table of values (表): x in seconds, y (and z, for a second series) in centimetres, optionally
// y ÷ x, x × y and the change of y in a second (変化の割合), and the same table as text for a spreadsheet:
// tab-separated for the clipboard, CSV for a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/prediction.h"
#include "record/quantities.h"

namespace record {

class RideRecord;

struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // cells as shown; y ÷ x and the change are empty at x = 0
  std::vector<std::int32_t> times;             // each row's x, tenths of a second
};

// The columns the teacher's switches add after each series' values.
struct TableSwitches {
  bool ratio = false;    // y ÷ x の値
  bool product = false;  // x × y の値
  bool rate = false;     // 変化の割合
};

// The letter of the n-th series shown: y, then z.
[[nodiscard]] const char* LetterOf(std::size_t series);

// y ÷ x to two decimal places, trailing zeros dropped ("20", "43.67"); empty at x = 0, where it has no value.
[[nodiscard]] std::string RatioText(std::int32_t y, std::int32_t x);

// The change of y per second from the row before, signed as the textbook writes it: "+20", "−20", "0".
[[nodiscard]] std::string RateText(std::int32_t dy, std::int32_t dx);

// One row per recorded second, and one per predicted x the ride has not recorded, in the order of x; per series a
// y column and the switches' columns after each; with predictions, a 予想 column after the first series' values.
[[nodiscard]] Table TableOf(const RideRecord& record, const std::vector<Quantity>& series, TableSwitches switches,
                            const std::vector<Prediction>& predictions = {});
// The same from the whole seconds whose values are shown and the further times that get a row of their own.
[[nodiscard]] Table TableOf(const std::vector<std::int32_t>& shownSeconds, const std::vector<std::int32_t>& moreTenths,
                            const std::vector<Quantity>& series, TableSwitches switches,
                            const std::vector<Prediction>& predictions);

// In both, a text cell that a spreadsheet would take for a formula (=, +, - or @ first) begins with an apostrophe.
// Cells between tabs, rows ending in "\n": pastes into a spreadsheet as cells.
// A column's header in two lines at most: its name, then its letter and unit (「上がった高さ」「y（cm）」), broken
// at the space before them; one line where there is no unit (「y ÷ x の値」).
[[nodiscard]] std::vector<std::string> HeaderLines(const std::string& header);

// The table cut across into blocks of at most this many columns after the first, which each block repeats; as
// even as the columns allow, the wider blocks first.
[[nodiscard]] std::vector<Table> ColumnBlocks(const Table& table, std::size_t columns);

[[nodiscard]] std::string TabSeparated(const Table& table);
// UTF-8 with a byte order mark, so that a spreadsheet reads the Japanese headers; rows end in CR LF, and a cell
// with a comma, a quote or a line end is quoted.
[[nodiscard]] std::string CommaSeparated(const Table& table);

}  // namespace record
