// The 表とグラフ panel's messages to the page, as JSON: pure functions of the record's table and graph, so that they
// are tested without a browser.
#pragma once

#include <string>

#include "record/graph.h"
#include "record/table.h"

namespace binding {

// The graph as the JSON the page reads, all but the moving point: its primitives in panel units and its text.
[[nodiscard]] std::string GraphMessage(const record::Graph& graph);
// What the panel draws: the table (with its tab-separated and CSV forms) and the graph (GraphMessage) where they
// differ from those last sent, the moving point of now, and the switches.
[[nodiscard]] std::string PanelMessage(const record::Table* table, const std::string* graph, const record::Graph& now,
                                       const record::GraphSwitches& switches, bool ratio);

}  // namespace binding
