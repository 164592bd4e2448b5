// The graph (グラフ) of the record as places in panel units, for any front end to draw as told: the axes with
// their ticks and grid, a point per row, the moving point of a continuous ride, the straight line over the
// domain 0 ≤ x ≤ 25 (直線), the formulas (式) and the pupil's prediction (予想). Panel units: a plane of
// kPanelWidth × kPanelHeight, y growing downwards, which a front end scales evenly to its widget.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/quantities.h"

namespace record {

class RideRecord;

inline constexpr double kPanelWidth = 480;
inline constexpr double kPanelHeight = 380;

struct PanelPoint {
  double x, y;
  bool operator==(const PanelPoint&) const = default;
};

struct PanelRect {
  double left, top, right, bottom;
  [[nodiscard]] double Width() const { return right - left; }
  [[nodiscard]] double Height() const { return bottom - top; }
};

struct Tick {
  PanelPoint at;  // on its axis
  std::string label;
};

struct GridLine {
  PanelPoint from, to;
};

struct GraphPoint {
  Quantity q;
  std::int32_t x, y;  // s, cm
  PanelPoint at;
};

struct MovingPoint {
  Quantity q;
  PanelPoint at;
};

struct Segment {
  Quantity q;
  PanelPoint from, to;  // x = 0 and x = 25
};

struct Caption {
  Quantity q;
  PanelPoint at;  // left end of the text's baseline
  std::string text;
};

struct GraphSwitches {
  bool line = false;     // 直線
  bool formula = false;  // 式
};

struct Graph {
  PanelRect plot;            // the axes' ranges: x 0 to 25 s across, y 0 to yMax cm up
  PanelPoint origin;         // O
  std::int32_t yMax;         // cm, the quantity's full length
  std::vector<Tick> xTicks;  // labelled every 5 s
  std::vector<Tick> yTicks;  // labelled every 100 cm
  std::vector<GridLine> grid;  // every second, every 50 cm
  std::string originLabel;   // "O"
  std::string xLabel;        // "x（秒）"
  std::string yLabel;        // "y（cm）"
  std::vector<GraphPoint> points;    // one per row and series
  std::vector<MovingPoint> moving;   // during a continuous ride only
  std::vector<Segment> segments;     // with 直線
  std::vector<Caption> formulas;     // with 式
  std::optional<GraphPoint> prediction;  // hollow, at the next whole second
  std::string text;  // the graph's text alternative: what it shows and every point
};

// The place of (x s, y cm) on a plot of 0..25 by 0..yMax.
[[nodiscard]] PanelPoint PlaceOf(const PanelRect& plot, std::int32_t yMax, double x, double y);

[[nodiscard]] Graph GraphOf(const RideRecord& record, const std::vector<Quantity>& series, GraphSwitches switches);

// The y a click or tap at this place stands for, whole centimetres within 0..yMax; none outside the plot.
[[nodiscard]] std::optional<std::int32_t> CentimetresAt(const Graph& graph, PanelPoint at);

}  // namespace record
