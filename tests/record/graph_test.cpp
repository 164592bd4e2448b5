// The graph's places in panel units: axes, ticks, points, moving point, line, formulas, prediction, text.
#include "record/graph.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include "record/ride_record.h"
#include "tests/record/steps_to.h"

namespace {

using record::PanelPoint;
using record::Quantity;
using testing_support::StepsTo;

TEST(Graph, AxesFromOriginToTheFullLength) {
  const record::Graph g = record::GraphOf(StepsTo(0), {Quantity::H}, {});
  EXPECT_EQ(g.origin, (PanelPoint{g.plot.left, g.plot.bottom}));
  EXPECT_EQ(g.yMax, 500);
  ASSERT_EQ(g.xTicks.size(), 6u);
  EXPECT_EQ(g.xTicks.front().label, "0");
  EXPECT_EQ(g.xTicks.back().label, "25");
  EXPECT_DOUBLE_EQ(g.xTicks.back().at.x, g.plot.right);
  ASSERT_EQ(g.yTicks.size(), 6u);
  EXPECT_EQ(g.yTicks.back().label, "500");
  EXPECT_DOUBLE_EQ(g.yTicks.back().at.y, g.plot.top);
  EXPECT_EQ(g.grid.size(), 26u + 11u);  // every second, every 50 cm
  EXPECT_GT(g.plot.left, 0);
  EXPECT_LT(g.plot.right, record::kPanelWidth);
  EXPECT_LT(g.plot.bottom, record::kPanelHeight);
}

struct AxisCase {
  const char* name;
  Quantity q;
  std::int32_t yMax;
  const char* lastLabel;
};

const AxisCase kAxes[] = {
    {"W_to_1095", Quantity::W, 1095, "1000"},
    {"minus_H_to_500", Quantity::MinusH, 500, "500"},
    {"L_to_1204", Quantity::L, 1204, "1200"},
};

class Axis : public testing::TestWithParam<AxisCase> {};

TEST_P(Axis, YRunsToTheQuantitysFullLength) {
  const record::Graph g = record::GraphOf(StepsTo(0), {GetParam().q}, {});
  EXPECT_EQ(g.yMax, GetParam().yMax);
  EXPECT_EQ(g.yTicks.back().label, GetParam().lastLabel);
  EXPECT_GE(g.yTicks.back().at.y, g.plot.top);
}

INSTANTIATE_TEST_SUITE_P(Record, Axis, testing::ValuesIn(kAxes), kCaseName);

TEST(Graph, APointPerRowAtItsPlace) {
  const record::Graph g = record::GraphOf(StepsTo(5), {Quantity::H}, {});
  ASSERT_EQ(g.points.size(), 6u);
  const record::GraphPoint& p = g.points[5];
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 100);
  EXPECT_DOUBLE_EQ(p.at.x, g.plot.left + g.plot.Width() / 5);
  EXPECT_DOUBLE_EQ(p.at.y, g.plot.bottom - g.plot.Height() / 5);
  EXPECT_TRUE(g.moving.empty());
  EXPECT_TRUE(g.segments.empty());
  EXPECT_TRUE(g.formulas.empty());
}

TEST(Graph, BothOfAPairAreTwoSeries) {
  const record::Graph g = record::GraphOf(StepsTo(2), {Quantity::H, Quantity::MinusH}, {true, true});
  ASSERT_EQ(g.points.size(), 6u);
  EXPECT_EQ(g.points[3].q, Quantity::MinusH);
  EXPECT_EQ(g.points[3].y, 500);
  EXPECT_DOUBLE_EQ(g.points[3].at.y, g.plot.top);
  ASSERT_EQ(g.formulas.size(), 2u);
  EXPECT_EQ(g.formulas[1].text, "y = −20x + 500");
}

TEST(Graph, TheLineCoversTheDomainOnly) {
  const record::Graph g = record::GraphOf(StepsTo(3), {Quantity::MinusH}, {true, false});
  ASSERT_EQ(g.segments.size(), 1u);
  EXPECT_EQ(g.segments[0].from, (PanelPoint{g.plot.left, g.plot.top}));        // (0, 500)
  EXPECT_EQ(g.segments[0].to, (PanelPoint{g.plot.right, g.plot.bottom}));      // (25, 0)
}

TEST(Graph, TheMovingPointFollowsTheFrame) {
  record::RideRecord r;
  r.ObserveRiderLeft(3700);
  for (int counter = 382; counter <= 382 + 25 * 3 + 10; ++counter) r.ObserveRiderLeft(10 * counter);
  const record::Graph g = record::GraphOf(r, {Quantity::H}, {});
  ASSERT_EQ(g.moving.size(), 1u);
  // 3.4 s: 68 cm, between the points of 3 and 4 s
  EXPECT_DOUBLE_EQ(g.moving[0].at.x, g.plot.left + g.plot.Width() * 3.4 / 25);
  EXPECT_DOUBLE_EQ(g.moving[0].at.y, g.plot.bottom - g.plot.Height() * 68 / 500);
  EXPECT_EQ(g.points.size(), 4u);
}

TEST(Graph, PredictionFromAClickAtTheNextSecond) {
  record::RideRecord r = StepsTo(2);
  const record::Graph before = record::GraphOf(r, {Quantity::H}, {});
  // A click a fifth of the way up the plot, anywhere across it: 100 cm at the next second, 3.
  const auto cm = record::CentimetresAt(before, {before.plot.left + 10, before.plot.bottom - before.plot.Height() / 5});
  ASSERT_EQ(cm, 100);
  ASSERT_TRUE(r.Predict(*cm));
  const record::Graph g = record::GraphOf(r, {Quantity::H}, {});
  ASSERT_TRUE(g.prediction);
  EXPECT_EQ(g.prediction->x, 3);
  EXPECT_EQ(g.prediction->y, 100);
  EXPECT_DOUBLE_EQ(g.prediction->at.x, g.plot.left + g.plot.Width() * 3 / 25);
  EXPECT_NE(g.text.find("予想 (3, 100)"), std::string::npos);
}

struct ClickCase {
  const char* name;
  double dx, dy;  // from the plot's bottom left, panel units
  std::optional<std::int32_t> cm;
};

const ClickCase kClicks[] = {
    {"on_the_x_axis", 100, 0, 0},
    {"just_below_the_axis_is_clamped_to_0", 100, 5, 0},
    {"at_the_top", 100, -312, 500},
    {"just_above_the_top_is_clamped", 100, -315, 500},
    {"far_left_of_the_plot", -60, -100, std::nullopt},
    {"far_below_the_plot", 100, 30, std::nullopt},
};

class Click : public testing::TestWithParam<ClickCase> {};

TEST_P(Click, Centimetres) {
  const record::Graph g = record::GraphOf(StepsTo(0), {Quantity::H}, {});
  ASSERT_DOUBLE_EQ(g.plot.Height(), 312);
  EXPECT_EQ(record::CentimetresAt(g, {g.plot.left + GetParam().dx, g.plot.bottom + GetParam().dy}), GetParam().cm);
}

INSTANTIATE_TEST_SUITE_P(Record, Click, testing::ValuesIn(kClicks), kCaseName);

TEST(Graph, TextListsEveryPoint) {
  const record::Graph g = record::GraphOf(StepsTo(2), {Quantity::MinusH}, {false, true});
  EXPECT_EQ(g.text,
            "グラフ: 横軸 x（秒）0 から 25、縦軸 y（cm）0 から 500。-H 残りの高さ の点 (0, 500)、(1, 480)、(2, 460)。"
            "式 y = −20x + 500。");
}

}  // namespace
