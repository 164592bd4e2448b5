// The graph's layout in panel units, computed from the record and the quantities alone.
#include "record/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "record/panel_texts.h"
#include "record/ride_record.h"
#include "record/table.h"

namespace record {

namespace {

// Room left of the plot for the y labels, below it for the x labels, above and right for the arrowheads.
constexpr PanelRect kPlot{64, 28, 456, 340};
constexpr std::int32_t kLabelEvery = 5;  // seconds, squares
// The legend's lines at the top of the plot, above every series' largest value (25 of the 30 squares up).
constexpr double kLegendLeft = 14;
constexpr double kLegendFirst = 12;
constexpr double kLegendLeading = 20;
constexpr long kClickCentimetres = 10;

std::string PointText(std::int32_t x, std::int32_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string LegendText(Quantity q, const std::string& letter, bool formula) {
  if (!formula) return NameOf(q) + " " + letter;
  const std::string constant = ConstantOf(q);
  return FormulaOf(q, letter) + (constant.empty() ? "" : "　" + constant);
}

}  // namespace

PanelPoint PlaceOf(const PanelRect& plot, std::int32_t yMax, double x, double y) {
  return {plot.left + plot.Width() * x / kLastAxisSecond, plot.bottom - plot.Height() * y / yMax};
}

Graph GraphOf(const RideRecord& record, const std::vector<Quantity>& series, GraphSwitches switches,
              const std::vector<Prediction>& predictions) {
  Graph g;
  g.plot = kPlot;
  // The two series of a pair share their full length, and so their squares.
  const Quantity first = series.empty() ? Quantity::H : series.front();
  g.yStep = std::abs(RatePerSecond(first));
  g.yMax = g.yStep * kSquaresUp;
  g.origin = {kPlot.left, kPlot.bottom};
  g.originLabel = TextOf(PanelText::Origin);
  g.xLabel = TextOf(PanelText::XAxis);
  const std::string letters = series.size() > 1 ? std::string(LetterOf(0)) + ", " + LetterOf(1) : LetterOf(0);
  g.yLabel = Filled(PanelText::YAxis, {letters});
  for (std::int32_t x = 0; x <= kLastAxisSecond; ++x) {
    const PanelPoint at = PlaceOf(kPlot, g.yMax, x, 0);
    g.grid.push_back({{at.x, kPlot.top}, {at.x, kPlot.bottom}, x % kLabelEvery == 0});
    if (x % kLabelEvery == 0) g.xTicks.push_back({at, std::to_string(x)});
  }
  for (std::int32_t square = 0; square <= kSquaresUp; ++square) {
    const std::int32_t y = square * g.yStep;
    const PanelPoint at = PlaceOf(kPlot, g.yMax, 0, y);
    g.grid.push_back({{kPlot.left, at.y}, {kPlot.right, at.y}, square % kLabelEvery == 0});
    if (square % kLabelEvery == 0) g.yTicks.push_back({at, std::to_string(y)});
  }

  for (std::size_t i = 0; i < series.size(); ++i) {
    const Quantity q = series[i];
    for (std::int32_t x : record.Rows()) {
      const std::int32_t y = Centimetres(q, x);
      g.points.push_back({q, i, x, y, PlaceOf(kPlot, g.yMax, x, y)});
    }
    if (const std::optional<double> now = record.MovingSecond()) {
      g.moving.push_back({q, i, PlaceOf(kPlot, g.yMax, *now, ExactCentimetres(q, *now))});
    }
    if (switches.line) {
      g.segments.push_back({q, PlaceOf(kPlot, g.yMax, 0, ExactCentimetres(q, 0)),
                            PlaceOf(kPlot, g.yMax, kLastSecond, ExactCentimetres(q, kLastSecond))});
    }
    g.legend.push_back({q, i, {kPlot.left + kLegendLeft, kPlot.top + kLegendFirst + kLegendLeading * static_cast<double>(i)},
                        LegendText(q, LetterOf(i), switches.formula)});
  }
  for (const Prediction& p : predictions) g.predictions.push_back({p, PlaceOf(kPlot, g.yMax, p.tenths / 10.0, p.y)});

  std::string text = Filled(PanelText::GraphAxes, {std::to_string(kLastAxisSecond), letters, std::to_string(g.yMax)});
  for (std::size_t i = 0; i < series.size(); ++i) {
    text += Filled(PanelText::GraphPoints, {NameOf(series[i]), LetterOf(i)});
    bool firstPoint = true;
    for (const GraphPoint& point : g.points) {
      if (point.series != i) continue;
      text += (firstPoint ? " " : "、") + PointText(point.x, point.y);
      firstPoint = false;
    }
    text += "。";
    if (switches.line) text += TextOf(PanelText::GraphLine);
    if (switches.formula) text += Filled(PanelText::GraphFormula, {LegendText(series[i], LetterOf(i), true)});
  }
  if (!predictions.empty()) {
    std::string list;
    for (const Prediction& p : predictions) {
      if (!list.empty()) list += "、";
      list += NumberText(p.number) + " (" + TenthsText(p.tenths) + ", " + std::to_string(p.y) + ")";
    }
    text += Filled(PanelText::GraphPrediction, {list});
  }
  g.text = std::move(text);
  return g;
}

std::optional<GraphValue> ValueAt(const Graph& graph, PanelPoint at) {
  // Half a second of slack around the plot, so that a tap on the axis still counts.
  const double slack = graph.plot.Width() / kLastAxisSecond / 2;
  if (at.x < graph.plot.left - slack || at.x > graph.plot.right + slack || at.y < graph.plot.top - slack ||
      at.y > graph.plot.bottom + slack) {
    return std::nullopt;
  }
  const double x = (at.x - graph.plot.left) / graph.plot.Width() * kLastAxisSecond;
  const double y = (graph.plot.bottom - at.y) / graph.plot.Height() * graph.yMax;
  const auto second = static_cast<std::int32_t>(std::clamp<long>(std::lround(x), 0, kLastAxisSecond));
  // To 10 cm: finer than a finger or a mouse places it, and a prediction a pupil would say aloud.
  const long tens = std::lround(y / kClickCentimetres) * kClickCentimetres;
  return GraphValue{10 * second, static_cast<std::int32_t>(std::clamp<long>(tens, 0, graph.yMax))};
}

}  // namespace record
