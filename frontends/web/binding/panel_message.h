// The 表とグラフ panel's messages to the page, as JSON objects with named fields: pure functions of the core's
// panel, table and draw list, so that they are tested without a browser.
#pragma once

#include <string>
#include <vector>

#include "record/drawing.h"
#include "record/panel.h"
#include "record/panel_layout.h"
#include "record/table.h"
#include "record/worksheet.h"

namespace binding {

// Every text of the panel by its name, and the escalator's lengths: {"texts":{"title":"表とグラフ",...}}, sent once.
[[nodiscard]] std::string TextsMessage();
// The window, the panel and the strip laid out together, with the panel's sizes, in CSS px:
// {"stageScale":..,"stage":{"left":..},"panel":{..},"strip":{..},"below":..,"graphBeside":..,
// "graphPx":..,"scrolls":..,"textPx":..,"controlPx":..,"rowLeading":..,"targetPx":..}.
[[nodiscard]] std::string LayoutMessage(const record::PanelLayout& layout);
// The graph as drawn, all but the moving point: {"items":[...],"text":"...","plot":{...}}; the plot's place in
// panel units with the y axis's end, for whoever maps a place on the graph to its values.
[[nodiscard]] std::string GraphMessage(const record::Graph& graph);
// The worksheet of the quantity shown, for the page to print: {"worksheet":{"title":...,"items":[...],...}}.
[[nodiscard]] std::string WorksheetMessage(const record::Worksheet& worksheet);
// What the panel draws: the table (with its tab-separated and CSV forms) and the graph (GraphMessage) where they
// differ from those last sent, the moving point of now, and the switches.
// The table goes as the grid shown (its cells with their kinds) and as the text of the copy and the CSV.
[[nodiscard]] std::string PanelMessage(const record::TableGrid* grid, const record::Table* table, const std::string* graph,
                                       const record::Graph& now, const std::vector<record::SwitchView>& switches);

}  // namespace binding
