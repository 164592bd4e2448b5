// The graph's look: grid, axes, labels, line, formulas, points, the prediction and the moving point.
#include "record/drawing.h"

namespace record {

namespace {

// The lesson's own line colours, darkened enough to read on white: covered magenta, still to go green.
constexpr Rgb kCovered{200, 0, 200};
constexpr Rgb kRemaining{0, 150, 0};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kGridMajor{170, 170, 170};
constexpr Rgb kPrediction{0, 70, 200};
constexpr Rgb kMoving{255, 140, 0};

constexpr double kLabelPx = 12;
constexpr double kLegendPx = 13;
constexpr double kAxisWidth = 1.5;
constexpr double kTickLength = 4;
constexpr double kAxisOverrun = 12;  // the axes reach past the plot, to their arrowheads
constexpr double kArrowLength = 7;
constexpr double kArrowHalfWidth = 3.5;
constexpr double kPointRadius = 3.5;
constexpr double kEndRadius = 4.5;
constexpr double kRingRadius = 6.5;  // a prediction: hollow, round a point's place  // the domain's ends, 0 ≦ x ≦ 25 included: filled

Rgb ColourOf(Quantity q) { return IsRemaining(q) ? kRemaining : kCovered; }
// The first series' points are dots, the second's squares: apart in black and white too.
ItemKind MarkerOf(std::size_t series) { return series == 0 ? ItemKind::Dot : ItemKind::Square; }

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
  // The minor lines first, so that the major ones lie over them where they cross.
  for (const bool major : {false, true}) {
    for (const GridLine& line : g.grid) {
      if (line.major == major) items.push_back(Line(major ? kGridMajor : kGrid, line.from, line.to, 1));
    }
  }

  const PanelPoint o = g.origin;
  const PanelPoint xEnd{g.plot.right + kAxisOverrun, o.y};
  const PanelPoint yEnd{o.x, g.plot.top - kAxisOverrun};
  items.push_back(Line(kInk, o, xEnd, kAxisWidth));
  items.push_back(Line(kInk, o, yEnd, kAxisWidth));
  for (const double side : {-1.0, 1.0}) {
    items.push_back(Line(kInk, xEnd, {xEnd.x - kArrowLength, xEnd.y + side * kArrowHalfWidth}, kAxisWidth));
    items.push_back(Line(kInk, yEnd, {yEnd.x + side * kArrowHalfWidth, yEnd.y + kArrowLength}, kAxisWidth));
  }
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
  items.push_back(Text(kInk, {o.x + 8, g.plot.top - 18}, g.yLabel, kLabelPx, Align::Left, Baseline::Middle));

  for (const Segment& s : g.segments) {
    items.push_back(Line(ColourOf(s.q), s.from, s.to, 2));
    for (const PanelPoint end : {s.from, s.to}) items.push_back(Mark(ItemKind::Dot, ColourOf(s.q), end, kEndRadius));
  }
  for (const Caption& c : g.legend) {
    items.push_back(Mark(MarkerOf(c.series), ColourOf(c.q), c.at, kPointRadius));
    items.push_back(Text(ColourOf(c.q), {c.at.x + 10, c.at.y}, c.text, kLegendPx, Align::Left, Baseline::Middle));
  }
  for (const GraphPoint& p : g.points) items.push_back(Mark(MarkerOf(p.series), ColourOf(p.q), p.at, kPointRadius));
  for (const PredictionMark& p : g.predictions) {
    DrawItem ring = Mark(ItemKind::Ring, kPrediction, p.at, 2);
    ring.radius = kRingRadius;
    items.push_back(ring);
    items.push_back(Text(kPrediction, {p.at.x + kRingRadius + 1, p.at.y - kRingRadius}, NumberText(p.prediction.number),
                         kLabelPx, Align::Left, Baseline::Middle));
  }
  return items;
}

std::vector<DrawItem> MovingDrawingOf(const Graph& g) {
  std::vector<DrawItem> items;
  for (const MovingPoint& m : g.moving) {
    items.push_back(Mark(ItemKind::Dot, kMoving, m.at, 5));
    items.push_back(Mark(MarkerOf(m.series), ColourOf(m.q), m.at, 2));
  }
  return items;
}

}  // namespace record
