// The window, the panel and the teacher's strip laid out together, over the screens a class has: each whole, apart
// and on the screen; the panel holding a table and a graph whose labels stand apart; the projector's floor and the
// Chromebook's scale; 大きく; and the panel in a window of its own beside the desktop's lesson.
#include "record/panel_layout.h"

#include <gtest/gtest.h>

#include "record/graph.h"
#include "window/time_bar.h"

namespace {

struct Screen {
  const char* name;
  double width, height;
  bool large;
  double leastScale;  // the window's scale at least
  double leastText;   // px: as large as the time display too; 0 where the room decides, and holds it all
  double smallest;    // px at least on a screen too small for the rule
};

constexpr double kStrip = timebar::kRowDepth;

const Screen kScreens[] = {
    {"projector_1024x768", 1024, 768, false, 0.7, 18, 0},
    {"projector_1024x768_large", 1024, 768, true, 0.4, 18 * 1.25, 0},
    {"chromebook_1366x768", 1366, 768, false, 0.7, 18, 0},
    {"chromebook_1366x768_large", 1366, 768, true, 0.7, 18 * 1.25, 0},
    {"laptop_1280x800", 1280, 800, false, 0.7, 18, 0},
    {"full_hd", 1920, 1080, false, 1.2, 18, 0},
    {"full_hd_large", 1920, 1080, true, 1.0, 18 * 1.25, 0},
    {"short_wide_1400x527", 1400, 527, false, 0.8, 0, 0},
    {"short_wide_1400x560", 1400, 560, false, 0.8, 0, 0},
    {"shorter_wide_1600x500", 1600, 500, false, 0.5, 0, 0},
    {"ultra_wide_2560x1080", 2560, 1080, false, 1.4, 18, 0},
    {"tall_narrow_600x900", 600, 900, false, 0.7, 0, 0},
    {"ipad_upright_768x1024", 768, 1024, false, 0.8, 18, 0},
    {"ipad_upright_large", 768, 1024, true, 0.7, 18 * 1.25, 0},
    {"phone_landscape_740x360", 740, 360, false, 0.4, 0, 12},
    {"phone_landscape_667x375", 667, 375, false, 0.4, 0, 11},
    {"phone_upright_360x640", 360, 640, false, 0.25, 0, 7},
    {"tiny_480x300", 480, 300, false, 0.25, 0, 7},
};

class Layout : public testing::TestWithParam<Screen> {};

bool Apart(const record::LayoutRect& a, const record::LayoutRect& b) {
  constexpr double e = 1e-9;
  return a.left + a.width <= b.left + e || b.left + b.width <= a.left + e || a.top + a.height <= b.top + e ||
         b.top + b.height <= a.top + e;
}

bool Inside(const record::LayoutRect& r, double width, double height) {
  constexpr double e = 1e-9;
  return r.left >= -e && r.top >= -e && r.left + r.width <= width + e && r.top + r.height <= height + e;
}

TEST_P(Layout, WholeApartAndLegible) {
  const Screen& s = GetParam();
  const record::PanelLayout l = record::LayOut(s.width, s.height, s.large, kStrip);
  EXPECT_GE(l.stageScale, s.leastScale);
  EXPECT_DOUBLE_EQ(l.stage.width, 800 * l.stageScale);
  EXPECT_DOUBLE_EQ(l.stage.height, 479 * l.stageScale);
  // The strip across the foot, the window and the panel above it, each whole, on the screen and apart.
  EXPECT_EQ(l.strip.top, s.height - kStrip);
  EXPECT_EQ(l.strip.width, s.width);
  EXPECT_EQ(l.strip.height, kStrip);
  for (const record::LayoutRect& r : {l.stage, l.panel, l.strip}) EXPECT_TRUE(Inside(r, s.width, s.height));
  EXPECT_TRUE(Apart(l.stage, l.panel));
  EXPECT_TRUE(Apart(l.stage, l.strip));
  EXPECT_TRUE(Apart(l.panel, l.strip));
  EXPECT_EQ(l.below, s.width < s.height);
  if (l.below) {
    EXPECT_NEAR(l.panel.top, l.stage.top + l.stage.height, 1e-9);
    EXPECT_NEAR(l.panel.top + l.panel.height, l.strip.top, 1e-9);
    EXPECT_DOUBLE_EQ(l.panel.width, s.width);
  } else {
    EXPECT_NEAR(l.panel.left, l.stage.left + l.stage.width, 1e-9);
    EXPECT_NEAR(l.panel.left + l.panel.width, s.width, 1e-9);
    EXPECT_DOUBLE_EQ(l.panel.height, l.strip.top);
  }
  // The graph's labels stand apart at the text's size: the graph is drawn wide enough, and fits the panel.
  EXPECT_LE(l.textPx * record::kPanelWidth / l.graphPx, record::LabelsApartAtMost(2) + 1e-9);
  EXPECT_LE(l.graphPx, l.panel.width);
  if (s.smallest > 0) {
    // Too small a screen for the rule: text as large as the room allows, the graph as wide as its labels need,
    // and what the panel cannot hold it scrolls to.
    EXPECT_GE(l.textPx, s.smallest);
    EXPECT_TRUE(l.scrolls || record::Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, l.graphBeside));
    return;
  }
  EXPECT_FALSE(l.scrolls);
  // The panel holds it all, its text as large as the time display; on a projector or larger, 18 px at least.
  EXPECT_TRUE(record::Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, l.graphBeside));
  EXPECT_GE(l.textPx, record::TimeDisplayPx() * l.stageScale - 1e-9) << "smaller than the time display";
  EXPECT_GE(l.textPx, s.leastText - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& i) { return std::string(i.param.name); });

