// The panel's switches, its table and graph from the follower's record, and the prediction a click leaves.
#include "record/panel.h"

#include "record/lesson_follower.h"

#include <algorithm>
#include <cmath>

namespace record {

namespace {

// Seconds a printed block of the horizontal table holds across an A4 page: the ride's 26 in two blocks.
constexpr std::size_t kPrintedColumns = 14;

struct SwitchEntry {
  Switch id;
  std::string_view key;
  PanelText caption;
};

constexpr SwitchEntry kSwitches[] = {
    {Switch::Line, "line", PanelText::SwitchLine},
    {Switch::Formula, "formula", PanelText::SwitchFormula},
    {Switch::Ratio, "ratio", PanelText::RatioOf},
    {Switch::Product, "product", PanelText::ProductOf},
    {Switch::Rate, "rate", PanelText::RateOf},
    {Switch::Horizontal, "horizontal", PanelText::SwitchHorizontal},
    {Switch::Mask, "mask", PanelText::SwitchMask},
};

}  // namespace

std::vector<SwitchView> Panel::Switches() const {
  std::vector<SwitchView> views;
  for (const SwitchEntry& s : kSwitches) {
    views.push_back({s.id, s.key, Filled(s.caption, {"y"}), IsOn(s.id)});
  }
  return views;
}

bool Panel::Set(Switch id, bool on) {
  if (id >= Switch::Count) return false;
  on_[static_cast<std::size_t>(id)] = on;
  if (id == Switch::Mask) revealed_.clear();  // a mask put on anew hides everything the ride has not reached
  return true;
}

TableShape ShapeOf(const TableGrid& grid) {
  if (grid.cells.empty()) return {.horizontal = grid.horizontal};
  if (!grid.horizontal) return {.lines = static_cast<int>(grid.cells.front().size())};
  TableShape shape{.lines = static_cast<int>(grid.cells.size()), .horizontal = true};
  for (const std::vector<GridCell>& row : grid.cells) {
    shape.tallRows += !row.empty() && HeaderLines(row.front().text).size() > 1;
  }
  return shape;
}

TableGrid Panel::CurrentGrid() const {
  const std::vector<std::int32_t>& recorded = follower_.Record().Rows();
  const bool mask = IsOn(Switch::Mask);
  std::vector<std::int32_t> shown = recorded;
  std::vector<std::int32_t> every;  // with the mask, the whole ride's seconds stand ready to be revealed
  if (mask) {
    shown.insert(shown.end(), revealed_.begin(), revealed_.end());
    for (std::int32_t x = 0; x <= kLastSecond; ++x) every.push_back(10 * x);
  }
  const Table table = TableOf(shown, every, follower_.Series(),
                              {IsOn(Switch::Ratio), IsOn(Switch::Product), IsOn(Switch::Rate)}, predictions_);
  const std::string guesses = Filled(PanelText::PredictionOf, {LetterOf(0)});
  // Upright first: a header row, then a row per time.
  std::vector<std::vector<GridCell>> upright;
  std::vector<GridCell>& head = upright.emplace_back();
  for (const std::string& h : table.header) head.push_back({.text = h, .header = true});
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::int32_t tenths = table.times[r];
    // Past the ride's end there is no value to hide: such a second's cells stay empty.
    const bool hidden = mask && tenths % 10 == 0 && tenths <= 10 * kLastSecond &&
                        std::find(shown.begin(), shown.end(), tenths / 10) == shown.end();
    std::vector<GridCell>& row = upright.emplace_back();
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      const bool masked = hidden && c > 0 && table.header[c] != guesses;
      row.push_back({.text = masked ? std::string(TextOf(PanelText::Masked)) : table.rows[r][c], .header = c == 0,
                     .masked = masked, .tenths = tenths});
    }
  }
  TableGrid grid;
  grid.horizontal = IsOn(Switch::Horizontal);
  if (!recorded.empty()) {
    const auto at = std::find(table.times.begin(), table.times.end(), 10 * recorded.back());
    if (at != table.times.end()) grid.newest = static_cast<std::int32_t>(at - table.times.begin()) + 1;
  }
  if (!grid.horizontal) {
    grid.cells = std::move(upright);
    return grid;
  }
  // Horizontal: the columns become rows, the time's first; the headers stand at each row's start.
  for (std::size_t c = 0; c < upright.front().size(); ++c) {
    std::vector<GridCell>& row = grid.cells.emplace_back();
    for (std::size_t r = 0; r < upright.size(); ++r) {
      GridCell cell = upright[r][c];
      cell.header = r == 0 || c == 0;
      row.push_back(std::move(cell));
    }
  }
  return grid;
}

