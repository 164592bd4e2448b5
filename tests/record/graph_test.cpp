// The graph's places in panel units: axes, ticks, points, moving point, line, formulas, prediction, text.
#include "record/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/named_case.h"

#include "record/ride_record.h"
#include "tests/record/steps_to.h"

namespace {

using record::PanelPoint;
using record::Quantity;
using testing_support::StepsTo;

// Builds graphs with record::GraphOf from rides of a few whole seconds and checks the axes, grid,
// points, lines, captions and text that come back. Expected places are mostly worked out from the
// graph's own plot rectangle, or through record::PlaceOf, so they hold wherever the layout puts
// the plot. Panel y grows downwards, which is why heights are subtracted from the plot's bottom.
// The click tests go the other way, from a panel place to a value through record::ValueAt, and
// they alone pin the plot's size.
TEST(Graph, AxesFromOriginPastTheRideAndTheLargestValue) {
  const record::Graph g = record::GraphOf(StepsTo(0), {Quantity::H}, {});
  EXPECT_EQ(g.origin, (PanelPoint{g.plot.left, g.plot.bottom}));
  EXPECT_EQ(g.yMax, 600);
  ASSERT_EQ(g.xTicks.size(), 7u);
  EXPECT_EQ(g.xTicks.front().label, "0");
  EXPECT_EQ(g.xTicks.back().label, "30");
  EXPECT_DOUBLE_EQ(g.xTicks.back().at.x, g.plot.right);
  ASSERT_EQ(g.yTicks.size(), 7u);
  EXPECT_EQ(g.yTicks.back().label, "600");
  EXPECT_DOUBLE_EQ(g.yTicks.back().at.y, g.plot.top);
  // 30 s gives 30 squares and so 31 upright lines; 600 cm at 20 cm a square gives 31 level ones as
  // well.
  EXPECT_EQ(g.grid.size(), 31u + 31u);  // every second, every 20 cm
  EXPECT_GT(g.plot.left, 0);
  EXPECT_LT(g.plot.right, record::kPanelWidth);
  EXPECT_LT(g.plot.bottom, record::kPanelHeight);
}

struct AxisCase {
  const char* name;
  Quantity q;
  // The axis is 30 squares high, so yMax is 30 times yStep: 44 cm a square makes 1320, with labels
  // 5 x 44 = 220 apart.
  std::int32_t yStep, yMax;
  std::vector<std::string> labels;  // every fifth square
};

const AxisCase kAxes[] = {
    {"H_20_cm_a_square", Quantity::H, 20, 600, {"0", "100", "200", "300", "400", "500", "600"}},
    {"minus_H_the_same", Quantity::MinusH, 20, 600, {"0", "100", "200", "300", "400", "500", "600"}},
    {"W_44_cm_a_square", Quantity::W, 44, 1320, {"0", "220", "440", "660", "880", "1100", "1320"}},
    {"L_48_cm_a_square", Quantity::MinusL, 48, 1440, {"0", "240", "480", "720", "960", "1200", "1440"}},
};

class Axis : public testing::TestWithParam<AxisCase> {};

// The full ride of 25 s is used, so that the largest value of each quantity is also checked
// against the grid.
TEST_P(Axis, ASquareIsASecondsChange) {
  const record::Graph g = record::GraphOf(StepsTo(25), {GetParam().q}, {});
  EXPECT_EQ(g.yStep, GetParam().yStep);
  EXPECT_EQ(g.yMax, GetParam().yMax);
  std::vector<std::string> labels;
  for (const record::Tick& t : g.yTicks) labels.push_back(t.label);
  EXPECT_EQ(labels, GetParam().labels);
  // Every whole second's point on a crossing of the grid.
  std::set<double> across, up;
  // A line whose ends share an x is upright and gives its x to across; the others are level and
  // give their y to up. The sets drop repeated places.
  for (const record::GridLine& line : g.grid) (line.from.x == line.to.x ? across : up).insert(line.from.x == line.to.x ? line.from.x : line.from.y);
  ASSERT_EQ(g.points.size(), 26u);
  for (const record::GraphPoint& p : g.points) {
    // Points and grid lines may reach the same place by different arithmetic, so a rounding
    // difference below 1e-9 still counts as a crossing.
    const auto near = [](const std::set<double>& lines, double v) {
      return std::any_of(lines.begin(), lines.end(), [v](double l) { return std::abs(l - v) < 1e-9; });
    };
    EXPECT_TRUE(near(across, p.at.x) && near(up, p.at.y)) << "(" << p.x << ", " << p.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Record, Axis, testing::ValuesIn(kAxes), kCaseName);

TEST(Graph, APointPerRowAtItsPlace) {
  const record::Graph g = record::GraphOf(StepsTo(5), {Quantity::H}, {});
  ASSERT_EQ(g.points.size(), 6u);
  const record::GraphPoint& p = g.points[5];
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 100);
  // 5 s of 30 and 100 cm of 600 are both one sixth of their axis.
  EXPECT_DOUBLE_EQ(p.at.x, g.plot.left + g.plot.Width() / 6);
  EXPECT_DOUBLE_EQ(p.at.y, g.plot.bottom - g.plot.Height() / 6);
  EXPECT_TRUE(g.moving.empty());
  EXPECT_TRUE(g.segments.empty());
  ASSERT_EQ(g.legend.size(), 1u);
  EXPECT_EQ(g.legend[0].text, "上がった高さ y");
}

TEST(Graph, BothOfAPairAreTwoSeriesYAndZ) {
  const record::Graph g = record::GraphOf(StepsTo(2), {Quantity::H, Quantity::MinusH}, {true, true});
  // Three rows for each of two quantities, one series after the other: indexes 0 to 2 are H, and
  // index 3 is the first of MinusH, 500 cm at 0 s.
  ASSERT_EQ(g.points.size(), 6u);
  EXPECT_EQ(g.points[3].q, Quantity::MinusH);
  EXPECT_EQ(g.points[3].series, 1u);
  EXPECT_EQ(g.points[3].y, 500);
  EXPECT_EQ(g.yLabel, "y, z（cm）");
  ASSERT_EQ(g.legend.size(), 2u);
  EXPECT_EQ(g.legend[0].text, "y = 20x（0 ≦ x ≦ 25）　比例定数 20");
  EXPECT_EQ(g.legend[1].text, "z = −20x + 500（0 ≦ x ≦ 25）");
}

// The legend and its formulas stand above every series' largest value, where no line or point is: a caption
// can never sit over another series' line.
TEST(Graph, TheFormulasStandClearOfEveryLine) {
  for (const auto& pair : std::vector<std::vector<Quantity>>{{Quantity::H, Quantity::MinusH},
                                                             {Quantity::W, Quantity::MinusW},
                                                             {Quantity::L, Quantity::MinusL}}) {
    const record::Graph g = record::GraphOf(StepsTo(25), pair, {true, true});
    // Starts at the lowest place and takes the smallest y, since smaller is higher on the panel.
    // The line switch must be on in the call above, or there would be no segments to lower it.
    double highest = g.plot.bottom;
    for (const record::Segment& s : g.segments) highest = std::min({highest, s.from.y, s.to.y});
    // The 10 units added to the caption's own y keep a margin between it and the highest line end.
    for (const record::Caption& c : g.legend) EXPECT_LT(c.at.y + 10, highest) << c.text;
  }
}

TEST(Graph, TheLineCoversTheDomainOnly) {
  const record::Graph g = record::GraphOf(StepsTo(3), {Quantity::MinusH}, {true, false});
  ASSERT_EQ(g.segments.size(), 1u);
  // The line runs from 500 cm at 0 s to 0 cm at 25 s although the ride has reached only 3 s and
  // the axis goes on to 30.
  EXPECT_EQ(g.segments[0].from, record::PlaceOf(g.plot, g.yMax, 0, 500));
  EXPECT_EQ(g.segments[0].to, record::PlaceOf(g.plot, g.yMax, 25, 0));
  EXPECT_EQ(g.segments[0].to.y, g.plot.bottom);
}

TEST(Graph, TheMovingPointFollowsTheFrame) {
  record::RideRecord r;
  r.ObserveRiderLeft(3700);
  // A second is 25 counts from 382, and the record is given ten times the counter. The last count,
  // 467, is 85 past the start: 85 / 25 = 3.4 s, and at 20 cm a second 68 cm.
  for (int counter = 382; counter <= 382 + 25 * 3 + 10; ++counter) r.ObserveRiderLeft(10 * counter);
  const record::Graph g = record::GraphOf(r, {Quantity::H}, {});
  ASSERT_EQ(g.moving.size(), 1u);
  // 3.4 s: 68 cm, between the points of 3 and 4 s
  EXPECT_DOUBLE_EQ(g.moving[0].at.x, g.plot.left + g.plot.Width() * 3.4 / 30);
  EXPECT_DOUBLE_EQ(g.moving[0].at.y, g.plot.bottom - g.plot.Height() * 68 / 600);
  // Only the whole seconds 0 to 3 have points; the part of a second shows in the moving point
  // alone.
  EXPECT_EQ(g.points.size(), 4u);
}

TEST(Graph, PredictionsNumberedWhereverTheyAre) {
  // Each prediction is its number, the time in tenths of a second and the value in cm, so 68
  // stands for 6.8 s.
  const std::vector<record::Prediction> predictions{{1, 100, 200}, {2, 68, 300}, {3, 300, 600}};
  const record::Graph g = record::GraphOf(StepsTo(2), {Quantity::H}, {}, predictions);
  ASSERT_EQ(g.predictions.size(), 3u);
  EXPECT_EQ(g.predictions[1].at, record::PlaceOf(g.plot, g.yMax, 6.8, 300));
  EXPECT_DOUBLE_EQ(g.predictions[2].at.x, g.plot.right);  // 30 s, past the ride
  EXPECT_NEAR(g.predictions[2].at.y, g.plot.top, 1e-9);
  EXPECT_NE(g.text.find("予想 ① (10, 200)、② (6.8, 300)、③ (30, 600)。"), std::string::npos) << g.text;
}

struct ClickCase {
  const char* name;
  // A negative dy lies above the x axis. The expected value holds tenths of a second and then cm:
  // dx 100 is 100 / 392 x 30 = 7.65 s, which goes to 8 s and so 80.
  double dx, dy;  // from the plot's bottom left, panel units
  // Empty where the click is too far out to count. A few units outside still counts and is
  // clamped: 315 up would be about 606 cm and becomes 600.
  std::optional<record::GraphValue> value;
};

// The plot is 392 across for 30 s and 312 up for 600 cm.
const ClickCase kClicks[] = {
    {"on_the_x_axis_at_10_s", 392.0 / 3, 0, record::GraphValue{100, 0}},
    {"just_below_the_axis_is_clamped_to_0", 100, 5, record::GraphValue{80, 0}},
    {"a_little_off_a_second_goes_to_it", 392.0 * 25 / 30 + 4, -156, record::GraphValue{250, 300}},
    {"to_the_nearest_10_cm", 100, -312.0 * 147 / 600, record::GraphValue{80, 150}},
    {"at_the_top_right_30_s", 392, -312, record::GraphValue{300, 600}},
    {"just_above_the_top_is_clamped", 100, -315, record::GraphValue{80, 600}},
    {"on_the_y_axis_is_0_s", -3, -52, record::GraphValue{0, 100}},
    {"far_left_of_the_plot", -60, -100, std::nullopt},
    {"far_below_the_plot", 100, 30, std::nullopt},
};

class Click : public testing::TestWithParam<ClickCase> {};

TEST_P(Click, Value) {
  // No series, no legend above the plot: the height's scale, on the plot of the graph's own size.
  const record::Graph g = record::GraphOf(StepsTo(0), {}, {});
  // The offsets in the cases are worked out for exactly this size, so the test stops here if the
  // layout differs, before comparing values that would mean nothing.
  ASSERT_DOUBLE_EQ(g.plot.Height(), 312);
  ASSERT_DOUBLE_EQ(g.plot.Width(), 392);
  EXPECT_EQ(record::ValueAt(g, {g.plot.left + GetParam().dx, g.plot.bottom + GetParam().dy}), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Record, Click, testing::ValuesIn(kClicks), kCaseName);

TEST(Graph, TextListsEveryPoint) {
  // With the line off and the formula on, the text still gives the formula after the points.
  const record::Graph g = record::GraphOf(StepsTo(2), {Quantity::MinusH}, {false, true});
  EXPECT_EQ(g.text,
            "グラフ: 横軸 x（秒）0 から 30、縦軸 y（cm）0 から 600。残りの高さ y の点 (0, 500)、(1, 480)、(2, 460)。"
            "式 y = −20x + 500（0 ≦ x ≦ 25）。");
}

}  // namespace

namespace {

// However large the labels and however many legend lines shrink the plot, the y axis's numbers stand apart from
// each other, and the axis's end keeps its number.
TEST(Graph, TheYNumbersNeverTouch) {
  const std::vector<std::vector<Quantity>> pairs = {{Quantity::H}, {Quantity::W, Quantity::MinusW}, {Quantity::L}};
  for (const auto& series : pairs) {
    for (const double px : {12.0, 18.0, 24.0, 36.0}) {
      const record::Graph g = record::GraphOf(StepsTo(25), series, {true, true}, {}, px);
      std::vector<double> ys;
      for (const record::Tick& t : g.yTicks) {
        // A tick may stand without a number; only those with one take part in the spacing.
        if (!t.label.empty()) ys.push_back(t.at.y);
      }
      // With fewer than two numbers the spacing loop below would compare nothing and pass.
      ASSERT_GE(ys.size(), 2u);
      EXPECT_EQ(g.yTicks.back().label, std::to_string(g.yMax)) << px;
      // Ticks run upwards from 0, so each y is smaller than the one before. The gap is measured
      // against labelPx, the size drawn, which can be smaller than the size asked: labels drawn at
      // 24 need 36 units.
      for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i - 1] - ys[i], 1.5 * g.labelPx) << px << " px, label " << i;
    }
  }
  // At the graph's own size with one series, every major line keeps its number.
  const record::Graph plain = record::GraphOf(StepsTo(25), {Quantity::H}, {}, {});
  EXPECT_TRUE(std::none_of(plain.yTicks.begin(), plain.yTicks.end(), [](const record::Tick& t) { return t.label.empty(); }));
}

}  // namespace
