// The table's cells and its two text forms.
#include "record/table.h"

#include <algorithm>
#include <optional>
#include <set>

#include "record/panel_texts.h"
#include "record/ride_record.h"

namespace record {

namespace {

// A number as the table writes one: an optional sign, digits, and optionally a point and more digits.
bool IsNumber(const std::string& cell) {
  // Starts behind a sign if there is one. A sign alone is then no number, because at least one
  // digit must follow.
  std::size_t i = cell.empty() || (cell[0] != '-' && cell[0] != '+') ? 0 : 1;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < cell.size() && cell[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  // The whole cell must have been used up, so "20x" is no number although it begins with one.
  return i == cell.size();
}

// A spreadsheet reads a cell that begins with =, +, - or @ as a formula (and some skip a leading tab or carriage
// return first): such a text cell is written after an apostrophe, the spreadsheets' mark of a text. Numbers, signed
// ones too, stay numbers.
std::string TextCell(const std::string& cell) {
  // Comparing with 0 tests the first character only; a match further along does not count. "-44"
  // and "+20" pass as numbers, and a rate written with U+2212 does not begin with any of these
  // characters, so it stays as it is.
  if (cell.empty() || cell.find_first_of("=+-@\t\r") != 0 || IsNumber(cell)) return cell;
  return "'" + cell;
}

std::string CsvCell(const std::string& text) {
  // The apostrophe is added before the quoting, so that it ends up inside the quotes as part of
  // the cell's value.
  const std::string cell = TextCell(text);
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Writes the header and then the rows by the same rule, and the last line gets its lineEnd too.
// The cell function decides how each cell is escaped for the format.
std::string Joined(const Table& table, const char* separator, const char* lineEnd, std::string (*cell)(const std::string&)) {
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += separator;
      text += cell(cells[i]);
    }
    text += lineEnd;
  };
  line(table.header);
  for (const auto& row : table.rows) line(row);
  return text;
}

}  // namespace

std::string RatioText(std::int32_t y, std::int32_t x) {
  if (x == 0) return "";
  // Hundredths, rounded to nearest with halves away from zero, in whole numbers: no binary fraction on the way.
  const std::int64_t scaled = std::int64_t{y} * 100;
  // Adding x before dividing by 2x rounds to the nearest hundredth; x must be positive. For y =
  // 440 and x = 3: (44000 × 2 + 3) / 6 = 14667, written "146.67".
  const std::int64_t magnitude = ((scaled < 0 ? -scaled : scaled) * 2 + x) / (2 * std::int64_t{x});
  // The sign is taken from scaled because magnitude has lost it, and it is left out when the value
  // rounds to zero, so "-0" cannot appear.
  std::string text = (scaled < 0 && magnitude != 0 ? "-" : "") + std::to_string(magnitude / 100);
  std::int64_t hundredths = magnitude % 100;
  if (hundredths == 0) return text;
  text += '.';
  text += static_cast<char>('0' + hundredths / 10);
  if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
  return text;
}

const char* LetterOf(std::size_t series) { return series == 0 ? "y" : "z"; }

std::string RateText(std::int32_t dy, std::int32_t dx) {
  // RatioText gets the size of dy without its sign, otherwise a fall would carry two minus signs.
  // A change of −100 over 5 seconds gives "−20".
  if (dy == 0) return "0";
  // U+2212, the textbook's minus, and a plus written out: 変化の割合 is read with its sign.
  return (dy < 0 ? "−" : "+") + RatioText(dy < 0 ? -dy : dy, dx);
}

Table TableOf(const RideRecord& record, const std::vector<Quantity>& series, TableSwitches switches,
              const std::vector<Prediction>& predictions) {
  return TableOf(record.Rows(), {}, series, switches, predictions);
}

Table TableOf(const std::vector<std::int32_t>& shownSeconds, const std::vector<std::int32_t>& moreTenths,
              const std::vector<Quantity>& series, TableSwitches switches, const std::vector<Prediction>& predictions) {
  Table table;
  table.header.emplace_back(TextOf(PanelText::TimeHeader));
  // The columns are added here in the same order as the cells in the row loop below; a change to
  // one must be made in the other, or values land under the wrong header.
  for (std::size_t i = 0; i < series.size(); ++i) {
    const std::string letter = LetterOf(i);
    table.header.push_back(Filled(PanelText::Column, {NameOf(series[i]), letter}));
    if (i == 0 && !predictions.empty()) table.header.push_back(Filled(PanelText::PredictionOf, {letter}));
    if (switches.ratio) table.header.push_back(Filled(PanelText::RatioOf, {letter}));
    if (switches.product) table.header.push_back(Filled(PanelText::ProductOf, {letter}));
    if (switches.rate) table.header.push_back(Filled(PanelText::RateOf, {letter}));
  }
  // Tenths of a second: the recorded whole seconds and the predictions' times.
  std::set<std::int32_t> times(moreTenths.begin(), moreTenths.end());
  // The set sorts the times and merges equal ones, so a prediction at 100 tenths shares the row of
  // recorded second 10.
  for (std::int32_t x : shownSeconds) times.insert(10 * x);
  for (const Prediction& p : predictions) times.insert(p.tenths);
  const std::vector<std::int32_t>& recorded = shownSeconds;
  std::optional<std::int32_t> previous;  // the recorded second of the row before
  for (std::int32_t tenths : times) {
    std::vector<std::string>& row = table.rows.emplace_back();
    table.times.push_back(tenths);
    row.push_back(TenthsText(tenths));
    const std::int32_t x = tenths / 10;
    // The test for a whole second matters because x is cut down: 68 tenths gives x = 6, and
    // without it the row for 6.8 would show the values of second 6.
    const bool isRecorded =
        tenths % 10 == 0 && std::find(recorded.begin(), recorded.end(), x) != recorded.end();
    for (std::size_t i = 0; i < series.size(); ++i) {
      const Quantity q = series[i];
      const std::int32_t y = Centimetres(q, x);
      // A time that is not recorded still gets its cells, left empty, so that each row stays as
      // wide as the header.
      row.push_back(isRecorded ? std::to_string(y) : "");
      if (i == 0 && !predictions.empty()) {
        std::string guesses;
        for (const Prediction& p : predictions) {
          // Predictions for the same time share one cell, in the order of the list, each as its
          // circled number followed by its y.
          if (p.tenths != tenths) continue;
          if (!guesses.empty()) guesses += "　";
          guesses += NumberText(p.number) + std::to_string(p.y);
        }
        row.push_back(guesses);
      }
      if (switches.ratio) row.push_back(isRecorded ? RatioText(y, x) : "");
      if (switches.product) row.push_back(isRecorded ? std::to_string(x * y) : "");
      if (switches.rate) {
        // The first recorded row has nothing to compare with and stays empty. Dividing by the gap
        // keeps the rate per second: H from 5 to 10 s changes by 100, which gives "+20".
        row.push_back(isRecorded && previous ? RateText(y - Centimetres(q, *previous), x - *previous) : "");
      }
    }
    // A row that holds only a prediction does not move this on, so the next recorded row is still
    // compared with the last recorded one.
    if (isRecorded) previous = x;
  }
  return table;
}

std::vector<std::string> HeaderLines(const std::string& header) {
  const std::size_t at = header.rfind(' ');
  // A space alone is not enough, since "y ÷ x の値" has spaces too; the bracket of a unit must
  // follow the last one.
  if (at == std::string::npos || at == 0 || header.find("（", at) == std::string::npos) return {header};
  return {header.substr(0, at), header.substr(at + 1)};
}

std::vector<Table> ColumnBlocks(const Table& table, std::size_t columns) {
  const std::size_t values = table.header.empty() ? 0 : table.header.size() - 1;
  // A table that already fits is returned whole, with its times; the blocks cut below carry only
  // header and rows.
  if (columns == 0 || values <= columns) return {table};
  // Rounds up to the fewest blocks that hold the columns. Seven value columns at three a block
  // need (7 + 2) / 3 = 3 blocks, and the remainder of 7 / 3 goes to the first, giving 3, 2 and 2.
  const std::size_t blocks = (values + columns - 1) / columns;
  std::vector<Table> cut;
  std::size_t from = 1;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t count = values / blocks + (b < values % blocks ? 1 : 0);
    const auto part = [&](const std::vector<std::string>& line) {
      // Each row must be as wide as the header, because the same range of positions is copied from
      // both.
      std::vector<std::string> cells{line.front()};
      cells.insert(cells.end(), line.begin() + static_cast<std::ptrdiff_t>(from),
                   line.begin() + static_cast<std::ptrdiff_t>(from + count));
      return cells;
    };
    Table& block = cut.emplace_back();
    block.header = part(table.header);
    for (const auto& row : table.rows) block.rows.push_back(part(row));
    from += count;
  }
  return cut;
}

std::string TabSeparated(const Table& table) { return Joined(table, "\t", "\n", TextCell); }

std::string CommaSeparated(const Table& table) { return "\xEF\xBB\xBF" + Joined(table, ",", "\r\n", CsvCell); }

}  // namespace record
