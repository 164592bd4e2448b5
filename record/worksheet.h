// The ワークシート: one A4 page for pupils to fill in by hand, for the quantity the panel shows: the lesson's
// title, 組・番・名前, a blank horizontal table, a blank graph on the textbook grid, and the questions of the
// lesson (予想, the table, y ÷ x, 式, 変域, 30 秒).
#pragma once

#include <string>
#include <vector>

#include "record/graph.h"
#include "record/quantities.h"

namespace record {

struct Worksheet {
  std::string title;
  std::string nameLine;
  std::string lengths;
  std::vector<std::string> header;  // the table's row headers: x's, then y's
  std::vector<std::string> xs;      // the x row's cells; the y row stays blank but for x = 0
  std::string firstY;               // y at x = 0, given as the textbook gives it
  Graph graph;                      // axes and grid, no point
  std::vector<std::string> questions;
};

[[nodiscard]] Worksheet WorksheetOf(Quantity q);

}  // namespace record
