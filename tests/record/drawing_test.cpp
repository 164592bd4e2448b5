// The graph's draw list: per quantity and switch, which items it holds, in which colours, shapes and places.
#include "record/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "record/ride_record.h"
#include "tests/support/named_case.h"

namespace {

using record::DrawItem;
using record::ItemKind;
using record::Quantity;

record::RideRecord StepsTo(std::int32_t last) {
  record::RideRecord r;
  r.ObserveRiderLeft(3700);
  for (std::int32_t k = 1; k <= last; ++k) r.ObserveRiderLeft(10 * (382 + 25 * k));
  return r;
}

std::size_t CountOf(const std::vector<DrawItem>& items, ItemKind kind, record::Rgb colour) {
  return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [&](const DrawItem& i) {
    return i.kind == kind && i.colour == colour;
  }));
}

const DrawItem* TextItem(const std::vector<DrawItem>& items, const std::string& text) {
  const auto at = std::find_if(items.begin(), items.end(),
                               [&](const DrawItem& i) { return i.kind == ItemKind::Text && i.text == text; });
  return at == items.end() ? nullptr : &*at;
}

constexpr record::Rgb kCovered{200, 0, 200};
constexpr record::Rgb kRemaining{0, 150, 0};

struct DrawCase {
  const char* name;
  std::vector<Quantity> series;
  record::GraphSwitches switches;
  std::size_t coveredDots, remainingDots, coveredSquares, remainingSquares;
  std::size_t coveredLines, remainingLines;
};

// Three stops (4 rows). Dots: a point per row, the legend's marker, and with 直線 its two ends.
const DrawCase kDraws[] = {
    {"H_alone", {Quantity::H}, {}, 4 + 1, 0, 0, 0, 0, 0},
    {"H_with_its_line", {Quantity::H}, {true, false}, 4 + 1 + 2, 0, 0, 0, 1, 0},
    {"minus_W_with_its_line", {Quantity::MinusW}, {true, true}, 0, 4 + 1 + 2, 0, 0, 0, 1},
    {"both_of_L_the_second_in_squares", {Quantity::L, Quantity::MinusL}, {true, false}, 4 + 1 + 2, 2, 0, 4 + 1, 1, 1},
};

class Drawing : public testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, ItemsPerSeriesAndSwitch) {
  const DrawCase& c = GetParam();
  const std::vector<DrawItem> items = record::DrawingOf(record::GraphOf(StepsTo(3), c.series, c.switches));
  EXPECT_EQ(CountOf(items, ItemKind::Dot, kCovered), c.coveredDots);
  EXPECT_EQ(CountOf(items, ItemKind::Dot, kRemaining), c.remainingDots);
  EXPECT_EQ(CountOf(items, ItemKind::Square, kCovered), c.coveredSquares);
  EXPECT_EQ(CountOf(items, ItemKind::Square, kRemaining), c.remainingSquares);
  EXPECT_EQ(CountOf(items, ItemKind::Line, kCovered), c.coveredLines);
  EXPECT_EQ(CountOf(items, ItemKind::Line, kRemaining), c.remainingLines);
  EXPECT_EQ(CountOf(items, ItemKind::Ring, {0, 70, 200}), 0u);
  // The origin is O, once: no 0 on either axis.
  EXPECT_EQ(TextItem(items, "0"), nullptr);
  ASSERT_NE(TextItem(items, "O"), nullptr);
  ASSERT_NE(TextItem(items, "30"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Record, Drawing, testing::ValuesIn(kDraws), kCaseName);

// The domain's ends are filled ●, on the line's own ends.
TEST(Drawing, TheLinesEndsAreFilledDots) {
  const record::Graph g = record::GraphOf(StepsTo(0), {Quantity::MinusH}, {true, false});
  const std::vector<DrawItem> items = record::DrawingOf(g);
  const auto line = std::find_if(items.begin(), items.end(), [](const DrawItem& i) {
    return i.kind == ItemKind::Line && i.colour == kRemaining;
  });
  ASSERT_NE(line, items.end());
  for (const record::PanelPoint end : {line->from, line->to}) {
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const DrawItem& i) {
      return i.kind == ItemKind::Dot && i.from == end && i.size > 3.5;
    })) << end.x << ", " << end.y;
  }
}

// Both axes end in an arrowhead beyond the plot: two strokes meeting at each axis's end.
TEST(Drawing, ArrowheadsAtTheAxesEnds) {
  const record::Graph g = record::GraphOf(StepsTo(0), {Quantity::H}, {});
  const std::vector<DrawItem> items = record::DrawingOf(g);
  std::vector<record::PanelPoint> ends;
  for (const DrawItem& i : items) {
    if (i.kind == ItemKind::Line && i.colour == record::Rgb{0, 0, 0} && (i.from.x > g.plot.right + 1e-9 || i.from.y < g.plot.top - 1e-9)) {
      ends.push_back(i.from);
    }
  }
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_GT(ends[0].x, g.plot.right);
  EXPECT_LT(ends[1].y, g.plot.top);
}

