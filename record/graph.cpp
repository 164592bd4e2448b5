// The graph's layout in panel units, computed from the record and the quantities alone.
#include "record/graph.h"

#include <algorithm>
#include <cmath>

#include "record/panel_texts.h"
#include "record/ride_record.h"

namespace record {

namespace {

// Room left of the plot for the y labels, below it for the x labels, above and right for the ends.
constexpr PanelRect kPlot{64, 28, 456, 340};
constexpr std::int32_t kLabelEverySeconds = 5;
constexpr std::int32_t kLabelEveryCm = 100;
constexpr std::int32_t kGridEveryCm = 50;

std::string PointText(std::int32_t x, std::int32_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

PanelPoint PlaceOf(const PanelRect& plot, std::int32_t yMax, double x, double y) {
  return {plot.left + plot.Width() * x / kLastSecond, plot.bottom - plot.Height() * y / yMax};
}

Graph GraphOf(const RideRecord& record, const std::vector<Quantity>& series, GraphSwitches switches) {
  Graph g;
  g.plot = kPlot;
  // The two series of a pair share their full length.
  g.yMax = FullLength(series.empty() ? Quantity::H : series.front());
  g.origin = {kPlot.left, kPlot.bottom};
  g.originLabel = TextOf(PanelText::Origin);
  g.xLabel = TextOf(PanelText::XAxis);
  g.yLabel = TextOf(PanelText::YAxis);
  for (std::int32_t x = 0; x <= kLastSecond; ++x) {
    const PanelPoint at = PlaceOf(kPlot, g.yMax, x, 0);
    g.grid.push_back({{at.x, kPlot.top}, {at.x, kPlot.bottom}});
    if (x % kLabelEverySeconds == 0) g.xTicks.push_back({at, std::to_string(x)});
  }
  for (std::int32_t y = 0; y <= g.yMax; y += kGridEveryCm) {
    const PanelPoint at = PlaceOf(kPlot, g.yMax, 0, y);
    g.grid.push_back({{kPlot.left, at.y}, {kPlot.right, at.y}});
    if (y % kLabelEveryCm == 0) g.yTicks.push_back({at, std::to_string(y)});
  }

  for (Quantity q : series) {
    for (std::int32_t x : record.Rows()) {
      const std::int32_t y = Centimetres(q, x);
      g.points.push_back({q, x, y, PlaceOf(kPlot, g.yMax, x, y)});
    }
    if (const std::optional<double> now = record.MovingSecond()) {
      g.moving.push_back({q, PlaceOf(kPlot, g.yMax, *now, ExactCentimetres(q, *now))});
    }
    if (switches.line) {
      g.segments.push_back({q, PlaceOf(kPlot, g.yMax, 0, ExactCentimetres(q, 0)),
                            PlaceOf(kPlot, g.yMax, kLastSecond, ExactCentimetres(q, kLastSecond))});
    }
    if (switches.formula) {
      // A rising line leaves the lower right free, a falling one the upper right.
      const double height = IsRemaining(q) ? 0.88 : 0.10;
      g.formulas.push_back({q, {kPlot.left + 0.55 * kPlot.Width(), kPlot.bottom - height * kPlot.Height()},
                            FormulaOf(q)});
    }
  }
  if (const std::optional<Prediction>& p = record.PredictionShown()) {
    g.prediction = GraphPoint{series.empty() ? Quantity::H : series.front(), p->x, p->y, PlaceOf(kPlot, g.yMax, p->x, p->y)};
  }

  std::string text = "グラフ: 横軸 x（秒）0 から 25、縦軸 y（cm）0 から " + std::to_string(g.yMax) + "。";
  for (Quantity q : series) {
    text += std::string(SymbolOf(q)) + " " + NameOf(q) + " の点";
    bool first = true;
    for (const GraphPoint& point : g.points) {
      if (point.q != q) continue;
      text += (first ? " " : "、") + PointText(point.x, point.y);
      first = false;
    }
    text += "。";
    if (switches.line) text += "直線 x が 0 から 25 まで。";
    if (switches.formula) text += "式 " + FormulaOf(q) + "。";
  }
  if (g.prediction) text += "予想 " + PointText(g.prediction->x, g.prediction->y) + "。";
  g.text = std::move(text);
  return g;
}

std::optional<std::int32_t> CentimetresAt(const Graph& graph, PanelPoint at) {
  // Half a second of slack around the plot, so that a tap on the axis still counts.
  const double slack = graph.plot.Width() / kLastSecond / 2;
  if (at.x < graph.plot.left - slack || at.x > graph.plot.right + slack || at.y < graph.plot.top - slack ||
      at.y > graph.plot.bottom + slack) {
    return std::nullopt;
  }
  const double y = (graph.plot.bottom - at.y) / graph.plot.Height() * graph.yMax;
  const long whole = std::lround(y);
  return static_cast<std::int32_t>(std::clamp<long>(whole, 0, graph.yMax));
}

}  // namespace record
