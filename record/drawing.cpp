// The graph's look: grid, axes, labels, line, formulas, points, the prediction and the moving point.
#include "record/drawing.h"

namespace record {

namespace {

// The lesson's own line colours, darkened enough to read on white: covered magenta, still to go green.
constexpr Rgb kCovered{200, 0, 200};
constexpr Rgb kRemaining{0, 150, 0};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kGrid{220, 220, 220};
constexpr Rgb kPrediction{0, 70, 200};
constexpr Rgb kMoving{255, 140, 0};

constexpr double kLabelPx = 12;
constexpr double kFormulaPx = 16;
constexpr double kAxisWidth = 1.5;
constexpr double kTickLength = 4;
constexpr double kAxisOverrun = 10;  // the axes reach past the plot

Rgb ColourOf(Quantity q) { return IsRemaining(q) ? kRemaining : kCovered; }

DrawItem Line(Rgb colour, PanelPoint from, PanelPoint to, double width) {
  return {.kind = ItemKind::Line, .colour = colour, .from = from, .to = to, .size = width};
}

DrawItem Mark(ItemKind kind, Rgb colour, PanelPoint at, double radius) {
  return {.kind = kind, .colour = colour, .from = at, .size = radius};
}

DrawItem Text(Rgb colour, PanelPoint at, std::string text, double px, Align align, Baseline baseline) {
  return {.kind = ItemKind::Text, .colour = colour, .from = at, .size = px, .text = std::move(text),
          .align = align, .baseline = baseline};
}

}  // namespace

std::vector<DrawItem> DrawingOf(const Graph& g) {
  std::vector<DrawItem> items;
  for (const GridLine& line : g.grid) items.push_back(Line(kGrid, line.from, line.to, 1));

  const PanelPoint o = g.origin;
  items.push_back(Line(kInk, o, {g.plot.right + kAxisOverrun, o.y}, kAxisWidth));
  items.push_back(Line(kInk, o, {o.x, g.plot.top - kAxisOverrun}, kAxisWidth));
  // The origin is labelled O once, not 0 on each axis.
  for (const Tick& tick : g.xTicks) {
    items.push_back(Line(kInk, tick.at, {tick.at.x, tick.at.y + kTickLength}, kAxisWidth));
    if (tick.label != "0") {
      items.push_back(Text(kInk, {tick.at.x, tick.at.y + 5}, tick.label, kLabelPx, Align::Centre, Baseline::Top));
    }
  }
  for (const Tick& tick : g.yTicks) {
    items.push_back(Line(kInk, tick.at, {tick.at.x - kTickLength, tick.at.y}, kAxisWidth));
    if (tick.label != "0") {
      items.push_back(Text(kInk, {tick.at.x - 6, tick.at.y}, tick.label, kLabelPx, Align::Right, Baseline::Middle));
    }
  }
  items.push_back(Text(kInk, {o.x - 4, o.y + 3}, g.originLabel, kLabelPx, Align::Right, Baseline::Top));
  items.push_back(Text(kInk, {g.plot.right + 20, o.y + 20}, g.xLabel, kLabelPx, Align::Right, Baseline::Top));
  items.push_back(Text(kInk, {o.x + 6, g.plot.top - 18}, g.yLabel, kLabelPx, Align::Left, Baseline::Middle));

  for (const Segment& s : g.segments) items.push_back(Line(ColourOf(s.q), s.from, s.to, 2));
  for (const Caption& c : g.formulas) {
    items.push_back(Text(ColourOf(c.q), c.at, c.text, kFormulaPx, Align::Left, Baseline::Alphabetic));
  }
  for (const GraphPoint& p : g.points) items.push_back(Mark(ItemKind::Dot, ColourOf(p.q), p.at, 3.5));
  if (g.prediction) {
    DrawItem ring = Mark(ItemKind::Ring, kPrediction, g.prediction->at, 2);
    ring.radius = 6.5;
    items.push_back(ring);
  }
  return items;
}

std::vector<DrawItem> MovingDrawingOf(const Graph& g) {
  std::vector<DrawItem> items;
  for (const MovingPoint& m : g.moving) {
    items.push_back(Mark(ItemKind::Dot, kMoving, m.at, 5));
    items.push_back(Mark(ItemKind::Dot, ColourOf(m.q), m.at, 2));
  }
  return items;
}

}  // namespace record
