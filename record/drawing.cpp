// The graph's look: grid, axes, labels, line, formulas, points, the prediction and the moving point.
#include "record/drawing.h"

#include <algorithm>
#include <optional>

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

constexpr double kAxisWidth = 1.5;
constexpr double kTickLength = 4;
constexpr double kAxisOverrun = 12;  // the axes reach past the plot, to their arrowheads
constexpr double kArrowLength = 7;
constexpr double kArrowHalfWidth = 3.5;
constexpr double kPointRadius = 3.5;
constexpr double kEndRadius = 4.5;  // the domain's ends, 0 ≦ x ≦ 25 included: filled
constexpr double kRingRadius = 6.5;  // a prediction: hollow, round a point's place
constexpr double kMarksGrowAtMost = 2;  // the marks grow with the labels, up to twice their own size

// How much larger than at the graph's own size the marks are drawn: as the labels are, within reason.
double MarkScale(const Graph& g) { return std::clamp(g.labelPx / kBaseLabelPx, 1.0, kMarksGrowAtMost); }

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

struct Box {
  double left, top, right, bottom;
};

Box Around(PanelPoint at, double half) { return {at.x - half, at.y - half, at.x + half, at.y + half}; }

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment from a to b passes through the box: clipped against it, as Liang and Barsky do.
bool Crosses(const Box& box, PanelPoint a, PanelPoint b) {
  double from = 0, to = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) from = std::max(from, t);
    else to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

// A prediction's number: beside its ring, inside the plot, clear of the points, the lines and the other numbers,
// and nearer its own ring than any other, so that it is read as that one's.
// Tried on square rings round the ring, nearest first, above and to the right first on each; where none is free,
// the nearest inside the plot.
Box NumberPlace(const Graph& g, const std::vector<Box>& taken, PanelPoint at, double ring, double px) {
  const auto squared = [](PanelPoint a, PanelPoint b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
  const double half = px / 2;  // a circled number is about a square of its size
  constexpr PanelPoint kWays[] = {{1, -1},   {-1, -1},  {1, 1},     {-1, 1},    {1, 0},    {-1, 0},
                                  {0, -1},   {0, 1},    {1, -0.5},  {-1, -0.5}, {1, 0.5},  {-1, 0.5},
                                  {0.5, -1}, {-0.5, -1}, {0.5, 1},  {-0.5, 1}};
  constexpr int kRings = 12;  // half a number's size further out each
  std::optional<Box> inside;
  // First where it is also nearest its own ring; where the plot is too crowded for that, clear of the rest alone.
  for (const bool nearest : {true, false}) {
    for (int r = 0; r < kRings; ++r) {
      const double reach = ring + half + r * half;
      for (const PanelPoint way : kWays) {
        const double cx = at.x + way.x * reach, cy = at.y + way.y * reach;
        const Box box{cx - half, cy - half, cx + half, cy + half};
        if (box.left < g.plot.left || box.right > g.plot.right || box.top < g.plot.top || box.bottom > g.plot.bottom) {
          continue;
        }
        if (!inside) inside = box;
        const PanelPoint centre{cx, cy};
        const bool clear =
            (!nearest || std::none_of(g.predictions.begin(), g.predictions.end(),
                                      [&](const PredictionMark& p) { return squared(centre, p.at) < squared(centre, at); })) &&
            std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return Overlap(t, box); }) &&
            std::none_of(g.segments.begin(), g.segments.end(), [&](const Segment& s) { return Crosses(box, s.from, s.to); });
        if (clear) return box;
      }
    }
  }
  if (inside) return *inside;
  return {at.x + ring, at.y - ring - px, at.x + ring + px, at.y - ring};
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
  const double kLabelPx = g.labelPx, kLegendPx = g.legendPx, k = MarkScale(g);
  // The origin is labelled O once, not 0 on each axis.
  for (const Tick& tick : g.xTicks) {
    items.push_back(Line(kInk, tick.at, {tick.at.x, tick.at.y + kTickLength}, kAxisWidth));
    if (tick.label != "0") {
      items.push_back(Text(kInk, {tick.at.x, tick.at.y + 5}, tick.label, kLabelPx, Align::Centre, Baseline::Top));
    }
  }
  for (const Tick& tick : g.yTicks) {
    items.push_back(Line(kInk, tick.at, {tick.at.x - kTickLength, tick.at.y}, kAxisWidth));
    if (!tick.label.empty() && tick.label != "0") {
      items.push_back(Text(kInk, {tick.at.x - 6, tick.at.y}, tick.label, kLabelPx, Align::Right, Baseline::Middle));
    }
  }
  items.push_back(Text(kInk, {o.x - 4, o.y + 3}, g.originLabel, kLabelPx, Align::Right, Baseline::Top));
  items.push_back(Text(kInk, {g.plot.right + 20, o.y + 8 + kLabelPx}, g.xLabel, kLabelPx, Align::Right, Baseline::Top));
  items.push_back(Text(kInk, {o.x + 8, g.plot.top - 6 - kLabelPx}, g.yLabel, kLabelPx, Align::Left, Baseline::Middle));

  for (const Segment& s : g.segments) {
    items.push_back(Line(ColourOf(s.q), s.from, s.to, 2));
    for (const PanelPoint end : {s.from, s.to}) items.push_back(Mark(ItemKind::Dot, ColourOf(s.q), end, k * kEndRadius));
  }
  for (const Caption& c : g.legend) {
    if (c.marker) items.push_back(Mark(MarkerOf(c.series), ColourOf(c.q), c.at, k * kPointRadius));
    items.push_back(Text(ColourOf(c.q), {c.at.x + 3 * k * kPointRadius, c.at.y}, c.text, kLegendPx, Align::Left, Baseline::Middle));
  }
  for (const GraphPoint& p : g.points) items.push_back(Mark(MarkerOf(p.series), ColourOf(p.q), p.at, k * kPointRadius));
  std::vector<Box> taken;  // the points' and the placed numbers' boxes, which a number keeps clear of
  for (const GraphPoint& p : g.points) taken.push_back(Around(p.at, k * kPointRadius + 1));
  for (const Segment& s : g.segments) {
    for (const PanelPoint end : {s.from, s.to}) taken.push_back(Around(end, k * kEndRadius + 1));
  }
  for (const PredictionMark& p : g.predictions) taken.push_back(Around(p.at, k * kRingRadius + 1));
  for (const PredictionMark& p : g.predictions) {
    DrawItem ring = Mark(ItemKind::Ring, kPrediction, p.at, 2 * k);
    ring.radius = k * kRingRadius;
    items.push_back(ring);
    const std::string number = NumberText(p.prediction.number);
    const Box box = NumberPlace(g, taken, p.at, k * kRingRadius + 1, kLabelPx);
    taken.push_back(box);
    items.push_back(Text(kPrediction, {(box.left + box.right) / 2, (box.top + box.bottom) / 2}, number, kLabelPx,
                         Align::Centre, Baseline::Middle));
  }
  return items;
}

std::vector<DrawItem> MovingDrawingOf(const Graph& g) {
  std::vector<DrawItem> items;
  const double k = MarkScale(g);
  for (const MovingPoint& m : g.moving) {
    items.push_back(Mark(ItemKind::Dot, kMoving, m.at, 5 * k));
    items.push_back(Mark(MarkerOf(m.series), ColourOf(m.q), m.at, 2 * k));
  }
  return items;
}

}  // namespace record