// The textbook's horizontal table, of x and y alone or with every row the switches add: never at the cost of the
// window's scale or the text's size against the upright table. Across the panel over the graph wherever that holds,
// x and y in view and its further rows in what the graph leaves; beside the graph only where across would not hold.
TEST_P(Layout, AHorizontalTableRunsAcrossWhereItHolds) {
  const Screen& s = GetParam();
  const record::PanelLayout upright = record::LayOut(s.width, s.height, s.large, kStrip);
  for (const record::TableShape shape : {record::TableShape{2, true, 2}, record::TableShape{9, true, 3}}) {
    SCOPED_TRACE(shape.lines);
    const record::PanelLayout l = record::LayOut(s.width, s.height, s.large, kStrip, shape);
    EXPECT_GE(l.stageScale, upright.stageScale - 1e-9);
    EXPECT_GE(l.textPx, upright.textPx - 1e-9);
    if (l.scrolls) {
      EXPECT_EQ(l.tablePx, 0) << "a scrolling panel shows every row";
      continue;
    }
    EXPECT_TRUE(record::Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, l.graphBeside, shape));
    if (l.graphBeside) {
      EXPECT_FALSE(record::Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, false, shape))
          << "beside the graph where it would run across";
      EXPECT_EQ(l.tablePx, 0);
    } else if (l.tablePx > 0) {
      EXPECT_GE(l.tablePx, record::HorizontalTablePx(shape, l.textPx, true) - 1e-9) << "x and y not in view";
      EXPECT_LT(l.tablePx, record::HorizontalTablePx(shape, l.textPx)) << "a row scrolled with room for it";
    }
  }
}

// On a projector, a Chromebook and a full HD screen the horizontal table runs across the panel, x and y as tall as
// their rows; a table of many rows takes the room the graph leaves, and scrolls its further rows.
TEST(Layout, AHorizontalTableRunsAcrossOnTheClassroomsScreens) {
  for (const auto& [w, h] : {std::pair{1024.0, 768.0}, {1366.0, 768.0}, {1280.0, 800.0}, {1920.0, 1080.0}}) {
    const record::PanelLayout two = record::LayOut(w, h, false, kStrip, {2, true, 2});
    const record::PanelLayout nine = record::LayOut(w, h, false, kStrip, {9, true, 3});
    EXPECT_FALSE(two.graphBeside) << w << " × " << h;
    EXPECT_FALSE(nine.graphBeside) << w << " × " << h;
    EXPECT_EQ(two.tablePx, 0) << w << " × " << h;
    EXPECT_GT(nine.tablePx, record::HorizontalTablePx({2, true, 2}, nine.textPx)) << w << " × " << h;
    EXPECT_LT(nine.tablePx, record::HorizontalTablePx({9, true, 3}, nine.textPx)) << w << " × " << h;
  }
}

// Where the screen is short and wide, the window gives the panel room rather than the graph being squeezed: the
// text stays as large as the time display, and the graph as wide as its labels need.
TEST(Layout, AShortWideScreenGivesTheGraphItsRoom) {
  const record::PanelLayout l = record::LayOut(1400, 527, false, kStrip);
  EXPECT_LT(l.stageScale, 1);
  EXPECT_TRUE(l.graphBeside);
  EXPECT_TRUE(record::Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, true));
  EXPECT_NEAR(l.textPx, record::TimeDisplayPx() * l.stageScale, 1e-9);
}

