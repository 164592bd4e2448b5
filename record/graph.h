// The graph (グラフ) of the record as places in panel units: the axes past the ride's end and the quantity's
// largest value, a textbook grid on which every whole second's point lies on a crossing, a point per row (one
// marker shape per series), the moving point of a continuous ride, the straight line over its domain
// 0 ≦ x ≦ 25 with its end points (直線), a legend line per series with its formula (式) and the pupil's
// prediction (予想). Panel units: a plane of kPanelWidth × kPanelHeight, y growing downwards, which a front end
// scales evenly to its widget. drawing.h turns this into what to draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/prediction.h"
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
  bool major;  // every fifth line, darker
};

struct GraphPoint {
  Quantity q;
  std::size_t series;  // 0 for y, 1 for z: the marker's shape
  std::int32_t x, y;   // s, cm
  PanelPoint at;
};

struct MovingPoint {
  Quantity q;
  std::size_t series;
  PanelPoint at;
};

struct Segment {
  Quantity q;
  PanelPoint from, to;  // x = 0 and x = 25, the domain's ends
};

// A series' line in the legend above the plot: its marker, then its name or, with 式, its formula.
struct Caption {
  Quantity q;
  std::size_t series;
  PanelPoint at;  // the marker's centre; the text follows on its right
  std::string text;
  bool marker = true;  // false for a formula's second line
};

// A prediction as drawn: a hollow point with its number beside it.
struct PredictionMark {
  Prediction prediction;
  PanelPoint at;
};

struct GraphSwitches {
  bool line = false;     // 直線
  bool formula = false;  // 式
};

inline constexpr std::int32_t kLastAxisSecond = 30;
// The labels' size in panel units where the graph is drawn at its own size; a front end that draws it smaller asks
// for larger ones, so that they keep their size on the screen, and the plot makes room for them.
inline constexpr double kBaseLabelPx = 12;
inline constexpr double kLargestLabelPx = 36;  // past this the plot would be too small to read  // the x axis runs past the ride's 25 s, for 「30 秒では？」
inline constexpr std::int32_t kSquaresUp = 30;       // the y axis: the quantity's 25 seconds' worth and 5 more

struct Graph {
  double labelPx;            // the ticks', axes' and predictions' labels, panel units
  double legendPx;           // the legend's, as large as the labels where its longest line fits across
  PanelRect plot;            // the axes' ranges: x 0 to 30 s across, y 0 to yMax cm up
  PanelPoint origin;         // O
  std::int32_t yMax;         // cm, the y axis's end: 30 squares of the quantity's change in a second
  std::int32_t yStep;        // cm a square: the quantity's change in a second, so every point is on a crossing
  std::vector<Tick> xTicks;  // labelled every 5 s
  std::vector<Tick> yTicks;  // labelled every 5 squares
  std::vector<GridLine> grid;  // every second, every square
  std::string originLabel;   // "O"
  std::string xLabel;        // "x（秒）"
  std::string yLabel;        // "y（cm）"
  std::vector<GraphPoint> points;    // one per row and series
  std::vector<MovingPoint> moving;   // during a continuous ride only
  std::vector<Segment> segments;     // with 直線
  std::vector<Caption> legend;       // a line per series, with its formula where 式 is on
  std::vector<PredictionMark> predictions;  // hollow, numbered, of the first series
  std::string text;  // the graph's text alternative: what it shows and every point
};

// The place of (x s, y cm) on a plot of 0..30 by 0..yMax.
[[nodiscard]] PanelPoint PlaceOf(const PanelRect& plot, std::int32_t yMax, double x, double y);

[[nodiscard]] Graph GraphOf(const RideRecord& record, const std::vector<Quantity>& series, GraphSwitches switches,
                            const std::vector<Prediction>& predictions = {}, double labelPx = kBaseLabelPx);
// The largest labels, in panel units, that stand apart on both axes with a legend of this many lines.
[[nodiscard]] double LabelsApartAtMost(std::size_t legendLines);
// Room left of the plot for the y labels, below it for the x labels, above and right for the arrowheads, and above
// it for the legend: the plot for labels of this size.
[[nodiscard]] PanelRect PlotFor(double labelPx, double legendHeight);

// The point a click or tap at this place stands for: x to the nearest whole second within 0..30 (as tenths), y to
// the nearest 10 cm within 0..yMax; none outside the plot.
struct GraphValue {
  std::int32_t tenths, y;
  bool operator==(const GraphValue&) const = default;
};
[[nodiscard]] std::optional<GraphValue> ValueAt(const Graph& graph, PanelPoint at);

}  // namespace record