// A prediction is a hollow ring, nothing filled at its place.
TEST(Drawing, APredictionIsARing) {
  const record::Graph g = record::GraphOf(StepsTo(1), {Quantity::W}, {}, {{1, 30, 300}});
  const std::vector<DrawItem> items = record::DrawingOf(g);
  const auto ring = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.kind == ItemKind::Ring; });
  ASSERT_NE(ring, items.end());
  EXPECT_EQ(ring->from, g.predictions[0].at);
  ASSERT_NE(TextItem(items, "①"), nullptr);
  EXPECT_GT(ring->radius, ring->size);
  EXPECT_FALSE(std::any_of(items.begin(), items.end(), [&](const DrawItem& i) {
    return (i.kind == ItemKind::Dot || i.kind == ItemKind::Square) && i.from == ring->from;
  }));
}

TEST(Drawing, TheMovingPointOnItsOwnLayer) {
  record::RideRecord r;
  r.ObserveRiderLeft(3700);
  for (int counter = 382; counter <= 400; ++counter) r.ObserveRiderLeft(10 * counter);
  const record::Graph g = record::GraphOf(r, {Quantity::H, Quantity::MinusH}, {});
  const std::vector<DrawItem> moving = record::MovingDrawingOf(g);
  ASSERT_EQ(moving.size(), 4u);
  EXPECT_EQ(moving[1].kind, ItemKind::Dot);
  EXPECT_EQ(moving[3].kind, ItemKind::Square);
  EXPECT_EQ(record::MovingDrawingOf(record::GraphOf(StepsTo(2), {Quantity::H}, {})).size(), 0u);
}

// Whatever size of labels a front end asks for, no two of the graph's texts overlap: ticks, axes, O and the legend,
// for one series and for a pair, with the formulas on (their legend the longest). Boxes as the text's em square
// and its characters' widths (half an em for a Latin letter or digit).
struct Box {
  double left, top, right, bottom;
};
Box BoxOf(const DrawItem& t) {
  double ems = 0;
  for (std::size_t i = 0; i < t.text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(t.text[i]);
    if (byte < 0x80) ems += 0.55;
    else if (byte >= 0xC0) ems += 1;
  }
  const double w = ems * t.size, h = t.size;
  const double left = t.align == record::Align::Left ? t.from.x : t.align == record::Align::Right ? t.from.x - w : t.from.x - w / 2;
  const double top = t.baseline == record::Baseline::Top ? t.from.y : t.baseline == record::Baseline::Middle ? t.from.y - h / 2
                                                                                                            : t.from.y - 0.8 * h;
  return {left, top, left + w, top + h};
}

TEST(Drawing, NoTwoTextsOverlapAtAnyLabelSize) {
  const std::vector<std::vector<Quantity>> sets{{Quantity::H}, {Quantity::W}, {Quantity::MinusL},
                                                {Quantity::H, Quantity::MinusH}, {Quantity::W, Quantity::MinusW},
                                                {Quantity::L, Quantity::MinusL}};
  for (const auto& series : sets) {
    for (const bool formula : {false, true}) {
      for (const double asked : {12.0, 20.0, 27.0, 30.0, 36.0}) {
        const record::Graph g = record::GraphOf(StepsTo(25), series, {true, formula}, {}, asked);
        std::vector<Box> boxes;
        for (const DrawItem& i : record::DrawingOf(g)) {
          if (i.kind == ItemKind::Text) boxes.push_back(BoxOf(i));
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
          for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const bool apart = boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left ||
                               boxes[a].bottom <= boxes[b].top || boxes[b].bottom <= boxes[a].top;
            EXPECT_TRUE(apart) << "texts " << a << " and " << b << " overlap with " << series.size()
                               << " series, formula " << formula << ", labels asked " << asked << " drawn "
                               << g.labelPx;
          }
        }
      }
    }
  }
}

// Labels the layout gives room for are drawn at the size asked, with a legend of up to two lines: only a larger
// size, or a longer legend, is made smaller.
TEST(Drawing, LabelsKeepTheSizeAskedWhereTheyStandApart) {
  EXPECT_DOUBLE_EQ(record::GraphOf(StepsTo(25), {Quantity::H}, {true, true}, {}, 27).labelPx, 27);
  EXPECT_DOUBLE_EQ(record::GraphOf(StepsTo(25), {Quantity::W, Quantity::MinusW}, {true, false}, {}, 27).labelPx, 27);
  EXPECT_LT(record::GraphOf(StepsTo(25), {Quantity::H}, {}, {}, 36).labelPx, 36);
}

}  // namespace