// The layout's sizes hold only where the panel has the room: a panel too small for them does not.
TEST(Layout, HoldsOnlyWithTheRoom) {
  EXPECT_TRUE(record::Holds(700, 480, 22, 11.2, true));
  EXPECT_FALSE(record::Holds(520, 480, 22, 11.2, true)) << "no room beside the table";
  EXPECT_FALSE(record::Holds(700, 300, 22, 11.2, true)) << "no room under the bars";
  EXPECT_FALSE(record::Holds(700, 480, 22, 11.2, false)) << "no room for the table over the graph";
  EXPECT_TRUE(record::Holds(480, 800, 22, 14, false));
}

// Each column a switch adds to the table gets its room beside the graph: the window gives it up, the text stays.
TEST(Layout, AddedColumnsGetTheirRoom) {
  const record::PanelLayout two = record::LayOut(1400, 527, false, kStrip);
  const record::PanelLayout five = record::LayOut(1400, 527, false, kStrip, {.lines = 5});
  EXPECT_FALSE(record::Holds(two.panel.width, two.panel.height, two.textPx, two.controlPx, true, {.lines = 5}));
  EXPECT_TRUE(record::Holds(five.panel.width, five.panel.height, five.textPx, five.controlPx, five.graphBeside, {.lines = 5}));
  EXPECT_GT(five.panel.width, two.panel.width);
  EXPECT_LT(five.stageScale, two.stageScale);
  EXPECT_NEAR(five.textPx, record::TimeDisplayPx() * five.stageScale, 1e-9);
}

// 大きく gives the panel more of the screen and text never smaller, larger where the screen is a projector's; the
// window is what gets smaller.
TEST(Layout, LargerTakesRoomFromTheWindow) {
  for (const auto& [w, h] : {std::pair{1024.0, 768.0}, {1366.0, 768.0}, {1920.0, 1080.0}, {768.0, 1024.0}}) {
    const record::PanelLayout normal = record::LayOut(w, h, false, kStrip);
    const record::PanelLayout large = record::LayOut(w, h, true, kStrip);
    EXPECT_GE(large.textPx, normal.textPx) << w << " × " << h;
    EXPECT_GT(large.panel.width * large.panel.height, normal.panel.width * normal.panel.height) << w << " × " << h;
    EXPECT_LT(large.stageScale, normal.stageScale) << w << " × " << h;
  }
  EXPECT_GT(record::LayOut(1024, 768, true, kStrip).textPx, record::LayOut(1024, 768, false, kStrip).textPx);
}

// Without a strip the window and the panel take the whole height.
TEST(Layout, NoStripNoRow) {
  const record::PanelLayout l = record::LayOut(1366, 768, false);
  EXPECT_EQ(l.strip.height, 0);
  EXPECT_DOUBLE_EQ(l.panel.height, 768);
}

// The desktop's panel window beside the lesson: as large as the lesson's time display where the room allows,
// smaller only where it does not, and what it is, it holds.
struct Beside {
  const char* name;
  double stageScale, roomWidth, roomHeight;
  bool large;
  double text;  // 0: less than the time display, as the room allows
};

const Beside kBeside[] = {
    {"full_hd_beside_the_window", 1, 1100, 1040, false, 27},
    {"full_hd_large", 1, 1100, 1040, true, 27 * 1.25},
    {"a_scaled_window", 1.5, 700, 1040, false, 0},
    {"little_room", 1, 500, 600, false, 0},
};

class PanelWindow : public testing::TestWithParam<Beside> {};

TEST_P(PanelWindow, AsLargeAsTheTimeWhereItHolds) {
  const Beside& b = GetParam();
  const record::PanelSizes sizes = record::SizesBeside(b.stageScale, b.roomWidth, b.roomHeight, 1920, 1080, b.large);
  if (b.text > 0) {
    EXPECT_NEAR(sizes.textPx, b.text, 1e-9);
  } else {
    EXPECT_LT(sizes.textPx, record::TimeDisplayPx() * b.stageScale);
    EXPECT_GT(sizes.textPx, 10);
  }
  EXPECT_TRUE(record::Holds(b.roomWidth, b.roomHeight, sizes.textPx, sizes.controlPx, sizes.graphBeside));
  EXPECT_DOUBLE_EQ(sizes.graphPx, record::GraphPxFor(sizes.textPx));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelWindow, testing::ValuesIn(kBeside),
                         [](const testing::TestParamInfo<Beside>& i) { return std::string(i.param.name); });

}  // namespace
