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

constexpr std::int32_t kLabelEvery = 5;  // seconds, squares
// The legend's lines above the plot, clear of every point and line, as wide as the panel: a line is this many of
// its text sizes high.
constexpr double kLegendLeft = 14;
constexpr double kLegendTop = 4;
constexpr double kLegendLeading = 1.4;
constexpr double kLegendAboveLabels = 1;  // the legend is a unit larger than the labels where it fits across
constexpr std::string_view kLegendGap = "　";  // between a formula and its 比例定数
constexpr double kLabelsApart = 1.1;  // a y label's room, in its sizes: its line and a gap

// A text's width in its sizes: half-width characters about half of it, the rest (kana, kanji, ≦) a whole one.
double Ems(const std::string& text) {
  double ems = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) ems += 0.55;
    else if (byte >= 0xC0) ems += 1;  // a character's first byte; the rest add nothing
  }
  return ems;
}
constexpr long kClickCentimetres = 10;

std::string PointText(std::int32_t x, std::int32_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string LegendText(Quantity q, const std::string& letter, bool formula) {
  if (!formula) return NameOf(q) + " " + letter;
  const std::string constant = ConstantOf(q);
  return FormulaOf(q, letter) + (constant.empty() ? "" : std::string(kLegendGap) + constant);
}

}  // namespace

PanelPoint PlaceOf(const PanelRect& plot, std::int32_t yMax, double x, double y) {
  return {plot.left + plot.Width() * x / kLastAxisSecond, plot.bottom - plot.Height() * y / yMax};
}

PanelRect PlotFor(double labelPx, double legendHeight) {
  return {16 + 4 * labelPx, 10 + 1.5 * labelPx + legendHeight, 456, kPanelHeight - (16 + 2 * labelPx)};
}

double LabelsApartAtMost(std::size_t legendLines) {
  // The y labels are the closer: six of the plot's heights, each at least kLabelsApart labels high, where the
  // plot's height gives up 3.5 labels to the margins and kLegendLeading legend lines (a unit larger) to each line.
  const double lines = kLegendLeading * static_cast<double>(legendLines);
  const PanelRect bare = PlotFor(0, 0);
  const double upright = (bare.Height() - lines) / (3.5 + lines + 6 * kLabelsApart);
  // Across, six of the plot's widths, each two digits and a gap, where the width gives up 4 labels to the y labels.
  const double across = bare.Width() / (4 + 6 * (2 * 0.55 + 0.3));
  return std::min(upright, across);
}

Graph GraphOf(const RideRecord& record, const std::vector<Quantity>& series, GraphSwitches switches,
              const std::vector<Prediction>& predictions, double labelPx) {
  Graph g;
  // The legend first, a line per series: its size decides the plot's top. Where a formula's line would not fit
  // across at the labels' size, its 比例定数 goes on a line of its own. Labels too large to stand apart on the plot
  // that leaves are made smaller; the legend, then on as many lines or fewer, is laid out again.
  const double across = kPanelWidth - 2 * kLegendLeft;
  for (int pass = 0; pass < 2; ++pass) {
    g.labelPx = labelPx;
    g.legend.clear();
    for (std::size_t i = 0; i < series.size(); ++i) {
      const std::string text = LegendText(series[i], LetterOf(i), switches.formula);
      const std::size_t gap = text.find(kLegendGap);
      if (gap != std::string::npos && Ems(text) * (labelPx + kLegendAboveLabels) > across) {
        g.legend.push_back({series[i], i, {}, text.substr(0, gap)});
        g.legend.push_back({series[i], i, {}, text.substr(gap + kLegendGap.size()), false});
      } else {
        g.legend.push_back({series[i], i, {}, text});
      }
    }
    const double most = LabelsApartAtMost(g.legend.size());
    if (labelPx <= most) break;
    labelPx = most;
  }
  double widest = 1;
  for (const Caption& c : g.legend) widest = std::max(widest, Ems(c.text));
  g.legendPx = std::min(labelPx + kLegendAboveLabels, across / widest);
  for (std::size_t i = 0; i < g.legend.size(); ++i) {
    g.legend[i].at = {kLegendLeft, kLegendTop + g.legendPx * (kLegendLeading * static_cast<double>(i) + 0.7)};
  }
  const PanelRect kPlot = PlotFor(labelPx, g.legendPx * kLegendLeading * static_cast<double>(g.legend.size()));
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