Table Panel::CurrentTable() const {
  const TableGrid grid = CurrentGrid();
  Table table;
  for (std::size_t r = 0; r < grid.cells.size(); ++r) {
    std::vector<std::string>& line = r == 0 ? table.header : table.rows.emplace_back();
    for (const GridCell& cell : grid.cells[r]) line.push_back(cell.masked ? "" : cell.text);
  }
  return table;
}

std::vector<Table> Panel::PrintedTables() const {
  const Table whole = CurrentTable();
  if (!IsOn(Switch::Horizontal)) return {whole};
  return ColumnBlocks(whole, kPrintedColumns);
}

bool Panel::Reveal(std::int32_t tenths) {
  if (!IsOn(Switch::Mask) || tenths % 10 != 0 || tenths < 0 || tenths > 10 * kLastSecond) return false;
  const std::int32_t x = tenths / 10;
  const std::vector<std::int32_t>& recorded = follower_.Record().Rows();
  if (std::find(recorded.begin(), recorded.end(), x) != recorded.end()) return false;
  if (std::find(revealed_.begin(), revealed_.end(), x) != revealed_.end()) return false;
  revealed_.push_back(x);
  return true;
}

Graph Panel::CurrentGraph() const {
  return GraphOf(follower_.Record(), follower_.Series(), {IsOn(Switch::Line), IsOn(Switch::Formula)}, predictions_,
                 labelPx_);
}

bool Panel::SetGraphSize(double drawnWidth, double textPx) {
  if (!(drawnWidth > 0) || !(textPx > 0)) return false;
  // Never smaller than at the graph's own size; to the tenth, so that a pixel's change of the panel is no news.
  const double labelPx =
      std::clamp(std::round(textPx * kPanelWidth / drawnWidth * 10) / 10, kBaseLabelPx, kLargestLabelPx);
  if (labelPx == labelPx_) return false;
  labelPx_ = labelPx;
  return true;
}

std::optional<std::string> Panel::RefusalOf(std::int32_t tenths, std::int32_t y) const {
  if (tenths < 0 || tenths > 10 * kLastAxisSecond) return Filled(PanelText::PredictOffX, {std::to_string(kLastAxisSecond)});
  const std::int32_t top = CurrentGraph().yMax;
  if (y < 0 || y > top) return Filled(PanelText::PredictOffY, {std::to_string(top)});
  if (predictions_.size() >= static_cast<std::size_t>(kMostPredictions)) return std::string(TextOf(PanelText::PredictFull));
  return std::nullopt;
}

bool Panel::Predict(std::int32_t tenths, std::int32_t y) {
  if (RefusalOf(tenths, y)) return false;
  const std::int32_t number = predictions_.empty() ? 1 : predictions_.back().number + 1;
  predictions_.push_back({number, tenths, y});
  return true;
}

bool Panel::ClickGraph(PanelPoint at) {
  const std::optional<GraphValue> value = ValueAt(CurrentGraph(), at);
  return value && Predict(value->tenths, value->y);
}

bool Panel::ClearPredictions() {
  if (predictions_.empty()) return false;
  predictions_.clear();
  return true;
}

}  // namespace record
