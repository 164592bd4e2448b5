// The table's cells and its two text forms.
#include "record/table.h"

#include "record/ride_record.h"

namespace record {

namespace {

// A number as the table writes one: an optional sign, digits, and optionally a point and more digits.
bool IsNumber(const std::string& cell) {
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
  return i == cell.size();
}

// A spreadsheet reads a cell that begins with =, +, - or @ as a formula (and some skip a leading tab or carriage
// return first): such a text cell is written after an apostrophe, the spreadsheets' mark of a text. Numbers, signed
// ones too, stay numbers.
std::string TextCell(const std::string& cell) {
  if (cell.empty() || cell.find_first_of("=+-@\t\r") != 0 || IsNumber(cell)) return cell;
  return "'" + cell;
}

std::string CsvCell(const std::string& text) {
  const std::string cell = TextCell(text);
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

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
  const std::int64_t magnitude = ((scaled < 0 ? -scaled : scaled) * 2 + x) / (2 * std::int64_t{x});
  std::string text = (scaled < 0 && magnitude != 0 ? "-" : "") + std::to_string(magnitude / 100);
  std::int64_t hundredths = magnitude % 100;
  if (hundredths == 0) return text;
  text += '.';
  text += static_cast<char>('0' + hundredths / 10);
  if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
  return text;
}

Table TableOf(const RideRecord& record, const std::vector<Quantity>& series, bool ratio) {
  Table table;
  table.header.push_back("時間 x（秒）");
  for (Quantity q : series) {
    table.header.push_back(std::string(SymbolOf(q)) + " " + NameOf(q) + " y（cm）");
    if (ratio) table.header.push_back(std::string(SymbolOf(q)) + " y ÷ x");
  }
  for (std::int32_t x : record.Rows()) {
    std::vector<std::string>& row = table.rows.emplace_back();
    row.push_back(std::to_string(x));
    for (Quantity q : series) {
      const std::int32_t y = Centimetres(q, x);
      row.push_back(std::to_string(y));
      if (ratio) row.push_back(RatioText(y, x));
    }
  }
  return table;
}

std::string TabSeparated(const Table& table) { return Joined(table, "\t", "\n", TextCell); }

std::string CommaSeparated(const Table& table) { return "\xEF\xBB\xBF" + Joined(table, ",", "\r\n", CsvCell); }

}  // namespace record
